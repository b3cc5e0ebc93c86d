#pragma once

#include "avatar/MixAvatarController.h"
#include "speech/conversation/ConversationPopup.h"

/// Shows and plays the conversation that waits at the end of the cards about to be studied.
class Popup_ChallengePreview : public ConversationPopup, public SingletonPopupBase<Popup_ChallengePreview> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString groupTitle MEMBER m_groupTitle NOTIFY changed)
    Q_PROPERTY(QString backgroundUrl MEMBER m_backgroundUrl NOTIFY changed)
    Q_PROPERTY(MixAvatarController* partner READ partner CONSTANT)
    Q_PROPERTY(MixAvatarController* speaker READ speaker CONSTANT)
public:
    /// Opens nothing for a card without a conversation.
    static void Create(ContentsType contentsType, int cardIndex);
    void Init(const Card& card);
    void RefreshItems(bool isShowSentence);
    /// Plays the conversation once its lines are ready, as the popup does by itself outside the tutorial.
    void StartTimer();
    bool isTimerRunning() const { return m_Timer.isRunning(); }

    Q_INVOKABLE void OnClickListening();
    void OnClickClose() override;

    MixAvatarController* partner() { return &m_partner; }
    MixAvatarController* speaker() { return &m_speaker; }

signals:
    void changed();

private:
    void InitInstance() override;
    Routine playWhenReady();

    MixAvatarController m_partner{this};
    MixAvatarController m_speaker{this};
    QString m_groupTitle;
    QString m_backgroundUrl;
    Routine m_Timer;
};
