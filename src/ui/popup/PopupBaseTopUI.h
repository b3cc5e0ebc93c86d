#pragma once

#include "core/Callback.h"

#include <QtQml/qqmlregistration.h>

class PopupBaseImpl;

/// A popup's title bar: its close and guide buttons, and the back key and background taps that act as its close.
/// The popup's frame places the buttons; only dialogs and sheets have a background to tap.
class PopupBaseTopUI : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Every popup has one")
    Q_PROPERTY(bool closeShown MEMBER m_isCloseShown NOTIFY changed)
    Q_PROPERTY(bool guideShown MEMBER m_isGuideShown NOTIFY changed)
public:
    explicit PopupBaseTopUI(PopupBaseImpl& popup);

    /// Shows the buttons and wires them to the popup's OnClickClose() and OnClickGuide().
    PopupBaseTopUI* Init(bool isShowCloseButton, bool isShowGuideButton, bool backButton);

    /// Adds an action to the close button and, with `backButton`, to the back key and the background.
    void SetClickClose(Callback<> callback, bool backButton, bool removeAll = false);
    void SetClickGuide(Callback<> callback, bool removeAll = false);

    /// Takes the given action, or else the popup's own close, off the back key.
    void RemoveBackButtonAction(const Callback<>& callback = {});
    void RemoveBackgroundCallBack();

    Q_INVOKABLE void OnClickClose();
    Q_INVOKABLE void OnClickGuide();
    Q_INVOKABLE void OnClickBackground();

signals:
    void changed();

private:
    using Actions = QList<Callback<>>;

    Callback<> popupClose() const;
    void run(Actions actions);

    PopupBaseImpl& m_popup;
    bool m_isCloseShown = false;
    bool m_isGuideShown = false;
    Actions m_closeActions;
    Actions m_guideActions;
    Actions m_backgroundActions;
};
