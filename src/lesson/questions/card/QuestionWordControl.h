#pragma once

#include "lesson/engine/AnswerInfo.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// One position of the answer row: a blank, and the piece or the hint in it.
class QuestionWordControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Look look READ look NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString trailing MEMBER m_trailing CONSTANT)
    Q_PROPERTY(bool touchable MEMBER m_isTouchable NOTIFY changed)
public:
    enum class Look {
        Plain, ///< Text alone: a word that is only shown, or that was given.
        Blank,
        Hint,
        Placed,
        Wrong,
        Corrected,
        Right,
    };
    Q_ENUM(Look)

    static constexpr auto CheckSound = "SE_20_ ScoringCounting_LOOP";

    /// It begins by showing `word`, which is also what belongs in it. `trailing` is drawn after the blank.
    QuestionWordControl(const QString& word, const QString& trailing, int index, QObject* parent);

    Look look() const { return m_look; }
    QString text() const { return m_text; }
    QString word() const { return m_word; }
    const AnswerInfo& answer() const { return m_answer; }

    /// One that shows a hint is empty too.
    bool IsEmpty() const { return m_look == Look::Blank || m_look == Look::Hint; }
    bool IsDelete() const { return !IsEmpty(); }
    bool IsShowHint() const { return m_look == Look::Hint; }
    bool CanShowHint() const { return m_canShowHint; }

    /// Shows its word as one that the learner need not place.
    void give();
    /// Puts the learner's piece in, or with an empty one shows the blank. Its hint then comes back, unless this call or
    /// an earlier one has used it up by `isDeleteHint`.
    void SetText(const AnswerInfo& answerInfo, bool isDeleteHint, bool isShowAnswer = true);
    /// Shows its word as a hint. True, with nothing to show, if it holds that word already.
    bool ShowHint();
    void PlayTween(bool on) { emit pulsed(on); }
    void SetCollider(bool on);

    void SetCorrect(bool isCorrect) { IsCorrect = isCorrect; }
    void SetCorrectAnswer(const QString& correctAnswer) { m_CorrectAnswer = correctAnswer; }
    bool isGradedWrong() const { return m_look == Look::Wrong || m_look == Look::Corrected; }
    /// A wrong word shows as wrong first, and then by turns as put right and as wrong.
    void Check(bool isFirst);
    /// Shows it as part of a right answer, with the sound of one or in silence.
    void praise(bool withSound = true);

    Q_INVOKABLE void OnClickQuestionWord() { emit tapped(); }

    const int Index;
    bool IsCorrect = false;

signals:
    void changed();
    void tapped();
    void pulsed(bool isFilled);
    /// It has turned to the wrong view, or to the corrected one.
    void checked(bool isCorrected);
    void praised(bool withSound);

private:
    void show(Look look, const QString& text);

    const QString m_word;
    QString m_trailing;
    AnswerInfo m_answer;
    QString m_text;
    QString m_CorrectAnswer;
    Look m_look = Look::Plain;
    bool m_canShowHint = false;
    bool m_isTouchable = true;
};
