#pragma once

#include "sheets/SheetHost.h"

#include <QDialog>

namespace tarnwick {

class TFrmCitation;
class TMetaDObject;

// The citation of a larger work, edited modally from the button of the
// citation sheet that owns it. It has no node in the section tree; its OK
// and Apply store the controls, and the owner's sheet brings the fill
// states up to date when it is applied.
class LargerWorkDialog : public QDialog, private SheetHost {
    Q_OBJECT

public:
    LargerWorkDialog(SheetHost &mainWindow, TMetaDObject &largerWork, QWidget *parent = nullptr);

    TFrmCitation &sheet() const { return *m_sheet; }

    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The main window stays locked by the owner's sheet: the dialog is no
    // sheet of the main window and never reports a node as applied.
    QMdiArea &sheetArea() override { return m_mainWindow.sheetArea(); }
    SectionNode *CurrentNode() const override { return nullptr; }
    void sheetOpened(QMdiSubWindow &) override {}
    void markFileViewStale() override { m_mainWindow.markFileViewStale(); }
    void sectionApplied(SectionNode &) override {}

    SheetHost &m_mainWindow;
    TFrmCitation *m_sheet;
};

} // namespace tarnwick
