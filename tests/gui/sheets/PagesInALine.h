#pragma once

#include "sheets/FieldRows.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <initializer_list>

namespace tarnwick::testing {

// Pages built in a line.
struct PagesInALine : ::testing::Test {
    QTabWidget pages;

    QWidget &addPage(const QString &title, std::initializer_list<QWidget *> widgets)
    {
        auto *page = new QWidget;
        auto *layout = new QVBoxLayout(page);
        for (auto *widget : widgets)
            layout->addWidget(widget);
        pages.addTab(page, title);
        return *page;
    }

    // A page the sheet keeps hidden, as an alternative that is not chosen.
    void addHiddenPage(const QString &title, std::initializer_list<QWidget *> widgets)
    {
        pages.setTabVisible(pages.indexOf(&addPage(title, widgets)), false);
    }
};

// A field with its caption above it.
inline QWidget *captioned(const QString &caption, QWidget *field)
{
    auto *row = new QWidget;
    auto *layout = new QVBoxLayout(row);
    layout->addWidget(fieldCaption(caption, *field));
    layout->addWidget(field);
    return row;
}

} // namespace tarnwick::testing
