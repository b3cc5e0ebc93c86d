#include "battle/BattleGameManager.h"
#include "core/ObjectIdUtil.h"
#include "core/WallClock.h"
#include "engine/Device.h"
#include "engine/speech/Microphone.h"
#include "exam/ExamQuestionUI.h"
#include "exam/Popup_Exam.h"
#include "games/jump/VocaJumpBlock.h"
#include "games/jump/VocaJumpManager.h"
#include "games/ox/OXQuizManager.h"
#include "games/quizquiz/QuizQuizManager.h"
#include "hearing/Signal.h"
#include "home/guide/Popup_UGUI_TutorialTemplate.h"
#include "lesson/engine/LearningManager.h"
#include "lesson/questions/inputs/AnswerInput.h"
#include "lesson/questions/steps/Sentence.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "protocol/Common.h"
#include "server/Database.h"
#include "speech/conversation/SpeakingConversationControl.h"
#include "speech/ui/UISpeaking.h"
#include "support/Journey.h"
#include "support/JourneyAnswers.h"
#include "support/JourneyBattle.h"
#include "support/JourneyContest.h"
#include "support/JourneyGames.h"
#include "support/JourneyItems.h"
#include "support/JourneyLesson.h"
#include "support/JourneyTutorial.h"
#include "support/Voice.h"
#include "tutorial/onboarding/Popup_AppGuide.h"
#include "tutorial/runners/FeatureGuides.h"
#include "tutorial/runners/TutorialPlayMaker.h"

#include <QDateTime>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <csignal>
#include <deque>
#include <functional>
#include <iostream>
#include <numeric>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define LUMORA_SANITIZED 1
#include <sanitizer/common_interface_defs.h>
#endif
#endif

using namespace JourneyItems;

namespace {

/// Deleting the account would end the run; signing out is refused to a guest, so it stays reachable.
const QStringList Excluded{"bt_RemoveAccount"};

/// A screen that stays the same for this many actions, among them this many back keys, leads nowhere.
constexpr int DeadEndActions = 200;
constexpr int DeadEndBackKeys = 20;
/// The long form's actions a monkey: under the sanitizers, eight at once on a busy machine play 2.5 to 5 actions a
/// second, and each must end within the hour that ctest gives it.
constexpr int LongActions = 6000;
/// When it has seen nothing new for this many actions, or the same screen, it mostly does what it knows the screen
/// asks for: a tutorial's lesson, which the back key does not leave, goes on only when its pieces are placed.
constexpr int StuckActions = 100;
constexpr int ProgressEvery = 5000;
/// Game seconds that a wait may hold every touch back.
constexpr double LongestWait = 120;
/// A press that lasts this long is a long press, which the card tier on home answers with the testers' console.
constexpr double LongPressSeconds = 1.2;

int fromEnvironment(const char* name, int fallback) {
    bool isNumber = false;
    const int value = qEnvironmentVariableIntValue(name, &isNumber);
    return isNumber ? value : fallback;
}

/// The voice that the microphone of a start that hears speech hears, from each recording's start.
void speakIntoTheMicrophone() {
    Microphone::Instance().useSamples(Voice::say("Nice to meet you. How are you today?"), Signal::SpeechRate);
}

/// Goes from home into a training battle against the first robot.
void openTrainingBattle(JourneyDriver& app) {
    JourneyBattle::enterLobby(app);
    JourneyBattle::startTraining(app);
    app.waitUntil(
        [] { return BattleGameManager::Exists() && BattleGameManager::Instance().property("shown").toBool(); },
        "the battle");
}

/// The same, and gives the four right answers that win it, so that the monkey finds its final attack and its result,
/// which it seldom stays long enough in a battle for.
void openTrainingBattleAtItsEnd(JourneyDriver& app) {
    openTrainingBattle(app);
    for (int answer = 0; answer < 4; ++answer)
        JourneyBattle::answer(app, true);
}

/// Starts a lesson and answers its first question wrongly, where a combo worth reviving is offered its revival.
void answerALessonWrongly(JourneyDriver& app) {
    // The lesson counts on the combo that home's answer brings.
    app.waitForHome();
    startLesson(app);
    answerStep(app, false);
}

/// Founds a group, typing its name, so that the learner leads it.
void foundAGroup(JourneyDriver& app) {
    app.tap("bt_Group");
    app.tap("Popup_UGUI_Group/bt_Create");
    app.type("Popup_UGUI_GroupCreate/input", "Owls");
    app.tap("Popup_UGUI_GroupCreate/bt_Create");
    app.waitUntilGone("Popup_UGUI_Group");
}

/// Opens the classroom's quiz, the exam over the unit just studied, which a quest asks for.
void openTheClassroomQuiz(JourneyDriver& app) {
    app.tap("bt_Highlight");
    app.tap("bt_Quiz");
    app.waitFor("Popup_Exam/ExamStartUI");
}

/// Opens the conversations course's room, once the guide's talk that home opens with is tapped away.
void openTheConversationRoom(JourneyDriver& app) {
    app.step(5);
    for (int taps = 0; taps < 10 && app.isShown("Popup_UGUI_TutorialTemplate"); ++taps) {
        app.step(3);
        app.tapAt({540, 960});
        app.step(0.5);
    }
    app.tap("bt_Challenge");
    app.waitFor("Popup_ChallengeMain");
}

/// Links a provider's sample person to the guest in the account settings, and signs out, so that it is the monkey
/// that signs in again, or up as someone else.
void linkAnAccountAndSignOut(JourneyDriver& app) {
    app.tap("bt_FloatingPlusButton");
    app.tap("bt_Settings");
    app.tap("tg_Account");
    app.tap("Link_Google/bt_Connect");
    app.tap("Popup_AccountChooser/bt_Bora");
    app.waitUntilTextShows("Your account is linked");
    app.tap("Popup_UGUI_MessageBox/bt_Ok");
    app.tap("bt_Logout");
    app.tap("bt_Yes");
    app.waitFor("Popup_Login");
}

/// The same, and opens the list of ways to sign in to an account that exists, which marks the one used before.
void signOutToTheListOfSignIns(JourneyDriver& app) {
    linkAnAccountAndSignOut(app);
    app.tap("Popup_Login/tmp_Login");
    app.waitFor("Popup_LogInList");
}

/// Opens the account settings and the form that links an e-mail address, which the monkey then fills in.
void openTheAddressForm(JourneyDriver& app) {
    app.tap("bt_FloatingPlusButton");
    app.tap("bt_Settings");
    app.tap("tg_Account");
    app.tap("Link_Email/bt_Connect");
    app.waitFor("Popup_CreateEmailAccount");
}

/// Uses the coupon that starts a day's sale, whose popup then opens.
void useTheSaleCoupon(JourneyDriver& app) {
    app.tap("bt_FloatingPlusButton");
    app.tap("bt_Settings");
    app.tap("tg_CS");
    app.tap("bt_Coupon");
    app.type("tmp_Input", "FLASHSALE");
    app.tap("Popup_UGUI_Coupon/bt_Confirm");
    app.waitFor("Popup_UGUI_HotDeal");
}

/// Practises a line of the conversations course's first conversation from its room, once, in a voice that says
/// another sentence: its grade underlines the words said badly and opens the worst one's tooltip, whose details of
/// the word's sounds it opens.
void practiseALine(JourneyDriver& app) {
    openTheConversationRoom(app);
    app.tap("Row0");
    app.tap("Line1/bt_Practice");
    app.waitFor("Popup_Shadowing");
    speakIntoTheMicrophone();
    app.tap("bt_Speaking");
    app.tap("PronounBubble/Btn_Popup");
    app.waitFor("Popup_PronounceDetail");
}

/// Starts the conversations course's first conversation, at its first step, from its room.
void startAConversation(JourneyDriver& app) {
    openTheConversationRoom(app);
    app.tap("Row3");
    app.tap("bt_Retry");
    app.waitFor("t_userText");
}

/// Plays the first-run tutorial by touch until it shows its guide to the app, which the remote settings turn on.
void reachTheAppGuide(JourneyDriver& app) {
    TutorialPlayer(app).playOnUntil([] { return Popup_AppGuide::Exists(); }, "the app guide");
}

/// Opens the classroom's lesson, which for a course whose every card has passed both reviews is the assessment: it
/// hides the sentence, shows the native voice's wave form and listens by itself.
void startTheAssessment(JourneyDriver& app) {
    app.waitForHome();
    startLesson(app);
    app.waitUntil([&] { return app.isShown("WaveForm"); }, "the wave form");
}

/// Starts the guide of the first lessons, which the end of the tutorial hands a learner on to, and follows it by touch
/// into the classroom, where the lesson's own guide talks from a box at the side.
void followTheFirstLessonsGuide(JourneyDriver& app) {
    TutorialController::Instance().SetAllGuideData(false); // a learner who has not seen it
    FirstLearningPlayMaker::Instance().Init();
    for (int line = 0; line < 3; ++line) {
        app.waitUntil(
            [&] {
                const auto* talk = Popup_UGUI_TutorialTemplate::Instance();
                return talk && talk->isActive() && talk->property("tapsAccepted").toBool() && app.canTap("bt_Next");
            },
            "Nilo's line");
        app.tap("bt_Next");
    }
    app.tap("Popup_ReadyLearning1/bt_Start");
    app.waitUntil([] { return LearningTutorialPlayMaker::IsRunning() && LearningManager::Exists(); }, "the lesson");
}

/// Plays a classroom lesson to its result, where a beginner in Korea is offered other courses for a moment, and takes
/// the offer, whose list the monkey then picks from.
void takeTheRecommendedCourses(JourneyDriver& app) {
    app.waitForHome();
    startLesson(app);
    playToResult(app);
    app.waitUntil([&] { return app.canTap("ResultRecommendCourseControl"); }, "the offer of other courses");
    app.tap("ResultRecommendCourseControl");
    app.waitFor("Popup_RecommendCourseList");
}

/// Starts the guide of the seven-day plan at home, as the end of the challenges' guide does for a learner of the plan's
/// trial once home is clear; it leads to the plan and asks for the week's resolution.
void followThePlansGuide(JourneyDriver& app) {
    app.waitForHome();
    DailyPlanGuidePlayMaker::Instance().Init();
    app.waitUntil([] { return DailyPlanGuidePlayMaker::IsRunning(); }, "the plan's guide");
}

/// Opens the refund event's piggy bank on home, scrolls down to the week's missions and opens the refund log below
/// them, which goes back to the piggy bank.
void openTheRefundLog(JourneyDriver& app) {
    app.tap("bt_PaybackEvent");
    app.waitFor("Popup_Payback");
    app.step(2);
    app.dragAt({540, 1500}, {0, -1200}, 0.4);
    app.tap("bt_WithdrawalInfo");
    app.waitFor("Popup_PaybackLog");
}

/// In Korea, the refund event's fifth week: the contact details not yet given, the first week's post approved and the
/// second's refused; the prize challenge won, its prize not yet announced; a loyalty level ten points away, with
/// today's attendance, the last of its cycle, not yet stamped.
void reachKoreasLaterWeeks(Server::Database& db, qint64 learner) {
    db.run("UPDATE payback_learners SET first_day = first_day - 28, email = '', phone = '' WHERE learner_id = ?",
           learner);
    db.run("INSERT INTO payback_postings VALUES (?, 12, 'https://blog.example.com/week1', 0, 1, 0), "
           "(?, 22, 'https://blog.example.com/week2', 0, 1, 1)",
           learner, learner);
    for (const QuestCompleteType kind :
         {QuestCompleteType::Event_PassTheQuiz_1, QuestCompleteType::Event_Learning_Master}) {
        db.run("INSERT OR REPLACE INTO quest_counts VALUES (?, ?, 0, 1)", learner, kind);
        db.run("INSERT OR REPLACE INTO quest_claims VALUES (?, ?, 0, 1)", learner, kind);
    }
    db.run("INSERT INTO real_reward (learner_id, course, won_at) SELECT id, course, ? FROM learners WHERE id = ? "
           "ON CONFLICT (learner_id) DO UPDATE SET won_at = excluded.won_at, announced = 0",
           QDateTime::currentSecsSinceEpoch(), learner);
    db.run("UPDATE learners SET vip_points = 95 WHERE id = ?", learner);
    // Six days of the cycle stamped, so that today's stamp, its last, opens the cycle's chest.
    db.run("UPDATE attendance_cycles SET day = 6, last_day = last_day - 1 WHERE learner_id = ?", learner);
}

/// In Korea, the refund event's fifth week with every detail given: the fourth week's post approved and refunded,
/// this week's refused.
void reachKoreasRefunds(Server::Database& db, qint64 learner) {
    db.run("UPDATE payback_learners SET first_day = first_day - 28, email = 'mina@example.com', "
           "phone = '010-1234-5678', bank = 'Hana Bank', account_number = '123-456-789', account_holder = 'Mina Park', "
           "bank_day = first_day - 7 WHERE learner_id = ?",
           learner);
    db.run("INSERT INTO payback_postings VALUES (?, 42, 'https://blog.example.com/week4', 0, 1, 0), "
           "(?, 52, 'https://blog.example.com/week5', 0, 1, 1)",
           learner, learner);
}

/// Opens a review of the first card at its first review, where a wrong sentence is explained rather than hinted at,
/// answers its first sentence wrongly and asks a tutor about it from the explanation.
void askATutorAboutAWrongSentence(JourneyDriver& app) {
    startLesson(app, {.room = RoomType::ReviewRoom, .stage = CardAttributeFlag::Review1});
    waitForQuestion(app);
    for (int step = 0; step < 8 && LearningManager::Instance().CurrentStep() != StudyStepType::Sentence; ++step) {
        answerStep(app);
        waitForQuestion(app);
    }
    answerStep(app, false);
    if (!app.isShown("UICheckingExplanation"))
        app.tap("bt_Explanation");
    app.tap("UICheckingExplanation/bt_StudyQuestion");
    app.waitFor("Popup_StudyQuestion");
}

/// In Korea, a learner who has left the refund event, which stays open to it, and whose first-run tutorial stopped
/// once its account was made, before its avatar and first card: the tutorial starts again from there with the next
/// launch, and offers the event's page.
void leaveTheRefundEventAmidTheTutorial(Server::Database& db, qint64 learner) {
    db.run("UPDATE payback_learners SET joined = 0 WHERE learner_id = ?", learner);
    db.run("DELETE FROM journey_past_tutorial WHERE id = ?", learner);
    db.run("UPDATE learners SET flags = flags & ~32 WHERE id = ?", learner);
    db.run("UPDATE items SET is_equipped = 0 WHERE learner_id = ?", learner);
    db.run("DELETE FROM user_cards WHERE learner_id = ?", learner);
}

/// In each room with a friend, a card sent with a note, which the next lesson there begins by showing.
void sendACardIntoEachRoom(Server::Database& db, qint64 learner) {
    db.run("INSERT OR REPLACE INTO room_sent_cards SELECT guid, learner_id, 1, 'Good luck!' FROM friend_rooms "
           "WHERE ? IN (learner_id, friend_id)",
           learner);
}

/// Every card of the course past both reviews, which leaves it at the assessment; a card sent into each room with a
/// friend; and the survey on its lessons not yet offered, as home offers it on the way back from one.
void reachTheAssessment(Server::Database& db, qint64 learner) {
    db.run("UPDATE user_cards SET attributes = 7 WHERE learner_id = ?", learner);
    db.run("DELETE FROM common_flags WHERE learner_id = ? AND key = 'LearningFeedbackOffered'", learner);
    sendACardIntoEachRoom(db, learner);
}

/// A card sent into each room with a friend, and in each of the learner's own rooms the friend's turn on the third
/// card, which a learner of two cards has not studied: its lesson there is as short as the classroom's, and ends with
/// the card that the learner sends back.
void waitInRoomsWithSentCards(Server::Database& db, qint64 learner) {
    sendACardIntoEachRoom(db, learner);
    db.run("UPDATE friend_rooms SET turn = 3 WHERE learner_id = ?", learner);
}

/// Plays the lesson of the first room with a friend to its result, and goes on from there to the choice of the card
/// to send the friend.
void chooseACardToSendBack(JourneyDriver& app) {
    app.waitForHome();
    app.tap("bt_SendCard");
    app.tap(app.waitForFirst("Popup_UGUI_BuildingFriends/bt_SendCard", "a room with a friend"));
    // The card that the friend sent into the room shows first.
    app.waitFor("Popup_SendedCardDetail");
    app.closeByBack("Popup_SendedCardDetail");
    passTheReadyPopupsPreview(app);
    app.tap("Popup_ReadyLearning1/bt_Start");
    waitForQuestion(app);
    playToResult(app);
    app.tap(app.waitFor("UIResult/bt_Continue"));
    app.waitFor("Popup_UGUI_SendCard");
}

/// Back the next day: today's attendance, which the next home stamps, and a card sent into each room with a friend.
void comeBackTheNextDay(Server::Database& db, qint64 learner) {
    db.run("UPDATE attendance_cycles SET last_day = last_day - 1 WHERE learner_id = ?", learner);
    sendACardIntoEachRoom(db, learner);
}

/// In the seven-day plan's trial, and the account eight days old, so that home tells of the plan's end.
void endTheSevenDayPlan(Server::Database& db, qint64 learner) {
    constexpr qint64 EightDays = 8 * 24 * 3600;
    // A learner's id tells when the account was made.
    const QByteArray guid = *db.value<QByteArray>("SELECT guid FROM learners WHERE id = ?", learner);
    const qint64 made = ObjectIdUtil::GetCreationTime(guid).toSecsSinceEpoch();
    db.run("UPDATE learners SET guid = ? WHERE id = ?", ObjectIdUtil::generate(made - EightDays), learner);
    db.run("INSERT OR REPLACE INTO test_groups VALUES (?, '7PlanABTest', 'Apply', '')", learner);
}

/// A beginner, by the placement test's level, which the course recommendation after a classroom lesson is for.
void placeAsABeginner(Server::Database& db, qint64 learner) {
    db.run("UPDATE learners SET ability_test_level = 3 WHERE id = ?", learner);
}

/// The cherry petals bought and worn, which drift over home.
void wearPetals(Server::Database& db, qint64 learner) {
    constexpr int Petals = 10600001;
    db.run("INSERT OR REPLACE INTO items (learner_id, item_index, count, is_equipped) VALUES (?, ?, 1, 1)", learner,
           Petals);
}

/// The server stops every game that starts in the next minute and a half at its maintenance notice.
void planMaintenance(Server::Database& db, qint64) {
    const qint64 now = WallClock::unixSeconds();
    db.run("INSERT INTO maintenance VALUES (?, ?, 0)", now - 60, now + 90);
}

/// A friend's news not yet read, and no room with a friend, so that home offers both when it opens.
void leaveNewsAndNoRooms(Server::Database& db, qint64 learner) {
    db.run("INSERT INTO friend_news (learner_id, friend_id, course, str_index, args, written) "
           "SELECT f.learner_id, f.friend_id, l.course, 'friendnews_level', json_array(l.nickname, '14'), ? "
           "FROM friends f JOIN learners l ON l.id = f.friend_id WHERE f.learner_id = ?",
           QDateTime::currentSecsSinceEpoch() - 60, learner);
    db.run("DELETE FROM friend_rooms WHERE learner_id = ?", learner);
}

/// Where each monkey starts, so that between them they reach every screen: a new learner in Korea from the splash on,
/// greeted by the server's notices, left to make its avatar, stamp its first attendance, answer the first lesson's
/// survey and be asked to stay in it itself, whose home has only its first rooms; one far enough into the course for
/// the battles, the quiz games, the unit quiz and the exam, with keys and friends, in a training battle as it is won;
/// one further on, with a combo worth reviving, more friends, a level nearly reached, the cherry petals worn
/// and a microphone that hears a voice, in a lesson whose first answer is wrong; one in Korea, where the lab runs, in
/// the refund event's fifth week, with the prize challenge won but not yet announced and a loyalty level near; one in
/// the words course, in its word jump; one at the very first start, in the tutorial; one at the first start in Korea,
/// whose tutorial shows a film and the placement test; one at the first start in the tutorial's second version and the
/// seven-day plan's trial; one in the conversations course's room, which the microphone's voice answers; one that has
/// linked an account and signed out, at the sign-in screen; three more at the first start: the second version in Korea,
/// which begins and ends with the refund event, the version that asks for a kind of course first, and the Korean
/// edition's; one that leads a group it has just founded, with a friend's news to read and no room with a friend; one
/// in Japan at the end of the first unit, in the classroom's quiz, whose pass asks what the learner thinks of the
/// course; one whose game stops at the maintenance notice until the server's maintenance is over; one that has just
/// used the coupon of a day's sale; one at the form that links an e-mail address; one in the conversations course's
/// first conversation, with a voice in the microphone that the shadowing of a line grades; one in the tutorial at its
/// guide to the app, which the remote settings turn on; one in Korea in the refund event's fifth week with a refund
/// made and this week's post refused, at its refund log; one whose every card has passed both reviews, in the
/// assessment that listens by itself, with a voice in the microphone and a card sent in each room with a friend; one
/// that the guide of the first lessons has led into the classroom, and one in Korea that it has; one in a review whose
/// sentence it has answered wrongly, asking a tutor about it; one that has linked an account and signed out, at the
/// list of ways to sign in again; one in Korea that has left the refund event amid the tutorial's second version,
/// which offers it the event's page again; one in the conversations course that has practised a line once, with
/// a voice in the microphone that the practice grades, at the details of a word said badly; one in the seven-day
/// plan's trial whose account is eight days old, whom home tells of the plan's end; a beginner in Korea who has taken
/// the offer of other courses at a classroom lesson's result; one in the plan's trial at home, where the plan's
/// guide has begun; one of two cards, into each of whose rooms a friend has sent a card, and whose friends wait there
/// on a card it has not studied, and one such that has played its lesson in the first of those rooms and chooses the
/// card to send back; and one of the Korean edition back the next day, whose attendance offers an ad
/// for a bonus, with a card sent into each of its rooms.
struct Start {
    LearnerSetup learner;
    int friends = 0;
    bool inTutorial = false;
    /// Plays from the launch of a game that signs a new learner in by itself, with nothing done for it.
    bool asItComes = false;
    /// Plays the Korean edition, against a server of that edition.
    bool isKoreanEdition = false;
    /// The microphone hears a voice, as a file in its place would give it; otherwise there is none.
    bool hearsSpeech = false;
    /// Where it goes from home before it plays on its own, for a screen that a random walk seldom gets to.
    void (*opening)(JourneyDriver&) = nullptr;
    /// What the server holds for it besides, put in after the opening and before a last launch, whose home it then
    /// finds as a learner would, with whatever that brings.
    void (*seed)(Server::Database&, qint64 learner) = nullptr;
    /// Where it goes from that last launch's home.
    void (*arrival)(JourneyDriver&) = nullptr;
    /// The seed stops the game before it signs in.
    bool stopsAtStart = false;
    /// Remote settings that differ from the local server's, for a start in the tutorial.
    QJsonObject remoteSettings;
};
/// Five experience points short of level 12.
constexpr int AlmostLevel12 = 3145;
const Start Starts[] = {
    {.learner = {.arguments = {"--country", "KR"}}, .asItComes = true},
    {.learner = {.studied = 13, .reviewed = 6, .goldKeys = 50, .exp = 400},
     .friends = 3,
     .opening = openTrainingBattleAtItsEnd},
    {.learner = {.studied = 30, .reviewed = 24, .combo = 12, .goldKeys = 200, .exp = AlmostLevel12},
     .friends = 6,
     .hearsSpeech = true,
     .seed = wearPetals,
     .arrival = answerALessonWrongly},
    {.learner = {.studied = 13, .goldKeys = 50, .arguments = {"--country", "KR"}},
     .friends = 2,
     .seed = reachKoreasLaterWeeks},
    {.learner = {.course = ContentsType::TravelWords, .studied = 13, .reviewed = 6, .goldKeys = 50, .exp = 400},
     .friends = 2,
     .opening = JourneyGames::openFirstUnit},
    {.inTutorial = true},
    {.learner = {.arguments = {"--country", "KR", "--test-group", "LevelTest=Apply"}}, .inTutorial = true},
    {.learner = {.arguments = {"--test-group", "Tutorial=New:Tutorial_2", "--test-group", "7PlanABTest=Apply"}},
     .inTutorial = true},
    {.learner = {.course = ContentsType::SmallTalk, .studied = 13, .reviewed = 6, .goldKeys = 50, .exp = 400},
     .friends = 2,
     .hearsSpeech = true,
     .opening = openTheConversationRoom},
    {.learner = {.studied = 6}, .opening = linkAnAccountAndSignOut},
    {.learner = {.arguments = {"--country", "KR", "--test-group", "Tutorial=New:Tutorial_2"}}, .inTutorial = true},
    {.learner = {.arguments = {"--test-group", "Tutorial=Old:Tutorial_1", "--test-group", "TutorialTypeABTest=Apply"}},
     .inTutorial = true},
    {.learner = {.arguments = {"--edition", "korean"}}, .inTutorial = true, .isKoreanEdition = true},
    {.learner = {.studied = 13, .reviewed = 6, .goldKeys = 50, .exp = 400},
     .friends = 3,
     .opening = foundAGroup,
     .seed = leaveNewsAndNoRooms},
    {.learner = {.studied = 12, .reviewed = 6, .goldKeys = 50, .exp = 400, .arguments = {"--country", "JP"}},
     .friends = 2,
     .opening = openTheClassroomQuiz},
    {.learner = {.studied = 6}, .seed = planMaintenance, .stopsAtStart = true},
    {.learner = {.studied = 6}, .opening = useTheSaleCoupon},
    {.learner = {.studied = 6}, .opening = openTheAddressForm},
    {.learner = {.course = ContentsType::SmallTalk, .studied = 36, .reviewed = 6, .goldKeys = 50, .exp = 400},
     .friends = 2,
     .hearsSpeech = true,
     .opening = startAConversation},
    {.inTutorial = true, .opening = reachTheAppGuide, .remoteSettings = {{"TUTORIAL_APPGUIDE", "true"}}},
    {.learner = {.studied = 13, .goldKeys = 50, .arguments = {"--country", "KR"}},
     .friends = 2,
     .seed = reachKoreasRefunds,
     .arrival = openTheRefundLog},
    {.learner = {.studied = 36, .reviewed = 36, .goldKeys = 50, .exp = 400},
     .friends = 2,
     .hearsSpeech = true,
     .seed = reachTheAssessment,
     .arrival = startTheAssessment},
    {.opening = followTheFirstLessonsGuide},
    {.learner = {.arguments = {"--country", "KR"}}, .opening = followTheFirstLessonsGuide},
    {.learner = {.studied = 6, .goldKeys = 50}, .friends = 2, .opening = askATutorAboutAWrongSentence},
    {.learner = {.studied = 6}, .opening = signOutToTheListOfSignIns},
    {.learner = {.arguments = {"--country", "KR", "--test-group", "Tutorial=New:Tutorial_2"}},
     .seed = leaveTheRefundEventAmidTheTutorial},
    {.learner = {.course = ContentsType::SmallTalk, .studied = 13, .reviewed = 6, .goldKeys = 50, .exp = 400},
     .friends = 2,
     .hearsSpeech = true,
     .opening = practiseALine},
    {.learner = {.studied = 6}, .seed = endTheSevenDayPlan},
    {.learner = {.arguments = {"--country", "KR"}}, .seed = placeAsABeginner, .arrival = takeTheRecommendedCourses},
    {.learner = {.studied = 1, .arguments = {"--test-group", "7PlanABTest=Apply"}}, .opening = followThePlansGuide},
    {.learner = {.studied = 2, .goldKeys = 50}, .friends = 2, .seed = waitInRoomsWithSentCards},
    {.learner = {.studied = 2, .goldKeys = 50},
     .friends = 2,
     .seed = waitInRoomsWithSentCards,
     .arrival = chooseACardToSendBack},
    {.learner =
         {.course = ContentsType::EverydayKorean, .studied = 13, .goldKeys = 50, .arguments = {"--edition", "korean"}},
     .friends = 2,
     .isKoreanEdition = true,
     .seed = comeBackTheNextDay},
};

/// The scenes, popups and steps on screen, which a tap that leads somewhere changes.
QStringList viewsOf(const QQuickItem* stage) {
    QStringList views;
    for (const QQuickItem* item : visibleItems(stage)) {
        const QString type = QString(item->metaObject()->className()).section("_QML", 0, 0);
        if (type.endsWith("View") && !views.contains(type))
            views.append(type);
    }
    return views;
}

QString screenOf(const QQuickItem* stage) {
    return viewsOf(stage).join(' ');
}

/// The sentence of the lesson or the battle on screen, while its input is its own; null if there is none.
const AnswerStep* sentenceOnScreen() {
    const AnswerStep* step = nullptr;
    if (BattleGameManager::Exists() && BattleGameManager::Instance().isStart())
        step = BattleGameManager::Instance().sentence();
    else if (LearningManager::Exists())
        step = qobject_cast<const AnswerStep*>(LearningManager::Instance().CurrentLearning());
    // A step answered wrongly is taken again as it is, with its input open once more.
    const bool isShown = step && step->IsStart && step->input().Learning == step && step->input().IsActive();
    return isShown ? step : nullptr;
}

/// The sentence on screen while it takes its pieces or has them taken back.
const AnswerStep* openSentence() {
    const AnswerStep* step = sentenceOnScreen();
    return step && step->input().acceptsClicks() ? step : nullptr;
}

/// Whether the piece just placed in the sentence on screen is still landing, before the next choices take a tap.
bool isSentenceSettling() {
    const AnswerStep* step = sentenceOnScreen();
    return step && !step->input().acceptsClicks() && !step->sheet().isFull();
}

bool isExcluded(const QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (Excluded.contains(item->objectName()))
            return true;
    }
    return false;
}

/// What a learner would type into a field, told by its name or its parents': an address, a phone number, a bank
/// account, a web address, a name, or else a short sentence.
QString plausibleText(const QQuickItem* field) {
    static const std::pair<const char*, const char*> Exact[] = {
        {"id", "mina.park@example.com"}, {"password", "Lumora-2026"}, {"confirm", "Lumora-2026"}};
    static const std::pair<const char*, const char*> Within[] = {{"mail", "mina.park@example.com"},
                                                                 {"phone", "010-1234-5678"},
                                                                 {"accountnumber", "123-456-789"},
                                                                 {"url", "https://blog.example.com/week5"},
                                                                 {"relation", "Mother"},
                                                                 {"name", "Mina Park"},
                                                                 {"count", "3"}};
    for (const QQuickItem* item = field; item; item = item->parentItem()) {
        const QString name = item->objectName().toLower();
        for (const auto& [key, text] : Exact) {
            if (name == QLatin1String(key))
                return text;
        }
        for (const auto& [key, text] : Within) {
            if (name.contains(QLatin1String(key)))
                return text;
        }
    }
    return "I study a little every morning.";
}

/// Where the tutorial and the lesson's guide stand, for a dead end that they may hold; empty when neither runs.
std::string guidesOf() {
    QString text;
    if (TutorialPlayMaker::IsRunning())
        text += " The tutorial is at \"" + TutorialPlayer::state() + "\".";
    if (LearningTutorialPlayMaker::IsRunning())
        text +=
            " The lesson's guide is at \"" + LearningTutorialPlayMaker::Instance().machine().activeStateName() + "\".";
    return text.toStdString();
}

/// Why the monkey found fault: what it did last, and how to do the same again.
class Log {
public:
    Log(quint32 seed, int start) : m_seed(seed), m_start(start) { s_log = this; }
    ~Log() { s_log = nullptr; }

    /// The same action over and over, as taps on a touch block, is kept as one line, so that what led to it stays.
    void add(int action, const QString& what) {
        if (qEnvironmentVariableIsSet("LUMORA_MONKEY_TRACE"))
            std::cout << QString("%1: %2").arg(action).arg(what).toStdString() << std::endl;
        if (!m_last.empty() && m_last.back().what == what) {
            m_last.back().last = action;
            return;
        }
        m_last.push_back({action, action, what});
        if (m_last.size() > Kept)
            m_last.pop_front();
    }

    std::string replay() const {
        QString text =
            QString("Replay with LUMORA_MONKEY_SEED=%1 LUMORA_MONKEY_ACTIONS=%2 bin/monkey --gtest_filter='*/%3'. "
                    "The last actions:\n")
                .arg(m_seed)
                .arg(m_last.empty() ? 0 : m_last.back().last + 1)
                .arg(m_start);
        for (const Entry& entry : m_last) {
            const QString actions = entry.first == entry.last ? QString::number(entry.first)
                                                              : QString("%1 to %2").arg(entry.first).arg(entry.last);
            text += QString("  %1: %2\n").arg(actions, entry.what);
        }
        return text.toStdString();
    }

    /// A sanitizer's report ends the process at once; this still says how it came about.
    static void printOnDeath() {
        if (s_log)
            std::cerr << s_log->replay() << std::flush;
    }
    /// So does a failed assertion of Qt's, or any other abort: the process is ending, so the replay and, under the
    /// sanitizers, the stack are written as they can be.
    static void printOnAbort(int) {
        printOnDeath();
#ifdef LUMORA_SANITIZED
        __sanitizer_print_stack_trace();
#endif
    }

private:
    static constexpr size_t Kept = 40;
    static inline Log* s_log = nullptr;
    quint32 m_seed;
    int m_start;
    struct Entry {
        int first;
        int last;
        QString what;
    };
    std::deque<Entry> m_last;
};

/// A monkey for each start, which ctest runs side by side.
class Monkey : public testing::TestWithParam<quint32> {
protected:
    Monkey()
        : m_seed(fromEnvironment("LUMORA_MONKEY_SEED", int(GetParam()))),
          m_random(m_seed),
          m_log(m_seed, startIndex()) {
#ifdef LUMORA_SANITIZED
        __sanitizer_set_death_callback(&Log::printOnDeath);
#endif
        std::signal(SIGABRT, &Log::printOnAbort);
    }

    static int startIndex() { return int(GetParam() - 1) % int(std::size(Starts)); }

    void signIn() {
        const Start& start = Starts[startIndex()];
        if (start.isKoreanEdition)
            app.server.setEdition(LanguageType::Korean);
        if (start.inTutorial) {
            app.server.setTutorial(true);
            // A restart of the server forgets them.
            if (!start.remoteSettings.isEmpty())
                changeRemoteSettings(start.remoteSettings);
            TutorialPlayer::launchIntoTheTutorial(app, start.learner.arguments);
            if (start.opening)
                start.opening(app);
            return;
        }
        // It touches the game from its first frame, while the splash still shows, and finds the notices that the
        // server greets a learner with.
        if (start.asItComes) {
            app.bringBackNotices();
            app.launch(start.learner.arguments);
            return;
        }
        signInAs(app, start.learner);
        // Friends both ways, chosen among the seeded learners.
        app.server.db().run(
            "INSERT OR IGNORE INTO friends SELECT me.id, l.id, 0 FROM learners me, learners l JOIN society s "
            "ON s.learner_id = l.id WHERE me.guid = ? ORDER BY l.id LIMIT ?",
            MyAccount::UserGUID(), start.friends);
        app.server.db().run(
            "INSERT OR IGNORE INTO friends SELECT f.friend_id, f.learner_id, 0 FROM friends f JOIN learners me "
            "ON me.id = f.learner_id WHERE me.guid = ?",
            MyAccount::UserGUID());
        if (start.opening)
            start.opening(app);
        if (start.seed) {
            const qint64 me =
                *app.server.db().value<qint64>("SELECT id FROM learners WHERE guid = ?", MyAccount::UserGUID());
            app.quit();
            start.seed(app.server.db(), me);
            app.launch(start.learner.arguments);
            if (start.stopsAtStart)
                return;
            app.waitForAccount();
            if (start.arrival)
                start.arrival(app);
        }
        hearSpeech();
    }

    /// Puts the voice of a start that hears speech in the microphone, which a new launch of the game empties.
    void hearSpeech() {
        if (Starts[startIndex()].hearsSpeech)
            speakIntoTheMicrophone();
    }

    /// The local server's remote settings with these in place of its own.
    void changeRemoteSettings(const QJsonObject& changes) {
        const QString edition = Starts[startIndex()].isKoreanEdition ? "Korean" : "English";
        QJsonObject settings =
            QJsonDocument::fromJson(app.server.request("/services/settings/" + edition).body).object();
        for (auto change = changes.begin(); change != changes.end(); ++change)
            settings.insert(change.key(), change.value());
        app.server.replace("services/settings", QJsonDocument(settings).toJson(QJsonDocument::Compact));
    }

    /// Does one random thing and says what.
    QString act(bool isStuck) {
        int kind = m_random.bounded(100);
        // Where it has been going round in circles, it mostly does what the screen asks. In an exam it always does: a
        // random tap or the back key would hand the paper in long before the answers.
        const Popup_Exam* exam = Popup_Exam::Instance();
        if ((isStuck && kind >= 20) || (exam && exam->isRunning()))
            kind = 38 + m_random.bounded(22);
        if (kind < 15) {
            app.backAtOnce();
            ++m_backKeys;
            return "back";
        }
        if (kind < 30)
            return drag();
        if (kind < 33)
            return longPress();
        if (kind < 36)
            return tapSomewhere();
        if (kind < 38)
            return doubleTap();
        // In the tutorial, now and then it does what Nilo asks, which a random touch seldom hits.
        if (kind < 50 && TutorialPlayMaker::IsRunning() && (!LearningManager::Exists() || app.isShown("UIResult"))) {
            return played([this] { m_tutorial.playStep(); }, "what the tutorial asks");
        }
        // A word quiz's round lasts until it is answered or its clock runs out, which takes many actions.
        if (kind < 60 && isStuck && QuizQuizManager::Exists() && QuizQuizManager::Instance().isStartRound()) {
            return played([this] { JourneyContest::answerRound(app); }, "the round's answer");
        }
        // Now and then it knows the answer, so that lessons, battles and games go on to their ends.
        if (kind < 60) {
            if (QQuickItem* answer = knownAnswer(); answer && obstacle(answer, app.stage()).isEmpty()) {
                const QString what = describe(answer);
                app.tapAt(app.stage()->mapFromScene(windowCentre(answer)));
                return "answer " + what;
            }
            // It waits for the next choices, as a random tap meanwhile would mostly take back the piece just placed:
            // stuck in a tutorial's lesson of three pieces, it went on taking them back for good.
            if (isSentenceSettling()) {
                app.step(0.5);
                return "wait for the next choices";
            }
        }
        return tapSomething();
    }

    /// Plays as a journey would, which expects what it taps to take the tap; what the monkey opened may lie over it.
    static QString played(const std::function<void()>& play, const QString& what) {
        try {
            play();
            return what;
        } catch (const std::runtime_error& error) {
            return what + ", which the screen held back: " + QString(error.what()).section('.', 0, 0);
        }
    }

    /// The button that a learner who knows the answer would tap now: the next right piece of a lesson's or a
    /// battle's sentence, true or false in the quiz, the next missing letter in word jump, the right choice of the
    /// exam's next question and then its hand-in; null if there is none.
    QQuickItem* knownAnswer() const {
        if (const Popup_Exam* exam = Popup_Exam::Instance(); exam && exam->isRunning())
            return examAnswer(*exam);
        if (OXQuizManager::Exists()) {
            OXQuizManager& quiz = OXQuizManager::Instance();
            if (quiz.isTouchable() && !quiz.isCompleted())
                return app.find(quiz.info().CurrentQuestion().isTrue(quiz.isOnlyVoca()) ? "bt_O" : "bt_X");
        }
        if (VocaJumpManager::Exists()) {
            const VocaJumpManager& game = VocaJumpManager::Instance();
            if (const VocaJumpBlock* block = game.TargetBlock(); block && game.isTouchable())
                return app.find("key_" + QString(block->nextMissingLetter()));
        }
        if (QQuickItem* speak = conversationTurn())
            return speak;
        if (const AnswerStep* step = openSentence()) {
            const AnswerSheet& sheet = step->sheet();
            const ExampleControl* example =
                sheet.isFull() ? nullptr : step->input().findUnused(sheet.expected(sheet.firstOpen()));
            // A wrong piece is taken back first, as the right ones cannot follow it, and so is one that holds the
            // right piece where it does not belong; a full sheet that waits is wrong.
            const bool isWrong = !example || sheet.firstUnsolved() != sheet.firstOpen();
            if (isWrong && sheet.lastPlaced() != AnswerSheet::NoSlot && app.canTap("bt_Del"))
                return app.find("bt_Del");
            return exampleButton(app, example);
        }
        return nullptr;
    }

    /// The microphone's button where the learner's line of a conversation is to be said, with that line in the
    /// microphone; null elsewhere.
    QQuickItem* conversationTurn() const {
        if (!LearningManager::Exists())
            return nullptr;
        const auto* screen = dynamic_cast<const UISpeaking*>(LearningManager::Instance().UISpeaking);
        const SpeakingConversationControl* talk = screen ? screen->conversationSpeakingGroup : nullptr;
        const TutoConversationInfo* line = talk ? talk->CurrentInfo() : nullptr;
        if (!line || !line->User || !talk->property("handShown").toBool() || !app.canTap("bt_Speaking"))
            return nullptr;
        Microphone::Instance().useSamples(Voice::say(line->Sentence), Signal::SpeechRate);
        return app.find("bt_Speaking");
    }

    /// The right choice of the first question that lacks it, scrolled into view as a learner would; the hand-in once
    /// each has it. The listening questions, whose tiles go in order, are left as they are.
    QQuickItem* examAnswer(const Popup_Exam& exam) const {
        for (const ExamQuestionUI* question : exam.questions()) {
            if (qobject_cast<const ExamQuestionListeningUI*>(question) ||
                question->selectedIndex() == question->correctIndex())
                continue;
            QQuickItem* choice = app.find(
                QString("Popup_Exam/Question_%1/tg_Example_%2").arg(question->number()).arg(question->correctIndex()));
            if (choice && !obstacle(choice, app.stage()).isEmpty())
                scrollTo(choice);
            return choice;
        }
        return app.find("Popup_Exam/bt_Submit");
    }

    /// What looks touchable on screen, less what the monkey keeps away from.
    QList<QQuickItem*> touchable() const {
        QList<QQuickItem*> items = visibleItems(app.stage());
        items.removeIf([](const QQuickItem* item) {
            const bool looksTouchable = item->acceptedMouseButtons() != Qt::NoButton || !item->objectName().isEmpty();
            return !looksTouchable || isExcluded(item);
        });
        return items;
    }

    /// Taps something that looks touchable, buttons more often than the rest and what it has tapped less on this
    /// screen more often than what it has tapped more, so that it gets past screens with many items.
    QString tapSomething() {
        QQuickItem* item = pickTouchable();
        if (!item)
            return tapSomewhere();
        const QString what = describe(item);
        app.tapAt(app.stage()->mapFromScene(windowCentre(item)));
        // A form that asks for details goes on only once they are typed in.
        if (const QQuickItem* field = app.window().activeFocusItem();
            field && isTextField(field) && m_random.bounded(2)) {
            const QString text = plausibleText(field);
            typeInto(text);
            return "tap " + what + " and type \"" + text + '"';
        }
        return "tap " + what;
    }

    static bool isTextField(const QQuickItem* item) {
        return item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
    }

    /// Replaces what the focused field holds, key by key.
    void typeInto(const QString& text) {
        QTest::keySequence(&app.window(), QKeySequence::SelectAll);
        QTest::keyClick(&app.window(), Qt::Key_Backspace);
        for (const char32_t character : text.toUcs4())
            QTest::sendKeyEvent(QTest::Click, &app.window(), Qt::Key_unknown, QString::fromUcs4(&character, 1), {});
    }

    /// Holds a finger on something chosen as for a tap, or on nothing when nothing can be touched.
    QString longPress() {
        QQuickItem* item = pickTouchable();
        if (!item)
            return "nothing";
        // What it pressed may be gone once it lets go.
        const QString what = describe(item);
        app.longPressAt(app.stage()->mapFromScene(windowCentre(item)), LongPressSeconds);
        return "long press on " + what;
    }

    /// Taps something twice in quick succession, as an impatient learner does: whatever the first tap opened or
    /// started, the second lands on it.
    QString doubleTap() {
        QQuickItem* item = pickTouchable();
        if (!item)
            return "nothing";
        const QString what = describe(item);
        const QPointF point = app.stage()->mapFromScene(windowCentre(item));
        app.tapAt(point);
        app.tapAt(point);
        return "double tap on " + what;
    }

    /// Something touchable that a touch would reach, and counts it as touched; null if there is none.
    QQuickItem* pickTouchable() {
        QList<QQuickItem*> items = touchable();
        const QString screen = screenOf(app.stage());
        QList<double> weights;
        for (const QQuickItem* item : items) {
            const double kind = isButton(item) ? 4 : 1;
            weights.append(kind / (1 + m_taps.value(screen + '/' + describe(item))));
        }
        while (!items.isEmpty()) {
            const qsizetype chosen = weightedPick(weights);
            QQuickItem* item = items.takeAt(chosen);
            weights.removeAt(chosen);
            if (!obstacle(item, app.stage()).isEmpty())
                continue;
            ++m_taps[screen + '/' + describe(item)];
            return item;
        }
        return nullptr;
    }

    /// A button that leads on, rather than back: the back key closes often enough.
    static bool isButton(const QQuickItem* item) {
        static const QStringList Closing{"bt_Close", "bt_Back", "bt_Exit", "bt_Cancel", "bt_No"};
        return item->objectName().startsWith("bt_") && !Closing.contains(item->objectName());
    }

    qsizetype weightedPick(const QList<double>& weights) {
        double left = m_random.bounded(std::accumulate(weights.begin(), weights.end(), 0.0));
        for (qsizetype index = 0; index < weights.size(); ++index) {
            left -= weights[index];
            if (left < 0)
                return index;
        }
        return weights.size() - 1;
    }

    QString tapSomewhere() {
        const QPointF point = randomPoint();
        if (isOnExcluded(point))
            return "nothing";
        app.tapAt(point);
        return QString("tap at %1,%2").arg(point.x()).arg(point.y());
    }

    /// Mostly up and down, as lists scroll, and now and then a sideways swipe.
    QString drag() {
        const QPointF from = randomPoint();
        const qreal length = 100 + m_random.bounded(900);
        const bool isSideways = m_random.bounded(3) == 0;
        const qreal sign = m_random.bounded(2) ? 1 : -1;
        const QRectF area = touchArea();
        const QPointF to(std::clamp(from.x() + (isSideways ? sign * length : 0), area.left(), area.right()),
                         std::clamp(from.y() + (isSideways ? 0 : sign * length), area.top(), area.bottom()));
        const QPointF way = to - from;
        if (isOnExcluded(from) || isOnExcluded(from + way))
            return "nothing";
        const double seconds = 0.1 + m_random.bounded(0.5);
        app.dragAt(from, way, seconds);
        return QString("drag from %1,%2 by %3,%4").arg(from.x()).arg(from.y()).arg(way.x()).arg(way.y());
    }

    /// The part of the canvas that the window shows, less a pixel at each edge.
    QRectF touchArea() const {
        const QQuickItem* stage = app.stage();
        const QRectF window(QPointF(1, 1), QSizeF(app.window().size()) - QSizeF(2, 2));
        return stage->mapRectFromScene(window) & stage->boundingRect();
    }

    QPointF randomPoint() {
        const QRectF area = touchArea();
        return {area.left() + m_random.bounded(area.width()), area.top() + m_random.bounded(area.height())};
    }

    bool isOnExcluded(QPointF point) const {
        QQuickItem* stage = app.stage();
        return std::ranges::any_of(visibleItems(stage), [&](const QQuickItem* item) {
            return Excluded.contains(item->objectName()) && item->contains(item->mapFromItem(stage, point));
        });
    }

    static QString describe(const QQuickItem* item) {
        QString name = item->objectName().isEmpty() ? item->metaObject()->className() : item->objectName();
        if (const QString text = JourneyDriver::textOf(item).left(30); !text.isEmpty())
            name += " \"" + text + '"';
        return name;
    }

    /// Runs the actions, and fails on the first dead end, blocked screen or warning.
    void play(int actions) {
        QString screen = screenOf(app.stage());
        m_screens.insert(screen);
        const QStringList first = viewsOf(app.stage());
        m_views.unite(QSet<QString>(first.begin(), first.end()));
        int sameFor = 0;
        int backKeysThen = 0;
        double waitingSince = -1;
        QString logged;
        for (int action = 0; action < actions; ++action) {
            // Each line says what was on screen when it differs from the line before.
            const QString before = screen;
            const int quitsBefore = Device::Instance().record().quitRequests;
            m_log.add(action, act(action - m_lastNewScreen >= StuckActions || sameFor >= StuckActions) +
                                  (before == logged ? QString() : "  on [" + before + ']'));
            logged = before;
            // A game that quits is opened again, as a learner would.
            if (Device::Instance().record().quitRequests > quitsBefore) {
                app.restart();
                hearSpeech();
                m_log.add(action, "the game quit, and is opened again");
            }
            if ((action + 1) % ProgressEvery == 0)
                std::cout << action + 1 << " actions" << std::endl;
            // Time for what a touch set off: mostly the blink of an animation, now and then a longer look.
            app.step(m_random.bounded(10) == 0 ? 2.0 : m_random.bounded(0.5));
            ASSERT_FALSE(HasFailure()) << m_log.replay();

            const double now = GameClock::now();
            if (!app.isWaiting())
                waitingSince = -1;
            else if (waitingSince < 0)
                waitingSince = now;
            if (waitingSince >= 0 && now - waitingSince >= LongestWait) {
                app.screenshot("failed/MonkeyHeld", 0);
                FAIL() << "A wait has held every touch back for " << LongestWait << " s, over ["
                       << screenOf(app.stage()).toStdString() << "]." << guidesOf()
                       << " See build/screens/failed/MonkeyHeld.png.\n"
                       << m_log.replay();
            }

            const QStringList views = viewsOf(app.stage());
            if (const QString shown = views.join(' '); shown != screen || waitingSince >= 0) {
                screen = shown;
                if (!m_screens.contains(shown))
                    m_lastNewScreen = action;
                m_screens.insert(shown);
                m_views.unite(QSet<QString>(views.begin(), views.end()));
                sameFor = 0;
                backKeysThen = m_backKeys;
            } else if (++sameFor >= DeadEndActions && m_backKeys - backKeysThen >= DeadEndBackKeys) {
                app.screenshot("failed/MonkeyDeadEnd", 0);
                FAIL() << "A dead end: " << sameFor << " actions, " << m_backKeys - backKeysThen
                       << " of them back keys, left [" << screen.toStdString() << "] as it was." << guidesOf()
                       << " See build/screens/failed/MonkeyDeadEnd.png.\n"
                       << m_log.replay();
            }
        }
    }

    JourneyDriver app;
    TutorialPlayer m_tutorial{app};
    const quint32 m_seed;
    QRandomGenerator m_random;
    Log m_log;
    int m_backKeys = 0;
    /// How often each item, by screen and description, has been tapped.
    QHash<QString, int> m_taps;
    QSet<QString> m_screens;
    int m_lastNewScreen = 0;
    QSet<QString> m_views;
};

TEST_P(Monkey, PlaysOnWithoutFaultOrDeadEnd) {
    const int actions =
        fromEnvironment("LUMORA_MONKEY_ACTIONS", qEnvironmentVariableIntValue("LUMORA_LONG") ? LongActions : 100);
    std::cout << "The monkey plays " << actions << " actions from seed " << m_seed << std::endl;
    signIn();
    try {
        play(actions);
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what() << '\n' << m_log.replay();
    }
    // What it saw, also after a fault, to tell how far it got.
    std::cout << "It saw " << m_screens.size() << " different screens, of " << m_views.size() << " views" << std::endl;
    if (qEnvironmentVariableIsSet("LUMORA_MONKEY_SCREENS")) {
        QStringList views = m_views.values();
        views.sort();
        std::cout << "Views: " << views.join(' ').toStdString() << '\n';
        for (const QString& screen : m_screens)
            std::cout << "  " << screen.toStdString() << '\n';
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, Monkey, testing::Range(quint32(1), quint32(1 + std::size(Starts))));

} // namespace
