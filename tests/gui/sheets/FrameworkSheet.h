#pragma once

#include "SheetTestSupport.h"
#include "core/ElementBuilders.h"
#include "sheets/MaskedEdit.h"
#include "workspace/SectionTree.h"
#include "workspace/SectionTreeRules.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tarnwick::testing {

// A keyword list of a thesaurus: one record per keyword; a record class
// given by the sheet is created instead of a plain keyword.
struct TestKeywords : TMetaDynamicSection {
    TMetaDObject *AddRecord(TMetaClass recordClass = nullptr) override
    {
        if (recordClass)
            return &Children.Create(recordClass);
        return &item(Children, "Keyword");
    }
};

struct TestPlaceKeyword : TMetaItem {
    TestPlaceKeyword() { TagName = "Place_Keyword"; }
};

struct TestThesaurus : TMetaSection {
    TestThesaurus()
    {
        TagName = "Theme";
        item(Children, "Thesaurus");
        Children.Add<TestKeywords>();
    }
};

// Thesauri with their keywords, shown as a tree two levels deep.
struct TestThesauri : TMetaDynamicSection {
    TestThesauri()
    {
        ControlName = "TreeKeywords";
        TreeLevels = 2;
    }
    TMetaDObject *AddRecord(TMetaClass = nullptr) override { return &Children.Add<TestThesaurus>(); }
};

struct TestRow : TMetaSection {
    TestRow()
    {
        TagName = "Row";
        item(Children, "Name");
        item(Children, "Kind");
    }
};

struct TestRows : TMetaDynamicGridSection {
    TestRows() { ControlName = "CtrlGridRows"; }
    TMetaDObject *AddRecord(TMetaClass = nullptr) override { return &Children.Add<TestRow>(); }
};

// A dialog section with an element for every kind of control.
struct TestDialog : TMetaDlgSection {
    TestDialog()
        : TMetaDlgSection({.TagName = "Dialog", .Obligation = Mandatory, .FormClass = "TestSheet"})
    {
        bound(memo(Children, "Text", {}, Mandatory), "MemText");
        bound(item(Children, "Name", "", Mandatory), "EdtName");
        bound(item(Children, "Kind"), "CmbKind");
        bound(item(Children, "Code"), "MskCode");
        bound(item(Children, "Spin_Text"), "qt_spinbox_lineedit");
        Children.Add<TestRows>();
        Children.Add<TestThesauri>();
    }

    static void bound(TMetaItem &item, const char *controlName) { item.ControlName = controlName; }
    template <class Element = TMetaItem>
    Element &child(int index) { return static_cast<Element &>(*Children.Items(index)); }
    TMetaMemoItem &text() { return child<TMetaMemoItem>(0); }
    TMetaItem &name() { return child(1); }
    TMetaItem &kind() { return child(2); }
    TMetaItem &code() { return child(3); }
    TMetaItem &spinText() { return child(4); }
    TestRows &rows() { return child<TestRows>(5); }
    TestThesauri &thesauri() { return child<TestThesauri>(6); }
};

// A sheet with one control of every kind, as a concrete sheet designs them.
class TestSheet : public TFrmPropertiesPages {
public:
    explicit TestSheet(SheetHost &host)
        : TFrmPropertiesPages(host)
    {
        setWindowTitle(QStringLiteral("Test Dialog"));
        auto *page = addPage();
        auto *layout = new QVBoxLayout(page);
        layout->addWidget(designMemo(QStringLiteral("MemText")));
        auto *name = designEdit(QStringLiteral("EdtName"));
        name->setText(QStringLiteral("Designed default"));
        layout->addWidget(name);
        auto *kind = designControl<QComboBox>(QStringLiteral("CmbKind"));
        kind->addItems({QStringLiteral("First"), QStringLiteral("Second"), QString()});
        kind->setCurrentIndex(-1);
        layout->addWidget(kind);
        auto *code = designControl<MaskedEdit>(QStringLiteral("MskCode"));
        code->setText(QStringLiteral("designed code"));
        layout->addWidget(code);
        // A control with Qt's own named parts, none of which is the sheet's design.
        layout->addWidget(new QSpinBox);
        auto *rows = designControl<QTableWidget>(QStringLiteral("CtrlGridRows"));
        rows->setColumnCount(2);
        rows->setRowCount(1);
        layout->addWidget(rows);
        layout->addWidget(designControl<QTreeWidget>(QStringLiteral("TreeKeywords")));
    }

protected:
    // Keywords marked with a leading '@' are place keywords.
    TMetaClass NodeRecordClass(QTreeWidgetItem &node) override
    {
        return node.text(0).startsWith(QLatin1Char('@')) ? metaClassOf<TestPlaceKeyword> : nullptr;
    }
};

inline SheetFactory testCatalog(std::string_view formClass)
{
    if (formClass == "TestSheet")
        return [](SheetHost &host) -> TFrmPropertiesPages * { return new TestSheet(host); };
    return sheetFactory(formClass);
}

// A project of two top-level sections: the first holds the test dialog, the
// second one mandatory item; each has a node in the section tree.
struct FrameworkFixture : ::testing::Test {
    SectionTree tree;
    TMetaDGroup topSections;
    TestSheetHost host{topSections};
    ScriptedPrompts prompts;
    InstalledOpener installed{host, &testCatalog};
    TopSection *top = nullptr;
    TestDialog *dialog = nullptr;
    TopSection *other = nullptr;
    SectionNode *topNode = nullptr;
    SectionNode *dialogNode = nullptr;
    SectionNode *otherNode = nullptr;

    FrameworkFixture()
    {
        top = &section<TopSection>(topSections, "Test_Information", Mandatory);
        dialog = &top->Children.Add<TestDialog>();
        other = &section<TopSection>(topSections, "Other_Information", Mandatory);
        item(other->Children, "Other", "filled", Mandatory);
        other->UpdateFillState();

        topNode = &tree.root().addChild("Test", NodeImage::KeyDots, NodeState::None, top);
        dialogNode = &topNode->addChild("Dialog", NodeImage::Key, NodeState::None, dialog);
        otherNode = &tree.root().addChild("Other", NodeImage::Key, NodeState::None, other);
    }

    ~FrameworkFixture() override
    {
        for (auto *window : host.area.subWindowList())
            delete window;
    }

    // Opens the dialog's sheet as a double click on its node does.
    TFrmPropertiesPages &openDialog()
    {
        host.current = dialogNode;
        dialog->Edit();
        auto *sheet = installed.opener.openedSheet();
        if (!sheet)
            throw std::runtime_error("the sheet did not open");
        return *sheet;
    }
};

} // namespace tarnwick::testing
