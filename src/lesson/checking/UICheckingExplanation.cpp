/*
 * Fills the explanation sheet from a card and controls when it is open. Init() copies the texts
 * that the screen binds to, and setShown() is the one place that opens or hides the sheet, keeping
 * the back key's handler in step with it. Closing by the learner may also move the lesson back,
 * while ResetPosition() just hides. The buttons pass on the card kept by Init(), so that must have
 * run with a card first.
 */
#include "lesson/checking/UICheckingExplanation.h"

#include "core/StringExtension.h"
#include "lesson/engine/LearningInfo.h"
#include "lesson/engine/LearningManager.h"
#include "lesson/engine/LessonPorts.h"
#include "tables/StringTable.h"
#include "ui/popup/AndroidBackButton.h"

/// A card's titles are in the language of its meanings. The kinds of tip that every card has take their heading in
/// the screen's language instead, so that a sheet never mixes two; another kind keeps the card's own title.
QString headingOf(const Card::Explanation& tip) {
    static const QHash<QString, QString> headingKeys{
        {"word", "explanation_expression"}, {"note", "explanation_note"}, {"phrases", "explanation_phrases"}};
    if (const auto key = headingKeys.constFind(tip.type); key != headingKeys.cend())
        return StringTable::GetString(*key);
    // A tip whose type is not in the table can still be recognised as an expression by its title.
    return tip.title == Card::Explanation::ExpressionTitle ? StringTable::GetString("explanation_expression")
                                                           : tip.title;
}

void UICheckingExplanation::Init(const std::shared_ptr<Card>& card, bool activeBottomButtons) {
    if (!card)
        return;
    m_Card = card;
    m_sentence = StringExtension::RemoveSlash(card->sentence);
    m_interpretation = card->sentenceInterpret;
    m_areBottomButtonsShown = activeBottomButtons;
    // Init() runs again for later cards, whose tips would otherwise pile up behind the earlier
    // ones. A content list of two entries becomes one text of two lines.
    m_tips.clear();
    for (const Card::Explanation& tip : card->explanations)
        m_tips.append(
            QVariantMap{{"title", headingOf(tip)}, {"content", tip.content.toVariant().toStringList().join('\n')}});
    emit filled();
}

void UICheckingExplanation::setShown(bool isShown) {
    // The early return keeps the back key's handler from being pushed twice, or removed when it
    // was never pushed.
    if (std::exchange(m_isShown, isShown) == isShown)
        return;
    // The back key closes the sheet before it reaches the lesson under it.
    const Callback<> close{this, &UICheckingExplanation::OnClickClose};
    if (isShown)
        AndroidBackButton::PushCloseInfo(close);
    else
        AndroidBackButton::RemoveAction(close);
    emit shownChanged();
}

bool UICheckingExplanation::leadsToRetry() {
    // Exists() is asked first so that the sheet also works with no lesson running; closing it then
    // just hides it.
    return LearningManager::Exists() && LearningManager::Instance().CurrentStep() != StudyStepType::Result;
}

bool UICheckingExplanation::isAskTutorShown() const {
    return m_areBottomButtonsShown && LearningManager::Exists() &&
           LearningManager::Instance().CurrentStep() == StudyStepType::Sentence;
}

void UICheckingExplanation::OnClickClose() {
    // Without this guard a second close would take the lesson back another step. The sheet is
    // hidden before PreviousStep(), so a ResetPosition() that follows from the step change finds
    // nothing left to do.
    if (!m_isShown)
        return;
    ResetPosition();
    if (leadsToRetry())
        LearningManager::Instance().PreviousStep();
}

void UICheckingExplanation::OnClickStudyQuestion() {
    const auto& manager = LearningManager::Instance();
    if (manager.CurrentStep() == StudyStepType::Sentence)
        CardStudyEntry::get().askTutor(m_Card->sentence, manager.CurrentLearning()->UserAnswer().join(' '));
}

void UICheckingExplanation::OnClickMemo() {
    CardStudyEntry::get().open(m_Card, LearningInfo::Instance().CardInfo, CardStudyEntry::Tab::Memo);
}

void UICheckingExplanation::OnClickQuestion() {
    CardStudyEntry::get().open(m_Card, LearningInfo::Instance().CardInfo, CardStudyEntry::Tab::Questions);
}

void UICheckingExplanation::OnClickDictionary() {
    CardStudyEntry::get().open(m_Card, LearningInfo::Instance().CardInfo, CardStudyEntry::Tab::Dictionary);
}
