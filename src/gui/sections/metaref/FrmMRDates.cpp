/*
 * Builds the metadata reference date sheet. Each datePages entry yields one page, holding a
 * mandatory mark and a date edit named by the table. Only the first date shows its mark.
 */
#include "FrmMRDates.h"

#include "sheets/DateEdit.h"
#include "sheets/MandatoryMark.h"

#include <QVBoxLayout>

namespace tarnwick {

namespace {

// Title and hint are marked with QT_TR_NOOP and translated where the page is built. editName names
// the date edit, and mandatory shows the mark.
struct DatePage {
    const char *title;
    const char *editName;
    const char *hint;
    bool mandatory;
};

// The order of the dates is only suggested; nothing checks it.
constexpr DatePage datePages[] = {
    {QT_TR_NOOP("Metadata Date"), "EdtDate", QT_TR_NOOP("Enter Date from Right Button"), true},
    {QT_TR_NOOP("Metadata Review Date"), "EdtReview",
     QT_TR_NOOP("Enter Date from Right Button (later than Metadata Date)"), false},
    {QT_TR_NOOP("Metadata Future Review Date"), "EdtFuture",
     QT_TR_NOOP("Enter Date from Right Button (later than Metadata Review Date)"), false},
};

} // namespace

TFrmMRDates::TFrmMRDates(SheetHost &host)
    : TFrmPropertiesPages(host)
{
    setWindowTitle(tr("Metadata Reference - Date Information"));
    for (const auto &date : datePages) {
        auto *field = new QHBoxLayout;
        auto *mark = new MandatoryMark;
        // The fields of the three pages line up whether marked or not.
        auto policy = mark->sizePolicy();
        // Keeping the hidden mark's size means the two unmarked edits start at the same x as the
        // marked one.
        policy.setRetainSizeWhenHidden(true);
        mark->setSizePolicy(policy);
        mark->setVisible(date.mandatory);
        field->addWidget(mark);
        // Stretch 1 gives the edit all the width the mark leaves.
        field->addWidget(new DateEdit(*this, QLatin1String(date.editName), tr(date.hint)), 1);
        auto *layout = new QVBoxLayout(addPage(tr(date.title)));
        layout->addLayout(field);
        // The stretch keeps the field at the top of the page.
        layout->addStretch(1);
    }
}

} // namespace tarnwick
