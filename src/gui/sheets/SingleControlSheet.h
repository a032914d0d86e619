#pragma once

#include "FrmPropertiesPages.h"

#include <span>
#include <string_view>

namespace tarnwick {

// The grid of a single-grid sheet: columns of typed text, and the names
// of its three buttons.
struct SingleGridDesign {
    struct Column {
        const char *title;
        int width;
    };
    std::span<const Column> columns;
    const char *newRow;
    const char *removeRow;
    const char *clearRows;
};

// The design of a sheet whose element is edited by one control on one page.
// Many elements of the standard are a single text; their sheets differ only
// in these facts, so a section lists them in a table instead of a class each.
struct SingleControlDesign {
    enum class Control {
        Memo,         // a text of several lines
        Edit,         // a text of one line
        OptionalMemo, // a memo with a "None" box, for an element a data set may lack
        DropDownList, // one of `entries`, nothing typed
        Grid,         // one record per row, as `grid` describes
        SelectionsOrOther, // one of `entries` or a text of the user's own
    };

    std::string_view formClass;
    const char *caption;
    const char *pageTitle;
    Control control;
    const char *controlName;
    // The control's hint; null for the control's usual one.
    const char *hint = nullptr;
    std::span<const char *const> entries = {};
    const SingleGridDesign *grid = nullptr;
};

// The sheet built from a single-control design.
class TFrmSingleControl : public TFrmPropertiesPages {
    Q_OBJECT

public:
    TFrmSingleControl(SheetHost &host, const SingleControlDesign &design);

    // The texts of design tables are translated in this context.
    static QString translated(const char *text);
};

} // namespace tarnwick
