/*
 * Checks that no section sheet, and no dialog the sheets open, cuts off a control that shows text
 * or takes input. expectNothingCutOff checks each label, button and named widget of a page: it
 * must lie inside the page and be at least its minimum size. The first test opens every sheet
 * node. It brings up each tab, including tabs the data would hide, and each layout of any stacked
 * widget on the tab. It then cancels the sheet before opening the next one. The second test builds
 * the larger-work and keyword dialogs directly and checks them the same way. keepPicture saves a
 * grab at each step only when the screenshot folder is set.
 */
#include "sections/SectionSheetFixture.h"
#include "model/MetaSection.h"
#include "sections/identification/Citation.h"
#include "sections/identification/KeywordDialogs.h"
#include "sections/identification/LargerWorkDialog.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>

namespace tarnwick::testing {
namespace {

// Widgets that show text or take input must be whole: inside their page and
// no smaller than they need to be read.
void expectNothingCutOff(QWidget &page, const std::string &where)
{
    // The page's own rect starts at 0,0, so each child's rect must first be mapped into page
    // coordinates to compare with it.
    const QRect pageRect = page.rect();
    for (auto *widget : page.findChildren<QWidget *>()) {
        // isVisibleTo asks whether the widget would show if the page did, so a page whose tab is
        // not current is still checked; unnamed containers that are not labels or buttons are
        // skipped.
        const bool seen = widget->isVisibleTo(&page)
            && (qobject_cast<QLabel *>(widget) || qobject_cast<QAbstractButton *>(widget)
                || !widget->objectName().isEmpty());
        if (!seen)
            continue;
        // mapTo gives the widget's top-left corner relative to the page, even when it sits inside
        // nested containers.
        const QRect rect(widget->mapTo(&page, QPoint(0, 0)), widget->size());
        const auto name = where + " " + widget->metaObject()->className() + " "
            + widget->objectName().toStdString();
        EXPECT_TRUE(pageRect.contains(rect)) << name;
        // As layouts do, an explicit minimum size replaces the widget's hint.
        const QSize hint = widget->minimumSizeHint();
        // For example, a widget with minimumWidth 120 and a hint width of 80 needs 120; with
        // minimumWidth 0 the hint of 80 is used.
        const QSize needed(widget->minimumWidth() > 0 ? widget->minimumWidth() : hint.width(),
                           widget->minimumHeight() > 0 ? widget->minimumHeight() : hint.height());
        EXPECT_GE(widget->width(), needed.width()) << name;
        EXPECT_GE(widget->height(), needed.height()) << name;
    }
}

using SheetLayout = SectionSheetFixture;

// Set TARNWICK_SCREENSHOT_DIR to keep a picture of every page.
const QString screenshotFolder = qEnvironmentVariable("TARNWICK_SCREENSHOT_DIR");

void keepPicture(QWidget &window, const QString &name)
{
    // With the variable unset or empty, no pictures are taken and the tests check layout alone.
    if (screenshotFolder.isEmpty())
        return;
    const auto file = QDir(screenshotFolder).filePath(name + QStringLiteral(".png"));
    // A failed save, such as into a folder that does not exist, fails the test and reports the
    // file path.
    EXPECT_TRUE(window.grab().save(file)) << file.toStdString();
}

TEST_F(SheetLayout, EveryPageShowsItsControlsWhole)
{
    for (const auto &path : everySheetNode) {
        auto &sheet = open(path);
        // Activating the sheet and processing events lets pending show and layout work finish
        // before sizes are measured.
        host.area.setActiveSubWindow(&sheet);
        QCoreApplication::processEvents();
        // The node's FormClass names the failure messages and the pictures; the cast takes the
        // node data to be a TMetaDlgSection.
        const auto formClass = QString::fromStdString(std::string(static_cast<TMetaDlgSection *>(node(path).Data)->FormClass));
        auto &pages = control<QTabWidget>(sheet, "PageControl1");
        for (int page = 0; page < pages.count(); ++page) {
            // A page that the data shows (a projection's, say) is shown on its own.
            const bool hidden = !pages.isTabVisible(page);
            // A hidden tab is made visible so it can be measured; its hidden state is put back at
            // the end of the loop.
            pages.setTabVisible(page, true);
            pages.setCurrentIndex(page);
            QCoreApplication::processEvents();
            const auto where = formClass.toStdString() + " page " + std::to_string(page);
            expectNothingCutOff(*pages.widget(page), where);
            // Pictures count pages from 1, so page index 2 of form X is saved as "X-3".
            const auto pictureName = QStringLiteral("%1-%2").arg(formClass).arg(page + 1);
            keepPicture(sheet, pictureName);
            // A page of several layouts, one shown at a time, is seen in each.
            for (auto *layouts : pages.widget(page)->findChildren<QStackedWidget *>()) {
                // Counting starts at 1, so index 0 gets no check or picture of its own here; the
                // check above measured whichever layout was current then.
                for (int shown = 1; shown < layouts->count(); ++shown) {
                    layouts->setCurrentIndex(shown);
                    QCoreApplication::processEvents();
                    const auto name = layouts->currentWidget()->objectName();
                    expectNothingCutOff(*pages.widget(page), where + " " + name.toStdString());
                    keepPicture(sheet, pictureName + QLatin1Char('-') + name);
                }
            }
            if (hidden)
                pages.setTabVisible(page, false);
        }
        // Cancel closes the sheet without storing, and closed sheets are deleted so each path
        // starts alone.
        click(sheet, "BtnCancel");
        deleteClosedSheets();
    }
}

// The dialogs that the sheets open for a larger work and for keywords.
TEST_F(SheetLayout, EveryDialogOfTheSheetsShowsItsControlsWhole)
{
    // dynamic_cast on a reference throws std::bad_cast if the node holds another type, which ends
    // the test; the last child of the citation is taken to be the larger works section.
    auto &citation = dynamic_cast<TMetaSection &>(*node({"Identification", "Citation"}).Data);
    auto &largerWorks = dynamic_cast<TLargerWorksSection &>(*citation.Children.Last());
    LargerWorkDialog largerWork(host, *largerWorks.Children.Items(0));
    TFrmNewThesaurusTheme themeThesaurus;
    TFrmNewThesaurusPlace placeThesaurus;
    TFrmNewKeys keyword;
    TFrmNewTriKeys triServiceKeyword;
    // Each dialog is paired with the form name used in its failure messages and picture file.
    const std::vector<std::pair<QDialog *, QString>> dialogs{
        {&largerWork, QStringLiteral("TFrmNonMDICitation")},
        {&themeThesaurus, QStringLiteral("TFrmNewThesaurusTheme")},
        {&placeThesaurus, QStringLiteral("TFrmNewThesaurusPlace")},
        {&keyword, QStringLiteral("TFrmNewKeys")},
        {&triServiceKeyword, QStringLiteral("TFrmNewTriKeys")},
    };
    for (const auto &[dialog, name] : dialogs) {
        // The dialog is shown so its layout runs before it is measured, and it is closed before
        // the next one is checked.
        dialog->show();
        QCoreApplication::processEvents();
        expectNothingCutOff(*dialog, name.toStdString());
        keepPicture(*dialog, name);
        dialog->close();
    }
}

} // namespace
} // namespace tarnwick::testing
