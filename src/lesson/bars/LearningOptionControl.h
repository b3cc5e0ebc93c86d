#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class ConsumeEffect;
class HintTextBoxTimer;

/// The bar of helps under a question: hint, delete, hear again, start over. It prices the hint and the sound.
class LearningOptionControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("shop/ConsumeEffect.h")
    Q_MOC_INCLUDE("lesson/questions/effects/HintTextBoxTimer.h")
    Q_PROPERTY(bool shown MEMBER m_isShown NOTIFY changed)
    Q_PROPERTY(bool hintShown MEMBER m_isHintShown NOTIFY changed)
    Q_PROPERTY(bool delShown MEMBER m_isDelShown NOTIFY changed)
    Q_PROPERTY(bool repeatShown MEMBER m_isRepeatShown NOTIFY changed)
    Q_PROPERTY(bool resetShown MEMBER m_isResetShown NOTIFY changed)
    Q_PROPERTY(bool recordingShown MEMBER m_isRecordingShown NOTIFY changed)
    Q_PROPERTY(ConsumeEffect* hintSpend MEMBER m_hintSpend CONSTANT)
    Q_PROPERTY(ConsumeEffect* repeatSpend MEMBER m_repeatSpend CONSTANT)
    Q_PROPERTY(HintTextBoxTimer* hintTimer MEMBER hintTextBoxTimer CONSTANT)
public:
    /// Up to this level every help is free.
    static constexpr int FreeHintLevel = 2;

    explicit LearningOptionControl(QObject* parent = nullptr);

    void Show(bool hint, bool del, bool repeat, bool reset);
    void Hide();
    void setResetShown(bool isShown);
    /// The button that plays what the learner has just said.
    void setRecordingShown(bool isShown);

    Q_INVOKABLE void OnClickHint();
    Q_INVOKABLE void OnClickDel();
    Q_INVOKABLE void OnClickRepeat();
    Q_INVOKABLE void OnClickReset();
    Q_INVOKABLE void OnClickRecording();

    /// Shows a price rising from the button that was paid for.
    static void playSpend(ConsumeEffect& effect, int price);

    HintTextBoxTimer* hintTextBoxTimer;

signals:
    void changed();
    void hintUsed();
    void repeatPressed();

private:
    ConsumeEffect* m_hintSpend;
    ConsumeEffect* m_repeatSpend;
    bool m_isShown = false;
    bool m_isHintShown = false;
    bool m_isDelShown = false;
    bool m_isRepeatShown = false;
    bool m_isResetShown = false;
    bool m_isRecordingShown = false;
    bool m_isRepeatLocked = false;
};
