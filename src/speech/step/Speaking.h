#pragma once

#include "engine/audio/AudioSource.h"
#include "lesson/engine/LearningBase.h"
#include "speech/grading/STTComparison.h"
#include "speech/grading/SpeakingRules.h"
#include "speech/step/SpeakingState.h"

#include <QMap>
#include <QPointer>

class SpeechRecognizer;
class UISpeaking;
struct TutoConversationInfo;
namespace ThPacket::Answering {
struct PronunciationAssessmentAck;
}

/// The step in which the learner says the card's sentence or word, or the lines of a conversation. An attempt is
/// graded either here, from the recogniser's text, or by the server, from a recording.
class Speaking : public LearningBase {
    Q_OBJECT
public:
    using LearningBase::LearningBase;
    ~Speaking() override;

    LearningBase* Setting(StudyStepType step, ::InputType input, ::AnsweringType answering, bool isMainStep,
                          bool isStepFlag, LearningBase* checking = nullptr, StepData data = {}) override;
    void Init() override;
    /// Reports the step and moves the lesson on. Only the first call counts.
    Routine Complete(bool isNextStep, float delay) override;
    void Hide() override;
    void StopListening() override { stopListeningWhileAway(); }
    void Guide() override;
    bool HasGuide() const override;
    void SetTitle() override;

    bool IsCorrect() override { return IsResultType != ResultType::Fail; }
    int IncorrectCount() override { return m_failures; }
    QStringList UserAnswer() const override;
    int GetLearningPoint() const override;
    int GetLearningTimePoint() const override { return 0; }

    SpeakingState state() const { return m_State; }
    /// Shows the state on the screen too.
    void setState(SpeakingState state);
    bool isCompleting() const { return m_isCompleting; }
    /// Whether the server grades the attempts.
    bool EnableAzure() const;
    bool EnableSkip() const;
    /// What is to be said, without phrase marks.
    QString target() const;
    /// Null outside a conversation.
    const TutoConversationInfo* currentLine() const;
    /// The key of a conversation line of the lesson's card in STTPartialTexts.
    static QString lineKey(int lineStep);

    /// Starts an attempt, if the step is waiting for one.
    void PlaySpeaking();
    /// Ends the attempt at the learner's wish; what has been said so far is graded.
    void finishSpeaking();

    /// Plays the model of the target. Its end opens the learner's turn, or moves a conversation on.
    void PlayTrimNativeSound();
    /// Has the target's sound at hand without playing it, since its length sets the time for an attempt.
    Routine TrimSound();
    bool isPlayingNative() const { return m_nativeSound.isRunning(); }
    void stopSounds();
    /// The card's sentence or word; null if it has not loaded.
    AudioClipPtr cardClip() const;
    /// Waits a while for the card's sounds, which may never come.
    Routine loadCardSounds();
    /// The whole of the learner's last recording.
    void playRecording();
    // One word of an assessed attempt.
    void PlayNativeWordSound(int wordIndex);
    void PlayVoiceWord(const Speech::WordsItem& word);
    void PlayVoiceWord(int wordIndex);

    ResultType IsResultType = ResultType::Fail;
    /// Whether this device can recognise the edition's language.
    bool CanSpeechAPI = true;
    bool ConversationMode = false;
    /// The learner has begun at least one attempt.
    bool PlayedSpeaking = false;
    std::optional<Speech::ScoreResult> ScoreResult;
    std::optional<Speech::ScoreResult> NativeScoreResult;
    QString ResultSTT;
    double CorrectionFactor = 0;
    ::STTComparison STTComparison;
    /// A record for each of the learner's lines. The conversation makes them, and the step fills them in.
    QMap<QString, SpeakingData> STTPartialTexts;
    AudioClipPtr RecordedSTTClip;
    AudioSource NativeAudioSource;
    QPointer<::UISpeaking> UISpeaking;

    /// In the tutorial, notes how the step's first answer went.
    void noteFirstAnswer(const QString& outcome);

private:
    // Speaking.cpp
    void requestStatistics();
    Routine PlayResultDirection();
    void Fail();
    void report(bool isNextStep, float delay);
    void moveOn(bool isNextStep, float delay);
    void logCompletion();

    // SpeakingAttempt.cpp
    void prepareListening();
    bool startListening();
    void giveUpListening();
    void cancelListening();
    void stopListeningWhileAway();
    void stopListeningOnPause();
    void OnPartialResult(const QString& text);
    void OnFinalResults(const QStringList& alternatives);
    void OnRecognitionError();
    void OnCompletedRecord(const AudioClipPtr& recording);
    void onAssessed(const std::shared_ptr<ThPacket::Answering::PronunciationAssessmentAck>& answer);
    Routine OnAnalysis(bool isGradable);
    void gradeText();
    void gradeScores();
    void keepLineResult();
    QString lineNumber() const;

    // SpeakingSounds.cpp
    Routine loadNativeClip();
    Routine playNative();

    SpeakingState m_State = SpeakingState::PlayingNative;
    AudioSource m_wordPlayer;
    Routine m_nativeSound;
    Routine m_reserveStop;
    Routine m_outcome;
    /// The attempts stopped before their grade. An assessment asked for before the last of them stop is dropped.
    int m_stoppedAttempts = 0;
    /// Set from the start of a listening until its outcome. Practice shares the recogniser at other times.
    QPointer<SpeechRecognizer> m_recognizer;
    int m_failures = 0;
    bool m_isCompleting = false;
    bool m_First = true;
};
