#include "services/web/WebViewObject.h"

#include "engine/Device.h"
#include "engine/Http.h"
#include "engine/Routine.h"
#include "services/web/UrlExtension.h"
#include "services/web/WebPageManager.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <unistd.h>

namespace {

/// The text of a page, for a screen without a browser. The text reader knows only the older blocks, and would run
/// the texts of sections, articles and the like into one line; they are read as plain blocks instead.
QString readableText(const QByteArray& html) {
    static const QRegularExpression NewerBlocks(
        QStringLiteral("<(/?)(?:section|article|header|footer|main|nav|aside|figure|figcaption)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return QTextDocumentFragment::fromHtml(QString::fromUtf8(html).replace(NewerBlocks, QStringLiteral("<\\1div")))
        .toPlainText();
}

} // namespace

void WebViewObject::LoadURL(const QString& url) {
    if (!mayNavigateTo(url)) {
        after(this, 0, [this] { reportError("Not a web address"); });
        return;
    }
    if (geteuid() == 0) // The browser's sandbox refuses to start for root.
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    m_url = url;
    emit changed();
    if (!usesBrowser())
        fetchText();
}

void WebViewObject::fetchText() {
    const auto onAnswer = [this](const HttpResponse& response) {
        m_pageText = readableText(response.body);
        emit changed();
        if (response.isSuccess())
            reportLoaded();
        else
            reportError(response.message);
    };
    Http::get(m_url, {this, onAnswer});
}

void WebViewObject::SetVisibility(bool isVisible) {
    m_isVisible = isVisible;
    emit changed();
}

bool WebViewObject::usesBrowser() {
    return !Device::isSimulated();
}

bool WebViewObject::mayNavigateTo(const QString& url) const {
    return UrlExtension::isWebAddress(url);
}

void WebViewObject::openOutside(const QString& url) const {
    SafeBrowsing::LaunchURL(url);
}
