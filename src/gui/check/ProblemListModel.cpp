/*
 * Presents a vector of problems as a flat, three-column table model. setProblems replaces the
 * whole vector inside a model reset, and problem maps a view index back to its entry. data and
 * headerData render the entries and titles for each role. Every index lookup goes through problem,
 * so an invalid or out-of-range index yields no data instead of reading past the vector.
 */
#include "ProblemListModel.h"

#include "common/TextConversion.h"

#include <QApplication>
#include <QStyle>

namespace tarnwick {

void ProblemListModel::setProblems(std::vector<Problem> problems)
{
    // The reset around the swap makes attached views drop every index, including persistent ones,
    // into the old vector.
    beginResetModel();
    m_problems = std::move(problems);
    endResetModel();
}

const Problem *ProblemListModel::problem(const QModelIndex &index) const
{
    // A valid index never has a negative row, so only the upper bound is checked; the returned
    // pointer is invalid after the next setProblems.
    if (!index.isValid() || index.row() >= static_cast<int>(m_problems.size()))
        return nullptr;
    return &m_problems[static_cast<std::size_t>(index.row())];
}

int ProblemListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_problems.size());
}

int ProblemListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ProblemListModel::data(const QModelIndex &index, int role) const
{
    const auto *shown = problem(index);
    if (!shown)
        return {};
    if (role == Qt::DecorationRole && index.column() == PlaceColumn) {
        const auto icon = shown->Level == Severity::Error ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxWarning;
        return QApplication::style()->standardIcon(icon);
    }
    if (role == Qt::ToolTipRole && index.column() == PlaceColumn)
        return QString::fromLatin1(severityName(shown->Level));
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case PlaceColumn: return fromMetaText(shown->Path);
    case NumberColumn: return fromMetaText(shown->Number);
    case MessageColumn: return fromMetaText(shown->Message);
    default: return {};
    }
}

QVariant ProblemListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const char *const titles[ColumnCount] = {"Element", "Number", "Problem"};
    return section >= 0 && section < ColumnCount ? QString::fromLatin1(titles[section]) : QVariant();
}

} // namespace tarnwick
