/*
 * Sets up a sentence question according to its input type, level and difficulty, and follows it to
 * the verdict. Init opens the chunks, which calls back into chooseGivenChunks, and then may offer
 * the meaning for a bonus. A click on that offer leads to revealInterpretation, and the check
 * leads to onChecked, which counts mistakes and, in a lesson, logs the result and reports the
 * score.
 */
#include "lesson/questions/steps/Sentence.h"

#include "core/Format.h"
#include "core/Random.h"
#include "engine/UtilPlayerPrefs.h"
#include "lesson/engine/LessonPorts.h"
#include "lesson/questions/card/UIQuestion.h"
#include "lesson/questions/inputs/UIUnscramble.h"
#include "model/TutorialController.h"
#include "operations/Answering.h"
#include "services/analytics/AnalyticsManager.h"
#include "tables/ContentsTable.h"
#include "tables/StringTable.h"

namespace {

/// What a vertical unscramble leaves of a longer sentence for the learner to place.
constexpr int OpenChunkCount = 3;
/// The points for doing without the meaning.
constexpr int InterpretationBonus = 5;

} // namespace

void Sentence::Init() {
    const QuestionSubject question = subject();
    m_IsClickedInterpretation = false;
    showOptions();
    // A vertical unscramble takes the Level1 chunks whatever level the question names.
    openChunks(InputType == ::InputType::UnscrambleVertical ? ::AnswerLevel::Level1 : question.sentenceLevel);
    if (auto* chips = qobject_cast<UIUnscramble*>(&input()))
        chips->InitUnscramble();

    // AnswerLevel was set by openChunks, so this test has to come after it. Without a lesson card
    // there is no speaker to switch off and no bonus to offer.
    if (lessonCard()) {
        lessonCard()->CardUI->ActiveSpeaker(false);
        if (InputType == ::InputType::MultipleChoice && AnswerLevel == ::AnswerLevel::Level3 &&
            ContentsTable::GetAnsweringType(question.card->contentsType) == ::AnsweringType::Sentence)
            offerBonusInterpretation();
    }
    StartLearning();
    if (question.isLesson && question.difficulty == AnsweringDifficulty::Easy)
        UIQuestion->showAllHints();
}

// Gives away random chunks until OpenChunkCount are left. With seven chunks and an exampleCount of
// 3, four are given. A sentence no longer than the larger of the two numbers is left wholly open.
QList<int> Sentence::chooseGivenChunks(const QStringList& chunks) const {
    if (InputType != ::InputType::UnscrambleVertical || chunks.size() <= std::max(Data.exampleCount, OpenChunkCount))
        return {};

    QList<int> order(chunks.size());
    std::iota(order.begin(), order.end(), 0);
    Random::shuffle(order);

    // The chunk that holds the card's word comes first.
    const QString key = subject().keyChunk;
    const auto keyChunk = std::ranges::find_if(chunks, [&key](const QString& chunk) { return chunk.contains(key); });
    // Every chunk contains an empty key, so without the first test the first chunk would be given
    // each time.
    if (!key.isEmpty() && keyChunk != chunks.end())
        order.move(order.indexOf(static_cast<int>(keyChunk - chunks.begin())), 0);
    return order.first(chunks.size() - OpenChunkCount);
}

void Sentence::offerBonusInterpretation() {
    lessonCard()->showInterpretationButton(true);
    lessonCard()->SetInterpretation(format(StringTable::GetString("bonus_interpretation"), InterpretationBonus), false);
    // Init may run again on the same step. The unique connection keeps one click from calling the
    // slot twice, and it needs a member function, as Qt cannot compare lambdas.
    connect(lessonCard(), &::UIQuestion::interpretationClicked, this, &Sentence::revealInterpretation,
            Qt::UniqueConnection);
}

void Sentence::revealInterpretation() {
    // The card may by now be serving another step, whose meaning must not be touched.
    if (UIQuestion->Learning != this)
        return;
    // The request goes out on the first click after Init; later clicks just show the meaning
    // again.
    if (!std::exchange(m_IsClickedInterpretation, true))
        Packet::Answering::AnsweringChangeDifficultyRequest(Step);
    lessonCard()->SetInterpretation(subject().card->sentenceInterpret, true);
}

void Sentence::showOptions() {
    questionOwner().showOptions(true, true, subject().difficulty == AnsweringDifficulty::Easy);
}

void Sentence::onChecked(bool isShowCorrect) {
    // Mistakes are counted before the lesson test, so those made outside a lesson count too.
    if (!IsCorrect())
        SetIncorrectCount(IncorrectCount() + 1);
    if (!subject().isLesson)
        return;

    auto& analytics = AnalyticsManager::Instance();
    setChunkParameters(isShowCorrect);
    analytics.SetLogEventParameter("Is Show Hint", m_IsShowHint);
    if (isTutorial())
        reportTutorialCheck();
    else
        analytics.LogLearning("Sentence");
    reportScore();
}

void Sentence::reportTutorialCheck() {
    auto& analytics = AnalyticsManager::Instance();
    analytics.LogFirstTimeExperience(FirstTimeLog::Sentence);
    if (!IsCorrect()) {
        constexpr auto Mistakes = UtilPlayerPrefs::Type::TutorialSentenceIncorrectCount;
        const int count = UtilPlayerPrefs::GetIntWithAccount(Mistakes) + 1;
        UtilPlayerPrefs::SetIntWithAccount(Mistakes, {}, count);
        analytics.SetUserProperty("Tutorial_RemindCardCount", count, true);
    }
    // m_First falls at the first tutorial check, so later tries on this step leave the recorded
    // "Pass" or "Fail" alone.
    if (std::exchange(m_First, false)) {
        analytics.SetUserProperty(format("AnswerInLearning_Q{0:D2}", subject().card->cardIndex),
                                  IsCorrect() ? "Pass" : "Fail", false);
    }
}

void Sentence::Guide() {
    if (InputType == ::InputType::MultipleChoice)
        LessonGuides::get().showStepGuide("Guide_SentenceMultipleChoice");
    else
        LessonGuides::get().showStepGuide("Guide_" + enumName(InputType));
}

void Sentence::SetTitle() {
    questionOwner().setTitle(StringTable::GetString("learning_title_sentence_create"));
}
