#pragma once

#include "services/web/WebViewObject.h"
#include "ui/popup/PopupBase.h"

/// Shows what to know before writing to us, and opens a mail that already describes the device and the account.
class Popup_UGUI_Inquiry : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_Inquiry> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WebViewObject* page READ page CONSTANT)
    Q_PROPERTY(bool loading MEMBER m_isLoading NOTIFY changed)
public:
    WebViewObject* page() { return &m_page; }

    Q_INVOKABLE void OnClickFAQ();
    Q_INVOKABLE void OnClickInquiry();

signals:
    void changed();

private:
    void InitInstance() override;
    void OnDestroy() override { endLoading(false); }
    void endLoading(bool isLoaded);
    void onResumed();

    WebViewObject m_page;
    bool m_isLoading = true;
    bool m_SendEmail = false;
};
