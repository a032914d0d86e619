/*
 * Checks the helpers that read, strip and assign the ampersand-marked access letter of a caption.
 * mnemonicOf returns the lower-case letter after a single ampersand, and withoutMnemonic gives the
 * caption as it reads. freeMnemonics lists the letters still free, and withFreeMnemonic marks the
 * first of them.
 */
#include "sheets/Mnemonic.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace tarnwick {
namespace {

TEST(Mnemonic, IsTheLetterAfterASingleAmpersand)
{
    struct Case {
        QString caption;
        std::optional<QChar> letter;
        QString read;
    };
    // A doubled ampersand is a literal one, so "Maps &&&Charts" reads "Maps &Charts" and marks c.
    // An ampersand at the end marks nothing and is dropped.
    const std::vector<Case> cases{
        {"&Apply", u'a', "Apply"},
        {"Ne&w Point", u'w', "New Point"},
        {"None", std::nullopt, "None"},
        {"Maps && Charts", std::nullopt, "Maps & Charts"},
        {"Maps &&&Charts", u'c', "Maps &Charts"},
        {"Trailing&", std::nullopt, "Trailing"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(mnemonicOf(c.caption), c.letter) << c.caption.toStdString();
        EXPECT_EQ(withoutMnemonic(c.caption), c.read) << c.caption.toStdString();
    }
}

// A word's first letter is preferred; a taken letter is passed over in any case.
TEST(Mnemonic, AFreeLetterIsTakenFromTheCaption)
{
    struct Case {
        QString caption;
        QString taken;
        QString free;
        std::optional<QString> marked;
    };
    // The free letters come word-first-letters first, then the rest, each once and in lower case,
    // minus the taken ones. "Clear Value" with nothing taken gives c and v, then l, e, a, r, u.
    // Digits count too, so "Zone 18" with z taken marks 1. When every letter is taken, no marked
    // caption comes back.
    const std::vector<Case> cases{
        {"Clear Value", "", "cvlearu", "&Clear Value"},
        {"Clear Value", "c", "vlearu", "Clear &Value"},
        {"Clear Value", "cv", "learu", "C&lear Value"},
        {"Title", "t", "ile", "T&itle"},
        {"OK", "ok", "", std::nullopt},
        {"Maps && Charts", "m", "capshrt", "Maps && &Charts"},
        {"Zone 18", "z", "1one8", "Zone &18"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(freeMnemonics(c.caption, c.taken), c.free) << c.caption.toStdString();
        EXPECT_EQ(withFreeMnemonic(c.caption, c.taken), c.marked) << c.caption.toStdString();
    }
}

} // namespace
} // namespace tarnwick
