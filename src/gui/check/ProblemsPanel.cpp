/*
 * Builds the problems dock: a flat tree view over a ProblemListModel and a window title that sums
 * up errors and warnings. Activated rows are re-emitted as problemActivated with the Problem they
 * show. showProblems is how new results reach the model, and the constructor calls it empty so the
 * title starts as "Problems: none".
 */
#include "ProblemsPanel.h"

#include "ProblemListModel.h"

#include <QHeaderView>
#include <QTreeView>

namespace tarnwick {

namespace {

QString counted(int count, const char *noun)
{
    // Adds "s" unless the count is one: 0 errors, 1 error, 2 errors.
    return QStringLiteral("%1 %2%3").arg(count).arg(QLatin1String(noun)).arg(count == 1 ? "" : "s");
}

} // namespace

QString problemsTitle(const ProblemCounts &counts)
{
    if (counts.Errors == 0 && counts.Warnings == 0)
        return QStringLiteral("Problems: none");
    return QStringLiteral("Problems: ") + counted(counts.Errors, "error") + QStringLiteral(", ")
           + counted(counts.Warnings, "warning");
}

ProblemsPanel::ProblemsPanel(QWidget *parent)
    : QDockWidget(parent)
    , m_model(new ProblemListModel(this))
    , m_view(new QTreeView)
{
    setObjectName(QStringLiteral("ProblemsPanel"));
    m_view->setObjectName(QStringLiteral("ProblemList"));
    m_view->setModel(m_model);
    m_view->setRootIsDecorated(false);
    m_view->setUniformRowHeights(true);
    m_view->setAlternatingRowColors(true);
    m_view->header()->setStretchLastSection(true);
    setWidget(m_view);
    // A double click, or Enter on the current row.
    connect(m_view, &QTreeView::activated, this, [this](const QModelIndex &index) {
        if (const auto *problem = m_model->problem(index))
            emit problemActivated(*problem);
    });
    showProblems({});
}

void ProblemsPanel::showProblems(std::vector<Problem> problems)
{
    // The counts are taken before the vector is moved into the model, after which this parameter
    // must not be read.
    setWindowTitle(problemsTitle(countProblems(problems)));
    m_model->setProblems(std::move(problems));
    m_view->resizeColumnToContents(ProblemListModel::PlaceColumn);
    m_view->resizeColumnToContents(ProblemListModel::NumberColumn);
}

} // namespace tarnwick
