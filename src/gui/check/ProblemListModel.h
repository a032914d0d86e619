/*
 * Declares the table model behind the problems list, with one row per stored Problem. Its columns
 * come from the Column enum, whose last entry, ColumnCount, counts the others.
 */
#pragma once

#include "check/Problem.h"

#include <QAbstractTableModel>

#include <vector>

namespace tarnwick {

// The checker's problems as rows: severity and place, the element's number
// and the message.
class ProblemListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // ColumnCount must stay last, because it sizes the header title array and is what columnCount
    // answers.
    enum Column { PlaceColumn, NumberColumn, MessageColumn, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setProblems(std::vector<Problem> problems);
    const std::vector<Problem> &problems() const { return m_problems; }
    const Problem *problem(const QModelIndex &index) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<Problem> m_problems;
};

} // namespace tarnwick
