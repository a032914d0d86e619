#pragma once

#include "sheets/SheetTestSupport.h"

#include "model/MetaItem.h"
#include "model/MetaTextWriter.h"

#include <stdexcept>

namespace tarnwick::testing {

// A section of its own, outside any section tree, whose sheet opens as the
// main window opens it: through the section's Edit.
template <class Section>
class SheetOnElement : public ::testing::Test {
protected:
    ~SheetOnElement() override
    {
        for (auto *window : host.area.subWindowList())
            delete window;
    }

    template <class Sheet>
    Sheet &open()
    {
        section.Edit();
        auto *sheet = dynamic_cast<Sheet *>(installed.opener.openedSheet());
        if (!sheet)
            throw std::runtime_error("the section opened no such sheet");
        return *sheet;
    }

    // Presses OK and lets the closed sheet go.
    void ok(TFrmPropertiesPages &sheet)
    {
        click(sheet, "BtnOk");
        deleteClosedSheets();
    }

    // The element bound to the control of that name.
    template <class Element = TMetaItem>
    Element &bound(const char *controlName)
    {
        auto *found = dynamic_cast<Element *>(section.FindByName(controlName));
        if (!found)
            throw std::runtime_error(std::string("nothing bound to ") + controlName);
        return *found;
    }

    // The project-file text of the section, as saving the project writes it.
    std::string projectText()
    {
        StringTextWriter file;
        section.UpdateFillState();
        section.WriteProject(file, 0);
        return file.text();
    }

    // The metadata-file text of the section, as a build writes it.
    std::string metadataText()
    {
        StringTextWriter file;
        section.UpdateFillState();
        section.WriteMetadata(file, 0);
        return file.text();
    }

    TMetaDGroup sections;
    Section &section = sections.template Add<Section>();
    TestSheetHost host{sections};
    ScriptedPrompts prompts;
    InstalledOpener installed{host};
};

} // namespace tarnwick::testing
