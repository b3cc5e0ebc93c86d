#pragma once

#include "engine/Routine.h"
#include "services/web/WebViewObject.h"
#include "ui/popup/PopupBase.h"

/// Shows a web page that closes itself: it may send "close", or "link : ADDRESS" to open the browser.
class Popup_WebView : public PopupBaseImpl, public SingletonPopupBase<Popup_WebView> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WebViewObject* page READ page CONSTANT)
public:
    /// How the learner came to the page.
    enum class FunnelType {
        Direct,
        Direct_MyInfo,
        EventSale,
        Premium,
        Landing_Push,
        Landing_Deeplink,
        Tutorial,
        Payback,
        Notice,
        QuickPopUp,
    };
    Q_ENUM(FunnelType)

    static Popup_WebView* Create(const QString& url, FunnelType type);
    void Init(const QString& url, FunnelType type);

    void OnCallFromJS(const QString& message);
    WebViewObject* page() { return &m_WebView; }

private:
    void OnDestroy() override;
    void OnErrorWebView();
    Routine WaitForLoad(double delay);

    WebViewObject m_WebView{this};
    bool m_isLoaded = false;
};
