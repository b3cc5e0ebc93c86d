#pragma once

#include "core/Callback.h"
#include "engine/Routine.h"
#include "hearing/ScoreResult.h"

#include <QtQml/qqmlregistration.h>

/// The microphone button and all that surrounds it. It has no states of its own: its owner tells it what to show.
/// SpeakingButtonControlView draws it.
class SpeakingButtonControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool frameShown MEMBER m_isFrameShown NOTIFY changed)
    Q_PROPERTY(bool interactable MEMBER m_isInteractable NOTIFY changed)
    Q_PROPERTY(bool listening MEMBER m_isListening NOTIFY changed)
    Q_PROPERTY(bool ringing MEMBER m_isRinging NOTIFY changed)
    Q_PROPERTY(bool soundAnimated MEMBER m_isSoundAnimated NOTIFY changed)
    Q_PROPERTY(bool analyzing MEMBER m_isAnalyzing NOTIFY changed)
    Q_PROPERTY(Prompt prompt MEMBER m_prompt NOTIFY changed)
    Q_PROPERTY(QString message MEMBER m_message NOTIFY changed)
    Q_PROPERTY(GuideBoxType guide MEMBER m_guide NOTIFY changed)
    Q_PROPERTY(QString guideText MEMBER m_guideText NOTIFY changed)
    Q_PROPERTY(bool guideShown MEMBER m_isGuideShown NOTIFY changed)
    Q_PROPERTY(qreal gauge MEMBER m_gauge NOTIFY gaugeChanged)
    Q_PROPERTY(QList<qreal> levels MEMBER m_levels NOTIFY levelsChanged)
public:
    enum class GuideBoxType { Start, Stop, Excellent, Fail };
    Q_ENUM(GuideBoxType)
    /// What the text box is saying.
    enum class Prompt { None, Ready, Listening, Analyzing, Retry };
    Q_ENUM(Prompt)

    using QObject::QObject;

    void Init(Callback<> clickCallBack);
    Q_INVOKABLE void click() const { m_onClick(); }

    /// Without its frame the button is not on screen.
    void setFrameShown(bool on) { set(m_isFrameShown, on); }
    void setInteractable(bool on) { set(m_isInteractable, on); }
    /// The button's colour: that of a live microphone, or the normal one.
    void setListening(bool on) { set(m_isListening, on); }
    /// The rings that invite a press.
    void setRinging(bool on) { set(m_isRinging, on); }
    void PlaySoundAnimation(bool on) { set(m_isSoundAnimated, on); }

    /// Hides the guide box at once.
    void InitGuideTextBox();
    /// One box shows at a time. All but Start go away by themselves.
    void PlayGuideTextBox(GuideBoxType type, bool on,
                          Speech::RecognitionStatus status = Speech::RecognitionStatus::Error);

    void ResetTextBox() { showPrompt(Prompt::None, {}); }
    void PlayReadyTextBox(bool isConversation);
    void PlayListeningTextBox();
    void PlayAnalyzingTextBox();
    void PlayRetryTextBox();

    /// Fills the gauge, with the analysing image in the microphone's place until ResetMicroImage().
    Routine PlayAnalytics(double duration);
    void emptyGauge() { setGauge(0); }
    void ResetMicroImage() { set(m_isAnalyzing, false); }

    /// Shows the microphone's sound as bars in place of its image.
    void PlaySpectrum();
    void StopSpectrum();

    void PlayOXEffect(bool isCorrect, qreal scale = 1) { emit stamped(isCorrect, scale); }
    void PlayStartAnimation() { emit started(); }
    void playConfetti() { emit celebrated(); }
    void punch() { emit punched(); }

signals:
    void changed();
    void gaugeChanged();
    void levelsChanged();
    void stamped(bool isCorrect, qreal scale);
    void started();
    void celebrated();
    void punched();

private:
    template <class T>
    void set(T& field, const T& value) {
        if (std::exchange(field, value) != value)
            emit changed();
    }

    void showPrompt(Prompt prompt, const QString& message);
    void setGauge(qreal fill);
    Routine popGuide(GuideBoxType type, QString text);
    Routine followSpectrum();

    Callback<> m_onClick;
    bool m_isFrameShown = true;
    bool m_isInteractable = true;
    bool m_isListening = false;
    bool m_isRinging = false;
    bool m_isSoundAnimated = false;
    bool m_isAnalyzing = false;
    bool m_isGuideShown = false;
    bool m_First = true;
    Prompt m_prompt = Prompt::None;
    QString m_message;
    GuideBoxType m_guide = GuideBoxType::Start;
    QString m_guideText;
    qreal m_gauge = 0;
    QList<qreal> m_levels;
    Routine m_guidePop;
    Routine m_spectrum;
};
