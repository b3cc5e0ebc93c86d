#include "core/DataFolder.h"
#include "core/WallClock.h"
#include "core/WavUtility.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/speech/Microphone.h"
#include "hearing/Signal.h"
#include "home/HomePorts.h"
#include "lesson/engine/LearningInfo.h"
#include "model/BetaCourses.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "operations/Quiz.h"
#include "protocol/Answering.h"
#include "protocol/InRoom.h"
#include "protocol/Quest.h"
#include "protocol/Quiz.h"
#include "server/Database.h"
#include "speech/conversation/Popup_ChallengePreview.h"
#include "speech/conversation/Popup_UGUI_Challenge.h"
#include "speech/conversation/UIResultConversation.h"
#include "speech/practice/Popup_Shadowing.h"
#include "speech/recording/VoiceRecordPlayer.h"
#include "support/Journey.h"
#include "support/JourneyInterruptions.h"
#include "support/JourneyLesson.h"
#include "support/SoundLog.h"
#include "support/Voice.h"
#include "tables/CommonConfigTable.h"
#include "tables/ContentsTable.h"
#include "tables/StringTable.h"
#include "tables/aids/TutoConversationInfo.h"
#include "ui/popup/PopupCreator.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <random>

namespace {

using ThPacket::InRoom::DialogRoomResultReq;

/// Not a line of any conversation, and so failed wherever it is said.
const QString AnotherSentence = "The purple elephants are jumping over my garden.";

class Conversations : public Journey {
protected:
    /// The room's rows are three units, then the three steps.
    void openRoom(int studied) {
        signInAs(app, {.course = ContentsType::SmallTalk, .studied = studied});
        enterRoom();
    }

    void enterRoom() {
        app.step(5);
        dismissTalk();
        app.tap("bt_Challenge");
        app.waitFor("Popup_ChallengeMain");
    }

    void dismissTalk() {
        for (int taps = 0; taps < 10 && app.isShown("Popup_UGUI_TutorialTemplate"); ++taps) {
            app.step(3);
            app.tapAt({540, 960});
            app.step(0.5);
        }
    }

    void sayEveryLine() {
        sayTheLearnersLines(app, [&] { app.screenshot("ConversationTurn", 2); });
    }

    /// Says the learner's lines of the conversation that has begun, all but the last, which is met with silence.
    void sayEveryLineButTheLast() {
        const auto& lines = LearningInfo::Instance().ChallengeConversationInfos;
        const auto turns = std::ranges::count_if(lines, [](const auto& line) { return line->User; });
        ASSERT_GT(turns, 1);
        int turn = 0;
        for (const auto& line : lines) {
            if (!line->User)
                continue;
            app.waitUntil([&] { return app.isShown("t_userText") && app.showsText(line->Interpretation); }, "the turn");
            app.waitFor("sp_Hand");
            say(app, ++turn == turns ? Voice::silence(1) : Voice::say(line->Sentence));
        }
    }

    void waitForString(const char* key) { app.waitUntilTextShows(StringTable::GetString(key)); }

    /// Plays the other role of the first step, opened already, from one point short of level 2, to its ending. Gives
    /// the gold keys held before.
    int reachLevel2ByTheOtherRole() {
        constexpr int AlmostLevel2 = 49;
        signInAs(app, {.course = ContentsType::SmallTalk, .studied = 36, .exp = AlmostLevel2});
        app.server.db().run("INSERT INTO conversation_steps SELECT id, course, 1, 100, 80 FROM learners");
        app.quit();
        app.signIn();
        const int keys = MyAccount::GoldKey();
        enterRoom();
        app.tap("Row4");
        app.tap("tg_NpcRole");
        app.tap("bt_Retry");
        sayEveryLine();
        waitForString("ui_text_challenge_endingscene_success");
        return keys;
    }

    /// Into a lesson's first card, answered, and from there to the practice of its sentence aloud.
    void openShadowing() {
        signInAs(app);
        startLesson(app);
        answerQuestions(app);
        app.tap("bt_Shadowing");
        app.waitFor("Popup_Shadowing");
    }
    /// Starts the first unit's conversation and waits for the learner's first line.
    const TutoConversationInfo& reachFirstLine() {
        openRoom(12);
        app.tap("Row0");
        app.tap("bt_Retry");
        const auto& lines = LearningInfo::Instance().ChallengeConversationInfos;
        const auto first = std::ranges::find_if(lines, [](const auto& line) { return line->User; });
        EXPECT_NE(first, lines.end());
        app.waitUntil([&] { return app.isShown("t_userText") && app.showsText((*first)->Interpretation); }, "the turn");
        app.waitFor("sp_Hand");
        return **first;
    }

    /// Under the question whether to leave nothing of the line is graded, and on staying the whole conversation is
    /// said and passes.
    void stayAndSayEveryLine() {
        waitForString("4013");
        app.step(8);
        EXPECT_FALSE(Microphone::Instance().isRecording());
        EXPECT_FALSE(app.showsText(StringTable::GetString("ui_text_challenge_endingscene_fail")));
        EXPECT_EQ(app.server.count("QuizResultReq"), 0);

        app.tap("Popup_UGUI_MessageBox/bt_No");
        EXPECT_FALSE(app.isShown("ps_Listening"));
        app.screenshot("ConversationAfterStaying", 1);
        sayEveryLine();
        waitForString("ui_text_challenge_endingscene_success");
        EXPECT_EQ(app.server.count("QuizResultReq"), 1);
    }
};

TEST_F(Conversations, TheFirstCardOfAUnitPreviewsItsConversation) {
    signInAs(app, {.course = ContentsType::SmallTalk});
    app.tap("Building/bt_Start");
    app.waitFor("Popup_UGUI_TutorialTemplate");
    dismissTalk();
    EXPECT_EQ(app.waitForText("t_GroupTitle"), "The first day at work");

    const ConversationList& lines = *Popup_ChallengePreview::Instance()->lines();
    app.waitUntil([&] { return lines.selected() == 1; }, "the second line, by itself");
    app.screenshot("ConversationPreview");
    app.waitUntil([&] { return !lines.IsPlayDialog(); }, "the end");
    EXPECT_EQ(lines.selected(), 0);

    app.tap("bt_Listening");
    app.back();
    app.step(0.5);
    ASSERT_TRUE(app.isShown("Popup_ChallengePreview")) << "the first close only stops the sound";
    EXPECT_FALSE(lines.IsPlayDialog());
    app.back();
    app.waitUntilGone("Popup_ChallengePreview");
    EXPECT_TRUE(app.isShown("Popup_ReadyLearning1"));
}

TEST_F(Conversations, PassingStepOneUnlocksStepTwo) {
    openRoom(36);
    app.screenshot("ChallengeRoom");
    app.tap("Row4");
    waitForString("ui_text_unlock_challenge_final");
    app.tap("Row3");
    app.tap("tg_NpcRole");
    waitForString("text_challenge_warning_role");
    EXPECT_TRUE(app.isShown("tg_Difficulty1/go_Lock"));
    app.screenshot("ChallengeReady", 3);
    app.tap("bt_Retry");
    sayEveryLine();

    app.waitFor("go_Unlock");
    EXPECT_TRUE(app.isShown("userAvatarRoot"));
    app.screenshot("ChallengeEnding");
    const auto sent = app.server.last<DialogRoomResultReq>();
    EXPECT_EQ(sent.currentStep, 1);
    EXPECT_EQ(sent.progress, 100);
    app.tap("bt_Result");
    app.waitFor("go_Level");
    app.screenshot("ChallengeResult", 3);
    EXPECT_EQ(app.waitForText("t_MyScore"), QString::number(*sent.resultScore));
    EXPECT_EQ(app.findAll("go_Grades/t_Grade").size(), 4);

    app.back();
    app.waitFor("tg_UserRole");
    app.back();
    app.waitForHome();
    enterRoom();
    EXPECT_NE(app.waitForText("Row3/t_ChallengeRecordText"), "F");
    EXPECT_TRUE(app.isShown("Row5/bt_Lock"));
    app.tap("Row4");
    EXPECT_EQ(app.waitForText("t_Speed"), "Fast");
    EXPECT_FALSE(app.isShown("Line0/t_Sentence"));
    app.tap("tg_NpcRole");
    EXPECT_TRUE(app.isShown("Line0/go_My"));
}

TEST_F(Conversations, AConversationAskedForFromTheRoomLeftBeforeItComesOpensNothing) {
    openRoom(36);
    tapAndLeaveBeforeTheAnswer(app, "BasicCardInfoReq", "Row3", "Popup_ChallengeMain");
    EXPECT_FALSE(app.isShown("Popup_UGUI_Challenge")) << "over home";
    EXPECT_TRUE(app.isHomeUsable());
}

TEST_F(Conversations, SilenceFailsALineWithNoUploadAndARetryPassesTheUnit) {
    signInAs(app, {.course = ContentsType::SmallTalk, .studied = 12});
    app.relaunchIn(LanguageType::Japanese);
    enterRoom();
    app.screenshot("ChallengeRoomJapanese");
    EXPECT_TRUE(app.isShown("Row1/bt_Lock"));
    EXPECT_TRUE(app.isShown("Row3/bt_Lock"));
    app.tap("Row0");
    app.tap("bt_Retry");
    say(app, Voice::silence(1));
    waitForString("ui_text_challenge_endingscene_fail");
    EXPECT_EQ(app.server.count("PronunciationAssessmentReq"), 0);

    app.tap("bt_Result");
    app.waitFor("Line1/sp_Fail");
    EXPECT_FALSE(app.isShown("Line2")) << "the list ends with the line that failed";
    EXPECT_FALSE(app.isShown("go_Level"));
    app.screenshot("ChallengeFailed", 2);

    app.tap("bt_Retry");
    sayEveryLine();
    waitForString("ui_text_challenge_endingscene_success");
    EXPECT_FALSE(app.isShown("go_Unlock"));
    EXPECT_GT(app.server.db().value<int>("SELECT best FROM unit_quizzes WHERE unit = 1").value_or(0), 54);
}

TEST_F(Conversations, AUnitsConversationWhoseLastLineFailsFailsTheUnitOnTheServerToo) {
    signInAs(app, {.course = ContentsType::SmallTalk, .studied = 12});
    enterRoom();
    app.tap("Row0");
    app.tap("bt_Retry");
    sayEveryLineButTheLast();
    waitForString("ui_text_challenge_endingscene_fail");
    app.screenshot("ChallengeLastLineFailed");
    const int score = *app.server.last<ThPacket::Quiz::QuizResultReq>().takeScore;
    EXPECT_GE(score, CommonConfigTable::OX().PassScore) << "a score that the true-or-false quiz would pass";
    EXPECT_EQ(app.server.db().value<bool>("SELECT passed FROM unit_quizzes WHERE unit = 1"), false);
}

// The tutorial may open a unit's conversation of a challenge course that is not the learner's current one. Played, it
// is no try at a unit of the current course: a score that the current course's true-or-false quiz would pass books
// nothing there, and the screen's fail stands.
TEST_F(Conversations, AConversationOfAnotherCourseBooksNoTryAtTheCurrentCoursesUnit) {
    signInAs(app, {.studied = 12});
    app.step(5);
    dismissTalk();
    const int unitSize = ContentsTable::GetQuizCardCount(ContentsType::SmallTalk);
    ASSERT_GT(unitSize, 0);
    Popup_UGUI_Challenge::Create(ContentsType::SmallTalk, unitSize, {.isTest = true, .isStart = true, .tryQuiz = true});
    app.waitUntil([this] { return app.canTap("bt_Retry"); }, "the conversation's start");
    app.tap("bt_Retry");
    sayEveryLineButTheLast();
    waitForString("ui_text_challenge_endingscene_fail");
    EXPECT_EQ(app.server.count("QuizInfoReq"), 0);
    EXPECT_EQ(app.server.count("QuizResultReq"), 0);
    EXPECT_FALSE(app.server.db().exists("SELECT 1 FROM unit_quizzes WHERE tries > 0 AND course = ? AND learner_id "
                                        "NOT IN (SELECT learner_id FROM society)",
                                        ContentsType::EverydayLife));
}

// Passed, such a conversation passes no unit either: back home, the classroom's row does not tell of a quiz passed.
TEST_F(Conversations, AConversationOfAnotherCoursePassedPassesNoUnitAtHome) {
    signInAs(app, {.studied = 12});
    app.step(5);
    dismissTalk();
    const int unitSize = ContentsTable::GetQuizCardCount(ContentsType::SmallTalk);
    Popup_UGUI_Challenge::Create(ContentsType::SmallTalk, unitSize, {.isTest = true, .isStart = true, .tryQuiz = true});
    app.waitUntil([this] { return app.canTap("bt_Retry"); }, "the conversation's start");
    app.tap("bt_Retry");
    sayEveryLine();
    waitForString("ui_text_challenge_endingscene_success");
    app.tap("bt_Result");
    app.waitFor("Line1/t_Grade");
    app.back();
    app.waitForHome();
    app.step(3);
    EXPECT_FALSE(BuildingInfo::Instance().CardRoom.QuizPass);
    EXPECT_FALSE(app.showsText(StringTable::GetString("pass_challengecourse_quiz")));
    EXPECT_EQ(app.server.count("QuizResultReq"), 0);
}

// A unit's conversation is a try at the unit, which the server opens as it starts: while home hands in a killed
// game's score of the unit, which would close it, the conversation does not start; once the hand-in has settled, it
// does.
TEST_F(Conversations, AUnitsConversationWaitsWhileAKeptScoreOfTheUnitIsHandedIn) {
    openRoom(12);
    app.tap("Row0");
    const int opened = app.server.count("QuizInfoReq");
    const int mark = Packet::Quiz::markHandingIn(int(ContentsType::SmallTalk), 1);
    app.tap("bt_Retry");
    waitForString("quiz_unit_game_handing_in");
    app.screenshot("ChallengeHandInOnItsWay");
    EXPECT_EQ(app.server.count("QuizInfoReq"), opened);
    app.tap("Popup_UGUI_MessageBox/bt_Ok");
    // Past the fade that a conversation begun would have taken to its scene.
    app.step(2);
    EXPECT_NE(Engine::scenes().activeSceneName(), "Learning");
    EXPECT_EQ(app.server.count("QuizInfoReq"), opened);

    Packet::Quiz::settleHandingIn(mark);
    app.tap("bt_Retry");
    app.waitUntil([] { return Engine::scenes().activeSceneName() == "Learning"; }, "the conversation");
    EXPECT_EQ(app.server.count("QuizInfoReq"), opened + 1);
}

TEST_F(Conversations, TheBackKeyIsRefusedWhileTheScreenFadesIntoTheConversation) {
    openRoom(12);
    app.tap("Row0");
    app.tap("bt_Retry");
    app.backAtOnce();
    EXPECT_TRUE(app.isShown("Popup_UGUI_Challenge"));
    app.waitFor("t_userText");
}

TEST_F(Conversations, AnAssessmentThatCannotBeUsedFailsTheLine) {
    openRoom(12);
    app.tap("Row0");
    for (const char* json : {"{broken", R"({"RecognitionStatus":"Success","NBest":[]})",
                             R"({"RecognitionStatus":"Success","NBest":[{"AccuracyScore":100,"Words":[]}]})"}) {
        SCOPED_TRACE(json);
        ThPacket::Answering::PronunciationAssessmentAck answer;
        answer.success = true;
        answer.resultJsonText = QString(json);
        app.server.answer<ThPacket::Answering::PronunciationAssessmentReq>(answer);
        app.tap("bt_Retry");
        say(app, Voice::say("Good morning, it is nice to meet you."));
        waitForString("ui_text_challenge_endingscene_fail");
        app.tap("bt_Result");
        app.waitFor("Line1/sp_Fail");
    }
    EXPECT_EQ(app.server.count("PronunciationAssessmentReq"), 3);
}

TEST_F(Conversations, TheOtherRoleIsPlayedFromMemoryAndALevelGainedFillsThePurse) {
    const int keys = reachLevel2ByTheOtherRole();
    EXPECT_FALSE(app.isShown("go_Unlock"));
    EXPECT_FALSE(app.server.last<DialogRoomResultReq>().isUserMode);

    app.tap("bt_Result");
    EXPECT_EQ(app.waitForText("Popup_UGUI_LevelUp/tmp_Level"), "Lv. 2");
    EXPECT_EQ(MyAccount::GoldKey(), keys + 10);
}

/// A way off the conversation that brought a new level, past the result's gauge that would celebrate it: home, or into
/// the conversation again.
struct LevelUpExit {
    const char* name;
    void (*leave)(JourneyDriver& app);
    bool goesHome;
};

const LevelUpExit LevelUpExits[] = {
    {"TheBackKeyOnTheEnding", [](JourneyDriver& app) { app.back(); }, true},
    {"RetryBeforeTheGaugeHasFilled",
     [](JourneyDriver& app) {
         app.tap("bt_Result");
         app.tap("Popup_UGUI_Challenge/bt_Retry");
     },
     false},
    {"HomeFromTheStartBeforeTheGaugeHasFilled",
     [](JourneyDriver& app) {
         app.tap("bt_Result");
         app.tap("Popup_UGUI_Challenge/bt_Close");
         app.waitFor("Popup_UGUI_Challenge/bt_Retry");
         app.tap("Popup_UGUI_Challenge/bt_Close");
     },
     true},
};

void PrintTo(const LevelUpExit& exit, std::ostream* out) {
    *out << exit.name;
}

class ConversationLevelUp : public Conversations, public testing::WithParamInterface<LevelUpExit> {};

// The level is celebrated on the way, once, and the way goes on when the box is closed.
TEST_P(ConversationLevelUp, IsCelebratedOnceOnTheWayOff) {
    reachLevel2ByTheOtherRole();
    GetParam().leave(app);
    EXPECT_EQ(app.waitForText("Popup_UGUI_LevelUp/tmp_Level"), "Lv. 2");
    app.screenshot(QString("ConversationLevelUp_") + GetParam().name, 3);
    app.tap("Popup_UGUI_LevelUp/bt_Ok");
    if (GetParam().goesHome) {
        app.waitForHome();
    } else {
        app.waitUntilGone("Popup_UGUI_Challenge");
        app.waitFor("t_userText");
    }
    app.step(3);
    EXPECT_FALSE(app.isShown("Popup_UGUI_LevelUp"));
}

INSTANTIATE_TEST_SUITE_P(Conversations, ConversationLevelUp, testing::ValuesIn(LevelUpExits),
                         [](const auto& info) { return std::string(info.param.name); });

// The box that the back key opened goes with the rest when the game starts again, and leads nowhere afterwards.
TEST_F(Conversations, TheEndingsLevelUpBoxLeadsNowhereWhenTheGameStartsAgain) {
    reachLevel2ByTheOtherRole();
    app.back();
    app.waitFor("Popup_UGUI_LevelUp");
    Engine::instance().setPaused(true);
    WallClock::advance(5 * 60 * 60);
    Engine::instance().setPaused(false);
    app.server.forgetRequests();
    app.tap("Popup_UGUI_MessageBox/bt_Ok");
    app.waitForHome();
    app.step(3);
    // Nothing of the lesson left behind is asked for: the first request signs in again.
    const QStringList paths = app.server.paths("Req");
    ASSERT_FALSE(paths.isEmpty());
    EXPECT_EQ(paths.first(), "/Login/AuthenticationReq");
    EXPECT_EQ(app.server.count("BuildingInfoReq"), 1);
}

TEST_F(Conversations, BackKeysPressedTogetherOnTheEndingLeadHomeOnce) {
    reachLevel2ByTheOtherRole();
    app.server.forgetRequests();
    for (int press = 0; press < 3; ++press)
        QTest::keyClick(&app.window(), Qt::Key_Escape);
    app.waitForHome();
    app.step(3);
    EXPECT_EQ(app.server.count("BuildingInfoReq"), 1);
}

// The account lists none of the seven-day plan's missions, so that none of them stands closed there: taking the other
// role closes the challenge course's first mission.
TEST_F(Conversations, TakingTheOtherRoleClosesItsMissionOfTheSevenDayPlan) {
    using Notice = ThPacket::Quest::UpdateQuestProgressValueNtf;
    signInAs(app, {.course = ContentsType::SmallTalk, .studied = 36});
    app.server.joinThePlansTrial(MyAccount::UserGUID());
    app.server.db().run("INSERT INTO conversation_steps SELECT id, course, 1, 100, 80 FROM learners"); // the role open
    app.quit();
    app.signIn();
    enterRoom();
    app.tap("Row4");
    app.tap("tg_NpcRole");
    app.tap("bt_Retry");
    app.waitUntil(
        [&] {
            return std::ranges::any_of(app.server.received<Notice>(), [](const Notice& notice) {
                return notice.type == QuestCompleteType::SevenDays_VRStudyRoomChangeRule;
            });
        },
        "the other role told");
    app.quit();
    app.signIn();
    app.closeAttendance();
    app.closeFriendsNews();
    app.waitFor("Popup_DailyReward/QuestItem_15013");
    app.screenshot("DailyRewardOtherRole");
}

TEST_F(Conversations, AUnitPassedFromTheClassroomIsReplayedInTheLearnersVoiceAndLeadsHome) {
    signInAs(app, {.course = ContentsType::SmallTalk, .studied = 12});
    app.step(5);
    dismissTalk();
    ConversationEntry::get().openQuiz(ContentsType::SmallTalk, 12);
    app.tap("bt_Retry");
    sayEveryLine();
    app.tap("bt_Result");
    app.waitFor("Line1/t_Grade");
    EXPECT_FALSE(app.isShown("bt_Retry")) << "a passed unit is not retried from its result";

    const ConversationList& lines = *Popup_UGUI_Challenge::Instance()->lines();
    const AudioClipPtr own = lines.items()[1]->Data->AudioClip;
    ASSERT_TRUE(own);
    SoundLog sounds;
    app.tap("bt_Listening");
    app.waitUntil([&] { return lines.selected() == 2; }, "the third line");
    EXPECT_THAT(sounds.names, testing::Contains(lines.items()[0]->GetNativeAudioClip()->name));
    EXPECT_THAT(sounds.names, testing::Contains(own->name));
    EXPECT_THAT(sounds.names, testing::Not(testing::Contains(lines.items()[1]->GetNativeAudioClip()->name)));

    app.back();
    app.step(0.5);
    EXPECT_FALSE(lines.IsPlayDialog());
    app.back();
    waitForString("pass_challengecourse_quiz");
}

TEST_F(Conversations, ShadowingUnderlinesWeakWordsAndPlaysTheRecordingBack) {
    openRoom(12);
    app.tap("Row0");
    app.tap("Line1/bt_Practice");
    EXPECT_EQ(app.waitForText("Popup_Shadowing/t_Sentence"), "I joined the team this morning.");
    EXPECT_FALSE(app.find("bt_PlayMyVoice")->isEnabled());

    say(app, Voice::say("I joined the club this morning."));
    app.waitFor("PronounBubble");
    app.screenshot("Shadowing", 1.5);
    const QStringList words = app.find("Popup_Shadowing/t_Sentence")->property("markup").toString().split(' ');
    EXPECT_TRUE(words.value(3).contains("<u>")) << words.join(' ').toStdString();
    EXPECT_FALSE(words.value(5).contains("<u>")) << words.join(' ').toStdString();
    EXPECT_FALSE(app.waitForText("PronounBubble/t_Word").isEmpty());
    EXPECT_EQ(app.server.last<ThPacket::Answering::PronunciationAssessmentReq>().extraKey, QString("1"));

    app.tap("Btn_Popup");
    app.waitFor("PhonemeGroup");
    app.screenshot("PronounceDetail");
    app.back();

    SoundLog sounds;
    app.tap("bt_PlayMyVoice");
    EXPECT_THAT(sounds.names, testing::ElementsAre(VoiceRecordPlayer::Instance().RecordedAudioClip->name));
    EXPECT_FALSE(app.isShown("PronounBubble")) << "a press elsewhere puts it away";

    app.drag("Popup_Shadowing/t_Interpretation", {-400, 0});
    EXPECT_EQ(app.waitForText("Popup_Shadowing/t_Sentence"), "Where are you from originally?");
    EXPECT_FALSE(app.find("bt_PlayMyVoice")->isEnabled()) << "the recording belongs to the other line";
}

TEST_F(Conversations, ADamagedRecordingGivesWayToTheNativeSound) {
    openRoom(12);
    app.tap("Row0");
    app.waitFor("Line1");
    const ConversationList& lines = *Popup_UGUI_Challenge::Instance()->lines();
    app.waitUntil([&] { return lines.items()[0]->Initialized && lines.items()[1]->Initialized; }, "the sounds");

    auto& player = VoiceRecordPlayer::Instance();
    player.ChangeRecordedAudioClip(lines.items()[0]->GetNativeAudioClip());
    QFile file(DataFolder::filePath("recording/" + player.FileName(ContentsType::SmallTalk, 12, "1") + ".wav"));
    QDir().mkpath(QFileInfo(file).path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("no sound") > 0 && file.flush());
    ASSERT_TRUE(lines.items()[1]->hasSavedRecording());

    SoundLog sounds;
    app.tap("Line1/t_Sentence");
    EXPECT_THAT(sounds.names, testing::ElementsAre(lines.items()[1]->GetNativeAudioClip()->name));
}

TEST_F(Conversations, ALessonWithoutLinesTakesTheBuiltInOnesOrEnds) {
    const auto startWithoutLines = [&](int card) {
        Popup_UGUI_Challenge::Create(ContentsType::EverydayLife, card, {.isTest = true});
        app.waitFor("bt_Retry");
        LearningInfo::Instance().ChallengeConversationInfos.clear();
        app.tap("bt_Retry");
    };
    signInAs(app, {.studied = 12});
    app.step(5);
    dismissTalk();
    ASSERT_FALSE(TutoConversationInfo::CheckEnableConversation(ContentsType::EverydayLife, 12));
    startWithoutLines(12);
    app.waitFor("bt_Result");

    startWithoutLines(1);
    app.waitUntilTextShows("I drink a cup of coffee every morning.");
}

TEST_F(Conversations, LeavingTheGameWhileShadowingClosesTheMicrophoneAndAssessesNothing) {
    openRoom(12);
    app.tap("Row0");
    app.tap("Line1/bt_Practice");
    app.waitFor("Popup_Shadowing/t_Sentence");
    const Popup_Shadowing& popup = *Popup_Shadowing::Instance();
    say(app, Voice::say("I joined the team this morning."));
    app.waitUntil([&] { return popup.property("recording").toBool(); }, "the microphone");
    app.step(1);
    Engine::instance().setPaused(true);
    EXPECT_FALSE(Microphone::Instance().isRecording());
    app.step(5); // a desktop's timers run on meanwhile
    Engine::instance().setPaused(false);
    EXPECT_FALSE(popup.property("recording").toBool());
    EXPECT_EQ(app.server.count("PronunciationAssessmentReq"), 0) << "the half-heard try is not assessed";

    app.step(2); // the button cools down between presses
    say(app, Voice::say("I joined the team this morning."));
    app.waitUntil([&] { return app.server.count("PronunciationAssessmentReq") == 1; }, "the next try's assessment");
}

TEST_F(Conversations, ACardsSentenceIsPractisedWithoutTheServer) {
    openShadowing();
    EXPECT_FALSE(app.isShown("bt_Previous"));
    say(app, Voice::say(LearningInfo::Instance().Card->sentence));
    app.waitUntil([&] { return app.find("bt_PlayMyVoice")->isEnabled(); }, "the recording");
    app.screenshot("ShadowingCard");
    EXPECT_EQ(app.server.count("PronunciationAssessmentReq"), 0);
}

// Only a recording that was written to the device counts as the card's, and one in which nothing was heard is no
// recording at all: the one kept before stays, to be heard again.
TEST_F(Conversations, ACardsRecordingIsKeptOnlyOnceWrittenAndSilenceLeavesTheOneBefore) {
    openShadowing();
    const Card& card = *LearningInfo::Instance().Card;
    auto& player = VoiceRecordPlayer::Instance();
    const QString path =
        DataFolder::filePath("recording/" + player.FileName(card.contentsType, card.cardIndex) + ".wav");
    const auto attempt = [&](std::vector<float> sound) {
        app.step(2); // the button cools down between presses
        say(app, std::move(sound));
        const Popup_Shadowing& popup = *Popup_Shadowing::Instance();
        app.waitUntil([&] { return popup.property("recording").toBool(); }, "the microphone");
        app.waitUntil([&] { return !popup.property("recording").toBool(); }, "the end of the attempt", 20);
        app.step(0.1);
    };

    ASSERT_TRUE(QDir().mkpath(path)) << "a folder where its file should go";
    attempt(Voice::say(card.sentence));
    EXPECT_FALSE(app.find("bt_PlayMyVoice")->isEnabled()) << "nothing was kept";
    ASSERT_TRUE(QDir(path).removeRecursively());

    attempt(Voice::say(card.sentence));
    app.waitUntil([&] { return app.find("bt_PlayMyVoice")->isEnabled(); }, "the recording");
    const AudioClipPtr kept = player.RecordedAudioClip;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    file.close();
    app.step(4); // its playback ends

    SoundLog sounds;
    attempt(Voice::silence(5));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), written);
    EXPECT_EQ(player.RecordedAudioClip, kept);
    EXPECT_THAT(sounds.names, testing::Not(testing::Contains(kept->name))) << "nothing played back";
    app.waitUntilTextShows(StringTable::GetString("result_of_speaking_nosound"));
    app.screenshot("ShadowingNothingHeard");
    app.tap("bt_PlayMyVoice");
    EXPECT_THAT(sounds.names, testing::Contains(kept->name));

    attempt(Voice::say(card.sentence));
    EXPECT_NE(player.RecordedAudioClip, kept) << "the learner tries again";
}

// A line in which nothing was heard is failed like any other, but the learner's voice kept for it stays theirs.
TEST_F(Conversations, ALineInWhichNothingWasHeardLeavesTheVoiceKeptForItBefore) {
    openRoom(12);
    app.tap("Row0");
    app.tap("bt_Retry");
    std::vector<ConversationLine> mine;
    std::ranges::copy_if(LearningInfo::Instance().ChallengeConversationInfos, std::back_inserter(mine),
                         &TutoConversationInfo::User);
    ASSERT_GE(mine.size(), 2u);
    const auto turn = [&](const ConversationLine& line, std::vector<float> sound) {
        app.waitUntil([&] { return app.isShown("t_userText") && app.showsText(line->Interpretation); }, "the turn");
        app.waitFor("sp_Hand");
        say(app, std::move(sound));
    };
    turn(mine[0], Voice::say(mine[0]->Sentence));
    turn(mine[1], Voice::silence(1));
    waitForString("ui_text_challenge_endingscene_fail");
    const QString step = QString::number(mine[0]->Step);
    QFile file(DataFolder::filePath(
        "recording/" + VoiceRecordPlayer::Instance().FileName(ContentsType::SmallTalk, 12, step) + ".wav"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray kept = file.readAll();
    file.close();
    ASSERT_EQ(app.server.count("PronunciationAssessmentReq"), 1);

    // A hiss that keeps the microphone listening, though no sample of it is as loud as a voice.
    std::mt19937 random(1);
    std::vector<float> hiss(5 * Signal::SpeechRate);
    std::ranges::generate(hiss, [&] { return random() % 2 ? 0.019f : -0.019f; });
    app.tap("bt_Result");
    app.tap("bt_Retry");
    turn(mine[0], std::move(hiss));
    waitForString("ui_text_challenge_endingscene_fail");
    app.screenshot("ConversationNothingHeard");
    EXPECT_EQ(app.server.count("PronunciationAssessmentReq"), 1) << "nothing sent to be assessed";
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == kept) << "the file keeps the voice";

    app.tap("bt_Result");
    app.waitFor("Line" + step + "/sp_Fail");
    SoundLog sounds;
    app.tap("Line" + step + "/t_Sentence");
    const AudioClipPtr played = VoiceRecordPlayer::Instance().RecordedAudioClip;
    ASSERT_TRUE(played) << "the line plays the recording kept on the device";
    EXPECT_THAT(sounds.names, testing::ElementsAre(played->name));
    EXPECT_TRUE(WavUtility::FromAudioClip(*played, WavUtility::Rounding::TowardZero) == kept) << "the voice kept";
}

TEST_F(Conversations, TheBetaResultListsTheBuiltInLinesAndIsStricterAboutTheTopGrade) {
    EXPECT_EQ(UIResultConversation::GetGrade(92), Grade::A);
    EXPECT_EQ(UIResultConversation::GetGrade(93), Grade::Ap);

    signInAs(app);
    startLesson(app);
    waitForQuestion(app);
    // The beta page's course trial was taken up, and every course of it studied to its end.
    const ContentsType course = MyAccount::CurrentContentsType();
    BetaCourses::Instance().ContentsTypes = {course};
    BetaCourses::recordStudied(course, ContentsTable::GetTotalCardCount(course));
    PopupCreator::CreatePopup<UIResultConversation>()->Init();
    app.waitFor("UIResultConversation/Line1");
    EXPECT_EQ(app.waitForText("t_TotalGrade"), "F");
    // The trial of the beta courses is over, and its reward not yet taken: the beta survey asks about it.
    app.waitFor("Popup_Survey_QELPT");
    app.back();
    app.waitUntilGone("Popup_Survey_QELPT");
    app.tap("UIResultConversation/bt_Exit");
    app.waitForHome();
}

// A line is not failed by what the microphone heard while the learner was asked whether to leave: nothing of the unit
// is handed in, and on staying the line can be said.
TEST_F(Conversations, AskingToLeaveWhileALineIsHeardNeitherFailsItNorHandsInTheUnit) {
    const TutoConversationInfo& line = reachFirstLine();
    // Slow to start, so the line is still to come when the question closes the microphone.
    Microphone::Instance().useSamples(Voice::say(line.Sentence), Signal::SpeechRate, 1.5);
    app.tap("bt_Speaking");
    app.waitUntil([] { return Microphone::Instance().isRecording(); }, "the microphone to open");
    app.back();
    stayAndSayEveryLine();
    const auto turns =
        std::ranges::count_if(LearningInfo::Instance().ChallengeConversationInfos, &TutoConversationInfo::User);
    EXPECT_EQ(app.server.count("PronunciationAssessmentReq"), turns) << "only the lines said after staying";
}

// A line already sent off for assessment is dropped under the question whether to leave: its grade, which comes later,
// neither fails the line nor hands in the unit.
TEST_F(Conversations, AskingToLeaveWhileALineIsAssessedDropsItsGrade) {
    reachFirstLine();
    app.whileHeld(
        "PronunciationAssessmentReq",
        [&] {
            say(app, Voice::say(AnotherSentence));
            app.waitUntil([&] { return app.server.count("PronunciationAssessmentReq") == 1; }, "the assessment");
            app.step(1.5); // the gauge runs out, and with it the shield against touches
            app.back();
            waitForString("4013");
        },
        JourneyDriver::Held::Answer);
    stayAndSayEveryLine();
}

} // namespace
