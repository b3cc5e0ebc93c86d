#pragma once

#include "engine/audio/AudioSource.h"
#include "protocol/Forward.h"
#include "speech/practice/SpeechTooltipControl.h"
#include "speech/ui/SpeakingButtonControl.h"
#include "ui/popup/PopupBase.h"

class ConversationItemControl;
class ConversationList;
struct Card;

/// Practice of one sentence: the learner hears it, repeats it and hears the recording. The lines of a conversation are
/// also assessed by the server, word by word.
class Popup_Shadowing : public PopupBaseImpl, public SingletonPopupBase<Popup_Shadowing> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sentence MEMBER m_markup NOTIFY changed)
    Q_PROPERTY(QString interpretation MEMBER m_interpretation NOTIFY changed)
    Q_PROPERTY(bool failed MEMBER m_isFailed NOTIFY changed)
    Q_PROPERTY(bool recording MEMBER m_isRecording NOTIFY changed)
    Q_PROPERTY(bool hasVoice MEMBER m_hasVoice NOTIFY changed)
    Q_PROPERTY(bool steppable READ isSteppable NOTIFY changed)
    Q_PROPERTY(bool hasPrevious READ hasPrevious NOTIFY changed)
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY changed)
    Q_PROPERTY(SpeakingButtonControl* button READ button CONSTANT)
    Q_PROPERTY(SpeechTooltipControl* tooltip READ tooltip CONSTANT)
public:
    /// For the lesson's card.
    static void Create(bool enableAzure, const Card& card);
    /// For the list's selected line, from which the learner can step to the others.
    static void Create(bool enableAzure, ConversationList& lines);

    void OnClickRecord();
    Q_INVOKABLE void OnClickPlayVoice();
    Q_INVOKABLE void PlayNativeSound();
    Q_INVOKABLE void OnClickNext() { step(1); }
    Q_INVOKABLE void OnClickPrevious() { step(-1); }
    Q_INVOKABLE void OnClickUnderLine(int wordIndex);

    bool isSteppable() const { return line() != nullptr; }
    bool hasPrevious() const;
    bool hasNext() const;
    SpeakingButtonControl* button() { return &m_button; }
    SpeechTooltipControl* tooltip() { return &m_tooltip; }

    std::optional<Speech::ScoreResult> ScoreResult;
    std::optional<Speech::ScoreResult> NativeScoreResult;

signals:
    void changed();

private:
    /// Null while the microphone may not be used; the learner is asked for it then.
    static Popup_Shadowing* open(bool enableAzure);
    void InitInstance() override;
    void OnDestroy() override;
    void Init(ContentsType contentsType, int cardIndex, const QString& sentence, const QString& interpretation,
              const QString& extraKey);
    void showSelectedLine();
    void step(int direction);
    ConversationItemControl* line() const;

    void OnStartRecord();
    void OnCompletedRecord(const AudioClipPtr& clip);
    void assess(const AudioClipPtr& clip);
    void onAssessed(const std::shared_ptr<ThPacket::Answering::PronunciationAssessmentAck>& answer);
    void showScores();
    void Fail();
    void endAttempt();
    void SetRecording(bool isRecording);

    void PlayNativeWordSound(int wordIndex);
    void PlayVoiceWord(const Speech::WordsItem& word);

    SpeakingButtonControl m_button{this};
    SpeechTooltipControl m_tooltip{this};
    QPointer<ConversationList> m_lines;
    AudioSource m_VoiceAudioSource;
    AudioSource m_wordPlayer;
    Routine m_coolDown;
    Routine m_stopping;
    Routine m_gauge;
    Routine m_ringDelay;

    ContentsType m_ContentsType{};
    int m_CardIndex = 0;
    QString m_ExtraKey;
    QString m_Sentence;
    QString m_markup;
    QString m_interpretation;
    bool m_EnableAzure = false;
    bool m_isFailed = false;
    bool m_isRecording = false;
    bool m_isAbandoned = false; ///< the attempt ended because the game went out of sight
    bool m_hasVoice = false;
};
