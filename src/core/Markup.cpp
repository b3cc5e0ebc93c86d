/*
 * Converts the game's text markup to Qt rich text, removes it, or keeps typed text from being read
 * as markup. toRichText() walks through the tags: the text before a tag is written with the styles
 * open so far, then the tag changes them. RichTextWriter keeps a stack of values for each kind of
 * tag and closes each run's HTML at once, so tags may overlap or stay open without unbalancing the
 * result. stripMarkup() uses the same pattern, so both agree on what a tag is.
 */
#include "core/Markup.h"

#include "core/Format.h"
#include "core/ReplaceMatches.h"
#include "core/Rounding.h"

#include <QHash>

namespace {

constexpr int MaxPixelSize = 400;
constexpr QChar ThinSpace(0x2009);

const QRegularExpression& tagPattern() {
    // The short colour form counts only when it is closed: "[decade]" is a word.
    static const QRegularExpression pattern(
        R"(</(?<closes>color|size|link|[bius])>)"
        R"re(|<color="?(?<color>#(?:[0-9a-f]{8}|[0-9a-f]{6}|[0-9a-f]{3})|[a-z]+)"?>)re"
        R"(|<size=(?<size>\d+(?:\.\d+)?%?)>)"
        R"re(|<link(?:="?(?<target>[^"<>]*)"?)?>)re"
        R"(|<(?<style>[bius])>|(?<break><br>)|(?<space><space=[\w.]+>))"
        R"(|\[(?<short>[0-9a-f]{6})\](?=[^\[]*\[-\])|(?<shortEnd>\[-\]))",
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

/// The text that a tag stands for, if any.
QString textOf(const QRegularExpressionMatch& tag) {
    if (tag.hasCaptured(u"break"))
        return "\n";
    return tag.hasCaptured(u"space") ? QString(ThinSpace) : QString();
}

/// Writes each run of text in a span of its own, with the style of all the tags that are open there.
class RichTextWriter {
public:
    explicit RichTextWriter(qreal basePixelSize) : m_basePixelSize(basePixelSize) {}

    // The groups of the pattern tell the tags apart. A link is known by its beginning instead,
    // since a bare "<link>" captures no target. Style tags store an empty value just to count how
    // deep they are nested.
    void apply(const QRegularExpressionMatch& tag) {
        if (tag.hasCaptured(u"closes"))
            close(tag.captured(u"closes").toLower());
        else if (tag.hasCaptured(u"shortEnd"))
            close("color");
        else if (tag.hasCaptured(u"color"))
            m_open["color"].append(cssColor(tag.captured(u"color")));
        else if (tag.hasCaptured(u"short"))
            m_open["color"].append('#' + tag.captured(u"short"));
        else if (tag.hasCaptured(u"size"))
            m_open["size"].append(QString::number(pixelSize(tag.captured(u"size"))));
        else if (tag.hasCaptured(u"style"))
            m_open[tag.captured(u"style").toLower()].append(QString());
        else if (tag.capturedView().startsWith(u"<link", Qt::CaseInsensitive))
            m_open["link"].append(tag.captured(u"target"));
        else
            write(textOf(tag));
    }

    void write(const QString& text) {
        if (text.isEmpty())
            return;
        // Escaping comes first, or the line breaks added here would be escaped as well. Dropping
        // the carriage return makes one break of a Windows line end.
        QString run = text.toHtmlEscaped().remove('\r').replace('\n', "<br/>");
        if (const QString css = style(); !css.isEmpty())
            run = format("<span style=\"{0}\">{1}</span>", css, run);
        if (isOpen("link"))
            run = format("<a href=\"{0}\">{1}</a>", m_open["link"].last().toHtmlEscaped(), run);
        m_html += run;
    }

    QString html() const {
        // HTML would fold repeated spaces into one; pre-wrap keeps them. Text that leaves nothing
        // to show gives an empty string, without the wrapper.
        return m_html.isEmpty() ? QString() : "<span style=\"white-space:pre-wrap\">" + m_html + "</span>";
    }

private:
    /// The markup puts the alpha last, and Qt first.
    static QString cssColor(const QString& color) {
        // Only "#" with eight digits is rearranged: "#ff000080" becomes "#80ff0000". Names and
        // shorter forms pass unchanged.
        const bool hasAlpha = color.startsWith('#') && color.size() == 9;
        return hasAlpha ? '#' + color.last(2) + color.sliced(1, 6) : color;
    }

    int pixelSize(const QString& size) const {
        // A percentage is of the base size, even inside another size tag: 150% of 20 is 30. The
        // clamp turns 0 into 1.
        const double pixels = size.endsWith('%') ? m_basePixelSize * size.chopped(1).toDouble() / 100 : size.toDouble();
        return std::clamp(roundToInt(pixels), 1, MaxPixelSize);
    }

    bool isOpen(const QString& tag) const { return !m_open.value(tag).isEmpty(); }

    void close(const QString& tag) {
        // A closing tag without an opening one is ignored. Only its own kind is closed: in
        // "<b>x<i>y</b>z</i>", z stays italic but is no longer bold.
        if (isOpen(tag))
            m_open[tag].removeLast();
    }

    QString style() const {
        QString css;
        if (isOpen("color"))
            css += format("color:{0};", m_open["color"].last());
        if (isOpen("size"))
            css += format("font-size:{0}px;", m_open["size"].last());
        if (isOpen("b"))
            css += "font-weight:bold;";
        if (isOpen("i"))
            css += "font-style:italic;";
        // Both lines share one CSS property, where a second declaration would replace the first,
        // so they are written together.
        if (isOpen("u") || isOpen("s"))
            css +=
                format("text-decoration:{0}{1};", isOpen("u") ? " underline" : "", isOpen("s") ? " line-through" : "");
        return css;
    }

    qreal m_basePixelSize;
    QHash<QString, QStringList> m_open; ///< The values of the open tags by name, the innermost last.
    QString m_html;
};

} // namespace

QString toRichText(const QString& text, qreal basePixelSize) {
    RichTextWriter writer(basePixelSize);
    qsizetype written = 0;
    for (const QRegularExpressionMatch& tag : tagPattern().globalMatch(text)) {
        // Must come before apply(), since this text still has the styles from before the tag. In
        // "a<b>c" the a is written plain, and the c after the loop is bold.
        writer.write(text.sliced(written, tag.capturedStart() - written));
        writer.apply(tag);
        written = tag.capturedEnd();
    }
    writer.write(text.sliced(written));
    return writer.html();
}

QString stripMarkup(const QString& text) {
    // Line breaks and spaces leave their character behind; other tags leave nothing.
    return replaceMatches(text, tagPattern(), textOf);
}

QString escapeMarkup(const QString& text) {
    constexpr QChar Joiner(0x2060);
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar letter : text) {
        escaped.append(letter);
        // The joiner is invisible and has no width, but it parts the bracket from what follows, so
        // tagPattern() no longer matches. It stays in the text, which therefore grows by one
        // character per bracket.
        if (letter == '<' || letter == '[')
            escaped.append(Joiner);
    }
    return escaped;
}
