/*
 * Reads, strips and chooses keyboard mnemonics in '&'-marked captions. freeMnemonics and
 * withFreeMnemonic both rank positions with candidatePositions, word initials first. So the letter
 * withFreeMnemonic marks is the first one freeMnemonics lists for the same taken set.
 */
#include "Mnemonic.h"

#include <vector>

namespace tarnwick {

std::optional<QChar> mnemonicOf(const QString &caption)
{
    // Steps by two past each "&&" pair: in "A&&B&c" the '&' at 1 is skipped with its partner, and
    // the one at 4 yields 'c'. A trailing lone '&' yields none.
    for (qsizetype at = caption.indexOf(u'&'); at >= 0 && at + 1 < caption.size(); at = caption.indexOf(u'&', at + 2)) {
        if (caption[at + 1] != u'&')
            return caption[at + 1].toLower();
    }
    return std::nullopt;
}

QString withoutMnemonic(const QString &caption)
{
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype at = 0; at < caption.size(); ++at) {
        // A '&' is dropped and the character after it kept, so "&&" leaves one ampersand and a
        // final lone '&' leaves nothing.
        if (caption[at] == u'&')
            ++at;
        if (at < caption.size())
            plain.append(caption[at]);
    }
    return plain;
}

namespace {

bool canBeMnemonic(QChar character)
{
    // Only ASCII letters and digits qualify.
    return character.isLetterOrNumber() && character.unicode() < 128;
}

// Where in the caption each candidate stands, in the order of preference:
// a word's first letter is the one users guess.
std::vector<qsizetype> candidatePositions(const QString &caption)
{
    std::vector<qsizetype> initials;
    std::vector<qsizetype> others;
    for (qsizetype at = 0; at < caption.size(); ++at) {
        if (!canBeMnemonic(caption[at]))
            continue;
        const bool startsWord = at == 0 || !caption[at - 1].isLetterOrNumber();
        (startsWord ? initials : others).push_back(at);
    }
    initials.insert(initials.end(), others.begin(), others.end());
    return initials;
}

} // namespace

QString freeMnemonics(const QString &caption, const QString &taken)
{
    QString free;
    for (const auto at : candidatePositions(caption)) {
        const QChar letter = caption[at].toLower();
        if (!taken.contains(letter) && !free.contains(letter))
            free.append(letter);
    }
    return free;
}

std::optional<QString> withFreeMnemonic(const QString &caption, const QString &taken)
{
    for (const auto at : candidatePositions(caption)) {
        if (!taken.contains(caption[at].toLower()))
            return QString(caption).insert(at, u'&');
    }
    return std::nullopt;
}

} // namespace tarnwick
