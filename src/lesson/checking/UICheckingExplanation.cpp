#include "lesson/checking/UICheckingExplanation.h"

#include "core/StringExtension.h"
#include "lesson/engine/LearningInfo.h"
#include "lesson/engine/LearningManager.h"
#include "lesson/engine/LessonPorts.h"
#include "tables/StringTable.h"

void UICheckingExplanation::Init(const std::shared_ptr<Card>& card, bool activeBottomButtons) {
    if (!card)
        return;
    m_Card = card;
    m_sentence = StringExtension::RemoveSlash(card->sentence);
    m_interpretation = card->sentenceInterpret;
    m_areBottomButtonsShown = activeBottomButtons;
    m_tips.clear();
    for (const Card::Explanation& tip : card->explanations) {
        const QString title = tip.title == Card::Explanation::ExpressionTitle
                                  ? StringTable::GetString("explanation_expression")
                                  : tip.title;
        m_tips.append(QVariantMap{{"title", title}, {"content", tip.content.toVariant().toStringList().join('\n')}});
    }
    emit filled();
}

void UICheckingExplanation::setShown(bool isShown) {
    if (std::exchange(m_isShown, isShown) != isShown)
        emit shownChanged();
}

bool UICheckingExplanation::leadsToRetry() {
    return LearningManager::Exists() && LearningManager::Instance().CurrentStep() != StudyStepType::Result;
}

void UICheckingExplanation::OnClickClose() {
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
