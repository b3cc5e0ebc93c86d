/*
 * Checks the conversion of game markup by what Qt makes of it: the result is loaded into a text
 * document, whose plain text and character formats are then compared. Stripping and escaping are
 * tested beside it, since text that is no markup must come through all of them readable.
 */
#include "core/Markup.h"

#include "support/Printers.h"

#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

/// Markup as Qt understands it after the conversion.
class Shown {
public:
    // The base size is 40 pixels, so 75% gives 30 in the tests below.
    explicit Shown(const QString& markup) { m_document.setHtml(toRichText(markup, 40)); }

    QString text() const { return m_document.toPlainText(); }
    // Finds the first occurrence, so a test needs words that appear once in its text.
    QTextCharFormat styleOf(const QString& part) const { return m_document.find(part).charFormat(); }
    QColor colorOf(const QString& part) const { return styleOf(part).foreground().color(); }

private:
    QTextDocument m_document;
};

} // namespace

TEST(Markup, ColoursNestAndCarryTheirAlphaLast) {
    // In #10203040 the alpha is the final 40; Qt's own notation would take the leading 10 for it.
    // One closing tag too many does no harm.
    const Shown shown("<color=#ff7f00>one<color=#10203040>two</color>three</color></color>[00FF00]four[-]five");
    EXPECT_EQ(shown.colorOf("two"), QColor(0x10, 0x20, 0x30, 0x40));
    EXPECT_EQ(shown.colorOf("three"), QColor(0xff, 0x7f, 0));
    EXPECT_EQ(shown.colorOf("four"), QColor(0, 0xff, 0));
    EXPECT_FALSE(shown.styleOf("five").hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_EQ(Shown("<color=#00000000>gap").colorOf("gap").alpha(), 0);
}

TEST(Markup, TagsMayOverlapAndStayOpen) {
    // The underline ends while the inner size is still open, so tags need not close in reverse
    // order.
    const Shown shown("<size=75%><u>one<size=100%>two</u><link=\"https://a.example/?a=1&b\">three</link>");
    EXPECT_EQ(shown.styleOf("one").font().pixelSize(), 30);
    EXPECT_EQ(shown.styleOf("two").font().pixelSize(), 40);
    EXPECT_TRUE(shown.styleOf("two").fontUnderline());
    EXPECT_EQ(shown.styleOf("three").anchorHref(), "https://a.example/?a=1&b");
}

TEST(Markup, EverythingElseIsShownAsWritten) {
    // "decade" consists of six hexadecimal digits and still must not be taken for a colour. The
    // last text tries to slip a further style in through the colour's value.
    for (const QString text : {"<img src=\"file:///x\"> a < b &amp; c", "  two  blanks\n\nand lines", "a [decade] ago",
                               "<color=red;font-size:900px>x"}) {
        EXPECT_EQ(Shown(text).text(), text);
        EXPECT_EQ(stripMarkup(text), text);
    }
    EXPECT_EQ(stripMarkup("<b>a</b><br>[ff0000]b[-]"), "a\nb");
}

TEST(Markup, EscapedTextShowsItsTagsAsTheyStand) {
    const QString written = "<b>Ana</b>[ff0000]<link=\"x\">";
    const Shown shown("<b>" + escapeMarkup(written) + "</b>");
    // U+2060 is an invisible word joiner; it is removed so that the visible characters are
    // compared.
    EXPECT_EQ(shown.text().remove(QChar(0x2060)), written);
    EXPECT_EQ(stripMarkup(escapeMarkup(written)).remove(QChar(0x2060)), written);
    EXPECT_EQ(escapeMarkup("Ana"), "Ana");
}
