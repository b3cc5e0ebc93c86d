#pragma once

#include "lesson/engine/LessonPorts.h"
#include "speech/step/SpeakingState.h"

class Speaking;
class SpeakingButtonControl;
class SpeakingConversationControl;
class SpeakingSoloingControl;
class SpeechTooltipControl;
class SpokenSentence;

/// The screen of the speaking step. It turns the step's states into what the learner sees and may touch, and grades
/// nothing itself.
class UISpeaking : public SpeakingScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_MOC_INCLUDE("speech/practice/SpeechTooltipControl.h")
    Q_MOC_INCLUDE("speech/ui/SpeakingButtonControl.h")
    Q_MOC_INCLUDE("speech/ui/SpeakingSoloingControl.h")
    Q_MOC_INCLUDE("speech/ui/SpokenSentence.h")
    Q_PROPERTY(SpeakingButtonControl* button MEMBER button CONSTANT)
    Q_PROPERTY(SpeakingSoloingControl* solo MEMBER solo CONSTANT)
    Q_PROPERTY(SpokenSentence* sentence MEMBER sentence CONSTANT)
    Q_PROPERTY(SpeechTooltipControl* tooltip MEMBER tooltip CONSTANT)
    Q_PROPERTY(UILearningBase* conversation READ conversationScreen CONSTANT)
    Q_PROPERTY(bool conversationMode MEMBER m_isConversation NOTIFY changed)
    Q_PROPERTY(bool skipShown MEMBER m_isSkipShown NOTIFY changed)
    Q_PROPERTY(bool nextShown MEMBER m_isNextShown NOTIFY changed)
    Q_PROPERTY(bool practiceShown MEMBER m_isPracticeShown NOTIFY changed)
    Q_PROPERTY(bool practiceNew MEMBER m_isPracticeNew NOTIFY changed)
    Q_PROPERTY(bool repeatShown MEMBER m_isRepeatShown NOTIFY changed)
    Q_PROPERTY(bool myVoiceShown MEMBER m_isMyVoiceShown NOTIFY changed)
    Q_PROPERTY(bool switchingShown MEMBER m_isSwitchingShown NOTIFY changed)
public:
    /// Seconds of the analysis gauge.
    static constexpr double c_AnalyticsTime = 1;

    explicit UISpeaking(LearningManager& lesson);

    /// `learning` is a Speaking.
    void Init(LearningBase* learning) override;
    void Pass() override { OnSkip(); }
    void SetUI(SpeakingState state);
    void SetMessage(SpeakingState state);
    /// Runs the analysis gauge, during which the lesson takes no touch.
    void PlayAnalytics(double duration);
    /// Ends the analysis gauge before its time, and lets touches through again.
    void stopAnalytics();
    /// Lets the learner past an attempt that this device cannot hear, whatever the level.
    void offerSkip() { m_cannotHear = true; }
    bool cannotHear() const { return m_cannotHear; }

    /// Puts the step's target on screen. In a challenge, its blanks stay until forgetBlanks().
    void InitSentence();
    void forgetBlanks() { m_blanked.clear(); }
    /// Ends the subtitle and the microphone's rings.
    void cleanUp();
    void hideRepeatButton();
    /// Opens the pronunciation bubble of a word that the assessment has underlined.
    Q_INVOKABLE void OnClickUnderLine(int wordIndex);
    void InitTooltip() override;

    Q_INVOKABLE void OnClickSpeaking();
    Q_INVOKABLE void OnClickNativeSound() override;
    Q_INVOKABLE void OnClickNext();
    Q_INVOKABLE void OnSkip();
    Q_INVOKABLE void OnPractice();
    Q_INVOKABLE void OnClickRepeatMyVoice();
    Q_INVOKABLE void OnClickSwitching() override;
    void playRecording() override;
    SpeakingAttempt attempt() const override;

    ConversationRecord endConversation() override;
    void showChallengeResult(bool isPass, bool isTest, bool isUserRole,
                             const std::shared_ptr<ThPacket::InRoom::DialogRoomResultAck>& answer) override;

    /// The learner speaks without the text.
    bool isSolo() const { return m_AnswerLevel != AnswerLevel::Level1 && !m_isConversation; }
    /// Null before the first speaking step.
    Speaking* speaking() const;

    SpeakingButtonControl* button;
    SpeakingSoloingControl* solo;
    SpokenSentence* sentence;
    SpeechTooltipControl* tooltip;
    SpeakingConversationControl* conversationSpeakingGroup;

    bool IsUsedSkip = false;
    /// Presses of the microphone that were to start an attempt.
    int TriedCount = 0;
    /// The gauge is running.
    bool IsPlayAnalytics = false;
    /// The gauge has run since the last press of the microphone.
    bool IsPlayedAnalytics = false;

signals:
    void changed();

private:
    UILearningBase* conversationScreen() const;
    void showSentenceOnCard();
    void showWaiting(SpeakingState state);
    void showSuccess();
    void showButtons(SpeakingState state);
    Routine runGauge(double duration);
    void PlayUserRecordedAudio();
    void showCard();
    void open();
    void showRepeatOrPractice();
    void leaveStep();
    void switchToKeyboard();
    void switchToMicrophone();

    LearningManager& m_lesson;
    AnswerLevel m_AnswerLevel = AnswerLevel::Level1;
    QString m_blanked;
    QPointer<LearningBase> m_SwitchingSpellingVoca;
    Routine m_repeatHint;
    Routine m_clickDelay;
    Routine m_gauge;

    bool m_isConversation = false;
    bool m_cannotHear = false;
    bool m_FirstRequestPermission = true;
    bool m_isSkipShown = false;
    bool m_isNextShown = false;
    bool m_isPracticeShown = false;
    bool m_isPracticeNew = false;
    bool m_isRepeatShown = false;
    bool m_isMyVoiceShown = false;
    bool m_isSwitchingShown = false;
};

/// Puts the speaking step into lessons.
class SpokenLessons : public SpeakingLesson {
public:
    SpeakingScreen* createScreen(LearningManager& manager) override;
    LearningBase* createStep(LearningManager& manager) override;
};
