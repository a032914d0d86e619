/*
 * Builds a one-page sheet from one row of a design table: the constructor sets the translated
 * caption and adds a single page holding the control that designSoleControl makes. Every design
 * text passes through translated with one shared context, so the entries, column titles and hints
 * of all tables are translated alike. Grid designs become a grid wrapped in a GridEditor with
 * three named buttons.
 */
#include "SingleControlSheet.h"

#include "DropDownList.h"
#include "GridEditor.h"
#include "Hint.h"
#include "OptionalMemo.h"
#include "SelectionsOrOther.h"
#include "controls/ControlGrid.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace tarnwick {

namespace {

QStringList translatedEntries(const SingleControlDesign &design)
{
    QStringList entries;
    for (const char *entry : design.entries)
        entries << TFrmSingleControl::translated(entry);
    return entries;
}

QWidget *designSoleGrid(TFrmPropertiesPages &sheet, const QString &name, const SingleGridDesign &design,
                        const QString &hint)
{
    T_GridColumns columns;
    for (const auto &column : design.columns)
        columns.push_back({.Title = TFrmSingleControl::translated(column.title), .Width = column.width});
    // A design without a hint gives the grid the usual "Enter Text" hint.
    auto *grid = designGrid(sheet, name, std::move(columns),
                            hint.isEmpty() ? TFrmSingleControl::translated("Enter Text") : hint);
    return new GridEditor(*grid, entryButtons(QLatin1String(design.newRow), QLatin1String(design.removeRow),
                                              QLatin1String(design.clearRows)));
}

QWidget *designSoleControl(TFrmPropertiesPages &sheet, const SingleControlDesign &design)
{
    using Control = SingleControlDesign::Control;
    const auto name = QString::fromLatin1(design.controlName);
    const auto hint = design.hint ? TFrmSingleControl::translated(design.hint) : QString();
    QWidget *control = nullptr;
    // Memo and Edit break out to the shared hint step at the end; every other case returns early,
    // setting its hint itself or, for SelectionsOrOther, setting none here.
    switch (design.control) {
    case Control::Memo:
        control = sheet.designMemo(name);
        break;
    case Control::Edit:
        control = sheet.designEdit(name);
        break;
    case Control::OptionalMemo: {
        // The hint goes on the inner memo, not on the wrapper that also holds the None box.
        auto *optional = new OptionalMemo(sheet, name, MemoFocus::TakeWhenEnabled);
        if (!hint.isEmpty())
            setHint(optional->memo(), hint);
        return optional;
    }
    case Control::DropDownList:
        return designDropDownList(sheet, name, translatedEntries(design),
                                  hint.isEmpty() ? TFrmSingleControl::translated("Pick Value from the List") : hint);
    case Control::SelectionsOrOther:
        return new SelectionsOrOther(sheet, name, translatedEntries(design));
    case Control::Grid:
        return designSoleGrid(sheet, name, *design.grid, hint);
    }
    if (!hint.isEmpty())
        setHint(*control, hint);
    return control;
}

} // namespace

TFrmSingleControl::TFrmSingleControl(SheetHost &host, const SingleControlDesign &design)
    : TFrmPropertiesPages(host)
{
    setWindowTitle(translated(design.caption));
    addPage(translated(design.pageTitle), designSoleControl(*this, design));
}

QString TFrmSingleControl::translated(const char *text)
{
    // The context is fixed, so translation files must hold the table texts under
    // tarnwick::SingleControlDesign rather than under the sheet class.
    return QCoreApplication::translate("tarnwick::SingleControlDesign", text);
}

} // namespace tarnwick
