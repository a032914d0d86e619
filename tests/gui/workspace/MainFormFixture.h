#pragma once

#include "GuiTestTree.h"
#include "support/ScriptedPrompts.h"
#include "support/TemporaryFolder.h"
#include "workspace/MainForm.h"
#include "workspace/NodeImages.h"
#include "workspace/RecoveryFile.h"
#include "workspace/SectionNodeDelegate.h"
#include "workspace/SectionTreeModel.h"
#include "workspace/SectionTreeView.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace tarnwick::testing {

// A shown main window over the small test tree, in a folder of its own that
// is also the process's current folder, with scripted prompts, starting as
// on a first run: no settings and no copy for recovery from earlier tests.
class MainFormFixture : public ::testing::Test {
protected:
    MainFormFixture()
        : m_previousFolder(QDir::currentPath())
    {
        QDir::setCurrent(QString::fromStdString(folder.folder()));
        // Each window starts as on a first run, whatever an earlier test moved or resized.
        QSettings().clear();
        QDir(RecoveryFile::defaultFolder()).removeRecursively();
        showWindow(guiTestTreeRows());
    }

    ~MainFormFixture() override
    {
        window.reset();
        QDir::setCurrent(m_previousFolder);
    }

    void showWindow(const SectionTreeRows &rows)
    {
        window.reset();
        window = std::make_unique<TMainForm>(rows);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    SectionTreeView &view() { return *window->treeView(); }
    SectionTreeModel &model() { return *view().sectionModel(); }

    // The first node in display order with the given text.
    SectionNode &node(const std::string &text)
    {
        for (auto *candidate : window->project().Tree().nodesInOrder()) {
            if (candidate->Text == text)
                return *candidate;
        }
        ADD_FAILURE() << "no node " << text;
        return *window->project().Tree().topLevel(0);
    }

    QModelIndex indexOf(SectionNode &shown) { return model().indexOf(&shown); }

    // Expands the node's ancestors and scrolls it into view.
    QRect reveal(SectionNode &shown)
    {
        for (auto *ancestor = shown.parent(); ancestor && ancestor->parent(); ancestor = ancestor->parent())
            view().expand(indexOf(*ancestor));
        view().scrollTo(indexOf(shown));
        return view().visualRect(indexOf(shown));
    }

    void click(SectionNode &shown, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(view().viewport(), button, {}, reveal(shown).center());
    }

    void clickMark(SectionNode &shown)
    {
        QTest::mouseClick(view().viewport(), Qt::LeftButton, {},
                          SectionNodeDelegate::stateMarkRect(reveal(shown)).center());
    }

    void doubleClick(SectionNode &shown)
    {
        const auto centre = reveal(shown).center();
        QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(view().viewport(), Qt::LeftButton, {}, centre);
    }

    // Right-clicks the node and returns the popup it opened (closed again), or none.
    QMenu *popupOf(SectionNode &shown)
    {
        click(shown, Qt::RightButton);
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (popup)
            popup->close();
        return popup;
    }

    static QStringList captions(const QMenu *menu)
    {
        QStringList texts;
        for (const auto *action : menu->actions())
            texts << (action->isEnabled() ? QString() : QStringLiteral("(disabled) ")) + action->text();
        return texts;
    }

    static void trigger(QMenu *menu, const QString &caption)
    {
        for (auto *action : menu->actions()) {
            if (action->text() == caption)
                return action->trigger();
        }
        ADD_FAILURE() << "no item " << caption.toStdString();
    }

    QAction *menuItem(const char *name) { return window->findChild<QAction *>(QLatin1String(name)); }
    QString projectTab() { return window->findChild<QTabWidget *>(QStringLiteral("PageControl1"))->tabText(0); }
    QString path(const std::string &name) { return QString::fromStdString(folder.path(name)); }

    // Opens a complete small record through File > Open.
    void openSurvey()
    {
        prompts.fileNames.push_back(QString::fromStdString(folder.write("survey.met", surveyProjectText())));
        menuItem("Open1")->trigger();
    }
    QToolButton *toolButton(const char *name) { return window->findChild<QToolButton *>(QLatin1String(name)); }

    QString shownText(SectionNode &shown) { return indexOf(shown).data().toString(); }

    // The picture the tree shows for the node: image with overlay, and radio mark.
    void expectShown(SectionNode &shown, int image, int overlay, int state = NodeState::None)
    {
        const auto index = indexOf(shown);
        EXPECT_EQ(index.data(Qt::DecorationRole).value<QIcon>().cacheKey(), nodeIcon(image, overlay).cacheKey())
            << shown.Text << ": expected image " << image << " with overlay " << overlay << ", the node has "
            << shown.ImageIndex << " with " << shown.OverlayIndex;
        EXPECT_EQ(index.data(SectionTreeModel::StateRole).toInt(), state) << shown.Text;
    }

    TemporaryFolder folder;
    ScriptedPrompts prompts;
    std::unique_ptr<TMainForm> window;

private:
    QString m_previousFolder;
};

} // namespace tarnwick::testing
