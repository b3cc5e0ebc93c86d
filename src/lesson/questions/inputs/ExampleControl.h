#pragma once

#include "lesson/engine/AnswerInfo.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class ExampleControl;

/// Whoever lays out answer buttons: an input of the lesson, a quiz, a test. It decides what a tap means.
class ExampleOwner {
public:
    virtual bool acceptsClicks() const { return true; }
    /// The button is in its new state already. A tile that is not clicked has been tapped again to give it back.
    virtual void OnClickExample(ExampleControl& example) = 0;
    virtual void onExampleHinted(ExampleControl&) {}

protected:
    ~ExampleOwner() = default;
};

/// A button that stands for one piece of an answer. It never judges.
class ExampleControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool shown READ isShown NOTIFY changed)
    Q_PROPERTY(bool clicked READ isClicked NOTIFY changed)
    Q_PROPERTY(bool hinted READ isHinted NOTIFY changed)
    Q_PROPERTY(bool approved MEMBER m_isApproved NOTIFY changed)
    Q_PROPERTY(bool enableClick READ IsEnableClick NOTIFY changed)
public:
    enum class Kind {
        Toggle,   ///< A choice, or a chip: used up by a tap until its owner releases it.
        Spelling, ///< A letter tile: a second tap gives it back.
        Chunk,    ///< Can be pressed any number of times.
    };

    ExampleControl(Kind kind, ExampleOwner& owner, QObject* parent);

    /// Shows it, released, for a new piece; with `isShowAnswer` the label leaves out sentence marks at the end.
    void Init(const QString& example, bool isShowAnswer);
    void hide();

    Q_INVOKABLE void OnClickExample();
    /// Sets the state without telling the owner.
    void OnClicked(bool isClicked);
    void HintEffect(bool isShow);
    /// Marks a used button as having been right.
    void approve();

    const AnswerInfo& answer() const { return m_answer; }
    QString text() const { return m_text; }
    bool isShown() const { return m_isShown; }
    bool isClicked() const { return m_isClicked; }
    bool isHinted() const { return m_isHinted; }
    bool IsEnableClick() const { return m_isShown && (!m_isClicked || m_kind == Kind::Spelling); }

signals:
    void changed();
    void dealt();
    void flashed(const QString& text);
    void released();

private:
    const Kind m_kind;
    ExampleOwner& m_owner;
    AnswerInfo m_answer;
    QString m_text;
    bool m_isShown = false;
    bool m_isClicked = false;
    bool m_isHinted = false;
    bool m_isApproved = false;
};
