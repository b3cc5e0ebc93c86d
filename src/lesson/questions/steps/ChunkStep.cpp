/*
 * Opens a sentence's chunks on the answer sheet, the card's row and the input, in that order,
 * since the row follows the sheet and the input is started on the step last. It also adds the
 * answer level to what a check logs and sends the score of a right answer.
 */
#include "lesson/questions/steps/ChunkStep.h"

#include "lesson/questions/answer/AnswerHelpers.h"
#include "lesson/questions/card/UIQuestionBase.h"
#include "lesson/questions/inputs/AnswerInput.h"
#include "operations/Answering.h"
#include "protocol/Enum.h"
#include "services/analytics/AnalyticsManager.h"

void ChunkStep::openChunks(::AnswerLevel level) {
    AnswerLevel = level;
    openCard();

    const QStringList chunks = LearningExtensions::CreateCorrectUserAnswer(*subject().card, level, false);
    m_sheet.open(AnswerSheet::Kind::Chunks, chunks);
    // Sheet slots and the card's word controls share one index, so a given chunk is marked in
    // both. chooseGivenChunks must return indices within the list it got.
    for (const int slot : chooseGivenChunks(chunks)) {
        m_sheet.give(slot);
        UIQuestion->QuestionWordControlList[slot]->give();
    }
    UIQuestion->SetBlankExcludeHint();
    UIQuestion->follow(&m_sheet);
    input().Init(this);
}

bool ChunkStep::EnableHint() const {
    const bool hasButtons = std::ranges::any_of(input().ExampleControlArray, &ExampleControl::isShown);
    return hasButtons && input().IsEnableClick && !input().IsShowHint;
}

void ChunkStep::Undo() {
    AnswerStep::Undo();
    if (InputType != ::InputType::MultipleChoice)
        input().HideAllHintEffect();
}

void ChunkStep::setChunkParameters(bool isShowCorrect) {
    setCheckParameters(isShowCorrect);
    AnalyticsManager::Instance().SetLogEventParameter("Level", enumName(AnswerLevel));
}

void ChunkStep::reportScore() {
    // A wrong answer, or a question asked outside a lesson, sends no score.
    if (!IsCorrect() || !subject().isLesson)
        return;
    const auto card = subject().card;
    Packet::Answering::AnsweringScoreRequest(card->contentsType, card->cardIndex, Step,
                                             GetLearningPoint() + GetLearningTimePoint());
}
