// The small dialogs that sheets open for a value can be used without a
// mouse and read by a screen reader: every input has a name, and no two
// mnemonics of a dialog clash.

#include "controls/GuiTestSupport.h"
#include "controls/LatLongDialog.h"
#include "controls/StupidDateDlg.h"
#include "controls/TimePeriodDateDialogs.h"
#include "controls/TimePeriodTimeDialog.h"
#include "sections/identification/KeywordDialogs.h"
#include "sheets/FrmPopListEdt.h"
#include "sheets/InputNames.h"
#include "sheets/Mnemonic.h"
#include "sheets/NewDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>

#include <functional>
#include <map>
#include <gtest/gtest.h>
#include <memory>

namespace tarnwick {
namespace {

// One dialog under test: a name for failure messages and a factory that builds a fresh instance,
// so each loop pass owns its dialog and frees it when the pass ends.
struct ValueDialogCase {
    const char *name;
    std::function<std::unique_ptr<QDialog>()> create;
};

template <class Dialog, class... Arguments>
ValueDialogCase valueDialogCase(const char *name, Arguments... arguments)
{
    // The arguments are captured by value, so each create call builds a new Dialog from the same
    // copies.
    return {name, [=] { return std::unique_ptr<QDialog>(new Dialog(arguments...)); }};
}

const std::vector<ValueDialogCase> &valueDialogCases()
{
    // Built once on the first call and kept until the program ends; a dialog added here is covered
    // by the keyboard test.
    static const std::vector<ValueDialogCase> cases{
        valueDialogCase<TStupidDateDlg>("date"),
        valueDialogCase<TTimePeriodStupidDateDlg>("date or unknown"),
        valueDialogCase<TTimePeriodStupidPresentDateDlg>("date, unknown or present"),
        valueDialogCase<TTimeDialog>("time"),
        valueDialogCase<TTimePeriodTimeDialog>("time or unknown"),
        valueDialogCase<TLatLongDialog>("latitude and longitude", nullptr, LatLongKind::Both),
        valueDialogCase<TNewDialog>("new value"),
        valueDialogCase<TFrmNewThesaurusTheme>("theme thesaurus"),
        valueDialogCase<TFrmNewThesaurusPlace>("place thesaurus"),
        valueDialogCase<TFrmNewTriKeys>("keyword"),
        valueDialogCase<TFrmPopListEdt>("list entry", nullptr, QString(), QStringList{"one", "two"}),
    };
    return cases;
}

TEST(DialogKeyboard, EveryInputHasANameAndNoMnemonicsClash)
{
    for (const auto &c : valueDialogCases()) {
        const auto dialog = c.create();
        QStringList unnamed;
        for (auto *input : inputsIn(*dialog)) {
            // The parts of a calendar are Qt's, named by Qt for the calendar.
            if (input->objectName().startsWith(u"qt_calendar_"))
                continue;
            // A name made only of blanks counts as missing, and every unnamed input is gathered so
            // that one failure lists them all.
            if (input->accessibleName().trimmed().isEmpty())
                unnamed << describedWidget(*input);
        }
        EXPECT_EQ(unnamed, QStringList{}) << c.name;

        // Maps each mnemonic letter to the captions that use it, with the letters kept in order
        // for the messages.
        std::map<QChar, QStringList> captionsByLetter;
        auto note = [&](const QString &caption) {
            // Captions without a mnemonic are skipped; labels are scanned as well as buttons
            // because both can carry one.
            if (const auto letter = mnemonicOf(caption))
                captionsByLetter[*letter] << caption;
        };
        for (const auto *button : dialog->findChildren<QAbstractButton *>())
            note(button->text());
        for (const auto *label : dialog->findChildren<QLabel *>())
            note(label->text());
        for (const auto &[letter, captions] : captionsByLetter)
            EXPECT_EQ(captions.size(), 1) << c.name << ": " << captions.join(u',').toStdString();
    }
}

} // namespace
} // namespace tarnwick
