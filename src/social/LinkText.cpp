/*
 * Makes rich text out of plain text by escaping everything except the links it accepts.
 * linksOnlyRichText goes from match to match and passes the text between and after them through
 * plainRichText.
 */
#include "social/LinkText.h"

#include "services/web/UrlExtension.h"

#include <QRegularExpression>

QString plainRichText(QStringView text) {
    // Escaping comes first, or the inserted breaks would be escaped as well.
    return text.toString().toHtmlEscaped().replace('\n', "<br>");
}

QString linksOnlyRichText(const QString& text, const QString& color) {
    // The lazy label ends at the nearest closing tag, so two links don't merge into one; it may
    // span lines.
    static const QRegularExpression link(R"re(<link=["']?([^"'>]*)["']?>(.*?)</link>)re",
                                         QRegularExpression::DotMatchesEverythingOption);
    QString rich;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : link.globalMatch(text)) {
        rich += plainRichText(QStringView(text).sliced(from, match.capturedStart() - from));
        const QString target = match.captured(1);
        // One arg() call fills all three places at once, so a "%2" inside the target stays as it
        // is. A refused link is shown whole, tags included.
        if (UrlExtension::isWebAddress(target))
            rich += QString("<a href=\"%1\"><span style=\"color:%2\">%3</span></a>")
                        .arg(target.toHtmlEscaped(), color, plainRichText(match.captured(2)));
        else
            rich += plainRichText(match.captured(0));
        from = match.capturedEnd();
    }
    return rich + plainRichText(QStringView(text).sliced(from));
}
