/*
 * Decides which steps a lesson has, without making them. kindOf() sorts the lesson by room,
 * tutorial and progress, and steps() calls the matching builder and appends the result step. The
 * builders join the ready-made steps below according to LearningInfo, the edition and the shared
 * ReadyLearningInfo, so both must be filled before steps() is called. Nothing is stored here, and
 * a later call with changed settings can give another plan.
 */
#include "lesson/engine/LessonPlan.h"

#include "core/AppConfig.h"
#include "lesson/engine/LearningInfo.h"
#include "model/ReadyLearningInfo.h"
#include "model/TutorialController.h"
#include "model/UserCardProcessor.h"
#include "tables/UtilContents.h"

bool PlannedStep::isQuestion() const {
    return step == StudyStepType::Voca || step == StudyStepType::Sentence || step == StudyStepType::Listening;
}

namespace LessonPlan {
namespace {

using Steps = QList<PlannedStep>;
using Stage = CardAttributeFlag;

constexpr int Choices = 3;
constexpr AnsweringType OfWord = AnsweringType::VOCA;
constexpr AnsweringType OfSentence = AnsweringType::Sentence;

// The fields are given by position, and an omitted flag keeps its default of true. Thus only
// MeaningChoice and ChunkColumn turn isStepFlag off.
constexpr PlannedStep WordPreview{StudyStepType::Preview, InputType::None, OfWord};
constexpr PlannedStep MeaningChoice{
    StudyStepType::Voca, InputType::MultipleChoice, OfWord, false, {Choices, LearningType::Meaning}};
constexpr PlannedStep WordChoice{StudyStepType::Voca, InputType::MultipleChoice, OfWord, true, {Choices}};
constexpr PlannedStep ReadingSpelling{
    StudyStepType::Voca, InputType::Spelling, OfWord, true, {.isPronunciation = true}};
constexpr PlannedStep SentencePreview{StudyStepType::Preview, InputType::None, OfSentence};
constexpr PlannedStep ChunkColumn{StudyStepType::Sentence, InputType::UnscrambleVertical, OfSentence, false, {Choices}};
constexpr PlannedStep ChunkChoice{StudyStepType::Sentence, InputType::MultipleChoice, OfSentence, true, {Choices}};
constexpr PlannedStep Unscramble{StudyStepType::Sentence, InputType::Unscramble, OfSentence};
constexpr PlannedStep Listening{StudyStepType::Listening, InputType::Unscramble, OfSentence};
constexpr PlannedStep SpeakSentence{StudyStepType::Speaking, InputType::Speaking, OfSentence};
constexpr PlannedStep SpeakWord{StudyStepType::Speaking, InputType::Speaking, OfWord};
constexpr PlannedStep Result{StudyStepType::Result, InputType::None, OfWord};

bool isWordCourse(const LearningInfo& info) {
    return UtilContents::IsVoca(info.ContentsType);
}

bool isWordOnly(const LearningInfo& info) {
    return UtilContents::IsOnlyVoca(info.ContentsType);
}

/// The question that asks for the word itself.
PlannedStep recallWord(const LearningInfo& info, AnswerLevel level = AnswerLevel::Level1) {
    // A course of words only gets a choice instead of spelling, and the level passed in then has
    // no effect.
    if (isWordOnly(info))
        return WordChoice;
    return {StudyStepType::Voca, InputType::Spelling, OfWord, true, {.spellingLevel = level}};
}

PlannedStep speaking(const LearningInfo& info) {
    return isWordOnly(info) ? SpeakWord : SpeakSentence;
}

bool hasOwnReading(const Card& card) {
    return !card.vocaPronunciation.isEmpty() && card.vocaPronunciation != card.vocabulary;
}

Steps firstStudy(const LearningInfo& info) {
    // Outside the tutorial, a learner who has all of the course's cards at Review2 only speaks the
    // sentence.
    if (!isTutorial() && UserCardProcessor::IsObtaindAll(info.ContentsType, Stage::Review2))
        return {SpeakSentence};
    if (!isWordCourse(info))
        return {info.SentenceAnswerLevel == AnswerLevel::Level2 ? Unscramble : ChunkChoice, speaking(info)};

    // A course with words and sentences gives word preview, meaning, spelling, sentence preview,
    // chunk column and speaking. One of words only ends after the word choice with speaking the
    // word.
    Steps steps{WordPreview, MeaningChoice};
    if (AppConfig::Instance().AppType == LanguageType::Japanese && hasOwnReading(*info.Card))
        steps << ReadingSpelling;
    steps << recallWord(info);
    if (!isWordOnly(info))
        steps << SentencePreview << ChunkColumn;
    return steps << speaking(info);
}

Steps knownFriendCard(const LearningInfo& info) {
    const auto& settings = ReadyLearningInfo::Instance();
    const Stage stage = info.StudyProgressType;
    // In the Korean edition the stage can overrule the setting: Study always has the words and
    // Review2 never does. Elsewhere the setting alone decides.
    const bool wantsWords = AppConfig::isKoreanEdition()
                                ? stage != Stage::Review2 && (settings.IsFriendRoomVoca || stage == Stage::Study)
                                : settings.IsFriendRoomVoca;
    Steps steps;
    if (isWordCourse(info) && wantsWords)
        steps << WordPreview << MeaningChoice << recallWord(info);
    // Returns before the friend room's speaking setting is looked at, so a course of words only
    // always ends with speaking.
    if (isWordOnly(info))
        return steps << SpeakWord;

    // Study gives listening and a chunk choice, Review1 listening and unscrambling, and any other
    // stage the chunk choice alone.
    if (stage == Stage::Study || stage == Stage::Review1)
        steps << Listening;
    steps << (stage == Stage::Review1 ? Unscramble : ChunkChoice);
    if (settings.IsFriendRoomSpeaking)
        steps << SpeakSentence;
    return steps;
}

Steps reviewSentence(const LearningInfo& info) {
    if (info.SentenceAnswerLevel == AnswerLevel::Level2)
        return {Unscramble};
    // At level 1 the answering type decides: lessons that answer by word get the preview and the
    // column, the others fall through to the chunk choice.
    if (info.SentenceAnswerLevel == AnswerLevel::Level1 && info.AnsweringType == OfWord)
        return {SentencePreview, ChunkColumn};
    return {ChunkChoice};
}

Steps review(const LearningInfo& info) {
    const auto& settings = ReadyLearningInfo::Instance();
    Steps steps;
    if (settings.IsWord && isWordCourse(info)) {
        // Leaves out the preview and the meaning only if this card and the last review room were
        // both at Review1. The word itself is still asked for.
        const bool skipsMeaning = AppConfig::isKoreanEdition() && info.StudyProgressType == Stage::Review1 &&
                                  settings.LastReviewRoomStudyProgressType == Stage::Review1;
        if (!skipsMeaning)
            steps << WordPreview << MeaningChoice;
        steps << recallWord(info, info.VocaAnswerLevel);
    }
    if (settings.IsListening)
        steps << Listening;
    if (settings.IsSentence)
        steps << reviewSentence(info);
    if (settings.IsSpeaking)
        steps << speaking(info);
    return steps;
}

} // namespace

Kind kindOf(const LearningInfo& info) {
    const auto& tutorial = TutorialController::Instance();
    // The order of the tests matters. The classroom and the tutorial win over the friend room, and
    // the friend room over IsChallenge. The tutorial's challenge quiz is let through, so that it
    // can reach the last line.
    if (info.RoomType == RoomType::Classroom || (isTutorial() && !tutorial.IsChallengeQuiz))
        return Kind::FirstStudy;
    if (info.RoomType == RoomType::FriendRoom) {
        // A friend's card that the learner has not yet obtained at the Study stage is taught like
        // a new one.
        const bool isKnown = UserCardProcessor::IsObtainedCard(info.ContentsType, info.cardIndex(), Stage::Study);
        return isKnown ? Kind::KnownFriendCard : Kind::FirstStudy;
    }
    return info.IsChallenge ? Kind::Challenge : Kind::Review;
}

QList<PlannedStep> steps(const LearningInfo& info) {
    switch (kindOf(info)) {
    case Kind::FirstStudy: return firstStudy(info) << Result;
    case Kind::KnownFriendCard: return knownFriendCard(info) << Result;
    case Kind::Challenge: return {SpeakSentence, Result};
    case Kind::Review: return review(info) << Result;
    }
    Q_UNREACHABLE();
}

} // namespace LessonPlan
