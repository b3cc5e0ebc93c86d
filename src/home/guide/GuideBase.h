#pragma once

#include "engine/Routine.h"

#include <QQuickItem>

/// A lesson step's guide: a few highlight steps shown one at a time. A tap on the shown step moves on once that step
/// has been up a moment (2 s for the first, 1 s for the others), the back key at once; after the last the guide
/// removes itself. Its view declares the steps, as `GuideMaskControl`s, and tells how many there are.
class GuideBase : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int steps MEMBER m_steps NOTIFY stepsChanged)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(bool armed READ isArmed NOTIFY changed)
    Q_PROPERTY(QStringList texts READ texts NOTIFY changed)
public:
    explicit GuideBase(QQuickItem* parent = nullptr);

    bool CanPlay() const { return m_steps > 0; }
    int count() const { return m_count; }
    /// Whether a tap on the shown step is taken yet.
    bool isArmed() const { return m_isArmed; }
    QStringList texts() const { return m_texts; }

    /// The step's tap. One before the step is armed does nothing.
    Q_INVOKABLE void OnTap();
    /// Hides the shown step and shows the next, or ends the guide after the last.
    virtual void OnClick();
    virtual void OnCompletedGuide();

signals:
    void stepsChanged();
    void changed();

protected:
    void componentComplete() override;
    /// Runs once the guide is first shown; a derivative runs the base one first and then gives its texts.
    virtual void startStep();
    /// The messages of the first and the second step, as string keys.
    void setTexts(const QStringList& keys);

private:
    Routine AttachEvent(double delay);
    void pushBackKey();

    int m_steps = 0;
    int m_count = 0;
    bool m_isArmed = false;
    QStringList m_texts;
    Routine m_arming;
};

// One guide for each kind of lesson step; each only says what its steps say.

class GuideChecking : public GuideBase {
    Q_OBJECT
    QML_ELEMENT
protected:
    void startStep() override;
};

class GuideListening : public GuideBase {
    Q_OBJECT
    QML_ELEMENT
protected:
    void startStep() override;
};

class GuideSentenceMultipleChoice : public GuideBase {
    Q_OBJECT
    QML_ELEMENT
protected:
    void startStep() override;
};

class GuideSpeaking : public GuideBase {
    Q_OBJECT
    QML_ELEMENT
protected:
    void startStep() override;
};

class GuideSpelling : public GuideBase {
    Q_OBJECT
    QML_ELEMENT
protected:
    void startStep() override;
};

class GuideUnscramble : public GuideBase {
    Q_OBJECT
    QML_ELEMENT
protected:
    void startStep() override;
};

class GuideUnscrambleVertical : public GuideBase {
    Q_OBJECT
    QML_ELEMENT
protected:
    void startStep() override;
};

class GuideVocaMultipleChoice : public GuideBase {
    Q_OBJECT
    QML_ELEMENT
protected:
    void startStep() override;
};
