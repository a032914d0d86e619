/*
 * Checks readRtf, which fills a QTextDocument from RTF bytes, against small inputs for plain text,
 * character formats and paragraph formats, and against noise, deep nesting and huge parameters
 * that must finish without the output outgrowing the input. Results are read back through Qt's
 * document API.
 */
#include "standard/DataFolder.h"
#include "standard/RtfReader.h"

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <random>

namespace tarnwick {
namespace {

QString plainText(std::string_view rtf)
{
    QTextDocument document;
    readRtf(document, rtf);
    return document.toPlainText();
}

// The first match's cursor reports the format of its last character; a missing text gives a null
// cursor and an empty format, so checks fail instead of crashing.
QTextCharFormat formatAt(const QTextDocument &document, const QString &text)
{
    auto cursor = document.find(text);
    return cursor.charFormat();
}

TEST(RtfReader, TextOfSmallDocuments)
{
    struct Case {
        std::string rtf;
        QString text;
    };
    const std::vector<Case> cases{
        {R"({\rtf1 Hello\par World})", QStringLiteral("Hello\nWorld")},
        {R"({\rtf1 a\line b\tab c})", QStringLiteral("a\nb\tc")},
        {R"({\rtf1 caf\'e9 \'80 \'93q\'94})", QStringLiteral("caf\u00e9 \u20ac \u201cq\u201d")},
        {R"({\rtf1 \u8364?x \uc2\u8212 ab y})", QStringLiteral("\u20acx \u2014 y")},
        {R"({\rtf1 \{braces\} and \\ slash})", QStringLiteral("{braces} and \\ slash")},
        {R"({\rtf1 {\*\unknown hidden}{\info{\title T}}{\pict 0a0b}shown})", QStringLiteral("shown")},
        {R"({\rtf1{\fonttbl{\f0\fswiss Arial;}}{\colortbl;\red255\green0\blue0;}Body})", QStringLiteral("Body")},
        {R"({\rtf1  1.5 Spatial})", QStringLiteral(" 1.5 Spatial")},
        {R"({\rtf1 unbalanced}} text{ more)", QStringLiteral("unbalanced text more")},
        {R"({\rtf1 trailing \)", QStringLiteral("trailing ")},
        {R"({\rtf1 \'zz bad \u escape\verylongcontrolwordthatgoesonandonandonforeverandever x})",
         QStringLiteral("zz bad escapex")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(plainText(c.rtf), c.text) << c.rtf;
}

TEST(RtfReader, CharacterFormattingAndTables)
{
    QTextDocument document;
    // Font sizes are half-points, so \fs20 is 10 points and \fs36 is 18; \cf1 picks blue because
    // the color table begins with an empty entry.
    readRtf(document, R"({\rtf1{\fonttbl{\f0\froman Times New Roman;}{\f1\fswiss Arial;}})"
                      R"({\colortbl;\red0\green0\blue255;}\f0\fs20 plain {\b bold} {\i\f1 italic} )"
                      R"({\ul under\ulnone  not} {\cf1\fs36 big blue}})");
    EXPECT_EQ(formatAt(document, "bold").fontWeight(), QFont::Bold);
    EXPECT_EQ(formatAt(document, "plain").fontWeight(), QFont::Normal);
    EXPECT_TRUE(formatAt(document, "italic").fontItalic());
    EXPECT_EQ(formatAt(document, "italic").fontFamilies().toStringList(), QStringList{"Arial"});
    EXPECT_EQ(formatAt(document, "plain").fontFamilies().toStringList(), QStringList{"Times New Roman"});
    EXPECT_TRUE(formatAt(document, "under").fontUnderline());
    EXPECT_FALSE(formatAt(document, "not").fontUnderline());
    EXPECT_EQ(formatAt(document, "big").fontPointSize(), 18.0);
    EXPECT_EQ(formatAt(document, "big").foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(formatAt(document, "plain").fontPointSize(), 10.0);
}

TEST(RtfReader, ParagraphIndentAndSpacing)
{
    QTextDocument document;
    // Indents are twips, 20 to a point: \li360 gives 18, \fi-120 gives -6 and \sb240 gives 12;
    // \pard resets them for the centred paragraph.
    readRtf(document, R"({\rtf1\pard\li360\fi-120\sb240 indented\par\pard\qc centred\par})");
    const auto first = document.firstBlock();
    EXPECT_EQ(first.text(), "indented");
    EXPECT_EQ(first.blockFormat().leftMargin(), 18.0);
    EXPECT_EQ(first.blockFormat().textIndent(), -6.0);
    EXPECT_EQ(first.blockFormat().topMargin(), 12.0);
    EXPECT_EQ(first.next().blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(first.next().blockFormat().leftMargin(), 0.0);
    EXPECT_EQ(first.next().blockFormat().textIndent(), 0.0);
}

TEST(RtfReader, HostileInputEndsQuickly)
{
    // A fixed seed keeps the noise identical on every run.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string noise(200000, '\0');
    for (auto &c : noise)
        c = static_cast<char>(byte(random));
    const std::string deep = std::string(100000, '{') + "deep" + std::string(100000, '}');
    const std::string params = "{\\rtf1\\fs99999999999999999999\\li-99999999999 \\u-5? x\\f99999 y}";
    for (const auto &input : {noise, deep, params}) {
        QTextDocument document;
        readRtf(document, input);
        // characterCount includes the final paragraph separator, hence the one extra; no input may
        // yield more characters than it had bytes.
        EXPECT_LE(static_cast<std::size_t>(document.characterCount()), input.size() + 1);
    }
    EXPECT_EQ(plainText(deep), "deep");
    // Out-of-range numbers are absorbed: the "y" after the huge font index still follows the "x".
    EXPECT_EQ(plainText(params).right(2), "xy");
}

} // namespace
} // namespace tarnwick
