/*
 * Compares the steps planned for a lesson, written as one line of text, with the expected line.
 * The fixture signs in an empty account and registers three courses; a test may then give the
 * learner cards or change settings. plan() puts course, room and stage into the shared
 * LearningInfo and ReadyLearningInfo, runs the room's own Init and words what LessonPlan::steps
 * gives. Cards and settings stay in force for the later calls of a test, so the order of its lines
 * matters.
 */
#include "lesson/engine/LessonPlan.h"

#include "core/AppConfig.h"
#include "lesson/engine/LearningInfo.h"
#include "model/MyAccount.h"
#include "model/ReadyLearningInfo.h"
#include "model/UserCardProcessor.h"
#include "protocol/Login.h"
#include "support/EngineTest.h"
#include "tables/ContentsTable.h"

namespace {

using Stage = CardAttributeFlag;

constexpr ContentsType Sentences = ContentsType::EverydayLife;
constexpr ContentsType Words = ContentsType::TravelWords;
constexpr ContentsType WordsOnly = ContentsType::FirstWords;

class LessonPlanTest : public EngineTest {
protected:
    // Sets up one course of sentences and two of words, of which IsOnlyVoca marks the second. Each
    // has a single card, the card 1 that own() and plan() use.
    LessonPlanTest() {
        MyAccount::SetAccountData(std::make_shared<ThPacket::Login::AccountDataAck>());
        for (const ContentsType type : {Sentences, Words, WordsOnly}) {
            CourseInfo course;
            course.contentsType = type;
            course.answeringType = type == Sentences ? AnsweringType::Sentence : AnsweringType::VOCA;
            course.IsOnlyVoca = type == WordsOnly;
            course.totalCardCount = 1;
            ContentsTable::AddContentsInfo(course);
        }
    }

    // Gives the learner the very card that plan() studies, so that later plans in the test treat
    // it as known.
    static void own(ContentsType course, int attributes) {
        const auto cardInfo = std::make_shared<BasicCardInfo>(BasicCardInfo{.cardIndex = 1, .contentsType = course});
        UserCardProcessor::InsertCard(
            std::make_shared<UserCardItem>(UserCardItem{.baseCardInfo = cardInfo, .cardAttributFlag = attributes}));
    }

    /// The steps before the result; those without a place on the step bar are in brackets.
    static std::string plan(ContentsType course, RoomType room, Stage stage = Stage::Study) {
        auto& info = LearningInfo::Instance();
        auto& settings = ReadyLearningInfo::Instance();
        MyAccount::SetCurrentContentsType(course);
        info.RoomType = room;
        // InitCard must come before the room's Init, because the friend room is handed
        // IsObtainCard, which depends on this card.
        info.InitCard(std::make_shared<Card>(Card{.cardIndex = 1, .contentsType = course}), nullptr);
        // The friend room's Init is given no stage, so the stage reaches it through these
        // settings.
        settings.LastReviewRoomStudyProgressType = settings.FriendRoomStudyProgressType = stage;
        if (room == RoomType::Classroom)
            info.InitClassRoom();
        else if (room == RoomType::FriendRoom)
            info.InitFriendRoom(info.IsObtainCard);
        else
            info.InitLibraryRoom(stage);

        QList<PlannedStep> steps = LessonPlan::steps(info);
        // takeLast() also removes the result, so the text below names only the steps before it.
        EXPECT_EQ(steps.takeLast().step, StudyStepType::Result);
        QStringList names;
        for (const PlannedStep& step : steps)
            names.append(step.isStepFlag ? nameOf(step) : '(' + nameOf(step) + ')');
        return names.join(' ').toStdString();
    }

    // Names a step by what tells it from others of its kind: a sentence step by its input, a word
    // step by its learning type.
    static QString nameOf(const PlannedStep& step) {
        // Spelling must be tested before the general Voca case, which would name it by its
        // learning type. The last character of the level's name makes the 1 of "Spell1".
        if (step.step == StudyStepType::Voca && step.input == InputType::Spelling)
            return "Spell" + enumName(step.data.spellingLevel).right(1);
        if (step.step == StudyStepType::Voca)
            return enumName(step.data.learningType);
        if (step.step == StudyStepType::Sentence)
            return enumName(step.input);
        // The suffix tells the preview of a word, "PreviewWord", from that of a sentence,
        // "Preview".
        return enumName(step.step) + (step.answering == AnsweringType::VOCA ? "Word" : "");
    }
};

TEST_F(LessonPlanTest, TheClassroomTeachesByTheKindOfCourse) {
    EXPECT_EQ(plan(Sentences, RoomType::Classroom), "MultipleChoice Speaking");
    EXPECT_EQ(plan(Words, RoomType::Classroom), "PreviewWord (Meaning) Spell1 Preview (UnscrambleVertical) Speaking");
    EXPECT_EQ(plan(WordsOnly, RoomType::Classroom), "PreviewWord (Meaning) Native SpeakingWord");

    // With these three attribute bits on the card, the same course and room shrink from six steps
    // to speaking alone.
    own(Words, 0b111);
    EXPECT_EQ(plan(Words, RoomType::Classroom), "Speaking");
}

TEST_F(LessonPlanTest, AFriendRoomFollowsItsStageOnlyForAKnownCard) {
    // The card is not owned yet, so Review1 is ignored and the plan equals the classroom's.
    EXPECT_EQ(plan(Sentences, RoomType::FriendRoom, Stage::Review1), "MultipleChoice Speaking");
    // From here on the card is known, and the same Review1 gives another plan.
    own(Sentences, 1);
    own(WordsOnly, 1);
    EXPECT_EQ(plan(Sentences, RoomType::FriendRoom, Stage::Study), "Listening MultipleChoice");
    EXPECT_EQ(plan(Sentences, RoomType::FriendRoom, Stage::Review1), "Listening Unscramble");
    EXPECT_EQ(plan(WordsOnly, RoomType::FriendRoom), "SpeakingWord");

    ReadyLearningInfo::Instance().IsFriendRoomSpeaking = true;
    EXPECT_EQ(plan(Sentences, RoomType::FriendRoom, Stage::Review2), "MultipleChoice Speaking");
}

TEST_F(LessonPlanTest, OnlyTheKoreanEditionReviewsWordsToo) {
    EXPECT_EQ(plan(Words, RoomType::ReviewRoom, Stage::Review1), "Listening Unscramble");
    EXPECT_EQ(plan(Words, RoomType::ReviewRoom, Stage::Review2), "MultipleChoice");

    // The two plans above need the edition set until now, so the switch must follow them. Review1
    // then gains one word step in front, and Review2 gains three.
    AppConfig::Instance().AppType = LanguageType::Korean;
    EXPECT_EQ(plan(Words, RoomType::ReviewRoom, Stage::Review1), "Spell1 Listening Unscramble");
    // The added word steps leave the stage of the review as it was.
    EXPECT_EQ(LearningInfo::Instance().StudyProgressType, Stage::Review1);
    EXPECT_EQ(plan(Words, RoomType::ReviewRoom, Stage::Review2), "PreviewWord (Meaning) Spell2 MultipleChoice");
    EXPECT_EQ(LearningInfo::Instance().StudyProgressType, Stage::Review2);
}

TEST_F(LessonPlanTest, AFreeReviewHasTheStepsThatTheLearnerChose) {
    auto& settings = ReadyLearningInfo::Instance();
    // The word steps are not chosen, so they are missing although the course teaches words.
    settings.IsSentence = settings.IsSpeaking = true;
    EXPECT_EQ(plan(Words, RoomType::ReviewRoom, Stage::Bookmark), "Preview (UnscrambleVertical) Speaking");
    // Bookmark was asked for, yet the lesson runs as Study.
    EXPECT_EQ(LearningInfo::Instance().StudyProgressType, Stage::Study);
}

} // namespace
