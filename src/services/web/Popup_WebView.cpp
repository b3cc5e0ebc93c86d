/*
 * Loads a page in a popup that stays hidden behind a spinner until the page reports that it has
 * loaded or a short wait ends. Init() connects the page's callbacks before it starts the load, so
 * no report is missed. The spinner goes in WaitForLoad() when the page is shown, or in OnDestroy()
 * if the popup closes before that.
 */
#include "services/web/Popup_WebView.h"

#include "protocol/Enum.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/web/WebPageManager.h"
#include "ui/dialogs/Popup_UGUI_Spinner.h"
#include "ui/popup/PopupCreator.h"

namespace {

constexpr double LongestHiddenTime = 1;

} // namespace

Popup_WebView* Popup_WebView::Create(const QString& url, FunnelType type) {
    auto* popup = PopupCreator::CreatePopup<Popup_WebView>();
    Popup_UGUI_Spinner::Create(true);
    popup->Init(url, type);
    return popup;
}

void Popup_WebView::Init(const QString& url, FunnelType type) {
    top()->Init(false, false, true);
    m_isLoaded = false;
    m_WebView.OnCallFromJS = {this, &Popup_WebView::OnCallFromJS};
    m_WebView.OnError = {this, &Popup_WebView::OnErrorWebView};
    m_WebView.OnLoaded = {this, [this] { m_isLoaded = true; }};
    m_WebView.LoadURL(url);

    const QString entry = enumName(type);
    AnalyticsManager::Instance().logUserAction("Premium WebView",
                                               {{"Type", entry}, {"URL", url}, {"webview_url", url}});
    WaitForLoad(LongestHiddenTime);
}

Routine Popup_WebView::WaitForLoad(double delay) {
    co_await until([this] { return m_isLoaded; }, delay);
    m_WebView.SetVisibility(true);
    Popup_UGUI_Spinner::Delete();
}

void Popup_WebView::OnCallFromJS(const QString& message) {
    if (message == "close")
        close();
    else if (message.contains("link"))
        SafeBrowsing::LaunchURL(message.split(" : ").value(1));
}

void Popup_WebView::OnErrorWebView() {
    if (!m_WebView.GetVisibility())
        top()->Init(true, false, true);
}

void Popup_WebView::OnDestroy() {
    if (!m_WebView.GetVisibility())
        Popup_UGUI_Spinner::Delete();
}
