#pragma once

#include "protocol/Forward.h"
#include "services/web/WebViewObject.h"
#include "ui/popup/PopupBase.h"

/// A course's preview page.
class Popup_CourseDetail : public PopupBaseImpl, public SingletonPopupBase<Popup_CourseDetail> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WebViewObject* page READ page CONSTANT)
public:
    static void Create(ContentsType contentsType);

    void Init(ContentsType contentsType);
    Q_INVOKABLE void OnClickPlay() { OnClickClose(); }

    WebViewObject* page() { return &m_page; }

private:
    void InitInstance() override;
    void OnDestroy() override { stopWaiting(); }
    void OnLoadedWebView();
    void stopWaiting();

    WebViewObject m_page;
    bool m_isWaiting = false;
};
