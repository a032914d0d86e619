#include "sections/SectionSheetFixture.h"
#include "model/MetaSection.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QTabWidget>

namespace tarnwick::testing {
namespace {

// Every sheet of the identification and metadata reference sections, by a node that opens it.
const std::vector<NodePath> sheetNodes{
    {"Identification", "Description"},
    {"Identification", "Status"},
    {"Identification", "Access Constraints"},
    {"Identification", "Use Constraints"},
    {"Identification", "Point of Contact"},
    {"Identification", "Browse Graphic"},
    {"Identification", "Data Set Credit"},
    {"Identification", "Security Information"},
    {"Identification", "Native Data Set Environment"},
    {"Metadata Reference", "Date Information"},
    {"Metadata Reference", "Standard"},
    {"Metadata Reference", "Time Convention"},
};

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
        EXPECT_GE(widget->width(), widget->minimumSizeHint().width()) << name;
        EXPECT_GE(widget->height(), widget->minimumSizeHint().height()) << name;
    }
}

using SheetLayout = SectionSheetFixture;

// Set TARNWICK_SCREENSHOT_DIR to keep a picture of every page.
TEST_F(SheetLayout, EveryPageShowsItsControlsWhole)
{
    const auto screenshotFolder = qEnvironmentVariable("TARNWICK_SCREENSHOT_DIR");
    for (const auto &path : sheetNodes) {
        auto &sheet = open(path);
        host.area.setActiveSubWindow(&sheet);
        QCoreApplication::processEvents();
        const auto formClass = QString::fromStdString(static_cast<TMetaDlgSection *>(node(path).Data)->FormClass);
        auto &pages = control<QTabWidget>(sheet, "PageControl1");
        for (int page = 0; page < pages.count(); ++page) {
            pages.setCurrentIndex(page);
            QCoreApplication::processEvents();
            expectNothingCutOff(*pages.widget(page), formClass.toStdString() + " page " + std::to_string(page));
            if (!screenshotFolder.isEmpty()) {
                const auto file = QDir(screenshotFolder)
                                      .filePath(QStringLiteral("%1-%2.png").arg(formClass).arg(page + 1));
                EXPECT_TRUE(sheet.grab().save(file)) << file.toStdString();
            }
        }
        click(sheet, "BtnCancel");
        deleteClosedSheets();
    }
}

} // namespace
} // namespace tarnwick::testing
