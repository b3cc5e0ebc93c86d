#pragma once

#include "content/RawImage.h"
#include "ui/popup/PopupBase.h"

/// The notice of a won prize, queued on arrival at home: its picture, and the way to the form that claims it.
class Popup_ChallengeEventReward : public PopupBaseImpl, public SingletonPopupBase<Popup_ChallengeEventReward> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RawImage* picture READ picture CONSTANT)
    /// Whether the picture could not be loaded.
    Q_PROPERTY(bool failed MEMBER m_hasFailed NOTIFY failedChanged)
public:
    /// Waits behind the popups queued before it, then asks for its picture and opens once it has come.
    static void Create();
    /// An empty address: the picture could not be loaded.
    void Init(const QString& imageUrl);

    RawImage* picture() { return &m_picture; }

    Q_INVOKABLE void OnClickReward();

signals:
    void failedChanged();

private:
    void InitInstance() override { top()->Init(true, false, true); }

    RawImage m_picture{this};
    bool m_hasFailed = false;
};
