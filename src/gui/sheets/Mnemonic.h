#pragma once

#include <QString>

#include <optional>

namespace tarnwick {

// The letter, in lower case, that Alt takes to reach a caption: the one
// after its single '&'; none when the caption has no mnemonic.
std::optional<QChar> mnemonicOf(const QString &caption);

// The caption as the user reads it: "&&" stands for an ampersand, a single
// '&' only marks the mnemonic.
QString withoutMnemonic(const QString &caption);

// The letters and digits of a caption that `taken` does not hold, in lower
// case and in the order a mnemonic takes them: the first letters of its
// words, then the others.
QString freeMnemonics(const QString &caption, const QString &taken);

// The caption with a mnemonic on the first of its free letters; none when
// every letter of the caption is taken.
std::optional<QString> withFreeMnemonic(const QString &caption, const QString &taken);

} // namespace tarnwick
