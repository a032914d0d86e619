#pragma once

#include "model/MetaElement.h"

#include <QMdiSubWindow>
#include <QPointer>

#include <map>
#include <vector>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace tarnwick {

class MaskedEdit;
class SectionNode;
class SheetHost;
class TMetaItem;

// The base of every property sheet: a child window of the main window with
// pages, OK, Cancel and Apply. It knows nothing of the standard; it binds
// the controls that a sheet designs to the elements of the edited section
// whose ControlName equals the control's name. Concrete sheets lay out their
// controls and override a load or save step only where a control needs
// more than the generic mapping.
class TFrmPropertiesPages : public QMdiSubWindow {
    Q_OBJECT

public:
    explicit TFrmPropertiesPages(SheetHost &host);

    // The dialog section being edited; set before the sheet is loaded.
    TMetaDObject *DlgObject() const { return m_dlgObject; }
    void setDlgObject(TMetaDObject *section) { m_dlgObject = section; }
    // The section tree's node of the edited section, taken when loading.
    tarnwick::SectionNode *SectionNode() const { return m_sectionNode; }

    void LoadControls();
    void SaveControls();
    // Stores the controls and shows the new fill states in the section tree
    // and in the Build metadata file command.
    void Apply();
    // Asks whether to keep the changes and closes the sheet; false when the
    // user cancels and the sheet stays open.
    bool ConfirmClose();
    // The controls show something else than was loaded or last applied.
    bool isChanged() const;

    // Creates a control of the sheet's design, named as the element it
    // edits. Only controls created here are loaded and saved, in creation order.
    template <class Control>
    Control *designControl(const QString &name, QWidget *parent = nullptr)
    {
        auto *control = new Control(parent);
        control->setObjectName(name);
        m_designedControls.emplace_back(control);
        return control;
    }
    // A memo with a vertical scroll bar and the hint "Enter Text".
    QPlainTextEdit *designMemo(const QString &name, QWidget *parent = nullptr);
    QLineEdit *designEdit(const QString &name, const QString &hint = tr("Enter Text"), QWidget *parent = nullptr);
    // The page titles no longer scroll: the sheet needs room for all of them.
    void showAllPageTitles();
    // The widget that takes the focus when the sheet is shown.
    void setInitialFocus(QWidget *widget) { m_initialFocus = widget; }

protected:
    virtual void LoadMemo(QPlainTextEdit &memo);
    virtual void LoadEdit(QLineEdit &edit);
    virtual void LoadMaskEdit(MaskedEdit &edit);
    virtual void LoadComboBox(QComboBox &combo);
    virtual void LoadGrid(QTableWidget &grid);
    virtual void LoadTree(QTreeWidget &tree);
    virtual void SaveMemo(QPlainTextEdit &memo);
    virtual void SaveEdit(QLineEdit &edit);
    virtual void SaveMaskEdit(MaskedEdit &edit);
    virtual void SaveComboBox(QComboBox &combo);
    virtual void SaveGrid(QTableWidget &grid);
    virtual void SaveTree(QTreeWidget &tree);
    // The record class that a tree node is saved as; none for the section's own.
    virtual TMetaClass NodeRecordClass(QTreeWidgetItem &node);
    // Steps around the transfer of the controls, for sheets that edit a copy
    // of part of the section (several records shown one at a time): take the
    // copy before the controls load, store it after they saved.
    virtual void beforeLoadingControls() {}
    virtual void afterSavingControls() {}
    // Steps for sheets whose buttons and pages follow the data: choose them
    // from what the controls loaded (loading itself never clears a control),
    // and turn the choice back into elements before the controls are stored.
    virtual void afterLoadingControls() {}
    virtual void beforeSavingControls() {}

    // The element whose ControlName answers to the control's name, if any.
    TMetaDObject *boundElement(const QWidget &control) const;
    TMetaItem *boundItem(const QWidget &control) const;

    // Grid column c shows the record's child c unless a sheet binds its
    // columns otherwise: `itemOfColumn[c]` is the child that column c edits.
    void bindGridColumns(const QTableWidget &grid, std::vector<int> itemOfColumn);

    QWidget *addPage(const QString &title = QStringLiteral("General"));
    // A page showing one widget: a list or an edit at its top, a memo or a
    // grid filling it.
    QWidget *addPage(const QString &title, QWidget *content);
    QTabWidget &pages() const { return *m_pages; }
    SheetHost &host() const { return m_host; }

    void showEvent(QShowEvent *event) override;
    // The close box, Esc and Ctrl+F4 close as Cancel, asking first when
    // something changed, so that nothing typed is lost without a word.
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

signals:
    // The controls show the section; rules that depend on the section run now.
    void controlsLoaded();
    // The controls are about to be stored; a control whose element takes a
    // value made of several controls' choices makes it now.
    void savingControls();

private:
    enum class Transfer { Load, Save };
    // Saving skips `kept`: controls whose elements stay as they are.
    void transferControls(Transfer direction, const std::vector<QPointer<QWidget>> &kept = {});
    // Notes the one-line controls whose elements are empty now.
    void noteEmptyElements();
    // Yes applies, No discards; false when the user cancels.
    bool askToKeepChanges();
    void addPageShortcuts();
    // The size the user gave the sheet last time, fitted into the child-window area.
    void fitIntoArea();
    QString sizeKey() const;
    int gridColumnItem(const QTableWidget &grid, int column) const;

    SheetHost &m_host;
    TMetaDObject *m_dlgObject = nullptr;
    tarnwick::SectionNode *m_sectionNode = nullptr;
    QTabWidget *m_pages = nullptr;
    // OK, Cancel and Apply, reachable from every page.
    std::vector<QAbstractButton *> m_sheetButtons;
    bool m_keyboardAccessCompleted = false;
    std::vector<QPointer<QWidget>> m_designedControls;
    std::map<const QTableWidget *, std::vector<int>> m_gridColumnItems;
    QPointer<QWidget> m_initialFocus;
    QString m_appliedState;
    // One-line controls whose elements were empty when loaded or last
    // applied: what they show is the sheet's proposal (a designed text, a
    // choice made by a rule), stored only once the user changed something
    // in the sheet, so that looking at a record never changes it.
    std::vector<QPointer<QWidget>> m_proposals;
    // OK, Cancel or the user's answer decided already how the sheet closes.
    bool m_closeDecided = false;
    QSize m_openedSize;
};

} // namespace tarnwick
