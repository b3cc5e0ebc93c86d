/*
 * Plays lessons through to the result screen and checks what that screen shows, what is kept of it
 * and where its buttons lead. The journeys drive the interface through `app` and compare it with
 * the game's own singletons and with what the test server received or stored. Rarer cases are set
 * up by writing to the server's database, by giving the server a ready answer or by changing the
 * game's live objects. Several journeys sign in again near the end, so that their last counts come
 * from a newly loaded account.
 */
#include "core/AppConfig.h"
#include "engine/UtilPlayerPrefs.h"
#include "lesson/engine/LearningInfo.h"
#include "lesson/engine/LearningManager.h"
#include "lesson/engine/UILearningBase.h"
#include "lesson/result/ResultPorts.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "model/UserCardProcessor.h"
#include "navigation/SceneController.h"
#include "operations/Answering.h"
#include "protocol/Answering.h"
#include "protocol/Asking.h"
#include "protocol/Login.h"
#include "server/Database.h"
#include "speech/step/Speaking.h"
#include "support/Journey.h"
#include "support/JourneyLesson.h"
#include "support/SoundLog.h"
#include "tables/Card.h"
#include "tables/StringTable.h"
#include "ui/sound/SoundManager.h"

namespace {

using namespace ThPacket::Answering;
using Stage = CardAttributeFlag;
using testing::Contains;

// The steps that the journeys share. A card is played by enter or goOn followed by finishCard, and
// these pairs can be chained. lesson() and passed() read global state, so they speak of whichever
// card, account and course are current at the call.
class Results : public Journey {
protected:
    /// From home, through the ready popup.
    void enter(const QString& roomButton) {
        // Start is tapped only after the popup's preview has been passed, and the method returns
        // once a question is up, so that a caller can go on to answer at once.
        app.tap(roomButton);
        passTheReadyPopupsPreview(app);
        app.tap("Popup_ReadyLearning1/bt_Start");
        waitForQuestion(app);
    }

    // Waits for Continue as well, because playToResult can return while the result is still
    // running: the first journey finds no Continue at that point.
    void finishCard() {
        playToResult(app);
        app.waitFor("UIResult/bt_Continue");
    }

    /// Takes the classroom's next card from the result.
    void goOn() { enter("UIResult/bt_Continue"); }

    // The prefix keeps the lookup within the result: tmp_Level, for one, is also the name of a
    // text in the level-up popup.
    QString shown(const QString& name) { return app.waitForText("UIResult/" + name); }
    static LearningInfo& lesson() { return LearningInfo::Instance(); }
    static int passed(Stage stage) {
        return UserCardProcessor::GetObtainCardCount(MyAccount::CurrentContentsType(), stage);
    }
};

TEST_F(Results, ANewLearnerWinsACardGoesOnToTheNextAndKeepsBoth) {
    app.signIn();
    enter("Building/bt_Start");
    playToResult(app);
    // Made after the questions have been played, so that the names checked below are those of the
    // result's sounds.
    const SoundLog sounds;
    app.screenshot("Result_Counting", 0.6);
    // Continue must not be offered while the result is still counting.
    EXPECT_FALSE(app.isShown("bt_Continue"));
    app.waitFor("go_FakeCard");
    app.screenshot("Result_NewCard");
    app.waitUntilGone("go_FakeCard");
    app.screenshot("Result");

    // The points are compared with the answer that the game received, the sentence score with the
    // message that last reached the server, so neither needs a fixed number here.
    const auto answer = Packet::Answering::answeringAck();
    EXPECT_EQ(shown("tmp_AnswerPoint").toInt(), answer->takeAnsweringScore);
    EXPECT_EQ(shown("tmp_Combo"), "1");
    EXPECT_EQ(shown("go_SentenceScoreBar/tmp_user_score").toInt(), app.server.last<AnsweringScoreNtf>().score);
    EXPECT_EQ(shown("tmp_Interpretation"), lesson().Card->sentenceInterpret);
    // These bars belong to other lessons: the vocabulary bar shows in the word-only course and the
    // listening bar in the review room, both in journeys below.
    EXPECT_FALSE(app.isShown("go_ListeningScoreBar") || app.isShown("go_VocaScoreBar"));
    EXPECT_THAT(sounds.names, Contains(*lesson().CardInfo->voiceUrl));
    EXPECT_THAT(sounds.names, Contains("SE_6_New"));
    EXPECT_THAT(sounds.names, Contains("SE_PushScale2")) << "the badge that was won is stamped on";

    app.tap("bt_ExplanationTab");
    app.waitFor("go_ExplanationGroup/Tip");
    app.screenshot("Result_Explanation");
    // The bookmark count of 1 at the end rests on this tap.
    app.tap("UIResult/tg_Bookmark1");

    goOn();
    EXPECT_EQ(lesson().cardIndex(), 2);
    finishCard();
    // The explanation tab was left open on the card before, yet the next result must come up with
    // its result group.
    EXPECT_TRUE(app.isShown("go_ResultGroup"));
    EXPECT_EQ(shown("tmp_Combo"), "2");
    app.tap("UIResult/bt_Stop");
    app.waitForHome();

    // Two cards were finished and one was bookmarked, and the new sign-in must still know it: the
    // counts are 2 and 1, and the card offered next is the third.
    app.signIn();
    EXPECT_EQ(passed(Stage::Study), 2);
    EXPECT_EQ(passed(Stage::Bookmark), 1);
    app.tap("Building/bt_Start");
    EXPECT_EQ(app.waitForText("Popup_ReadyLearning1/tmp_CardIndex"), "No.3");
}

TEST_F(Results, EachCardAddsToTodaysStudyTimeAtHome) {
    app.signIn();
    for (const int card : {1, 2}) {
        startLesson(app, {.card = card});
        playToResult(app);
        returnHome(app);
    }
    const int seconds = *app.server.db().value<int>(
        "SELECT seconds FROM study_days JOIN learners ON learners.id = learner_id WHERE guid = ?",
        MyAccount::UserGUID());
    // With nothing recorded on either side the comparison below would hold as 0 == 0, so the time
    // must first be above zero.
    ASSERT_GT(seconds, 0);
    EXPECT_EQ(MyAccount::DailyLearningTime(), seconds);
    // Home shows whole minutes, rounded down: 59 seconds read 0m and 119 seconds read 1m.
    EXPECT_EQ(app.waitForText("t_DailyLearningGoal"), QString::number(seconds / 60) + "m");
}

TEST_F(Results, TheLearnersOwnVoiceCanBeHeardAgain) {
    app.signIn();
    startLesson(app);
    answerQuestions(app);
    app.waitFor("UISpeaking/bt_Skip");
    // Only an attempt that the server assesses leaves a recording.
    auto* speaking = qobject_cast<Speaking*>(LearningManager::Instance().CurrentLearning());
    // Set while the speaking step is still the current one, since finishCard plays on past it to
    // the result.
    speaking->RecordedSTTClip = SoundManager::Instance().effectClip("Fanfare");
    finishCard();
    app.screenshot("Result_Voice", 2.5);

    // Looks the property up anew at each call, so the same lambda serves the checks in the loop
    // and the wait after it.
    const auto isPlaying = [] { return LearningManager::Instance().UIResult->property("playingVoice").toBool(); };
    // The button toggles: the first tap plays, the second stops, the third plays again. That last
    // playing is left to run out, which the wait below needs.
    for (const bool plays : {true, false, true}) {
        app.tap("bt_RepeatMyVoice");
        EXPECT_EQ(isPlaying(), plays);
    }
    app.waitUntil(std::not_fn(isPlaying), "the recording to end");

    goOn();
    finishCard();
    EXPECT_FALSE(app.isShown("bt_RepeatMyVoice")) << "the next card has no recording";
}

TEST_F(Results, TheLearnersOwnVoiceIsAsLoudAsTheNativeVoicesAreSet) {
    app.signIn();
    startLesson(app);
    answerQuestions(app);
    app.waitFor("UISpeaking/bt_Skip");
    auto* speaking = qobject_cast<Speaking*>(LearningManager::Instance().CurrentLearning());
    const QString recording = "SE_robotThink"; // a clip that the result plays for nothing else
    speaking->RecordedSTTClip = SoundManager::Instance().effectClip(recording);
    finishCard();
    app.step(2.5);

    // The muted case is the delicate one: looking up a clip that was never played would also give
    // 0, so the loop first asserts that the recording is in the log.
    for (const float volume : {0.4f, 0.0f}) {
        MyAccount::SetNativeVoice(volume);
        // A new log for each volume, or the gain of the first round could answer for the second.
        const SoundLog sounds;
        app.tap("bt_RepeatMyVoice");
        ASSERT_TRUE(sounds.gains.contains(recording)) << volume;
        EXPECT_FLOAT_EQ(sounds.gains.value(recording), volume);
        // If it were left playing, the first tap of the next round would stop the clip instead of
        // starting it.
        app.tap("bt_RepeatMyVoice"); // and stop it
    }
}

TEST_F(Results, WordCoursesGoFromCardToCard) {
    for (const ContentsType course : {ContentsType::TravelWords, ContentsType::FirstWords}) {
        const bool isWordOnly = course == ContentsType::FirstWords;
        signInAs(app, {.course = course});
        enter("Building/bt_Start");
        finishCard();
        app.screenshot("Result_" + enumName(course), 2.5);
        // Each name is checked in both courses, shown in one and hidden in the other, so a widget
        // that is stuck either way fails one of the two rounds.
        for (const char* name : {"t_Tips", "go_VocaScoreBar"})
            EXPECT_EQ(app.isShown(name), isWordOnly) << name;
        for (const char* name : {"UIResult/tmp_Interpretation", "UIResult/sp_ListeningBadge"})
            EXPECT_EQ(app.isShown(name), !isWordOnly) << name;

        goOn();
        EXPECT_EQ(lesson().cardIndex(), 2);
        // The second card was opened but not finished, so only the first may count as studied.
        app.signIn();
        EXPECT_EQ(passed(Stage::Study), 1);
    }
}

// Adds the review stage as a parameter to the shared steps, so that the journey below runs once
// for each stage.
class ReviewResults : public Results, public testing::WithParamInterface<Stage> {};

TEST_P(ReviewResults, GoThroughTheCardsThatAreDueAndEndAtHome) {
    constexpr int Studied = 6;
    constexpr int WholeCourse = 36;
    const bool isFirst = GetParam() == Stage::Review1;
    const int cards = isFirst ? Studied : WholeCourse;
    // Both stages leave two cards due. For Review1, 6 are studied and 4 reviewed, which leaves 5
    // and 6. For Review2, all 36 are reviewed and the update below changes the first 34, which
    // leaves 35 and 36.
    signInAs(app, {.studied = cards, .reviewed = isFirst ? cards - 2 : cards});
    if (!isFirst) {
        app.server.db().run("UPDATE user_cards SET attributes = 7 WHERE card <= ?", cards - 2);
        app.server.db().run("UPDATE learners SET tier_index = 3");
        // The rows were changed behind the running game, which has to sign in again to load them.
        app.signIn();
    }
    enter("bt_StartReview");
    EXPECT_EQ(lesson().StudyProgressType, GetParam());
    finishCard();
    EXPECT_EQ(shown("CardsLeft"), "1");
    EXPECT_FALSE(app.isShown("go_FakeCard"));
    app.screenshot("Result_" + enumName(GetParam()), 2);

    // goOn would not do here: within a review, Continue leads straight to the next question,
    // without the ready popup.
    app.tap("UIResult/bt_Continue");
    waitForQuestion(app);
    // The second due card is the last one studied, number 6 or 36.
    EXPECT_EQ(lesson().cardIndex(), cards);
    finishCard();
    EXPECT_EQ(shown("bt_Continue"), "Finish review");
    EXPECT_FALSE(app.isShown("bt_Stop") || app.isShown("CardsLeft"));
    app.tap("UIResult/bt_Continue");
    app.waitForHome();

    app.signIn();
    // The two cards just played complete the stage: 4 + 2 = 6, or 34 + 2 = 36.
    EXPECT_EQ(passed(GetParam()), cards);
}

INSTANTIATE_TEST_SUITE_P(Stages, ReviewResults, testing::Values(Stage::Review1, Stage::Review2),
                         [](const auto& stage) { return enumName(stage.param).toStdString(); });

TEST_F(Results, AFreeReviewSurvivesAMissingCardAndReturnsToItsStart) {
    signInAs(app, {.studied = 6});
    app.tap("bt_StartReview");
    app.tap("bt_Free");
    app.tap("HighHandle");
    // Four taps, for last = 6, 5, 4 and 3, bring the upper end of the range down from card 6 to
    // card 2.
    for (int last = 6; last > 2; --last)
        app.tap("bt_Left");
    // Taps through the play types until the wanted one shows, whichever type the popup opened
    // with.
    while (!app.showsText("Once"))
        app.tap("bt_PlayType");
    app.tap("Popup_LibrarySettings/bt_Start");
    waitForQuestion(app);
    finishCard();
    EXPECT_FALSE(app.isShown("CardsLeft"));

    // A reference to the card info that the game itself uses, so the changed address makes its own
    // loading of the second card fail. Once the address is restored, the same Continue must work,
    // which shows that the failure left the result usable.
    BasicCardInfo& next = *MyAccount::StudyCardItemList().last();
    const QString address = next.cardDBUrl;
    next.cardDBUrl = address + ".gone";
    app.tap("UIResult/bt_Continue");
    app.waitUntilTextShows("could not be loaded");
    next.cardDBUrl = address;
    app.tap("UIResult/bt_Continue");
    waitForQuestion(app);
    finishCard();
    app.tap("UIResult/bt_Continue");
    // A free review ends at the ready popup where it was set up, whereas a review of due cards
    // ends at home.
    app.waitFor("Popup_ReadyLearning1");
}

TEST_F(Results, AFriendRoomEndsWithTheCardsToSend) {
    // Notes which cards are offered and then hands over to the real behaviour, so that the game
    // carries on as usual.
    struct Chooser : FriendResults {
        void chooseCardToSend(const QList<BasicCardInfoPtr>& cardInfos,
                              const QList<std::shared_ptr<Card>>& cards) override {
            offered = cards;
            FriendResults::chooseCardToSend(cardInfos, cards);
        }
        QList<std::shared_ptr<Card>> offered;
    };
    signInAs(app, {.studied = 6});
    Plugs plugs;
    const auto& chooser = plugs.add<Chooser>();
    app.tap("bt_SendCard");
    app.waitFor("Popup_UGUI_BuildingFriends/bt_SendCard");
    enter("Popup_UGUI_BuildingFriends/bt_SendCard");
    finishCard();
    EXPECT_EQ(shown("bt_Continue"), "Choose a card to send");
    EXPECT_FALSE(app.isShown("bt_Stop"));

    const auto& items = lesson().AskingCardItems;
    // The list is const here, but its items are pointers, so the game sees the emptied info. That
    // card must be left out of the offer, which makes the second item the first one offered.
    items.first()->cardInfo = {};
    app.tap("UIResult/bt_Continue");
    ASSERT_EQ(chooser.offered.size(), items.size() - 1);
    EXPECT_EQ(chooser.offered.first()->cardIndex, items[1]->cardInfo->cardIndex);
    EXPECT_EQ(chooser.offered.first()->sentence, *items[1]->sentence);
    app.waitForHome();
}

TEST_F(Results, ANewLevelAndThenANewTierAreCelebrated) {
    constexpr int AlmostLevel2 = 49;
    // Nine studied cards and 49 experience put the tenth card's tier and level 2 within reach of
    // one lesson.
    signInAs(app, {.studied = 9, .exp = AlmostLevel2});
    const int keys = MyAccount::GoldKey();
    startLesson(app, {.card = 10});
    playToResult(app);
    EXPECT_THAT(app.waitForText("Popup_UGUI_LevelUp/tmp_Level").toStdString(), testing::HasSubstr("2"));
    // The two celebrations come one after the other: the reward may show only once the level-up
    // popup is closed.
    EXPECT_FALSE(app.isShown("Popup_UGUI_Reward"));
    app.tap("Popup_UGUI_LevelUp/bt_Ok");
    app.waitFor("Popup_UGUI_Reward/sp_CardTier");
    app.step(5);
    app.back();
    app.waitUntilGone("Popup_UGUI_Reward");
    EXPECT_EQ(shown("tmp_Level"), "Lv.2");

    goOn();
    finishCard();
    EXPECT_FALSE(app.isShown("Popup_UGUI_LevelUp") || app.isShown("Popup_UGUI_Reward"));
    // The ten keys are given once: another finished card celebrates nothing and adds none, and the
    // new sign-in below finds the same number.
    EXPECT_EQ(MyAccount::GoldKey(), keys + 10);
    app.signIn();
    EXPECT_EQ(MyAccount::GoldKey(), keys + 10);
}

TEST_F(Results, BonusesAndAveragesShowInEveryLanguage) {
    signInAs(app, {.studied = 1});
    // Given once, before the loop, since the answer belongs to the server and the relaunches
    // restart only the game.
    app.server.answer<AnsweringResultReq>({.success = true,
                                           .takeAnsweringScore = 1380,
                                           .userExp = 38,
                                           .takeUserExp = 38,
                                           .memoCount = 2,
                                           .getStarMedal = 3,
                                           .getListeningMedal = 2,
                                           .takeDifficultyBonusScore = 10,
                                           .takeComboBonusScore = 7,
                                           .expDoubleEvent = true,
                                           .avgListeningScore = 64});
    for (const auto& [language, name] : {std::pair{LanguageType::Korean, "ko"}, {LanguageType::Japanese, "ja"}}) {
        app.relaunchIn(language);
        startLesson(app, {.room = RoomType::ReviewRoom, .stage = Stage::Review1});
        playToResult(app);
        app.waitUntilTextShows("+10");
        app.waitUntilTextShows("+7");
        app.screenshot(QString("Result_Bonuses_") + name, 0.3);
        app.screenshot(QString("Result_") + name, 4);
        EXPECT_EQ(shown("tmp_AnswerPoint"), "1,380");
        EXPECT_EQ(shown("go_ListeningScoreBar/tmp_score"), "64");
        // The answer above sets a listening average of 64 but none for the sentence, and the bar
        // then shows the learner's own score in its place.
        EXPECT_EQ(shown("go_SentenceScoreBar/tmp_score"), shown("go_SentenceScoreBar/tmp_user_score"));
        EXPECT_TRUE(app.isShown("sp_ExpEvent"));

        app.tap("bt_ExplanationTab");
        QStringList headings;
        for (const char* key : {"explanation_expression", "explanation_note", "explanation_phrases"}) {
            headings.append(StringTable::GetString(key));
            app.waitUntilTextShows(headings.last());
        }
        // The card's own titles, in the language of its meanings.
        for (const QString title : {"Expression", "How it works", "이렇게 써요", "Piece by piece", "끊어 읽기"}) {
            // A title that is also a heading in this language is rightly on screen, so only the
            // others must be absent.
            if (!headings.contains(title))
                EXPECT_FALSE(app.showsText(title)) << title;
        }
        app.screenshot(QString("Result_Explanation_") + name);
    }
}

TEST_F(Results, InKoreaTheNextCardIsPreviewedAndAnotherCourseSuggestedOnceADay) {
    app.signIn();
    // Both values are set on the live objects after signing in, and before the lesson whose result
    // depends on them.
    AppConfig::Instance().CountryType = CountryType::Korea;
    MyAccount::AccountData()->abilityTestLevel = 3;
    startLesson(app);
    finishCard();
    // Kept to be compared, after goOn, with the meaning of the card that really comes next.
    const QString preview = shown("t_Interpretation");
    app.screenshot("Result_Bubbles");
    EXPECT_TRUE(app.isShown("ResultRecommendCourseControl"));
    EXPECT_TRUE(app.isShown("UIResult/bt_Close") && !app.isShown("bt_Stop"));
    app.tap("ResultRecommendCourseControl");
    app.waitUntilGone("ResultNextGroupControl", 1);
    app.waitFor("Popup_RecommendCourseList");
    app.waitUntilGone("Popup_UGUI_Spinner");
    app.step(0.5);
    app.back();
    app.waitUntilGone("ResultRecommendCourseControl", 4);

    goOn();
    EXPECT_EQ(lesson().Card->sentenceInterpret, preview);
    finishCard();
    app.waitFor("ResultNextGroupControl");
    // The suggestion gets half a second to appear; checked at once, its absence would prove
    // little.
    app.step(0.5);
    EXPECT_FALSE(app.isShown("ResultRecommendCourseControl"));
    app.tap("UIResult/bt_Close");
    app.waitForHome();
}

TEST_F(Results, BackKeysPressedAgainOnTheWayHomeBuildItOnce) {
    signInAs(app, {.studied = 1});
    startLesson(app, {.card = 2});
    finishCard();
    // A reference, so that the count at the end includes scenes entered after this line.
    const QStringList& scenes = SceneController::Instance().sceneNames;
    const qsizetype homes = scenes.count("Building");
    for (int press = 0; press < 4; ++press)
        app.back();
    app.waitForHome();
    // A second building of home could start a little after the first, so the count waits another
    // second.
    app.step(1);
    EXPECT_EQ(scenes.count("Building"), homes + 1);
}

TEST_F(Results, AGuidedBeginnerIsAskedBeforeLeaving) {
    struct FirstLessonRunning : GuideRunners {
        bool isRunning(Guide guide) const override { return guide == Guide::FirstLearning; }
    };
    signInAs(app, {.studied = 5});
    AppConfig::Instance().CountryType = CountryType::Korea;
    startLesson(app, {.card = 6});
    waitForQuestion(app);
    // Plugged in once a question is up, so that the lesson itself opens without the guide.
    Plugs plugs;
    plugs.add<FirstLessonRunning>();
    const bool& isReported = HomeFlags::Instance().isDifficultyReported;

    // The same button is tapped each time, and only the mistakes decide: 0 and 4 report the
    // difficulty as a misfit, 3 does not.
    for (const auto& [mistakes, isMisfit] : {std::pair{0, true}, {3, false}, {4, true}}) {
        UtilPlayerPrefs::SetInt(UtilPlayerPrefs::Type::TotalIncorrectCount, mistakes);
        app.back();
        app.tap("Popup_BreakAway/bt_1");
        EXPECT_EQ(isReported, isMisfit) << mistakes;
        app.back();
        app.waitUntilGone("Popup_BreakAway");
        // Going back withdraws the report, and each round needs the flag to be false again before
        // its own tap.
        EXPECT_FALSE(isReported);
    }
    app.tap("bt_Close");
    app.screenshot("BreakAway");
    app.tap("Popup_BreakAway/bt_Stop");
    app.waitForHome();
    // Leaving by Stop, without tapping bt_1 in this last popup, reports nothing.
    EXPECT_FALSE(isReported);
}

} // namespace
