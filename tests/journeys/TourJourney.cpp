#include "core/Language.h"
#include "core/StringExtension.h"
#include "engine/Engine.h"
#include "engine/GameClock.h"
#include "engine/SceneManager.h"
#include "engine/UtilPlayerPrefs.h"
#include "engine/speech/Microphone.h"
#include "events/challenges/Popup_NewChallenge.h"
#include "exam/Popup_Exam.h"
#include "exam/placement/Popup_PlacementLearning.h"
#include "games/jump/VocaJumpManager.h"
#include "games/ox/OXQuizManager.h"
#include "hearing/Signal.h"
#include "home/guide/Popup_UGUI_TutorialTemplate.h"
#include "lesson/engine/LearningInfo.h"
#include "lesson/engine/LearningManager.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "server/Database.h"
#include "support/Journey.h"
#include "support/JourneyBattle.h"
#include "support/JourneyContest.h"
#include "support/JourneyFriends.h"
#include "support/JourneyHome.h"
#include "support/JourneyLesson.h"
#include "support/JourneyTutorial.h"
#include "support/Voice.h"
#include "tables/StringTable.h"
#include "ui/popup/PopupBaseManager.h"

#include <QColor>
#include <QQuickItem>

namespace {

/// A unit's cards open its games; the contest opens at the cards of a unit and a half.
constexpr int UnitCards = 12;
constexpr int ContestCards = 18;

/// One way of playing the game: its edition, and the language of its screens.
struct TourCase {
    LanguageType edition;
    LanguageType screens;

    std::string name() const {
        return QString("%1Edition_%2Screens").arg(enumName(edition), enumName(screens)).toStdString();
    }
    friend void PrintTo(const TourCase& tour, std::ostream* out) { *out << tour.name(); }
};

/// A newcomer's way through every feature of the game, by touch, from an empty data folder. Each screen is saved
/// under the case's name, to be looked at; each list that the local server fills must show rows, and each popup
/// that the tour opens must close again.
class Tour : public Journey, public testing::WithParamInterface<TourCase> {
protected:
    bool isKoreanEdition() const { return GetParam().edition == LanguageType::Korean; }
    QStringList arguments() const { return isKoreanEdition() ? QStringList{"--edition", "korean"} : QStringList{}; }

    /// Saves the screen as it stands, under the case's name.
    void shot(const QString& screen, double settleSeconds = 0.5) {
        app.screenshot("Tour/" + QString::fromStdString(GetParam().name()) + "/" + screen, settleSeconds);
    }

    void openFromMenu(const QString& button, const QString& popup) {
        app.tap("bt_FloatingPlusButton");
        app.tap(button);
        arrive(popup);
    }

    /// Whether Nilo is talking.
    static bool isTalking() {
        const Popup_UGUI_TutorialTemplate* popup = Popup_UGUI_TutorialTemplate::Instance();
        return popup && popup->isActive();
    }

    /// Listens to a feature's guide, if one starts, tapping on through its lines and what they point at.
    void listen() {
        app.step(0.5);
        app.waitUntil(
            [&] {
                if (isTalking() && Popup_UGUI_TutorialTemplate::Instance()->property("tapsAccepted").toBool()) {
                    if (app.canTap("Popup_UGUI_TutorialTemplate/bt_Next"))
                        app.tap("Popup_UGUI_TutorialTemplate/bt_Next");
                    else if (app.canTap("bt_Highlight"))
                        app.tap("bt_Highlight");
                }
                return !isTalking();
            },
            "the guide to end", 60);
    }

    /// Waits for a screen, and for what its guide says on the first visit.
    QQuickItem* arrive(const QString& name) {
        app.waitFor(name);
        listen();
        return app.waitFor(name);
    }

    /// The names of the popups that are shown, but for the guide's, which stays while it is silent.
    static QStringList openPopups() {
        QStringList names;
        for (const PopupBaseImpl* popup : PopupBaseManager::PopupList()) {
            const QQuickItem* view = popup->view();
            if (view && view->isVisible() && !qobject_cast<const Popup_UGUI_TutorialTemplate*>(popup))
                names.append(view->objectName());
        }
        return names;
    }

    /// How the first lesson was, which home asks once back from a lesson when no guide talks: a tag and a word.
    void answerTheSurvey() {
        app.waitUntil([&] { return app.canTap("Popup_Survey/bt_Submit"); }, "the survey");
        app.type("Popup_Survey/tmp_Input_Feedback", "A tour of every room");
        app.tap("Popup_Survey/likeTag1");
        shot("Survey");
        app.closeByTap("Popup_Survey", "bt_Submit");
        app.waitUntil(
            [&] {
                return mine("SELECT count(*) FROM feedback f JOIN learners l ON l.id = f.learner_id WHERE l.guid = ? "
                            "AND f.form = 'LearningFeedback' AND f.answers LIKE '%A tour of every room%' "
                            "AND f.answers LIKE '%\"likeTag\":[0]%'") == 1;
            },
            "the survey's answers on the server");
        surveyAnswered = true;
    }
    bool surveyAnswered = false;

    /// Listens to what Nilo says at home and reads the notices that come with the arrival, until home is free.
    void settleAtHome(const std::function<bool()>& isThere = [] { return false; }) {
        const auto talk = [] {
            const Popup_UGUI_TutorialTemplate* popup = Popup_UGUI_TutorialTemplate::Instance();
            return popup && popup->isActive() ? popup : nullptr;
        };
        double quiet = 0;
        double popupStill = 0;
        QString stillPopup;
        app.waitUntil(
            [&] {
                if (isThere())
                    return true;
                if (talk()) {
                    quiet = 0;
                    if (talk()->property("tapsAccepted").toBool()) {
                        if (app.canTap("Popup_UGUI_TutorialTemplate/bt_Next"))
                            app.tap("Popup_UGUI_TutorialTemplate/bt_Next");
                        else if (app.canTap("bt_Highlight"))
                            app.tap("bt_Highlight");
                    }
                } else if (app.isShown("Popup_Survey")) {
                    quiet = 0;
                    answerTheSurvey();
                } else if (app.isShown("Popup_UGUI_InAppNotice")) {
                    quiet = 0;
                    if (app.canTap("Popup_UGUI_InAppNotice/bt_Confirm")) {
                        shot("NoticeOnArrival");
                        app.closeByTap("Popup_UGUI_InAppNotice", "bt_Confirm");
                    }
                } else if (Engine::scenes().activeSceneName() == "Learning") {
                    // The guide after the first lesson leads into a friend's room for another.
                    quiet = 0;
                    if (app.isShown("UIResult")) {
                        if (!app.isWaiting())
                            app.back();
                        app.step(0.3);
                    } else if (LearningManager::Exists() && LearningManager::Instance().CurrentLearning()) {
                        waitForQuestion(app);
                        shot("GuidedLesson");
                        playToResult(app);
                    }
                } else if (app.isShown("Popup_NewChallenge")) {
                    return true; // where the guide to the challenges leads
                } else if (app.isHomeUsable() && openPopups().isEmpty()) {
                    quiet += GameClock::FrameLength;
                } else if (app.isHomeUsable()) {
                    // A popup that a guide left open, such as the report of the first lessons, once it stands.
                    quiet = 0;
                    const QString popup = openPopups().last();
                    // A popup's time to stand counts from its own opening, not from that of one a guide closed.
                    popupStill = popup == stillPopup ? popupStill + GameClock::FrameLength : 0;
                    stillPopup = popup;
                    // A lesson's start, where the guide leads to a friend's room, is left to the guide a while.
                    if (popupStill > (popup == "Popup_ReadyLearning1" ? 5 : 1)) {
                        shot(popup, 0);
                        app.closeByBack(popup);
                        popupStill = 0;
                    }
                }
                return quiet > 1;
            },
            "home to be free of guides and notices", 120);
    }

    /// From the first start, through the tutorial, to home.
    void signUpThroughTheTutorial() {
        app.server.setTutorial(true);
        app.launchBare(arguments());
        UtilPlayerPrefs::SetUILanguageType(GetParam().screens);
        TutorialPlayer::launchIntoTheTutorial(app, arguments());
        TutorialPlayer tutorial(app);
        tutorial.screenshots = "Tour/" + QString::fromStdString(GetParam().name()) + "/Tutorial";
        tutorial.playToHome();
        app.closeAttendance();
        settleAtHome();
        joinAChallenge();
        settleAtHome();
        shot("Home");
    }

    /// A card in the classroom, from home's row, spoken aloud at its speaking step.
    void studyACard() {
        app.tap("bt_Start");
        app.waitFor("Popup_ReadyLearning1");
        shot("ReadyLearning");
        app.step(0.1);
        app.tap("Popup_ReadyLearning1/bt_Start");
        waitForQuestion(app);
        shot("Question");
        answerQuestions(app);
        app.waitFor("bt_Speaking");
        shot("Speaking", 2.5);
        if (isKoreanEdition()) {
            Microphone::Instance().useSamples(Voice::say("Hello"), Signal::SpeechRate);
            app.tap("bt_Speaking");
            app.waitUntilTextShows(StringTable::GetString("speaking_not_available"));
            app.tapText(StringTable::GetString(710));
            app.tap("bt_Next");
        } else {
            const QString sentence = StringExtension::RemoveSlash(LearningInfo::Instance().Card->sentence);
            Microphone::Instance().useSamples(Voice::say(sentence), Signal::SpeechRate);
            app.tap("bt_Speaking");
            // A synthetic voice is not always heard well: after a try that did not pass, the learner goes on.
            if (!app.stepUntil([&] { return app.isShown("UIResult") || app.canTap("bt_Next"); }, 20)) {
                shot("SpeakingTried");
                app.tap("bt_Skip");
            } else if (!app.isShown("UIResult")) {
                app.tap("bt_Next");
            }
        }
        app.waitFor("UIResult", 60);
        // Its picture is taken once the celebrations are over: its scores stand, the buttons that lead on show and a
        // new card's reveal has gone.
        app.waitFor("bt_Continue", 30);
        app.waitUntilGone("go_FakeCard", 10);
        shot("Result");
        returnHome(app);
    }

    /// The collection of cards, a card's detail, and the card player.
    void lookThroughTheCards() {
        app.tap("bt_Cards");
        arrive("sc_AllCards");
        app.expectRows("sc_AllCards", "the learner's cards");
        shot("Collection");
        app.tap(app.waitForFirst("bt_Card", "a card of the collection"));
        arrive("Popup_UGUI_MyCardDetail");
        shot("CardDetail");
        app.closeByBack("Popup_UGUI_MyCardDetail");
        app.tap("bt_Player");
        arrive("Popup_UGUI_MyCardPlayer");
        app.tap("bt_Play");
        shot("CardPlayer", 1);
        app.closeByBack("Popup_UGUI_MyCardPlayer");
        app.closeByBack("Popup_UGUI_MyCard");
    }

    /// An exam from one of home's rows, answered right: its start and its result are saved under `name`.
    void passAnExam(const QString& button, const QString& name) {
        tapRow(app, button);
        arrive("Popup_Exam/ExamStartUI");
        shot(name + "Start");
        app.tap("bt_Start");
        app.waitUntil([] { return Popup_Exam::Exists() && Popup_Exam::Instance()->isRunning(); }, "the exam's clock");
        TutorialPlayer(app).answerTheExam();
        app.waitFor("t_ResultScore", 10);
        shot(name + "Result", 2);
        app.closeByTap("Popup_Exam", "ExamResultUI/bt_Quit");
    }

    /// The exam over the cards studied.
    void takeTheExam() { passAnExam("bt_Exam", "Exam"); }

    /// The placement test from the catalogue, where nothing is known.
    void takeThePlacementTest() {
        app.tap("bt_Course");
        arrive("Popup_UGUI_Course");
        shot("Courses");
        app.tap("bt_LevelTest");
        arrive("Popup_PlacementLearning");
        for (int question = 0; question < 5 && !app.isShown("bt_RecommendCourse"); ++question) {
            app.waitUntil([] { return Popup_PlacementLearning::Instance()->acceptsClicks(); }, "the answers");
            if (app.isShown("bt_CloseGuide"))
                app.tap("bt_CloseGuide");
            if (question == 0)
                shot("PlacementQuestion");
            app.tap("tg_IDontKnow/bt_Example");
        }
        app.waitUntil([&] { return app.canTap("bt_RecommendCourse"); }, "the placement test's level", 10);
        shot("PlacementResult", 1);
        app.closeByTap("Popup_PlacementLearning", "bt_RecommendCourse");
        // The courses, from which the test was taken, come back after it; their list is loaded again first.
        app.closeByBack("Popup_UGUI_Course");
        app.waitForHome();
    }

    /// The notices, the attendance, the quests and the shop.
    void visitTheRewards() {
        app.tap("bt_Notice");
        arrive("Popup_UGUI_InAppNotice/tmp_Notice");
        shot("Notice");
        app.closeByTap("Popup_UGUI_InAppNotice", "bt_Confirm");

        app.tap("TopUI/portrait");
        arrive("Popup_UGUI_MyInfo/MyInfoPage");
        // The day's attendance, held back while the guides talked, comes in its turn; it closes once stamped.
        if (app.stepUntil([&] { return app.isShown("Popup_UGUI_Attendance"); }, 2)) {
            shot("Attendance", 1);
            app.closeAttendance();
        }
        app.waitFor("Popup_UGUI_MyInfo/MyInfoPage");
        shot("Profile");
        app.tap("bt_Attendance");
        arrive("Popup_UGUI_Calendar");
        shot("AttendanceCalendar");
        app.closeByBack("Popup_UGUI_Calendar");
        app.closeByBack("Popup_UGUI_MyInfo");

        openFromMenu("bt_Quest", "Popup_UGUI_QuestList");
        app.expectRows("Popup_UGUI_QuestList/sc_Scrollers", "the day's quests");
        shot("Quests");
        app.closeByTap("Popup_UGUI_QuestList", "bt_Close");

        openFromMenu("bt_Shop", "Popup_UGUI_Shop");
        app.expectRows("Popup_UGUI_Shop/sc_Avatar", "the avatar shop's goods");
        shot("Shop");
        app.closeByBack("Popup_UGUI_Shop");
    }

    /// A course of the other kind than the tutorial's: of sentences after words, or of words after sentences.
    ContentsType otherKindOfCourse() const {
        const bool isOfWords = MyAccount::IsVoca();
        if (isKoreanEdition())
            return isOfWords ? ContentsType::EverydayKorean : ContentsType::KoreanWords;
        return isOfWords ? ContentsType::EverydayLife : ContentsType::TravelWords;
    }

    /// The other kind of course, chosen in the catalogue.
    void takeUpTheOtherKindOfCourse() {
        app.tap("bt_Course");
        app.tap(app.waitFor(QString("Course_") + enumName(otherKindOfCourse())));
        app.waitUntilGone("Popup_UGUI_Course");
        app.waitForHome();
        settleAtHome();
    }

    /// The game over the current course's first unit: word jump in a course of words, else the true-or-false quiz.
    void playTheUnitsGame() {
        if (MyAccount::IsVoca()) {
            playTheWordJump();
            return;
        }
        playTheTrueOrFalseQuiz();
    }

    /// Where a part of the tour leaves the learner for the next.
    QString keptData(int part) const {
        return QString("Tour/%1/%2").arg(QString::fromStdString(GetParam().name())).arg(part);
    }

    /// The learner whom the part before left, back at home.
    void goOnFrom(int part) {
        app.server.setTutorial(true);
        app.server.setEdition(GetParam().edition);
        app.takeData(keptData(part));
        app.launch(arguments());
        app.waitForHome();
        app.closeAttendance();
        settleAtHome();
    }

    /// Each visit, with what guides and notices say at home after it, as they would to the learner.
    void visit(std::initializer_list<std::function<void()>> visits) {
        for (const auto& each : visits) {
            each();
            settleAtHome();
        }
    }

    /// How many cards of the current course the learner has.
    static qsizetype cardsOfTheCourse() {
        return MyAccount::UserCardItemDictionary().value(MyAccount::CurrentContentsType()).size();
    }

    /// The classroom's quiz over the unit just ended, which bars the next card, passed.
    void passTheUnitsQuiz() {
        // Once the unit's game has been tried, the quiz is a retry, for keys.
        passAnExam(app.isShown("bt_Quiz") ? "bt_Quiz" : "bt_Retry", "UnitQuiz");
        settleAtHome();
    }

    /// Studies the classroom's next cards until the current course has this many, passing a unit's quiz on the way.
    void studyUpTo(qsizetype cards) {
        for (int lesson = 0; lesson < 40 && cardsOfTheCourse() < cards; ++lesson) {
            if (app.isShown("bt_Quiz") || app.isShown("bt_Retry")) {
                passTheUnitsQuiz();
                continue;
            }
            tapRow(app, "bt_Start");
            passTheReadyPopupsPreview(app);
            app.tap("Popup_ReadyLearning1/bt_Start");
            waitForQuestion(app);
            playToResult(app);
            returnHome(app);
            settleAtHome();
        }
        if (cardsOfTheCourse() < cards)
            app.fail(QString("The course has %1 cards after its lessons, not %2").arg(cardsOfTheCourse()).arg(cards));
    }

    /// The learner's own row of that table holds this count.
    int mine(Server::Sql query) { return *app.server.db().value<int>(query, MyAccount::UserGUID()); }

    /// Friends, a friend's guestbook and a chat with them, and the rankings.
    void meetFriends() {
        app.tap("bt_Friends");
        arrive("Popup_UGUI_Friends");
        app.expectRows("Popup_UGUI_Friends/sc_Scroller", "the learner's friends");
        shot("Friends");
        app.tap(JourneyFriends::portraitOf(app, JourneyFriends::firstFriend(app)));
        arrive("Popup_UGUI_MyInfo/MyInfoGuestbook");
        app.expectRows("Popup_UGUI_MyInfo/sc_Guestbook", "the friend's guestbook");
        app.type("input_Post", "Hello from the tour");
        app.tap("Popup_UGUI_MyInfo/bt_Post");
        app.tap("bt_Yes");
        app.waitUntilTextShows("Hello from the tour");
        shot("Guestbook");

        app.tap("Popup_UGUI_MyInfo/bt_Chat");
        arrive("Popup_UGUI_Chatroom");
        app.type("Popup_UGUI_Chatroom/input", "hello");
        app.tap("Popup_UGUI_Chatroom/bt_Send");
        app.waitUntil([&] { return app.find("Popup_UGUI_Chatroom/input")->property("text").toString().isEmpty(); },
                      "the line sent");
        app.server.advanceClock(6);
        app.waitFor("Popup_UGUI_Chatroom/t_OtherMessage", 21);
        shot("Chat");
        app.closeByBack("Popup_UGUI_Chatroom");
        app.closeByBack("Popup_UGUI_MyInfo");
        app.closeByBack("Popup_UGUI_Friends");

        openFromMenu("bt_Ranking", "Popup_UGUI_Ranking");
        app.expectRows("Popup_UGUI_Ranking/sc_Ranking", "the week's rankings");
        shot("Rankings");
        app.closeByBack("Popup_UGUI_Ranking");
    }

    /// A lesson in a friend's room, from home's row of friends.
    void studyInAFriendsRoom() {
        if (!app.isShown("bt_SendCard")) {
            // The room that the first lesson's guide opened is done: a friend is invited into another.
            tapRow(app, "bt_Invite");
            arrive("Popup_UGUI_BuildingFriends");
            app.tap(app.waitForFirst("Popup_UGUI_BuildingFriends/tg_Toggle", "a friend to invite"));
            shot("FriendRoomInvite");
            app.closeByTap("Popup_UGUI_BuildingFriends", "bt_Ok");
            settleAtHome([&] { return app.isShown("bt_SendCard"); });
        }
        tapRow(app, "bt_SendCard");
        app.tap(app.waitFor("Popup_UGUI_BuildingFriends/bt_SendCard"));
        passTheReadyPopupsPreview(app);
        if (app.stepUntil([&] { return app.isShown("Popup_SendedCardDetail"); }, 0.5)) {
            shot("SentCard"); // the card that the learner sent to this room the turn before
            app.closeByBack("Popup_SendedCardDetail");
        }
        shot("FriendRoom");
        app.tap("Popup_ReadyLearning1/bt_Start");
        waitForQuestion(app);
        playToResult(app);
        app.waitUntil([&] { return app.isShown("Popup_NewRank") || app.isShown("UIResult"); }, "the result");
        app.step(2);
        if (app.isShown("Popup_NewRank")) {
            shot("NewRank", 3);
            app.closeByTap("Popup_NewRank", "bt_Ok");
        }
        returnHome(app);
        // The list of friends comes back, for a card to another friend.
        if (app.stepUntil([&] { return app.isShown("Popup_UGUI_BuildingFriends"); }, 3)) {
            shot("FriendRooms");
            app.closeByBack("Popup_UGUI_BuildingFriends");
        }
    }

    /// A study group joined from the suggestions: one that takes anyone at once.
    void joinAGroup() {
        app.tap("bt_Group");
        arrive("Popup_UGUI_Group/BeforeJoinUI");
        app.expectRows("Popup_UGUI_Group/sc_Scroller", "the suggested groups");
        shot("Groups");
        const QString group = JourneyFriends::openGroup(app);
        app.tap(JourneyFriends::portraitOf(app, group, "Popup_UGUI_Group/sc_Scroller"));
        arrive("Popup_UGUI_GroupInfo");
        shot("GroupInfo");
        app.tap("Popup_UGUI_GroupInfo/bt_Join");
        app.waitFor("Popup_UGUI_Group/JoinedUI");
        app.waitUntil([&] { return app.waitForText("Popup_UGUI_Group/t_GroupName") == group; }, "the group joined");
        const int members = *app.server.db().value<int>(
            "SELECT count(*) FROM study_group_members m JOIN study_groups g ON g.id = m.group_id "
            "JOIN learners l ON l.id = m.learner_id WHERE l.guid = ? AND g.name = ?",
            MyAccount::UserGUID(), group);
        if (members != 1)
            app.fail("The server does not hold the learner as a member of " + group);
        if (app.isShown("Popup_UGUI_GroupInfo"))
            app.closeByBack("Popup_UGUI_GroupInfo");
        shot("GroupJoined", 1);
        app.closeByBack("Popup_UGUI_Group");
    }

    /// The board, and the mailbox with a reward claimed.
    void readTheBoardAndTheMail() {
        openFromMenu("bt_Board", "Popup_UGUI_Board");
        app.expectRows("Popup_UGUI_Board/sc_Scrollers", "the learners' posts");
        shot("Board");
        app.closeByBack("Popup_UGUI_Board");

        openFromMenu("bt_Mail", "Popup_UGUI_MailBox");
        app.expectRows("Popup_UGUI_MailBox/sc_Mails", "the newcomer's mail");
        shot("Mail");
        // The welcome's rubies, claimed: the balance counts up on screen and on the server, and the mail goes.
        constexpr Server::Sql rubies = "SELECT rubies FROM learners WHERE guid = ?";
        const int before = mine(rubies);
        const auto rows = [&] { return app.find("Popup_UGUI_MailBox/sc_Mails")->property("count").toInt(); };
        const int mails = rows();
        app.tap(app.waitForShowing("MailListItem", "X 50")); // the welcome's rubies
        app.waitUntil([&] { return app.waitForText("tmp_RubyCount") == QString::number(before + 50); },
                      "the rubies counted up on screen");
        app.waitUntil([&] { return rows() == mails - 1; }, "the claimed mail gone from the list");
        if (mine(rubies) != before + 50 ||
            mine("SELECT count(*) FROM mails m JOIN learners l ON l.id = m.learner_id WHERE l.guid = ? AND claimed "
                 "AND item_count = 50") != 1)
            app.fail("The server did not grant the mail's 50 rubies once");
        shot("MailClaimed");
        app.tap("tg_Notice");
        app.expectRows("Popup_UGUI_MailBox/sc_Notices", "the team's announcements");
        app.closeByBack("Popup_UGUI_MailBox");
    }

    /// The month's challenges, which the guide at home opens, one joined.
    void joinAChallenge() {
        if (!app.isShown("Popup_NewChallenge"))
            app.tap("bt_NewChallenge");
        app.waitFor("Popup_NewChallenge", 10);
        app.expectRows("Popup_NewChallenge/go_InProgressPage", "the month's challenges");
        shot("Challenges");
        constexpr Server::Sql challengers =
            "SELECT count(*) FROM challengers c JOIN learners l ON l.id = c.learner_id WHERE l.guid = ?";
        const int joined = mine(challengers);
        app.tap(app.waitForFirst("Popup_NewChallenge/bt_Join", "a challenge to join"));
        app.waitFor("Popup_NewChallengeDetail", 10);
        shot("ChallengeDetail");
        app.closeByBack("Popup_NewChallengeDetail");
        if (mine(challengers) != joined + 1)
            app.fail("The server does not count the learner in the challenge joined");
        if (!app.isShown("Popup_NewChallenge"))
            app.tap("bt_NewChallenge");
        app.waitFor("Popup_NewChallenge/bt_Detail", 10); // the joined challenge's card offers its details
        app.closeByBack("Popup_NewChallenge");
    }

    /// Builds battle sentences until the battle is over, whoever wins.
    void battleToTheEnd() {
        // The question comes first; its choices slide in after it.
        JourneyBattle::playToResult(app, [&] { shot("Battle", 1); });
        shot("BattleResult");
        app.tap("BattleUIResult/bt_Exit");
        arrive("BattleUILobby/bt_Random");
    }

    /// A battle against the first robot, and one against a friend.
    void battle() {
        tapRow(app, "bt_Battle");
        arrive("BattleUILobby/bt_Random");
        app.waitUntil([this] { return !app.isWaiting(); }, "the lobby's answer");
        shot("BattleLobby");
        app.tap("bt_PVE");
        arrive("Popup_UGUI_BattleTraining/BattleBot1");
        shot("BattleTraining");
        app.tap("Popup_UGUI_BattleTraining/bt_Start");
        battleToTheEnd();

        app.tap("bt_PVP");
        arrive("Popup_UGUI_BattleInvite");
        app.expectRows("Popup_UGUI_BattleInvite/sc_Scroller_Members", "the learner's friends");
        shot("BattleInvite");
        app.tap(app.findAll("Popup_UGUI_BattleInvite/sc_cell_User/bt_Battle").at(0));
        app.waitUntil([this] { return app.server.count("BattleFriendStartNtf") > 0; }, "the invitation on the server");
        app.server.advanceClock(4);
        battleToTheEnd();
        app.back();
        app.waitForHome();
    }

    /// The unit quiz of the sentence course, answered right.
    void playTheTrueOrFalseQuiz() {
        tapRow(app, "bt_OXQuiz");
        app.waitFor("Popup_UGUI_QuizMain/Unit1");
        shot("QuizHub");
        app.tap("Popup_UGUI_QuizMain/Unit1");
        arrive("Popup_UGUI_QuizRank");
        app.waitUntil([&] { return app.isShown("Popup_UGUI_QuizRank/Rank1"); },
                      "rows in the unit's ranking, since the seeded learners have played it; it is empty");
        shot("QuizRank");
        app.tap("Popup_UGUI_QuizRank/bt_Start");
        app.waitFor("bt_O");
        auto& quiz = OXQuizManager::Instance();
        app.waitUntil(
            [&] {
                if (OXQuizManager::Exists() && quiz.isTouchable() && !quiz.isCompleted()) {
                    const bool isTrue = quiz.info().CurrentQuestion().isTrue(quiz.isOnlyVoca());
                    app.tap(isTrue ? "bt_O" : "bt_X");
                }
                return app.isShown("OXQuizResultUI/bt_Close");
            },
            "the quiz's result", 90);
        shot("OXQuizResult", 4); // once its score has counted up and its rows have come in
        app.tap("OXQuizResultUI/bt_Close");
        app.waitForHome();
    }

    /// The matched word quiz against two others, every round answered right.
    void playTheContest() {
        tapRow(app, "bt_King");
        arrive("QuizQuizStartUI/bt_Start");
        shot("ContestStart");
        app.tap("QuizQuizStartUI/bt_Start");
        for (int round = 0; round < 6; ++round) {
            JourneyContest::waitForRound(app, round);
            if (round == 0)
                shot("Contest", 0);
            JourneyContest::answerRound(app);
        }
        app.waitFor("QuizQuizResultUI/bt_Retry", JourneyContest::RoundLength);
        shot("ContestResult", 1);
        // The winner's plate is in the gold of the crown, which only the winner wears, whatever the screen's language
        // makes of the rank.
        const QQuickItem* crown = app.find("Players/go_BotCrown");
        ASSERT_TRUE(crown) << "no seat wears the crown";
        const QColor gold = crown->property("color").value<QColor>();
        for (int seat = 0; seat < 3; ++seat) {
            const QString player = "Players/Player" + QString::number(seat);
            const QQuickItem* plate = app.find(player + "/t_Score");
            ASSERT_TRUE(plate) << seat;
            EXPECT_EQ(plate->property("color").value<QColor>() == gold, app.find(player + "/go_BotCrown") != nullptr)
                << seat << ": " << plate->property("text").toString().toStdString();
        }
        app.back();
        app.waitForHome();
    }

    /// The word-jump game of the words course, chosen in the catalogue, left from its pause box.
    void playTheWordJump() {
        tapRow(app, "bt_JumptQuiz");
        app.tap(app.waitFor("Popup_UGUI_QuizMain/Unit1"));
        app.waitFor("Popup_UGUI_QuizRank/Rank1");
        app.tap("Popup_UGUI_QuizRank/bt_Start");
        app.waitFor("VocaJumpCharacter");
        app.waitUntil([] { return VocaJumpManager::Instance().isTouchable(); }, "the start");
        for (const QChar letter : VocaJumpManager::Instance().TargetBlock()->missingLetters())
            app.tap("key_" + QString(letter));
        shot("WordJump", 0.2);
        app.tap("bt_Pause");
        app.waitFor("Popup_QuizPause");
        shot("QuizPause");
        app.tap("Popup_QuizPause/bt_Exit");
        app.waitFor("VocaJumpResultUI/bt_Close");
        shot("WordJumpResult", 2.5); // once the stamp has come down
        app.tap("VocaJumpResultUI/bt_Close");
        app.waitForHome();
    }
};

// The tour comes in three parts, each of which goes on from the data that the one before kept.
TEST_P(Tour, FromSignUpThroughTheLessonsAndTheirRooms) {
    app.bringBackNotices();
    signUpThroughTheTutorial();
    visit({[&] { studyACard(); }, [&] { lookThroughTheCards(); }, [&] { takeThePlacementTest(); },
           [&] { visitTheRewards(); }, [&] { readTheBoardAndTheMail(); }, [&] { studyUpTo(UnitCards); },
           [&] { takeTheExam(); }, [&] { playTheUnitsGame(); }});
    EXPECT_TRUE(surveyAnswered) << "the survey after the first lessons never came";
    app.keepData(keptData(1));
}

TEST_P(Tour, AmongOtherLearnersAndTheirGames) {
    goOnFrom(1);
    shot("HomeLater");
    visit({[&] { meetFriends(); }, [&] { studyInAFriendsRoom(); }, [&] { joinAGroup(); },
           [&] { studyUpTo(ContestCards); }, [&] { playTheContest(); }});
    app.keepData(keptData(2));
}

TEST_P(Tour, InACourseOfTheOtherKind) {
    goOnFrom(2);
    visit({[&] { takeUpTheOtherKindOfCourse(); }, [&] { studyUpTo(UnitCards); }, [&] { battle(); },
           [&] { playTheUnitsGame(); }});
}

INSTANTIATE_TEST_SUITE_P(Everything, Tour,
                         testing::Values(TourCase{LanguageType::English, LanguageType::English},
                                         TourCase{LanguageType::English, LanguageType::Korean},
                                         TourCase{LanguageType::English, LanguageType::Japanese},
                                         TourCase{LanguageType::Korean, LanguageType::English},
                                         TourCase{LanguageType::Korean, LanguageType::Korean},
                                         TourCase{LanguageType::Korean, LanguageType::Japanese}),
                         [](const auto& tour) { return tour.param.name(); });

} // namespace
