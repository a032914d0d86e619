#include "sections/SectionSheetFixture.h"
#include "model/MetaSection.h"
#include "sections/identification/Citation.h"
#include "sections/identification/KeywordDialogs.h"
#include "sections/identification/LargerWorkDialog.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QTabWidget>

namespace tarnwick::testing {
namespace {

// Widgets that show text or take input must be whole: inside their page and
// no smaller than they need to be read.
void expectNothingCutOff(QWidget &page, const std::string &where)
{
    const QRect pageRect = page.rect();
    for (auto *widget : page.findChildren<QWidget *>()) {
        const bool seen = widget->isVisibleTo(&page)
            && (qobject_cast<QLabel *>(widget) || qobject_cast<QAbstractButton *>(widget)
                || !widget->objectName().isEmpty());
        if (!seen)
            continue;
        const QRect rect(widget->mapTo(&page, QPoint(0, 0)), widget->size());
        const auto name = where + " " + widget->metaObject()->className() + " "
            + widget->objectName().toStdString();
        EXPECT_TRUE(pageRect.contains(rect)) << name;
        // As layouts do, an explicit minimum size replaces the widget's hint.
        const QSize hint = widget->minimumSizeHint();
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
    if (screenshotFolder.isEmpty())
        return;
    const auto file = QDir(screenshotFolder).filePath(name + QStringLiteral(".png"));
    EXPECT_TRUE(window.grab().save(file)) << file.toStdString();
}

TEST_F(SheetLayout, EveryPageShowsItsControlsWhole)
{
    for (const auto &path : everySheetNode) {
        auto &sheet = open(path);
        host.area.setActiveSubWindow(&sheet);
        QCoreApplication::processEvents();
        const auto formClass = QString::fromStdString(static_cast<TMetaDlgSection *>(node(path).Data)->FormClass);
        auto &pages = control<QTabWidget>(sheet, "PageControl1");
        for (int page = 0; page < pages.count(); ++page) {
            // A page shown only for a choice is looked at with that choice made.
            if (!pages.isTabVisible(page))
                continue;
            pages.setCurrentIndex(page);
            QCoreApplication::processEvents();
            expectNothingCutOff(*pages.widget(page), formClass.toStdString() + " page " + std::to_string(page));
            keepPicture(sheet, QStringLiteral("%1-%2").arg(formClass).arg(page + 1));
        }
        click(sheet, "BtnCancel");
        deleteClosedSheets();
    }
}

// The pages of the four kinds of an attribute's domain, each shown when its kind is chosen.
TEST_F(SheetLayout, EveryDomainKindPageShowsItsControlsWhole)
{
    auto &sheet = open({"Entity and Attribute Information", "Detailed Description", "Detailed Description 1",
                        "Attribute", "Attribute 1", "Attribute Domain Values", "Attribute Domain Values 1"});
    host.area.setActiveSubWindow(&sheet);
    auto &pages = control<QTabWidget>(sheet, "PageControl1");
    const char *kinds[]{"RBtnEnumerated", "RBtnRange", "RBtnCodeset", "RBtnUnrepresentable"};
    for (int kind = 0; kind < 4; ++kind) {
        pages.setCurrentIndex(0);
        click(sheet, kinds[kind]);
        pages.setCurrentIndex(kind + 1);
        QCoreApplication::processEvents();
        ASSERT_TRUE(pages.isTabVisible(kind + 1)) << kinds[kind];
        expectNothingCutOff(*pages.widget(kind + 1), kinds[kind]);
        keepPicture(sheet, QStringLiteral("TFrmAttributeDomainValues-%1").arg(kind + 2));
    }
    prompts.answers = {QMessageBox::No};
    click(sheet, "BtnCancel");
    deleteClosedSheets();
}

// The dialogs that the sheets open for a larger work and for keywords.
TEST_F(SheetLayout, EveryDialogOfTheSheetsShowsItsControlsWhole)
{
    auto &citation = dynamic_cast<TMetaSection &>(*node({"Identification", "Citation"}).Data);
    auto &largerWorks = dynamic_cast<TLargerWorksSection &>(*citation.Children.Last());
    LargerWorkDialog largerWork(host, *largerWorks.Children.Items(0));
    TFrmNewThesaurusTheme themeThesaurus;
    TFrmNewThesaurusPlace placeThesaurus;
    TFrmNewKeys keyword;
    TFrmNewTriKeys triServiceKeyword;
    const std::vector<std::pair<QDialog *, QString>> dialogs{
        {&largerWork, QStringLiteral("TFrmNonMDICitation")},
        {&themeThesaurus, QStringLiteral("TFrmNewThesaurusTheme")},
        {&placeThesaurus, QStringLiteral("TFrmNewThesaurusPlace")},
        {&keyword, QStringLiteral("TFrmNewKeys")},
        {&triServiceKeyword, QStringLiteral("TFrmNewTriKeys")},
    };
    for (const auto &[dialog, name] : dialogs) {
        dialog->show();
        QCoreApplication::processEvents();
        expectNothingCutOff(*dialog, name.toStdString());
        keepPicture(*dialog, name);
        dialog->close();
    }
}

} // namespace
} // namespace tarnwick::testing
