#pragma once

#include "check/Problem.h"

#include <QDockWidget>

class QTreeView;

namespace tarnwick {

class ProblemListModel;

// The dockable list of what the record checker found. Its title counts the
// errors and warnings; a double click (or Enter) on a row asks to go to the
// problem's element.
class ProblemsPanel : public QDockWidget {
    Q_OBJECT

public:
    explicit ProblemsPanel(QWidget *parent = nullptr);

    void showProblems(std::vector<Problem> problems);
    ProblemListModel &problemModel() const { return *m_model; }
    QTreeView *problemView() const { return m_view; }

signals:
    void problemActivated(const tarnwick::Problem &problem);

private:
    ProblemListModel *m_model;
    QTreeView *m_view;
};

// "Problems: 2 errors, 1 warning", or "Problems: none".
QString problemsTitle(const ProblemCounts &counts);

} // namespace tarnwick
