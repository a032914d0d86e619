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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The main window stays locked while the owner's sheet is open, so
    // the dialog's own opening and closing must not touch the lock.
    QMdiArea &sheetArea() override { return m_mainWindow.sheetArea(); }
    SectionNode *currentNode() const override { return m_mainWindow.currentNode(); }
    void setSheetOpen(bool) override {}
    void markFileViewStale() override { m_mainWindow.markFileViewStale(); }
    const TMetaDGroup &sections() const override { return m_mainWindow.sections(); }
    void setBuildMetadataEnabled(bool) override {}

    SheetHost &m_mainWindow;
    TFrmCitation *m_sheet;
};

} // namespace tarnwick
