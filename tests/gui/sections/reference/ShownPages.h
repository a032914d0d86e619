#pragma once

#include "sheets/Mnemonic.h"

#include <QTabWidget>

#include <stdexcept>
#include <string>
#include <vector>

namespace tarnwick::testing {

// The titles of the pages a user sees.
inline std::vector<std::string> shownPages(QWidget &sheet)
{
    auto &pages = *sheet.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    std::vector<std::string> titles;
    for (int index = 0; index < pages.count(); ++index) {
        if (pages.isTabVisible(index))
            titles.push_back(withoutMnemonic(pages.tabText(index)).toStdString());
    }
    return titles;
}

// Turns to the page of that title, as a click on its tab does.
inline void turnTo(QWidget &sheet, const QString &title)
{
    auto &pages = *sheet.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    for (int index = 0; index < pages.count(); ++index) {
        if (withoutMnemonic(pages.tabText(index)) == title) {
            pages.setCurrentIndex(index);
            return;
        }
    }
    throw std::runtime_error("no page " + title.toStdString());
}

} // namespace tarnwick::testing
