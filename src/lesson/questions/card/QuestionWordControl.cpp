/*
 * Keeps what one blank shows as a pair of look and text, which show() changes together before it
 * tells the view. The learner's piece is stored apart from that text, so that grading can go back
 * to it after a hint or a correction has been on display.
 */
#include "lesson/questions/card/QuestionWordControl.h"

#include "core/StringExtension.h"
#include "ui/sound/SoundManager.h"

QuestionWordControl::QuestionWordControl(const QString& word, const QString& trailing, int index, QObject* parent)
    : QObject(parent), Index(index), m_word(word), m_trailing(trailing), m_text(word) {}

void QuestionWordControl::give() {
    m_answer = {.Answer = m_word, .IsHint = true};
    show(Look::Plain, m_word);
}

void QuestionWordControl::SetText(const AnswerInfo& answerInfo, bool isDeleteHint, bool isShowAnswer) {
    m_answer = answerInfo;
    if (isDeleteHint)
        m_canShowHint = false;

    if (!m_answer.IsEmpty())
        show(Look::Placed, isShowAnswer ? m_answer.ShowAnswer() : m_answer.Answer);
    else if (m_canShowHint)
        show(Look::Hint, m_word);
    else
        show(Look::Blank, {});
}

bool QuestionWordControl::ShowHint() {
    // Set even if the word is already in place, so that taking the piece out later can bring the
    // hint back.
    m_canShowHint = true;
    const bool holdsWord = !IsEmpty() && m_text == m_word;
    if (!holdsWord)
        show(Look::Hint, m_word);
    return holdsWord;
}

void QuestionWordControl::SetCollider(bool on) {
    m_isTouchable = on;
    emit changed();
}

void QuestionWordControl::Check(bool isFirst) {
    if (IsCorrect)
        return;
    // After Check(true) shows the wrong piece, Check(false) shows the correction, and the next
    // Check(false) the wrong piece again.
    const bool isCorrected = !isFirst && m_look != Look::Corrected;
    // Not every answer has a display form; without one the plain answer is shown.
    const QString shownAnswer = m_answer.ShowAnswer().isEmpty() ? m_answer.Answer : m_answer.ShowAnswer();
    if (isCorrected)
        show(Look::Corrected,
             m_CorrectAnswer.isEmpty() ? shownAnswer : StringExtension::ToExampleText(m_CorrectAnswer));
    else
        show(Look::Wrong, shownAnswer);
    SoundManager::Instance().PlaySFX(CheckSound);
    emit checked(isCorrected);
}

void QuestionWordControl::praise(bool withSound) {
    show(Look::Right, m_text);
    emit praised(withSound);
}

void QuestionWordControl::show(Look look, const QString& text) {
    m_look = look;
    m_text = text;
    emit changed();
}
