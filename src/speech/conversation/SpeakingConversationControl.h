#pragma once

#include "avatar/MixAvatarController.h"
#include "speech/conversation/ConversationLines.h"
#include "speech/step/SpeakingConversation.h"

/// The mark of one line that the learner is to say. It stays ticked once that line has been reached.
struct ChallengeStepUIControl {
    void On() { isTicked = isRinged = true; }
    void Off() { isRinged = false; }

    bool isTicked = false;
    bool isRinged = false;
};

/// The speaking screen's conversation: two avatars who take turns, line by line. The lines that the learner must say
/// are handed to the speaking step.
class SpeakingConversationControl : public SpeakingConversation {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString backgroundUrl MEMBER m_backgroundUrl NOTIFY changed)
    Q_PROPERTY(MixAvatarController* npc READ npc CONSTANT)
    Q_PROPERTY(MixAvatarController* user READ user CONSTANT)
    Q_PROPERTY(QString npcText MEMBER m_npcText NOTIFY changed)
    Q_PROPERTY(QString userText MEMBER m_userText NOTIFY changed)
    Q_PROPERTY(bool dimmed MEMBER m_isDimmed NOTIFY changed)
    Q_PROPERTY(bool handShown MEMBER m_isHandShown NOTIFY changed)
    Q_PROPERTY(bool listening MEMBER m_isListening NOTIFY changed)
    Q_PROPERTY(bool repeatHintShown MEMBER m_isRepeatHintShown NOTIFY changed)
    Q_PROPERTY(QVariantList steps READ steps NOTIFY changed)
public:
    using SpeakingConversation::SpeakingConversation;

    bool start(ContentsType contentsType, int cardIndex, Speaking& speaking) override;
    void SetBackground() override;
    /// Begins the current line. In the tutorial, the first line waits for this.
    void Play();
    Routine NextStep(double delay) override;
    void Complete();
    void SetAvatarState(SpeakingState state) override;
    void showLearnerTalking() override { act("Talk", "Idle"); }
    void showRepeatHint() override;

    const TutoConversationInfo* CurrentInfo() const override { return m_line.get(); }
    const TutoConversationInfo* firstLearnerLine() const override;
    double elapsedTime() const override;

    void ShowNpcTextBox(const QString& text);
    void ShowUserTextBox(const QString& text);
    void HideNpcTextBox() { ShowNpcTextBox({}); }
    void HideUserTextBox() { ShowUserTextBox({}); }
    void SetFocusUI(bool on);
    void InitStepUI(int step);

    /// The two ends of SpeakingScreen's challenge interface.
    ConversationRecord endConversation();
    void showChallengeResult(bool isPass, bool isTest, bool isUserRole, const Conversation::ResultAnswer& answer);

    MixAvatarController* npc() { return &m_npc; }
    MixAvatarController* user() { return &m_user; }
    QVariantList steps() const;

signals:
    void changed();
    void succeeded();
    void analysing();

private:
    void dressAvatars();
    void act(const QString& learner, const QString& partner);
    void SetSpeakingData();
    Routine chaseUp();

    MixAvatarController m_npc{this};
    MixAvatarController m_user{this};
    QPointer<Speaking> m_Speaking;
    ConversationLine m_line;
    double m_startTime = 0;
    QList<ChallengeStepUIControl> m_markers;
    QString m_backgroundUrl;
    QString m_npcText;
    QString m_userText;
    Routine m_ChaseUp;
    int m_Step = 0;
    bool m_isDimmed = false;
    bool m_isHandShown = false;
    bool m_isListening = false;
    bool m_isRepeatHintShown = false;
};
