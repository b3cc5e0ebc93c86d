#include "social/LinkText.h"

#include "services/web/UrlExtension.h"

#include <QRegularExpression>

namespace {

QString escaped(QStringView text) {
    return text.toString().toHtmlEscaped().replace('\n', "<br>");
}

} // namespace

QString linksOnlyRichText(const QString& text, const QString& color) {
    static const QRegularExpression link(R"re(<link=["']?([^"'>]*)["']?>(.*?)</link>)re",
                                         QRegularExpression::DotMatchesEverythingOption);
    QString rich;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : link.globalMatch(text)) {
        rich += escaped(QStringView(text).sliced(from, match.capturedStart() - from));
        const QString target = match.captured(1);
        if (UrlExtension::isWebAddress(target))
            rich += QString("<a href=\"%1\"><span style=\"color:%2\">%3</span></a>")
                        .arg(target.toHtmlEscaped(), color, escaped(match.captured(2)));
        else
            rich += escaped(match.captured(0));
        from = match.capturedEnd();
    }
    return rich + escaped(QStringView(text).sliced(from));
}
