#pragma once

#include "protocol/Forward.h"
#include "services/web/WebViewObject.h"
#include "ui/popup/PopupBase.h"

#include <QMargins>
#include <QRectF>
#include <QSizeF>

/// A course's preview page.
class Popup_CourseDetail : public PopupBaseImpl, public SingletonPopupBase<Popup_CourseDetail> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WebViewObject* page READ page CONSTANT)
public:
    static void Create(ContentsType contentsType);

    void Init(ContentsType contentsType);
    Q_INVOKABLE void OnClickPlay() { OnClickClose(); }
    /// Where the page sits on a screen of that size: its area, as laid out on a canvas of the reference height,
    /// grows with the screen's height and is centred on it.
    static QMargins SetMargin(QSizeF area, QSizeF screen);
    /// The page's place on that screen.
    Q_INVOKABLE static QRectF pageRect(QSizeF area, QSizeF screen) {
        return QRectF(QPointF(), screen).marginsRemoved(SetMargin(area, screen).toMarginsF());
    }

    WebViewObject* page() { return &m_page; }

private:
    void InitInstance() override;
    void OnDestroy() override { stopWaiting(); }
    void OnLoadedWebView();
    void stopWaiting();

    WebViewObject m_page;
    bool m_isWaiting = false;
};
