#pragma once

#include "SectionSheetFixture.h"
#include "model/MetaSection.h"

namespace tarnwick::testing {

// Whether some control of the sheet edits an element of its section: a
// sheet meant for another element binds nothing.
inline bool bindsItsSection(TFrmPropertiesPages &sheet, TMetaDlgSection &section)
{
    for (const auto *widget : sheet.findChildren<QWidget *>()) {
        if (!widget->objectName().isEmpty() && section.FindByName(widget->objectName().toStdString()))
            return true;
    }
    return false;
}

// Double-clicks every node below `top` as a user exploring the section
// would: each dialog section opens a sheet bound to it, and every other
// node has nodes below it to expand, so that no node answers with nothing.
// Returns the number of sheets opened.
inline int openEveryNode(SectionSheetFixture &fixture, SectionNode &top)
{
    int opened = 0;
    for (int index = 0; index < top.count(); ++index) {
        auto &node = *top.child(index);
        if (auto *section = dynamic_cast<TMetaDlgSection *>(node.Data)) {
            auto &sheet = fixture.open(node);
            EXPECT_EQ(sheet.DlgObject(), section) << node.Text;
            EXPECT_TRUE(bindsItsSection(sheet, *section)) << node.Text;
            ++opened;
            click(sheet, "BtnCancel");
            deleteClosedSheets();
        } else {
            EXPECT_TRUE(node.hasChildren()) << node.Text << " opens nothing and has nothing below it";
        }
        opened += openEveryNode(fixture, node);
    }
    return opened;
}

} // namespace tarnwick::testing
