/*
 * Plays lessons through the app's own screens against a test server, then checks what is shown,
 * what the client holds and what the server received. Most tests prepare a learner, open a lesson,
 * answer by taps and play to the result; wrong answers, lost requests, spent keys and early exits
 * are put in between. The client's state lives in singletons such as MyAccount, BuildingInfo and
 * LearningManager, so tests that must prove something was kept quit and sign in again before
 * reading it. Rows written straight into the server's database reach the client by the same route.
 * The last part plays whole courses card by card.
 */
#include "content/HTTPDownloader.h"
#include "engine/Device.h"
#include "engine/GameClock.h"
#include "engine/UtilPlayerPrefs.h"
#include "lesson/engine/LearningInfo.h"
#include "lesson/engine/LearningManager.h"
#include "lesson/questions/LessonQuestions.h"
#include "lesson/questions/card/UIQuestion.h"
#include "lesson/result/UIResult.h"
#include "lesson/steps/Result.h"
#include "model/HomeState.h"
#include "model/ItemUtil.h"
#include "model/MyAccount.h"
#include "model/ReadyLearningInfo.h"
#include "model/UserCardProcessor.h"
#include "operations/Answering.h"
#include "protocol/Answering.h"
#include "protocol/InRoom.h"
#include "server/Database.h"
#include "server/Weeks.h"
#include "support/Journey.h"
#include "support/JourneyLesson.h"
#include "support/LiveObjects.h"
#include "tables/ContentsTable.h"
#include "tables/StringTable.h"
#include "ui/popup/PopupBase.h"
#include "ui/popup/PopupBaseManager.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <functional>

namespace {

using namespace ThPacket::Answering;
using Step = StudyStepType;
using Stage = CardAttributeFlag;

// A learner set up with this experience pays for error checks, from x2 upwards, whereas the
// beginner's test sets no experience and is shown "Free".
constexpr int Level3Exp = 130;

class Lesson : public Journey {
protected:
    // Fits tests whose learner is complete at sign-in. Where rows must be added to the server
    // before the lesson, signInAs and startLesson are called apart, with signInAgain between them.
    void begin(const LearnerSetup& learner, const LessonSetup& lesson = {}) {
        signInAs(app, learner);
        startLesson(app, lesson);
    }

    // Waits instead of comparing once, because figures such as the purse change some time after
    // the tap that causes it. Being shown is tested first, so the text is looked up only on an
    // item that is there.
    void expectText(const QString& name, const QString& text) {
        app.waitUntil([&] { return app.isShown(name) && app.textOf(app.find(name)) == text; },
                      name + " to show " + text);
    }

    // Lists the steps in the order in which the server received their answers. A step answered
    // wrongly and then tried again stands here twice; a mistake found by the paid error check is
    // not reported and leaves no entry.
    QList<StudyStepType> checkedSteps() const {
        QList<StudyStepType> steps;
        for (const MidCheckingReq& answer : app.server.received<MidCheckingReq>())
            steps.append(answer.stepType);
        return steps;
    }

    // Reads the client's record for the current course, not the server's. Right after a lesson it
    // shows what the client noted; after signInAgain it shows what survived a new sign-in.
    static bool hasPassed(int card, Stage stage) {
        return UserCardProcessor::IsObtainedCard(MyAccount::CurrentContentsType(), card, stage);
    }

    // Breaks off whatever is open, a running lesson included, and comes back to home with the
    // learner's state fetched anew.
    void signInAgain() {
        app.quit();
        app.signIn();
    }
};

/// The types of what home's rows load from files of their own: made anew whenever those files are compiled again.
QStringList rowTypes(const QQuickItem* item) {
    QStringList types;
    if (!item)
        return types;
    // The class is named by a string because Qt keeps QQuickLoader's header private. The type of
    // interest is that of the loaded item, which is null while the loader has nothing loaded.
    if (item->inherits("QQuickLoader")) {
        if (const auto* row = item->property("item").value<QObject*>())
            types << row->metaObject()->className();
    }
    for (const QQuickItem* child : item->childItems())
        types << rowTypes(child);
    // Sorting makes two lists comparable whatever order the rows stand in. The class name of a QML
    // type carries a running number, as in Row_QMLTYPE_12, so a file compiled a second time gives
    // another name and the lists differ.
    types.sort();
    types.removeDuplicates(); // Friends' rooms come and go.
    return types;
}

// Three cards are played in one session, with the same counts checked after each way home, so that
// something left behind by one lesson shows up as well as something that piles up over several.
TEST_F(Lesson, NothingOfALessonOutlivesItsWayHome) {
    constexpr qsizetype HomeSpares = 6;
    LiveObjects objects;
    signInAs(app, {.studied = 1});
    const QStringList homeRows = rowTypes(app.find("sv_Building"));
    ASSERT_FALSE(homeRows.isEmpty());
    for (int card = 1; card <= 3; ++card) {
        startLesson(app, {.card = card});
        // Proves that the counter sees a lesson's objects at all; without it the count of 0 after
        // the way home could pass for the wrong reason.
        ASSERT_GT(objects.count("LearningBase"), 0);
        // Read before the result, which now and then empties the cache of pictures.
        const QString picture = LearningInfo::Instance().CardInfo->cardImageUrl;
        // The picture must have been in the cache before its absence at home can mean that it was
        // dropped.
        app.waitUntil([&] { return HTTPDownloader::Instance().IsCachedImage(picture); }, "the card's picture");
        playToResult(app);
        returnHome(app);
        app.step(1);
        EXPECT_EQ(objects.count("LearningBase"), 0) << "card " << card;
        EXPECT_FALSE(HTTPDownloader::Instance().IsCachedImage(picture))
            << "the card's picture, read whole, card " << card;
        EXPECT_EQ(objects.count("Scene"), 1) << "card " << card;
        // Beside the open popups, the manager holds only home's spares.
        const qsizetype held =
            PopupBaseManager::Instance().findChildren<PopupBaseImpl*>(Qt::FindDirectChildrenOnly).size();
        // Every living popup must be a direct child of the manager: one that hangs elsewhere
        // raises the first count but not the second. The next check then limits the spares: 8 held
        // with 2 open leaves 6 and passes, 9 held with 2 open leaves 7 and fails.
        EXPECT_EQ(objects.count("PopupBaseImpl"), held) << "card " << card;
        EXPECT_LE(held - PopupBaseManager::PopupList().size(), HomeSpares) << "card " << card;
        EXPECT_EQ(rowTypes(app.find("sv_Building")), homeRows) << "home's rows are not compiled again, card " << card;
    }
}

// The combo rises once for the whole card, not for each right step: it goes from 4 to 5 at the
// first check and is still 5 after the remaining steps and a new sign-in.
TEST_F(Lesson, AQuickRightAnswerRaisesTheComboAndWinsTheCard) {
    begin({.combo = 4});
    waitForQuestion(app);
    EXPECT_EQ(app.waitForText("t_ReminderCount").left(2), "1/");
    fillAnswer(app, true);
    app.tap("bt_Check");
    EXPECT_EQ(app.waitForText("tmp_Count"), "5");
    EXPECT_TRUE(app.showsText("That’s right!"));
    app.screenshot("Lesson_Combo", 0.3);
    playToResult(app);

    EXPECT_EQ(app.server.last<AnsweringScoreNtf>().score, 100);
    EXPECT_EQ(app.server.count("AnsweringResultReq"), 1);
    EXPECT_TRUE(hasPassed(1, Stage::Study));
    const int exp = MyAccount::Exp();
    EXPECT_GT(exp, 0);

    signInAgain();
    EXPECT_TRUE(hasPassed(1, Stage::Study));
    EXPECT_EQ(MyAccount::Exp(), exp);
    EXPECT_EQ(BuildingInfo::Instance().AnswerComboCount, 5);
}

TEST_F(Lesson, AWrongAnswerBreaksTheComboAndCostsPoints) {
    begin({.combo = 6});
    answerStep(app, false);
    EXPECT_EQ(app.waitForText("t_Combo"), "0");
    app.screenshot("Lesson_Wrong");

    retryStep(app);
    // The deadline is taken before the first piece is touched, so the time that the first two taps
    // use is part of it. The last piece then falls at about 4.4 seconds and the check shortly
    // after, inside the 4350 to 4650 milliseconds allowed below.
    const double lastTouch = GameClock::now() + 4.4;
    tapPiece(app, "I drink");
    tapPiece(app, "a cup of coffee");
    app.waitUntil([&] { return GameClock::now() >= lastTouch; }, "the learner to make up their mind");
    tapPiece(app, "every morning");
    app.tap("bt_Check");
    playToResult(app);

    // The answer at 0 is the wrong one given at the start; the slow one is the second to reach the
    // server.
    EXPECT_NEAR(app.server.received<MidCheckingReq>().at(1).time, 4500, 150);
    EXPECT_EQ(app.server.last<AnsweringScoreNtf>().score, 45);
    EXPECT_EQ(Packet::Answering::answeringAck()->avgSentenceScore, 45);
    // The combo of 6 fell to 0 with the wrong answer, and the card, finished rightly afterwards,
    // begins a new one at 1.
    EXPECT_EQ(BuildingInfo::Instance().AnswerComboCount, 1);
}

TEST_F(Lesson, AWordCardDoesNotShowTheLastCardsWordWhileItFadesIn) {
    begin({.course = ContentsType::TravelWords});
    EXPECT_EQ(app.waitForText("tmp_Vocabulary"), "passport");
    startLesson(app, {.card = 2});
    // Read straight after the start, without waiting for the question: any wait would let the new
    // word arrive and hide an old one that showed during the fade.
    EXPECT_EQ(LearningManager::Instance().questions->card().CardUI->property("vocabulary"), "");
    waitForQuestion(app);
    EXPECT_NE(app.waitForText("tmp_Vocabulary"), "passport");
}

TEST_F(Lesson, AWordWithoutAMeaningGoesOnWithoutAQuestionOnIt) {
    begin({.course = ContentsType::TravelWords});
    // Taken from the live card after the lesson has loaded it and before the meaning's step is
    // reached, which is the only time at which the step can still find it empty.
    LearningInfo::Instance().Card->vocaInterpret.clear();
    // There may be no current step at the moment of asking, hence the test for null before its
    // type is read.
    const auto step = [] { return LearningManager::Instance().CurrentLearning(); };
    app.waitUntil([&] { return step() && step()->LearningType == LearningType::Meaning; }, "the meaning's question");
    app.waitFor("bt_Check");
    app.screenshot("Lesson_NoMeaning", 0.5);
    EXPECT_FALSE(app.isShown("bt_Hint"));
    app.tap("bt_Check");
    app.waitUntilTextShows("That’s right!");
    playToResult(app);
    const QList<MidCheckingReq> answers = app.server.received<MidCheckingReq>();
    ASSERT_FALSE(answers.isEmpty());
    // The step is still reported, as a right answer, although the learner was given nothing to
    // fill in and just tapped the check button.
    EXPECT_EQ(answers.first().stepType, Step::Voca);
    EXPECT_TRUE(answers.first().correctAnswer);
}

// The mistake is found by the error check instead of the ordinary check, so the combo goes from 6
// to 7, not to 1 as after a wrong answer. An empty purse shows that the price is really nothing.
TEST_F(Lesson, ABeginnersFreeErrorCheckSparesTheComboButNotTheScore) {
    begin({.combo = 6, .goldKeys = 0});
    fillAnswer(app, false);
    EXPECT_EQ(app.waitForText("t_CheckingIncorrectPrice"), "Free");
    app.tap("bt_CheckIncorrect");
    retryStep(app);
    playToResult(app);

    EXPECT_EQ(app.server.last<AnsweringScoreNtf>().score, 55);
    EXPECT_EQ(Packet::Answering::answeringAck()->avgSentenceScore, 55);
    EXPECT_EQ(BuildingInfo::Instance().AnswerComboCount, 7);
}

TEST_F(Lesson, HintsOnTheHardestSentenceGrowDearerAndErrorChecksRunOut) {
    begin({.studied = 1, .goldKeys = 100, .exp = Level3Exp}, {.room = RoomType::ReviewRoom, .stage = Stage::Review2});
    // Each pair is a piece and the purse after its hint. From 100 keys the hints cost 2, 4, 6 and
    // 6, so the price climbs and then stays. The right piece is laid after each hint, so the next
    // hint is for the next piece.
    for (const auto& [chunk, keysLeft] :
         {std::pair{"I", "98"}, {"drink", "94"}, {"a cup of", "88"}, {"coffee", "82"}}) {
        waitForQuestion(app);
        app.tap("bt_Hint");
        expectText("t_GoldKey", keysLeft);
        tapPiece(app, chunk);
    }
    // Here the price doubles with each check: from 82 keys they cost 2, 4, 8, 16 and 32, which
    // leaves 20.
    for (const char* keysLeft : {"80", "76", "68", "52", "20"}) {
        fillAnswer(app, false);
        app.tap("bt_CheckIncorrect");
        expectText("t_GoldKey", keysLeft);
        retryStep(app);
    }
    fillAnswer(app, true);
    // The ordinary check button is awaited first, so that the missing error check is not just a
    // row of buttons still to appear. Lack of keys does not hide that button, as
    // HelpsCostKeysAndWithoutThemTheLessonGoesOn taps it with an empty purse; it is gone here
    // because five checks were used.
    app.waitFor("bt_Check");
    EXPECT_FALSE(app.isShown("bt_CheckIncorrect"));
}

TEST_F(Lesson, ARevivalStaysOnOfferWhenItCannotBePaidForAndMayBeFree) {
    using namespace ThPacket::InRoom;
    begin({.combo = 12, .goldKeys = 0});
    answerStep(app, false);
    app.tap("bt_Cash");
    app.tapText("Buy");
    app.waitUntil([this] { return !app.showsText("Revive your combo of"); }, "the store's refusal");
    app.screenshot("Lesson_RevivalCash");
    app.tap("Popup_UGUI_MessageBox/bt_Ok");
    app.waitUntilGone("Popup_UGUI_MessageBox");
    // A purchase that the store refused must not ask the server for a revival, and the offer is
    // still there to be closed.
    EXPECT_EQ(app.server.count("RevivalComboCountReq"), 0);
    app.tap("Popup_UGUI_ComboRevival/bt_Close");
    expectText("t_Combo", "0");

    signInAgain();
    startLesson(app);
    // Both answers are laid ready before the wrong answer that brings up the offer, since the
    // offer is built from the first and the tap on the free revival is met by the second.
    app.server.answer<RevivalComboInfoReq>({.applyPremiumFree = true, .remainPremiumFreeCount = 2});
    app.server.answer<RevivalComboCountReq>({.comboCount = 12});
    answerStep(app, false);
    app.screenshot("Lesson_RevivalFree");
    app.tap("bt_Premium");
    app.waitUntilGone("Popup_UGUI_ComboRevival");
    EXPECT_EQ(app.server.last<RevivalComboCountReq>().type, ComboRevivalType::Premium);
    EXPECT_EQ(app.waitForText("t_Combo"), "12");
}

TEST_F(Lesson, ALongComboIsRevivedForKeysOrAnItemOrGivenUp) {
    begin({.combo = 12, .goldKeys = 15});
    // This week's combo ranking holds these alone: the offer places the combo of 12 behind 20 and 15 of the others,
    // beside their 12, and not behind the learner's own 30 of earlier in the week.
    Server::Database& db = app.server.db();
    const qint64 week = Server::Weeks::thisWeek();
    db.run("INSERT OR IGNORE INTO ranking_weeks_seeded VALUES (?)", week);
    db.run("DELETE FROM ranking_scores WHERE kind = ? AND week = ?", RankingKind::LibraryFriendCombo, week);
    const QList<qint64> others = db.column<qint64>("SELECT learner_id FROM society ORDER BY learner_id LIMIT 3");
    ASSERT_EQ(others.size(), 3);
    for (int at = 0; at < 3; ++at)
        db.run("INSERT INTO ranking_scores VALUES (?, ?, ?, ?, 0)", others[at], RankingKind::LibraryFriendCombo, week,
               std::array{20, 15, 12}[size_t(at)]);
    db.run("INSERT INTO ranking_scores SELECT id, ?, ?, 30, 0 FROM learners WHERE guid = ?",
           RankingKind::LibraryFriendCombo, week, MyAccount::UserGUID());
    answerStep(app, false);
    // The value 4 would mean that the learner's own 30 was counted against them, and also that the
    // tie at 12 must not push them down.
    EXPECT_EQ(app.waitFor("Popup_UGUI_ComboRevival/t_ComboRank")->property("value").toString(), "3");
    app.tap("bt_Goldkey");
    // The revival costs 10 of the 15 keys. It puts the combo back to 12, so the right answer that
    // follows makes 13.
    expectText("t_GoldKey", "5");
    retryStep(app);
    fillAnswer(app, true);
    app.tap("bt_Check");
    EXPECT_EQ(app.waitForText("tmp_Count"), "13");
    // Must be read as soon as the count appears, while the ring is still growing; a wait or a
    // screenshot before it would find the ring at full size.
    EXPECT_LT(app.find("tr_Ring")->scale(), 1) << "a graded combo's ring grows from nothing";
    app.screenshot("Lesson_MegaCombo");
    playToResult(app);
    EXPECT_EQ(Packet::Answering::answeringAck()->answerComboCount, 13);

    constexpr int RevivalItem = 10800001;
    app.server.db().run(
        "INSERT INTO items (learner_id, item_index, count) SELECT id, ?, 1 FROM learners WHERE guid = ?", RevivalItem,
        MyAccount::UserGUID());
    // The item was written into the server's database behind the client's back, so the client has
    // to sign in again to know of it before the offer opens.
    signInAgain();
    startLesson(app, {.card = 2});
    answerStep(app, false);
    app.screenshot("Lesson_RevivalItem");
    // The back key, like the close button, asks before a combo that could be kept for free is given up. Neither a
    // tap beside the question nor the back key gives it up, and the offer stays for the back key to ask again.
    const std::function<void()> keeps[] = {[&] { app.tapAt({540, 100}); }, [&] { app.back(); }};
    for (const auto& keep : keeps) {
        app.back();
        app.waitUntilTextShows("Give up your combo of 13");
        keep();
        app.waitUntilGone("Popup_UGUI_MessageBox");
        EXPECT_TRUE(app.isShown("Popup_UGUI_ComboRevival"));
    }
    app.tap("bt_Item");
    app.waitUntilGone("Popup_UGUI_ComboRevival");
    EXPECT_EQ(app.waitForText("t_Combo"), "13");
    EXPECT_EQ(MyAccount::ItemUtil::GetItemCount(RevivalItem), 0);

    // A second mistake in the same lesson brings the offer back. The item is used up and nothing
    // free is left, so closing gives up the combo at once, without the question asked in the loop
    // above.
    retryStep(app);
    answerStep(app, false);
    app.tap("Popup_UGUI_ComboRevival/bt_Close");
    expectText("t_Combo", "0");
}

// Keys spent on another phone leave too few for a revival that the purse showed enough for: the learner is told so,
// the purse shows the server's count and the offer stays, to be paid otherwise or given up. A refusal of a revival
// paid otherwise has nothing to do with keys.
TEST_F(Lesson, ARevivalPaidWithKeysSpentElsewhereStaysOnOfferAndOnlyThenSpeaksOfKeys) {
    using namespace ThPacket::InRoom;
    begin({.combo = 12, .goldKeys = 15});
    answerStep(app, false);
    app.waitFor("Popup_UGUI_ComboRevival/bt_Goldkey");
    // Lowered after the offer is on screen, so the client still believes in 15 keys and sends the
    // request. Had it known of the 2 earlier, its own check could have stopped the tap and the
    // server's refusal would go untested.
    app.setGoldKeysOnServer(2);
    app.tap("bt_Goldkey");
    app.expectToldTooFewKeys(2, "Lesson_RevivalRefused");
    EXPECT_EQ(app.server.count("RevivalComboCountReq"), 1) << "the server's refusal, not the game's own check";
    expectText("t_GoldKey", "2");
    app.tap("Popup_UGUI_MessageBox/bt_No");
    app.waitUntilGone("Popup_UGUI_MessageBox");
    EXPECT_TRUE(app.canTap("Popup_UGUI_ComboRevival/bt_Close")) << "the offer stays, to be paid otherwise or given up";

    signInAgain();
    startLesson(app);
    app.server.answer<RevivalComboInfoReq>({.applyPremiumFree = true, .remainPremiumFreeCount = 2});
    // The same request is refused again, this time for a revival paid by premium. The learner must
    // get the general message, not noti_23000, which speaks of too few keys.
    app.server.inject("RevivalComboCountReq", {.status = 403});
    answerStep(app, false);
    app.tap("bt_Premium");
    app.waitUntilTextShows(StringTable::GetString("noti_21052"));
    EXPECT_FALSE(app.showsText(StringTable::GetString("noti_23000")));
}

// The revival item used up on another phone after the offer showed it: the learner is told that none is left, and the
// offer stays without it, to be paid otherwise or given up, instead of the box that closes the game.
TEST_F(Lesson, ARevivalWithAnItemUsedUpElsewhereSaysSoAndStaysOnOffer) {
    constexpr int RevivalItem = 10800001;
    signInAs(app, {.combo = 12});
    // The row takes the learner's id from the learners table, so the learner must have signed in
    // once before it can be added.
    app.server.db().run(
        "INSERT INTO items (learner_id, item_index, count) SELECT id, ?, 1 FROM learners WHERE guid = ?", RevivalItem,
        MyAccount::UserGUID());
    signInAgain();
    startLesson(app);
    answerStep(app, false);
    app.waitFor("Popup_UGUI_ComboRevival/bt_Item");
    app.server.db().run("DELETE FROM items WHERE item_index = ?", RevivalItem); // used on the other phone
    app.tap("bt_Item");
    app.waitUntilTextShows(StringTable::GetString("comborevival_no_item"));
    app.screenshot("Lesson_RevivalItemGone");
    EXPECT_FALSE(app.showsText(StringTable::GetString("noti_21052")));
    EXPECT_FALSE(app.isShown("Popup_UGUI_ComboRevival/bt_Item"));
    EXPECT_EQ(MyAccount::ItemUtil::GetItemCount(RevivalItem), 0);
    EXPECT_TRUE(app.canTap("Popup_UGUI_ComboRevival/bt_Close")) << "the offer stays, to be paid otherwise or given up";
    app.tap("Popup_UGUI_ComboRevival/bt_Close");
    expectText("t_Combo", "0");
}

TEST_F(Lesson, TheExplanationClosesByItsButtonOrTheBackKeyBeforeTheLessonAsks) {
    begin({.studied = 1}, {.room = RoomType::ReviewRoom, .stage = Stage::Review1});
    const auto explain = [this] {
        answerStep(app, false);
        // The sheet may have opened by itself after the wrong answer; the button is tapped only
        // when it has not.
        if (!app.isShown("UICheckingExplanation"))
            app.tap("bt_Explanation");
        app.waitFor("UICheckingExplanation/bt_Close");
        // The tips are made as the sheet rises.
        const auto& card = LearningInfo::Instance().Card;
        // A card without explanations would make the comparison of counts true with no tip at all.
        ASSERT_FALSE(card->explanations.isEmpty());
        EXPECT_EQ(app.findAll("UICheckingExplanation/Tip").size(), card->explanations.size());
    };
    explain();
    app.screenshot("Lesson_ExplanationClose");
    app.back();
    app.waitUntilGone("UICheckingExplanation");
    // The first back key closes just the sheet. Once it is gone, the same key reaches the lesson,
    // which asks whether to leave, as the end of this test shows.
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox"));

    explain();
    app.tap("UICheckingExplanation/bt_Close");
    app.waitUntilGone("UICheckingExplanation");
    waitForQuestion(app);
    app.back();
    app.waitUntilTextShows(StringTable::GetString(4013));
}

TEST_F(Lesson, AResizedWindowDrawsOnceMoreAtItsNewSize) {
    app.draws = true;
    begin({});
    waitForQuestion(app);
    QSignalSpy frames(&app.window(), &QQuickWindow::frameSwapped);
    // Still means that a whole step of the game clock passes without a swapped frame. The screen
    // has to be still before the resize, or frames drawn by a running animation would be counted
    // as the resize's own.
    const auto isStill = [&] {
        frames.clear();
        app.step(1);
        return frames.isEmpty();
    };
    app.waitUntil(isStill, "a still screen");
    // Some GL drivers draw the first frame after a resize at the old size; the next is right.
    for (const QSize size : {QSize(900, 600), QSize(320, 568)}) {
        app.window().resize(size);
        // The window asks for the frame after the first on the real clock, a few milliseconds on, in which the stepped
        // game clock runs for seconds: the frames are waited for in real time. A busy machine may add a frame of its
        // own; what must not happen is the one frame at the old size alone, after which a still screen draws nothing
        // more.
        while (frames.size() < 2 && frames.wait(3000)) {
        }
        // The wait above gives up after three seconds without a new frame, so a lone frame at the
        // old size ends the loop and fails here instead of hanging.
        EXPECT_GE(frames.size(), 2) << "a second frame at " << size.width() << "x" << size.height();
        frames.clear();
    }
}

// The five keys go exactly: 2 for the hint, 1 for the repeat and 2 for the error check. What
// follows is tried with none left, and each help must be refused while the question stays
// playable.
TEST_F(Lesson, HelpsCostKeysAndWithoutThemTheLessonGoesOn) {
    begin({.studied = 1, .goldKeys = 5, .exp = Level3Exp}, {.room = RoomType::ReviewRoom, .stage = Stage::Review1});
    waitForQuestion(app);
    app.tap("bt_Hint");
    expectText("t_GoldKey", "3");
    app.tap("bt_Repeat");
    expectText("t_GoldKey", "2");

    fillAnswer(app, false);
    EXPECT_EQ(app.waitForText("t_CheckingIncorrectPrice"), "x2");
    app.screenshot("Lesson_Check", 1.6);
    app.tap("bt_CheckIncorrect");
    expectText("t_GoldKey", "0");
    app.waitFor("bt_Retry");
    app.screenshot("Lesson_Retry");
    EXPECT_EQ(checkedSteps().size(), 0) << "a mistake that was paid for stays private";
    app.tap("bt_Explanation");
    app.screenshot("Lesson_Explanation");
    retryStep(app);

    // The back key closes the box alone; the lesson beneath stays open and goes on.
    const auto expectRefusal = [this](const QString& button) {
        app.tap(button);
        app.waitFor("Popup_UGUI_MessageBox");
        app.back();
        app.waitUntilGone("Popup_UGUI_MessageBox");
    };
    waitForQuestion(app);
    expectRefusal("bt_Hint");
    app.tap("bt_Repeat"); // one gold key, of none
    app.waitUntilTextShows(StringTable::GetString("noti_23000"));
    app.tap("bt_No");
    app.waitUntilGone("Popup_UGUI_MessageBox");
    expectText("t_GoldKey", "0");
    EXPECT_FALSE(app.isShown("Popup_UGUI_EconomicGoodsShop"));
    fillAnswer(app, true);
    // The price has doubled after the first error check, although the step was started anew by the
    // retry.
    EXPECT_EQ(app.waitForText("t_CheckingIncorrectPrice"), "x4");
    expectRefusal("bt_CheckIncorrect");
    app.tap("bt_Reset");
    playToResult(app);

    // The step's first report comes after both the paid helps and the refused ones, and it counts
    // the paid ones alone: one of each, matching the three uses of keys.
    const MidCheckingReq listening = app.server.received<MidCheckingReq>().first();
    EXPECT_EQ(listening.hintCount, 1);
    EXPECT_EQ(listening.listenRepeatCount, 1);
    EXPECT_EQ(listening.errorCheckCount, 1);
    EXPECT_EQ(app.server.count("GoldKeyUseReq"), 3);
}

TEST_F(Lesson, LeavingEarlyRestoresTheComboAndCountsNothing) {
    begin({.combo = 6});
    answerStep(app, false);
    retryStep(app);
    waitForQuestion(app);
    app.back();
    // A lesson in study is left for good in one go, which is Close; a review gives Leave, because
    // it first returns to its start.
    EXPECT_EQ(LearningManager::Instance().ExitType(), Popup_BreakAway::ShowType::Close);
    app.tapText("No");
    app.waitUntilGone("Popup_UGUI_MessageBox");
    app.back();
    app.tapText("Yes");
    app.waitForHome();
    // The wrong answer had broken the combo, yet leaving puts back the 6 from before the lesson.
    // The next full lesson therefore ends at 7, not at 1.
    EXPECT_EQ(BuildingInfo::Instance().AnswerComboCount, 6);
    EXPECT_FALSE(hasPassed(1, Stage::Study));

    startLesson(app);
    playToResult(app);
    EXPECT_EQ(Packet::Answering::answeringAck()->answerComboCount, 7);
}

TEST_F(Lesson, AReviewThatIsLeftEarlyGoesBackToItsStartAndThenHome) {
    begin({.studied = 1}, {.room = RoomType::ReviewRoom, .stage = Stage::Review1});
    app.waitFor("SpeakerAnimation");
    app.tap("bt_Close");
    EXPECT_EQ(LearningManager::Instance().ExitType(), Popup_BreakAway::ShowType::Leave);
    app.tapText("Yes");
    app.waitUntilGone("Popup_UGUI_MessageBox");
    app.screenshot("Lesson_ReviewLeft", 3);
    // The Yes led only as far as the review's start, so a second back is needed for home, and this
    // one asks nothing.
    app.back();
    app.waitForHome();
    EXPECT_FALSE(hasPassed(1, Stage::Review1));
}

TEST_F(Lesson, BothReviewStagesAndAFriendsCardAreKept) {
    begin({.studied = 1, .combo = 3}, {.room = RoomType::ReviewRoom, .stage = Stage::Review1});
    playToResult(app);
    returnHome(app);
    startLesson(app, {.room = RoomType::ReviewRoom, .stage = Stage::Review2});
    playToResult(app);
    returnHome(app);
    // The first review stage gives the listening and a sentence, the second a sentence alone.
    // Neither touches the combo, which stays at 3.
    EXPECT_EQ(checkedSteps(), QList({Step::Listening, Step::Sentence, Step::Sentence}));
    EXPECT_EQ(BuildingInfo::Instance().AnswerComboCount, 3);

    startLesson(app, {.card = 2, .room = RoomType::FriendRoom, .stage = Stage::Review1});
    const QByteArray room = BuildingInfo::Instance().LastEnterFriendRoomInfo->roomGUID;
    playToResult(app);
    EXPECT_EQ(*app.server.last<AnsweringResultReq>().roomGUID, room);

    // The first pass reads what the client noted during play, the second what it was given at the
    // new sign-in that ends the first. A card played in a friend's room counts as studied, even
    // though the lesson was opened with the first review stage.
    for (const char* when : {"at once", "after a restart"}) {
        EXPECT_TRUE(hasPassed(1, Stage::Review1) && hasPassed(1, Stage::Review2)) << when;
        EXPECT_TRUE(hasPassed(2, Stage::Study) && !hasPassed(2, Stage::Review1)) << when;
        signInAgain();
    }
}

/// A review of sentence cards with only words ticked asks no question: its result is of this card, not the last one's.
TEST_F(Lesson, AReviewThatAsksNothingShowsNoEarlierResult) {
    begin({.studied = 2, .combo = 3}, {.room = RoomType::ReviewRoom, .stage = Stage::Review2});
    playToResult(app);
    // This successful answer stays in Packet::Answering while the next review runs, which is what
    // a result without an answer of its own could show by mistake.
    ASSERT_TRUE(Packet::Answering::answeringAck()->success);
    returnHome(app);
    const auto stars = [] {
        return int(*UserCardProcessor::GetCardItem(MyAccount::CurrentContentsType(), 2)->basicStars);
    };
    const int starsBefore = stars();
    const int expBefore = MyAccount::Exp();
    // Leaves the earlier review's report out of the count, so that 0 at the end speaks of the
    // second review alone.
    app.server.forgetRequests();

    auto& settings = ReadyLearningInfo::Instance();
    settings.IsWord = true;
    settings.IsListening = settings.IsSentence = settings.IsSpeaking = false;
    startLesson(app, {.card = 2, .room = RoomType::ReviewRoom, .stage = Stage::Study});
    app.waitUntilTextShows(StringTable::GetString("result_not_saved"));
    app.waitFor("UIResult/bt_Continue");
    app.screenshot("Result_NothingAsked");
    EXPECT_EQ(app.textOf(app.find("UIResult/tmp_AnswerPoint")), "0");
    EXPECT_EQ(app.textOf(app.find("UIResult/tmp_Combo")), "3") << "the combo stands";
    EXPECT_EQ(stars(), starsBefore);
    EXPECT_EQ(MyAccount::Exp(), expBefore);
    EXPECT_EQ(BuildingInfo::Instance().AnswerComboCount, 3);
    EXPECT_EQ(app.server.count("AnsweringResultReq"), 0);
}

/// The wrong answer is lost on the way twice and the right one after it once: sent again, they still come in the order
/// given, so the wrong one breaks the combo and the right one starts it anew.
TEST_F(Lesson, AnswersLostOnTheWayAgainAndAgainCountInTheOrderGiven) {
    begin({.combo = 6});
    app.server.inject("MidCheckingReq", {.times = 3, .cutsOff = true});
    answerStep(app, false);
    retryStep(app);
    answerStep(app, true);
    // Three losses at five seconds each need 15 seconds, and one more lets the last answer arrive.
    app.step(16); // the lost answers are sent again, five seconds apart
    playToResult(app);

    app.waitFor("UIResult");
    app.step(2); // the figures count up
    // In the order given, the combo of 6 falls to 0 and rises to 1. The other way round it would
    // rise first and end at 0.
    EXPECT_EQ(app.textOf(app.find("UIResult/tmp_Combo")), "1");
    EXPECT_EQ(BuildingInfo::Instance().AnswerComboCount, 1);
}

TEST_F(Lesson, AResultThatIsLostOnTheWayIsAskedForAgain) {
    begin({.studied = 1}, {.room = RoomType::ReviewRoom, .stage = Stage::Review2});
    fillAnswer(app, true);
    app.server.inject("AnsweringResultReq", {.times = TestServer::Always, .cutsOff = true});
    app.tap("bt_Check");
    app.waitFor("Popup_UGUI_MessageBox");
    // The connection is mended before the button is tapped, because that tap sends the request
    // again.
    app.server.heal();
    app.tap("Popup_UGUI_MessageBox/bt_Ok");
    app.waitUntil([] { return LearningManager::Instance().CurrentStep() == Step::Result; }, "the result");

    const int gained = Packet::Answering::answeringAck()->takeUserExp;
    signInAgain();
    EXPECT_TRUE(hasPassed(1, Stage::Review2));
    EXPECT_EQ(MyAccount::Exp(), gained);
}

TEST_F(Lesson, AServerThatIsGoneAtTheLastStepCountsTheCardOnceWhenItIsBack) {
    begin({.combo = 4});
    answerQuestions(app);
    app.waitFor("UISpeaking/bt_Skip");
    app.server.stop();
    app.tap("UISpeaking/bt_Skip");
    app.waitUntilTextShows("Trying again");

    // The step's report is sent again by itself; the result, lost in its turn, needs the reconnect box.
    app.server.start();
    // Set up at once after the restart, before the step's report has gone through, so that the
    // result asked for after it is sure to be lost.
    app.server.inject("AnsweringResultReq", {.times = TestServer::Always, .cutsOff = true});
    app.waitFor("Popup_UGUI_MessageBox");
    app.server.heal();
    // The lost tries are forgotten, so the count of 1 below is the single request sent from the
    // box.
    app.server.forgetRequests();
    app.tap("Popup_UGUI_MessageBox/bt_Ok");
    app.waitFor("UIResult/bt_Continue");
    EXPECT_EQ(app.server.count("AnsweringResultReq"), 1);
    EXPECT_EQ(app.waitForText("UIResult/tmp_Combo"), "5");

    const int gained = Packet::Answering::answeringAck()->takeUserExp;
    EXPECT_GT(gained, 0);
    signInAgain();
    EXPECT_TRUE(hasPassed(1, Stage::Study));
    EXPECT_EQ(MyAccount::Exp(), gained);
}

TEST_F(Lesson, AResultThatFailedChangesNothing) {
    begin({.combo = 4});
    // Unlike a lost answer, this one arrives and reports failure, so the lesson still reaches its
    // result, which has to say that nothing was saved and leave the card unrecorded.
    app.server.answer<AnsweringResultReq>({.success = false});
    playToResult(app);
    app.waitUntilTextShows("could not be saved");
    EXPECT_FALSE(UserCardProcessor::IsExistCard(ContentsType::EverydayLife, 1));
    EXPECT_NE(BuildingInfo::Instance().AnswerComboCount, 0);
}

TEST_F(Lesson, ReadsWellInKoreanAndJapanese) {
    signInAs(app, {.combo = 12, .exp = Level3Exp});
    for (const auto& [language, name] : {std::pair{LanguageType::Korean, "ko"}, {LanguageType::Japanese, "ja"}}) {
        // The language is chosen before the new sign-in, so the screens photographed are built
        // after the change.
        UtilPlayerPrefs::SetUILanguageType(language);
        signInAgain();
        startLesson(app);
        fillAnswer(app, false);
        app.screenshot(QString("Lesson_Check_") + name, 1.6);
        app.tap("bt_Check");
        app.waitFor("bt_Goldkey");
        app.screenshot(QString("Lesson_Revival_") + name);
    }
}

#ifdef LUMORA_DEVELOPMENT
TEST_F(Lesson, ATestLessonNeedsNoAccountAndReportsNothing) {
    app.launch({"--lesson", "course=30,card=2,voca=1,listening=1"});
    // Exists is asked first, because the manager may not have been made yet while the game is
    // starting.
    app.waitUntil([] { return LearningManager::Exists() && LearningManager::Instance().IsInitialized; }, "the lesson");
    EXPECT_EQ(app.waitForText("tmp_CardIndex"), "No.2");
    EXPECT_FALSE(app.isShown("bt_Close"));
    playToResult(app);
    EXPECT_EQ(app.server.paths("Answering/") + app.server.paths("ReviewStartNtf"), QStringList());
}

TEST_F(Lesson, ATestLessonShowsOnlyWhatItEarnedAndLeavesByTheBackKey) {
    app.launch({"--lesson", "course=5,card=3"});
    app.waitUntil([] { return LearningManager::Exists() && LearningManager::Instance().IsInitialized; }, "the lesson");
    answerStep(app);
    EXPECT_FALSE(app.isShown("T_Combo")) << "a review counts no combo";
    playToResult(app);
    app.screenshot("Lesson_TestResult", 4);
    const int sentence = app.waitForText("go_SentenceScoreBar/tmp_user_score").toInt();
    EXPECT_GT(sentence, 0);
    // The sentence is the one thing scored in this lesson, so the total must equal it; points left
    // over from elsewhere would make them differ.
    EXPECT_EQ(app.waitForText("UIResult/tmp_AnswerPoint").toInt(), sentence);
    EXPECT_EQ(app.waitForText("UIResult/tmp_Combo"), "0");
    // The badge may be hidden or shown without a grade; what it must not do is claim a grade for a
    // listening that was not played.
    EXPECT_FALSE(app.isShown("sp_ListeningBadge") && app.find("sp_ListeningBadge")->property("grade").toInt() > 0);
    for (const char* count : {"memoCount", "questionCount"})
        EXPECT_FALSE(
            LearningManager::Instance().UIResult->property(count).value<QObject*>()->property("shown").toBool());

    app.back();
    // With no home to go back to, the back key at the result asks the device to quit, once and
    // without a question.
    EXPECT_EQ(Device::Instance().record().quitRequests, 1);
    app.step(1);
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox"));
    EXPECT_EQ(app.server.paths("Answering/"), QStringList());
}

TEST_F(Lesson, LeavingATestLessonEarlyEndsTheGame) {
    app.launch({"--lesson", "course=5,card=3"});
    app.waitUntil([] { return LearningManager::Exists() && LearningManager::Instance().IsInitialized; }, "the lesson");
    app.back();
    app.waitUntilTextShows(StringTable::GetString(4013));
    // Leaving early does ask first, and the Yes ends the game where an ordinary lesson would go
    // home.
    app.tap("bt_Yes");
    app.step(1);
    EXPECT_EQ(Device::Instance().record().quitRequests, 1);
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox"));
}
#endif

// Pairs a course with the edition that the app is launched with, since the Korean courses are
// played in another edition than the rest.
struct Course {
    ContentsType type;
    const char* edition;
};

class EveryCard : public Journey, public testing::WithParamInterface<Course> {};

TEST_P(EveryCard, CanBePlayedToItsResult) {
    signInAs(app, {.course = GetParam().type, .arguments = {"--edition", GetParam().edition}});
    const int total = ContentsTable::GetTotalCardCount(GetParam().type);
    ASSERT_GT(total, 0);
    for (int card = 1; card <= total; ++card) {
        SCOPED_TRACE(card);
        startLesson(app, {.card = card});
        playToResult(app);
        // The learner starts without cards and plays them in order, so after card 7 exactly 7 are
        // studied. A card that is lost or counted twice stops the course here, at its own number.
        ASSERT_EQ(UserCardProcessor::GetObtainCardCount(GetParam().type, Stage::Study), card);
        // With a quiz every 10 cards and 25 cards in all, card 20 ends in a test, card 21 in no
        // stop and card 25 in NomoreCard. The last card gives NomoreCard even where it also ends a
        // unit.
        const bool endsUnit = card % ContentsTable::GetQuizCardCount(GetParam().type) == 0;
        const QuizStopType stopAtUnit = endsUnit ? QuizStopType::Test : QuizStopType::None;
        EXPECT_EQ(qobject_cast<Result*>(LearningManager::Instance().CurrentLearning())->QuizStopType,
                  card == total ? QuizStopType::NomoreCard : stopAtUnit);
        returnHome(app);
    }
}

// Each test is named after its course's enum value, which keeps the names readable and, as no
// course is listed twice, distinct, as the test library requires.
INSTANTIATE_TEST_SUITE_P(
    Samples, EveryCard,
    testing::Values(Course{ContentsType::EverydayLife, "english"}, Course{ContentsType::TravelWords, "english"},
                    Course{ContentsType::FirstWords, "english"}, Course{ContentsType::SmallTalk, "english"},
                    Course{ContentsType::EverydayKorean, "korean"}, Course{ContentsType::KoreanWords, "korean"}),
    [](const auto& course) { return enumName(course.param.type).toStdString(); });

} // namespace
