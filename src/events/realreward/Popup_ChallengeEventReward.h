#pragma once

#include "content/RawImage.h"
#include "ui/popup/PopupBase.h"

/// The notice of a won prize, queued on arrival at home: its picture, and the way to the form that claims it.
class Popup_ChallengeEventReward : public PopupBaseImpl, public SingletonPopupBase<Popup_ChallengeEventReward> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RawImage* picture READ picture CONSTANT)
public:
    /// Waits behind the popups queued before it, then asks for its picture and opens once it has come.
    static void Create();
    void Init(const QString& imageUrl);

    RawImage* picture() { return &m_picture; }

    Q_INVOKABLE void OnClickReward();

private:
    void InitInstance() override { top()->Init(true, false, true); }

    RawImage m_picture{this};
};
