#include "avatar/MixAvatarController.h"
#include "battle/BattleGameManager.h"
#include "battle/BattleItems.h"
#include "battle/BattleManager.h"
#include "battle/BattleUIHUD.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameClock.h"
#include "engine/audio/SoundData.h"
#include "lesson/questions/answer/AnswerHelpers.h"
#include "lesson/questions/card/UIQuestion.h"
#include "lesson/questions/inputs/AnswerInput.h"
#include "lesson/questions/steps/Sentence.h"
#include "model/ItemUtil.h"
#include "model/MyAccount.h"
#include "net/NormalPacket.h"
#include "protocol/Battle.h"
#include "protocol/Login.h"
#include "server/Database.h"
#include "support/Journey.h"
#include "support/JourneyBattle.h"
#include "support/JourneyFriends.h"
#include "support/JourneyHome.h"
#include "support/JourneyInterruptions.h"
#include "support/JourneyLesson.h"
#include "support/JourneyPeer.h"
#include "support/LiveObjects.h"
#include "support/SoundLog.h"
#include "tables/CommonConfigTable.h"
#include "tables/ItemTable.h"
#include "tables/LevelUpTable.h"
#include "tables/StringTable.h"
#include "ui/popup/PopupBaseManager.h"

#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopedValueRollback>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

using namespace ThPacket::Battle;

class Battle : public Journey {
protected:
    static BattleGameManager& game() { return BattleGameManager::Instance(); }
    static BattleManager& lobby() { return BattleManager::Instance(); }

    /// A learner far enough into the course for the battle row, with the server's clock held still, so that a robot
    /// answers only when the journey moves it on.
    void openLobby(int goldKeys = 10) {
        signInAs(app, {.studied = 13, .goldKeys = goldKeys});
        app.server.setClock(QDateTime(QDate(2026, 12, 30), QTime(3, 0), Qt::UTC));
        enterLobby();
    }

    void enterLobby() { JourneyBattle::enterLobby(app); }

    /// Opens the lobby's list of friends to invite, once its rows are drawn.
    void openInviteList() {
        app.tap("bt_PVP");
        app.waitFor("Popup_UGUI_BattleInvite/sc_cell_User");
    }

    /// The lobby's friend list opened; the name of its first friend, whose name and button are the first drawn.
    QString openFriendList() {
        openLobby();
        openInviteList();
        return JourneyDriver::textOf(app.findAll("Popup_UGUI_BattleInvite/sc_cell_User/t_Nickname").at(0));
    }
    void startTraining() { JourneyBattle::startTraining(app); }

    /// In a training, the robot's polls come out of order: the gauge at 3, an older one at 2, a newer one at 40 points,
    /// and then the one at 35 points that filled the gauge. The newer one tells of the rage under way, or with
    /// `rageIsOver` of the gauge filling again after it. The robot rages in the first case only.
    void answerTheFillingPollLate(bool rageIsOver) {
        openLobby();
        startTraining();
        app.waitUntil(questionReady, "the first question");
        const int full = CommonConfigTable::Battle().AngryTotalPoint;
        ASSERT_GT(full, 3);
        ASSERT_GT(CommonConfigTable::Battle().CompletePoint, 40);
        const auto answerPolls = [this](int total, int rage, bool addsRage = true) {
            app.server.answer<BattleSyncUpdateReq>({.otherTakePoint = 5,
                                                    .otherTotalPoint = total,
                                                    .otehrComboCount = 1,
                                                    .otherTakeAngryPoint = addsRage ? 1 : 0,
                                                    .otherTotalAngryPoint = rage});
        };
        const auto rageLit = [] { return game().otherHud()->property("rageLit").toInt(); };
        answerPolls(30, 3);
        app.waitUntil([&] { return rageLit() == 3; }, "the robot's gauge");
        answerPolls(25, 2);
        app.step(2);
        EXPECT_EQ(rageLit(), 3) << "the older count does not take it back";
        answerPolls(40, rageIsOver ? 1 : full, rageIsOver);
        app.waitUntil([] { return game().otherHud()->barValue() >= 40; }, "the newer poll");
        SoundLog sounds;
        answerPolls(35, full);
        app.step(2);
        EXPECT_EQ(game().otherHud()->IsAngry(), !rageIsOver);
        EXPECT_EQ(game().otherHud()->property("angry").toBool(), !rageIsOver);
        EXPECT_EQ(sounds.names.contains("StartAngryMode"), !rageIsOver);
        EXPECT_FALSE(game().isEnd());
    }

    /// Opens the lobby with `goldKeys` and the confirmation of buying hints there.
    void openHintPurchase(int goldKeys) {
        openLobby(goldKeys);
        const int hint = goodsRow(Hint);
        ASSERT_GE(hint, 0);
        app.tap(QString("BattleShopItem%1/bt_Buy").arg(hint));
        app.waitFor("Popup_UGUI_BattleShopConfirm/bt_Buy");
    }

    /// Presses back twice just after the training's start is tapped, while the server holds its answer back; then
    /// lets the answer come. With `pollFails` the lobby's friend poll is being tried again all the while.
    void pressBackWhileATrainingIsBeingStarted(bool pollFails) {
        openLobby();
        app.tap("bt_PVE");
        app.waitsForBackgroundWork = false;
        if (pollFails) {
            app.server.inject("BattleFriendSyncUpdateReq", {.times = TestServer::Always, .refuses = true});
            app.waitUntil([] { return NormalPacket::Instance().isRetrying(); }, "the poll tried again", 10);
        }
        app.server.inject("BattleTrainingStartNtf", {.times = 1, .answerDelayMs = 60'000});
        app.tap(app.waitFor("Popup_UGUI_BattleTraining/bt_Start"));
        app.step(0.5);
        ASSERT_TRUE(app.isWaiting());
        ASSERT_EQ(NormalPacket::Instance().isRetrying(), pollFails);
        app.backAtOnce();
        app.backAtOnce();
        app.step(1);
        EXPECT_TRUE(app.isShown("Popup_UGUI_BattleTraining"));
        EXPECT_EQ(Engine::scenes().activeSceneName(), "Battle");
        app.server.heal();
        app.waitsForBackgroundWork = true;
        app.waitUntil(questionReady, "the first question");
        EXPECT_EQ(app.server.count("BattleTrainingExitNtf"), 0);
    }

    static bool questionReady() { return JourneyBattle::questionReady(); }

    /// Another learner searches, and the learner's random search meets them; the battle's first poll has gone.
    TestClient meetAnotherLearner() {
        TestClient other = TestClient::guest(app.server, "other");
        other.call(BattleLobbyEnterReq{});
        other.call(BattleLobbyStartNtf{});
        app.tap("bt_Random");
        app.waitUntil([this] { return app.server.count("BattleSyncUpdateReq") > 0; }, "the battle's first poll");
        return other;
    }
    void answer(bool right) { JourneyBattle::answer(app, right); }

    /// The turn that each answer sent so far says, -1 for one that says none.
    QList<int> sentTurns() const {
        QList<int> turns;
        for (const BattleAnsweringReq& sent : app.server.received<BattleAnsweringReq>())
            turns.append(sent.turn.ifSet().value_or(-1));
        return turns;
    }

    /// Makes the two learners friends on the server.
    void befriend(qint64 one, qint64 other) {
        for (const auto& [from, to] : {std::pair{one, other}, std::pair{other, one}})
            app.server.db().run("INSERT INTO friends (learner_id, friend_id, since) VALUES (?, ?, 0)", from, to);
    }

    qint64 idOf(const QByteArray& guid) {
        return *app.server.db().value<qint64>("SELECT id FROM learners WHERE guid = ?", guid);
    }

    /// A friend of the learner's, who waits in the lobby and may invite them.
    TestClient friendInTheLobby(const QString& device) {
        TestClient other = TestClient::guest(app.server, device);
        other.call(BattleLobbyEnterReq{});
        befriend(idOf(MyAccount::UserGUID()),
                 *app.server.db().value<qint64>("SELECT max(learner_id) FROM battle_players"));
        return other;
    }

    /// Opens the lobby and invites Mia, a friend who waits in hers, until she is shown the invitation.
    TestClient inviteMia() {
        openLobby();
        TestClient mia = friendInTheLobby("mia");
        const QString miaName = *mia.account()->memberItem->nickname;
        openInviteList();
        app.tap(JourneyFriends::partOf(app, miaName, "bt_Battle", "Popup_UGUI_BattleInvite"));
        app.waitUntilTextShows(QString("Waiting for %1 to answer").arg(miaName));
        app.waitUntil([&] { return mia.call(BattleFriendSyncUpdateReq{}).state == BattleFriendState::Requset; },
                      "Mia's box");
        return mia;
    }

    /// Gives the learner a streak of three wins, which the lobby learns, and loses a random battle to a robot.
    void loseAStreakOfThree() {
        app.server.db().run("UPDATE battle_players SET streak = 3 WHERE learner_id = ?", idOf(MyAccount::UserGUID()));
        app.back();
        app.waitForHome();
        enterLobby();
        EXPECT_EQ(lobby().winningStreak(), 3);
        EXPECT_TRUE(app.showsText("🔥 3 wins in a row"));

        app.tap("bt_Random");
        app.server.advanceClock(7);
        app.waitUntil([] { return game().isStart(); }, "a robot to be found");
        app.waitUntil([] { return game().property("shown").toBool(); }, "the battle");
        // The learner stands still while the robot answers.
        for (int moves = 0; moves < 60 && !game().isEnd(); ++moves) {
            app.server.advanceClock(20);
            app.step(1);
        }
        app.waitFor("BattleUIResult/lose");
    }

    /// Wins a training battle whose result the server fails on every time, up to the box that says so, and heals the
    /// server; gives the learner's experience before.
    int winWithoutAResult() {
        openLobby();
        const int expBefore = learnerExp();
        app.server.inject("BattleResultReq", {.times = TestServer::Always, .status = 500});
        startTraining();
        for (int sentence = 0; sentence < 4; ++sentence)
            answer(true);
        app.waitFor("Popup_UGUI_MessageBox/bt_Yes", 30);
        EXPECT_TRUE(app.showsText("The result of this battle did not come from the server. Your battle still counts."));
        EXPECT_TRUE(app.showsText("Try again"));
        EXPECT_TRUE(app.showsText("To the lobby"));
        EXPECT_EQ(app.server.count("BattleResultReq"), 6) << "the first try and five more";
        EXPECT_EQ(learnerExp(), expBefore) << "nothing booked yet";
        app.server.heal();
        return expBefore;
    }

    /// A battle item that the lobby's shop sells, and a won battle's reward in some journeys: a hint.
    static constexpr int Hint = 10500004;

    /// The lobby's row of that item's goods, or -1.
    int goodsRow(int itemIndex) {
        const QVariantList goods = lobby().property("goods").toList();
        for (int row = 0; row < goods.size(); ++row)
            if (goods[row].toMap().value("itemIndex").toInt() == itemIndex)
                return row;
        return -1;
    }

    /// What the lobby's row of that item's goods says is owned.
    QString ownedInTheGoods(int itemIndex) {
        const int row = goodsRow(itemIndex);
        return row < 0 ? QString() : app.waitForText(QString("BattleShopItem%1/t_Owned").arg(row));
    }

    int learnerExp() {
        return *app.server.db().value<int>("SELECT exp FROM learners WHERE guid = ?", MyAccount::UserGUID());
    }

    int learnerKeys() { return app.goldKeysOnServer(); }

    /// A learner's battles as the server holds them; the signed-in learner's unless another is named.
    struct Record {
        int wins = 0;
        int losses = 0;
        int streak = 0;
    };
    Record battleRecord(const QByteArray& guid = MyAccount::UserGUID()) {
        const auto [wins, losses, streak] = *app.server.db().row<int, int, int>(
            "SELECT wins, losses, streak FROM battle_players WHERE learner_id = ?", idOf(guid));
        return {wins, losses, streak};
    }

    /// Starts a training whose second card `spoil` spoils on its way, as the game first asks for it, and plays it to a
    /// win: the card is left out and the others still score, each in its own turn.
    void playWithoutTheSecondCard(const std::function<void(const QString& card)>& spoil) {
        app.tap("bt_PVE");
        // The battle's cards are known at the server before the game hears of its start.
        QStringList cards;
        app.whileHeld(
            "BattleTrainingStartNtf",
            [&] {
                app.tap(app.waitFor("Popup_UGUI_BattleTraining/bt_Start"));
                app.waitUntil([&] { return app.server.db().exists("SELECT 1 FROM battles"); }, "the battle");
                cards = app.server.db().value<QString>("SELECT cards FROM battles")->split(',');
            },
            JourneyDriver::Held::Answer);
        ASSERT_GE(cards.size(), 5);
        spoil(cards.at(1));
        app.waitUntil(questionReady, "the first question", 30);
        EXPECT_EQ(game().info().Questions.size(), cards.size() - 1);
        for (const char* points : {"+30", "+32", "+33", "+34"}) {
            SCOPED_TRACE(points);
            answer(true);
            EXPECT_EQ(app.waitForText("CorrectEffect/t_Score"), points);
        }
        EXPECT_EQ(sentTurns(), QList<int>({0, 2, 3, 4})) << "the missing card's place goes by";
        app.waitFor("BattleUIResult/win");
    }
};

TEST_F(Battle, TheFirstRobotIsBeatenWithFourRightSentencesAndTheLobbyComesBack) {
    openLobby();
    ASSERT_EQ(CommonConfigTable::Battle().CompletePoint, 100);
    ASSERT_EQ(CommonConfigTable::Battle().ChunkPoint, 10);
    ASSERT_GT(CommonConfigTable::Battle().AngryTotalPoint, 4) << "four right answers leave the gauge short of full";
    app.screenshot("BattleLobby");
    EXPECT_FALSE(app.isShown("t_WinningStreak")) << "no streak, no badge";

    app.tap("bt_PVE");
    app.waitFor("Popup_UGUI_BattleTraining/BattleBot1");
    EXPECT_FALSE(app.canTap("Popup_UGUI_BattleTraining/BattleBot2")) << "only the first robot is open";
    app.screenshot("BattleTraining");
    app.tap("Popup_UGUI_BattleTraining/bt_Start");
    app.waitUntilGone("Popup_UGUI_BattleTraining");

    app.waitUntil([] { return game().isStart(); }, "the opening");
    const double opening = GameClock::now();
    app.step(2);
    app.screenshot("BattleOpening", 0);
    app.waitUntil([] { return game().property("shown").toBool(); }, "the battle");
    EXPECT_NEAR(GameClock::now() - opening, 4.55, 0.1);
    ASSERT_EQ(game().info().CurrentCard()->GetExampleCount(AnswerLevel::Level1), 3);
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_TRUE(app.isShown(QString("bt_Items%1/t_EmptySlot").arg(slot))) << "an empty slot says so";
    for (const char* face : {"ImageCard", "VocaCard"})
        EXPECT_FALSE(app.isShown(QString("UIQuestionBattle/") + face)) << "no sliver of a picture above the words";

    std::optional<SoundLog> sounds;
    for (const char* points : {"+30", "+32", "+33", "+34"}) {
        SCOPED_TRACE(points);
        if (QString(points) == "+34") { // the final blow with the effects turned off
            SoundData::Instance().setSoundVolume(0);
            sounds.emplace();
        }
        answer(true);
        EXPECT_EQ(app.waitForText("CorrectEffect/t_Score"), points);
        if (QString(points) == "+30")
            app.screenshot("BattleAnswer");
    }
    EXPECT_EQ(sentTurns(), QList<int>({0, 1, 2, 3})) << "each answer says which question of the battle it is for";
    const double finalAttack = GameClock::now();
    app.step(1.5);
    app.screenshot("BattleFinalAttack", 0);
    app.waitFor("BattleUIResult/win");
    EXPECT_NEAR(GameClock::now() - finalAttack, 3.125, 0.3);
    EXPECT_FALSE(sounds->names.contains("FinalAttack")) << sounds->names.join(' ').toStdString();
    SoundData::Instance().setSoundVolume(1);
    EXPECT_EQ(game().myHud()->barValue(), 100);
    app.waitUntil([] { return game().result()->property("exitable").toBool(); }, "the result's end");
    app.screenshot("BattleResult");
    app.tap("BattleUIResult/bt_Exit");
    app.waitFor("BattleUILobby/bt_Random");
    EXPECT_EQ(lobby().info().unlockRobotLevel, 2) << "the next robot opens";
    app.back();
    app.waitForHome(); // the training's own entry went with its end
}

// The touches that the final blow held off come back for the new level's celebration, which is closed by a tap; the
// chest after it opens untouched, as without a new level.
TEST_F(Battle, AWinThatBringsANewLevelCelebratesItAndLeavesItToATap) {
    openLobby();
    startTraining();
    app.waitUntil(questionReady, "the first question");
    constexpr int AlmostLevel2 = 49;
    app.server.db().run("UPDATE learners SET exp = ? WHERE guid = ?", AlmostLevel2, MyAccount::UserGUID());
    app.server.db().run("UPDATE battle_sides SET reward_item = ?, reward_count = 2", Hint);
    const int keys = learnerKeys();
    ASSERT_EQ(MyAccount::GoldKey(), keys);
    for (int right = 0; right < 4; ++right)
        answer(true);
    EXPECT_THAT(app.waitForText("Popup_UGUI_LevelUp/tmp_Level").toStdString(), testing::HasSubstr("2"));
    const UserItemInfo reward = LevelUpTable::GetLevelInfoByLevel(2)->rewardItemList.first();
    ASSERT_TRUE(ItemTable::IsGoldKey(reward.itemIndex));
    EXPECT_EQ(learnerKeys(), keys + reward.itemCount);
    EXPECT_FALSE(app.isShown("InputBlock"));
    app.screenshot("BattleLevelUp");
    app.tap("Popup_UGUI_LevelUp/bt_Ok");
    app.waitUntilGone("Popup_UGUI_LevelUp");
    app.waitUntil([] { return game().result()->property("chestShown").toBool(); }, "the chest");
    EXPECT_TRUE(app.isShown("InputBlock"));
    app.waitUntil([] { return game().result()->property("exitable").toBool(); }, "the result's end");
    app.tap("BattleUIResult/bt_Exit");
    app.waitFor("BattleUILobby/bt_Random");
    app.back();
    app.waitForHome();
    EXPECT_EQ(app.waitForText("TopUI/t_GoldKey"), QString::number(learnerKeys())) << "the new level's keys are there";
}

// A right answer that reaches the server after its clock has ended the battle, while the game has not heard of the
// end yet, books nothing: the learner sees what the server booked, not the game's own reckoning.
TEST_F(Battle, ARightAnswerAfterTheServersEndShowsTheNothingThatItBooked) {
    openLobby();
    startTraining();
    app.waitUntil(questionReady, "the first question");
    app.waitsForBackgroundWork = false;
    app.server.inject("BattleSyncUpdateReq", {.times = TestServer::Always, .delayMs = 60'000});
    app.server.advanceClock(301);
    answer(true);
    // The answer's reply comes in real time, which the game's clock keeps to meanwhile.
    app.inRealTime([&] { EXPECT_EQ(app.waitForText("CorrectEffect/t_Score"), "+0"); });
    EXPECT_FALSE(app.isShown("CorrectEffect/t_ComboScore"));
    EXPECT_EQ(game().myHud()->barValue(), 0);
    app.server.heal();
    app.waitsForBackgroundWork = true;
    app.waitUntil([] { return game().isEnd(); }, "the end that the server has had", 30);
}

/// A card of the battle that cannot be loaded is left out: the battle asks the others, and each answer scores at its
/// card's place at the server.
TEST_F(Battle, ACardThatCannotBeLoadedIsLeftOutAndTheOthersStillScore) {
    openLobby();
    QString gone;
    playWithoutTheSecondCard([&](const QString& card) {
        gone = QString("/%1.json").arg(card);
        app.server.inject(gone, {.times = TestServer::Always, .status = 500});
    });
    EXPECT_GT(app.server.count(gone), 0) << "the card was asked for";
}

// A card with no sentence's pieces would be a question with nothing to answer, for as long as the battle lasts.
TEST_F(Battle, ACardThatCameWithoutItsSentencesPiecesIsLeftOutToo) {
    openLobby();
    playWithoutTheSecondCard([&](const QString& card) {
        serveGappedCards(app, ContentsType::EverydayLife, card.toInt(), card.toInt(), {{"sentence", "Alone."}});
    });
}

/// The next question comes before the server has answered the last: an answer's points show for that answer, right
/// as it was, whatever the learner has answered since.
TEST_F(Battle, ASlowAnswerShowsItsOwnPointsAfterTheNextIsAnsweredWrong) {
    openLobby();
    startTraining();
    app.waitUntil(questionReady, "the first question");
    app.waitsForBackgroundWork = false;
    // The server books the first answer in its turn and holds its reply.
    app.server.inject("BattleAnsweringReq", {.times = 1, .answerDelayMs = 60'000});
    answer(true);
    app.waitUntil(questionReady, "the second question, before the first's reply", 10);
    answer(false);
    app.server.heal();
    app.waitsForBackgroundWork = true;
    EXPECT_EQ(app.waitForText("CorrectEffect/t_Score"), "+30");
}

/// A pass card whose reply comes once the learner has answered has no question left to pass: the answer's grading
/// shows to its end, and then comes the question after the answered one, as it would without the pass.
TEST_F(Battle, APassCardAnsweredAfterTheLearnerHasAnsweredLeavesTheGradingOnScreen) {
    static constexpr int PassCardRow = 6;
    openLobby();
    const auto pass = BattleItemTable::GetItem(PassCardRow);
    ASSERT_TRUE(pass && pass->kind == BattleItemTable::Kind::PassCard);
    startTraining();
    app.waitUntil(questionReady, "the first question");
    app.server.db().run("INSERT INTO battle_drops SELECT battle_id, side, ? FROM battle_sides WHERE learner_id = "
                        "(SELECT id FROM learners WHERE guid = ?)",
                        PassCardRow, MyAccount::UserGUID());
    game().items()->InsertItem(PassCardRow);
    app.waitUntil([this] { return app.canTap("bt_Items0"); }, "the pass card in its slot");
    app.waitsForBackgroundWork = false;
    app.server.inject("BattleItemUseReq", {.times = 1, .delayMs = 60'000});
    app.tap("bt_Items0");
    answer(true);
    ASSERT_FALSE(questionReady()) << "the answer is being graded";
    QSignalSpy applied(game().myHud()->buffs(), &BattleUIBuffInfoControl::changed);
    app.server.heal();
    // The replies land before the grading moves on: game time that ran while they travelled could end the grading
    // first, and the pass would then fall on the next question.
    app.waitsForBackgroundWork = true;
    app.waitUntil([&] { return applied.count() > 0; }, "the pass card's reply");
    EXPECT_EQ(game().info().CurrentIndex, 0) << "no next question over the grading";
    EXPECT_FALSE(questionReady());
    app.waitUntil(questionReady, "the next question, once graded");
    EXPECT_EQ(game().info().CurrentIndex, 1) << "the answered question's next, none skipped";
    EXPECT_EQ(game().myHud()->barValue(), 30) << "the answer booked";
    // The server passed the next card's place, which the pass left open: its answer scores there.
    answer(true);
    EXPECT_EQ(app.waitForText("CorrectEffect/t_Score"), "+32");
    EXPECT_EQ(sentTurns(), QList<int>({0, 1})) << "the answer after the pass is for the question that it shows";
}

/// The server refuses a greeting with a character that no one may be shown, which would close the game: it goes
/// without.
TEST_F(Battle, AGreetingWithATabOrAZeroWidthSpaceGoesWithoutThem) {
    openLobby();
    app.type("input", QString(" Good\tluck\u200B to you "));
    QTest::keyClick(&app.window(), Qt::Key_Return);
    app.waitUntil(
        [&] {
            return app.server.db().exists("SELECT 1 FROM battle_players WHERE learner_id = ? AND greeting = ?",
                                          idOf(MyAccount::UserGUID()), QString("Goodluck to you"));
        },
        "the greeting stored");
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox"));
}

/// A greeting of a word too long for a line breaks inside it, and the balloon shows it whole.
TEST_F(Battle, AGreetingOfAWordTooLongForItsBalloonsLineShowsWhole) {
    openLobby();
    const QString greeting = QString(30, 'W') + " luck";
    app.type("input", greeting);
    QTest::keyClick(&app.window(), Qt::Key_Return);
    app.waitUntil(
        [&] {
            return app.server.db().exists("SELECT 1 FROM battle_players WHERE learner_id = ? AND greeting = ?",
                                          idOf(MyAccount::UserGUID()), greeting);
        },
        "the greeting stored");
    startTraining();
    app.waitUntil([] { return game().isStart(); }, "the opening");
    app.step(2);
    const QQuickItem* balloon = app.find("tr_playerMessage");
    ASSERT_NE(balloon, nullptr);
    const auto texts = balloon->findChildren<QQuickItem*>();
    const auto words = std::ranges::find_if(texts, [](const QQuickItem* item) { return item->inherits("QQuickText"); });
    ASSERT_NE(words, texts.end());
    EXPECT_FALSE((*words)->property("truncated").toBool()) << "the greeting ends in dots";
    EXPECT_LE((*words)->property("contentWidth").toReal(), (*words)->width() + 1) << "the greeting runs out";
    app.screenshot("BattleLongGreeting", 0);
}

TEST_F(Battle, TheLobbysSlotsAndGoodsStayInsideTheirRowsInEachLanguage) {
    openLobby();
    const auto isInside = [](const QQuickItem* item, const QQuickItem* frame) {
        const QRectF box = item->mapRectToItem(frame, QRectF(0, 0, item->width(), item->height()));
        return QRectF(0, 0, frame->width(), frame->height()).contains(box);
    };
    for (const auto& [language, name] :
         {std::pair{LanguageType::English, "English"}, std::pair{LanguageType::Korean, "Korean"},
          std::pair{LanguageType::Japanese, "Japanese"}}) {
        SCOPED_TRACE(name);
        if (language != LanguageType::English) {
            app.relaunchIn(language);
            enterLobby();
        }
        app.screenshot(QString("BattleLobby") + name, 2.5);
        for (int slot = 0; slot < 3; ++slot)
            EXPECT_TRUE(app.isShown(QString("sp_Items%1/t_EmptySlot").arg(slot))) << "an empty slot says so";
        int buttons = 0;
        for (int row = 0; app.isShown(QString("BattleShopItem%1").arg(row)); ++row) {
            const QQuickItem* cell = app.find(QString("BattleShopItem%1").arg(row));
            for (const char* button : {"bt_Buy", "bt_Equip"}) {
                const QQuickItem* item = app.find(QString("BattleShopItem%1/%2").arg(row).arg(button));
                if (item) {
                    EXPECT_TRUE(isInside(item, cell)) << button << " of row " << row;
                    ++buttons;
                }
            }
        }
        EXPECT_GT(buttons, 0) << "the lobby shows goods with a button each";
    }
}

// A result that the server fails on is asked for again as the same request, which the server books once.
TEST_F(Battle, AResultThatTheServerFailsOnIsAskedForAgainAndShowsWhatTheServerBooked) {
    openLobby();
    app.server.inject("BattleResultReq", {.times = 2, .status = 500});
    startTraining();
    for (int sentence = 0; sentence < 4; ++sentence)
        answer(true);
    app.waitFor("BattleUIResult/win", 20);
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox")) << "neither the box that closes the game nor any other";
    const QByteArrayList keys = app.server.requestIds("BattleResultReq");
    ASSERT_EQ(keys.size(), 3);
    EXPECT_EQ(keys.count(keys.first()), 3) << "every try under the first one's key";
    EXPECT_EQ(MyAccount::Exp(), learnerExp()) << "the experience that the server booked";
    EXPECT_GT(MyAccount::Exp(), 0);
}

// One that never comes leaves the learner a way on: to ask again, or to go back to the lobby, where it counts.
TEST_F(Battle, AResultThatNeverComesCanBeAskedForAgain) {
    const int expBefore = winWithoutAResult();
    app.screenshot("BattleResultFailed");
    app.tap("Popup_UGUI_MessageBox/bt_Yes");
    app.waitFor("BattleUIResult/win", 20);
    const QByteArrayList keys = app.server.requestIds("BattleResultReq");
    EXPECT_EQ(keys.size(), 7);
    EXPECT_EQ(keys.count(keys.first()), keys.size()) << "asked again as the same request";
    EXPECT_GT(learnerExp(), expBefore);
    EXPECT_EQ(MyAccount::Exp(), learnerExp());
}

TEST_F(Battle, AResultThatNeverComesLetsTheLearnerGoBackToTheLobbyWhereTheBattleCounts) {
    const int expBefore = winWithoutAResult();
    app.server.db().run("UPDATE battle_sides SET reward_item = ?, reward_count = 2", Hint);
    app.tap("Popup_UGUI_MessageBox/bt_No");
    app.waitFor("BattleUILobby/bt_Random");
    EXPECT_EQ(app.server.count("BattleTrainingExitNtf"), 1);
    EXPECT_GT(learnerExp(), expBefore) << "the server counted the battle as it ended";
    app.waitUntil([] { return lobby().info().unlockRobotLevel == 2; }, "the next robot open");
    app.waitUntil([this] { return MyAccount::Exp() == learnerExp(); }, "the game's own experience, as the server's");
    app.waitUntil([this] { return ownedInTheGoods(Hint) == "You have 2"; }, "the reward item in the goods");
}

// Rubies and experience that change while the figures are being read, as a purchase or a lesson's result does, are
// newer than the reading, which leaves them be and takes the rest.
TEST_F(Battle, FiguresReadAgainAfterABattleLeaveTheRubiesAndExperienceThatChangedMeanwhile) {
    winWithoutAResult();
    app.server.db().run("UPDATE battle_sides SET reward_item = ?, reward_count = 2", Hint);
    app.server.inject("AccountDataReq", {.answerDelayMs = 600000});
    const int reads = app.server.count("AccountDataReq");
    app.tap("Popup_UGUI_MessageBox/bt_No");
    app.waitFor("BattleUILobby/bt_Random");
    app.waitUntil([&] { return app.server.count("AccountDataReq") == reads + 1; }, "the read on its way");
    const int bought = MyAccount::Ruby() + 5;
    MyAccount::SetRuby(bought);
    const int learnt = learnerExp() + 40;
    MyAccount::SetExp(learnt);
    app.server.heal();
    app.waitUntil([this] { return ownedInTheGoods(Hint) == "You have 2"; }, "the reward item in the goods");
    EXPECT_EQ(MyAccount::Ruby(), bought);
    EXPECT_EQ(MyAccount::Exp(), learnt);
}

// The account's figures that the lobby reads again after such a battle, failing too, close nothing and hold nothing up.
TEST_F(Battle, AnAccountThatCannotBeReadAgainAfterABattleWithoutAResultLeavesTheLobbyAsItIs) {
    winWithoutAResult();
    app.server.inject("AccountDataReq", {.times = TestServer::Always, .status = 500});
    const int expShown = MyAccount::Exp();
    const int reads = app.server.count("AccountDataReq");
    app.tap("Popup_UGUI_MessageBox/bt_No");
    app.waitFor("BattleUILobby/bt_Random");
    app.waitUntil([&] { return app.server.count("AccountDataReq") == reads + 6; }, "the read and its five resends");
    app.step(2);
    EXPECT_EQ(app.server.count("AccountDataReq"), reads + 6) << "given up on";
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox")) << "no box, least of all the one that closes the game";
    EXPECT_EQ(Device::Instance().record().quitRequests, 0);
    EXPECT_EQ(MyAccount::Exp(), expShown);
    app.server.heal();
    app.tap("bt_PVE");
    app.waitFor("Popup_UGUI_BattleTraining/bt_Start");
}

// The box goes with the screen when a call meets a session that has lapsed meanwhile: no lobby is asked for on the way
// to signing in again, and the battle that the server may still think on keeps no later one from starting.
TEST_F(Battle, AResultThatNeverComesLeavesTheBattleWithoutALobbyWhenTheSessionLapses) {
    winWithoutAResult();
    app.lapseSession();
    app.waitForHome();
    EXPECT_EQ(app.server.count("BattleLobbyEnterReq"), 0);
    EXPECT_EQ(Device::Instance().record().quitRequests, 0);

    enterLobby();
    startTraining();
    app.waitUntil(questionReady, "the next battle's first question");
}

TEST_F(Battle, TheBackKeyAsksBeforeATrainingIsLeft) {
    openLobby();
    startTraining();
    app.waitUntil(questionReady, "the first question");
    app.back();
    app.tap(app.waitFor("Popup_UGUI_MessageBox/bt_No"));
    app.back();
    app.tap(app.waitFor("Popup_UGUI_MessageBox/bt_Yes"));
    app.waitFor("BattleUILobby/bt_Random");
    EXPECT_EQ(app.server.count("BattleTrainingExitNtf"), 1);
}

// Until the server has the training, touches are held off, and so is the back key: neither the robot's choice nor
// the lobby under it goes, leaving a battle begun on the server that nobody plays or leaves.
TEST_F(Battle, TheBackKeyWaitsWhileATrainingIsBeingStarted) {
    pressBackWhileATrainingIsBeingStarted(false);
}

// So it is while a poll of the lobby's, which has nothing to do with the start, is being tried again, as it nearly
// always is somewhere on a weak network.
TEST_F(Battle, TheBackKeyWaitsWhileATrainingIsBeingStartedThoughAPollIsFailing) {
    pressBackWhileATrainingIsBeingStarted(true);
}

// A lobby whose call keeps failing holds touches off while it is tried again and again; the back key still leaves it.
TEST_F(Battle, TheBackKeyLeavesALobbyThatTheServerKeepsFailing) {
    signInAs(app, {.studied = 13});
    app.server.inject("BattleLobbyEnterReq", {.times = TestServer::Always, .refuses = true});
    tapRow(app, "bt_Battle");
    app.waitFor("BattleUILobby/bt_Random");
    app.waitUntil([&] { return app.server.count("BattleLobbyEnterReq") >= 2; }, "the lobby's call tried again", 15);
    ASSERT_TRUE(app.isShown("InputBlock"));
    app.backAtOnce();
    app.waitForHome();
    EXPECT_FALSE(app.isShown("BattleUILobby"));
}

TEST_F(Battle, TimeUpShowsItselfAndGoesBackToTheLobbyWithoutAResult) {
    openLobby();
    startTraining();
    app.waitUntil(questionReady, "the first question");
    // The robot is kept from answering, so that only the clock can end the battle.
    app.server.db().run("UPDATE battle_sides SET next_move = 9000000000000000 WHERE learner_id IS NULL");
    app.server.advanceClock(301);
    app.waitFor("TimeOverEffect");
    const double shown = GameClock::now();
    app.screenshot("BattleTimeOver", 0);
    app.waitFor("BattleUILobby/bt_Random");
    EXPECT_NEAR(GameClock::now() - shown, 2.0, 0.2);
    EXPECT_EQ(app.server.count("BattleResultReq"), 0);
    EXPECT_EQ(app.server.count("BattleTrainingExitNtf"), 1);
}

TEST_F(Battle, ARandomSearchPollsUntilCancelledAndTheIdleLobbyPollsForFriends) {
    openLobby();
    app.tap("bt_Random");
    app.waitFor("BattleUISearching/bt_CancelSearch");
    EXPECT_TRUE(Device::Instance().keepsScreenAwake()) << "while it searches";
    app.screenshot("BattleSearching");
    app.server.forgetRequests();
    app.step(6.1);
    EXPECT_EQ(app.server.count("BattleLobbySyncUpdateReq"), 3) << "one every 2 s";
    EXPECT_EQ(app.server.count("BattleFriendSyncUpdateReq"), 0);

    app.tap("bt_CancelSearch");
    app.waitFor("BattleUILobby/bt_Random");
    EXPECT_FALSE(Device::Instance().keepsScreenAwake());
    app.server.forgetRequests();
    app.step(9.1);
    EXPECT_EQ(app.server.count("BattleFriendSyncUpdateReq"), 3) << "one every 3 s";
    EXPECT_EQ(app.server.count("BattleLobbySyncUpdateReq"), 0);

    // Away, the lobby asks nothing, so that friends stop seeing the learner there to invite; the return asks at once.
    Engine::instance().setPaused(true);
    app.step(9.1);
    EXPECT_EQ(app.server.count("BattleFriendSyncUpdateReq"), 3);
    Engine::instance().setPaused(false);
    app.step(0.1);
    EXPECT_EQ(app.server.count("BattleFriendSyncUpdateReq"), 4);

    app.back();
    app.waitForHome();
}

TEST_F(Battle, PausingTheGameDuringASearchCancelsIt) {
    openLobby();
    app.tap("bt_Random");
    app.waitFor("BattleUISearching/bt_CancelSearch");
    Engine::instance().setPaused(true);
    app.step(0.5);
    Engine::instance().setPaused(false);
    app.waitFor("BattleUILobby/bt_Random");
    EXPECT_EQ(app.server.count("BattleLobbyStartCancelReq"), 1);
    EXPECT_FALSE(lobby().lobbyPolls());
}

// Away, the inviter's game asks nothing and soon counts as offline: it takes its invitation back at once, so that the
// friend hears of it plainly, rather than accepting into a battle that never starts.
TEST_F(Battle, AnInviterWhoGoesAwayTakesTheInvitationBackAndComesBackToTheList) {
    TestClient mia = inviteMia();

    Engine::instance().setPaused(true);
    app.step(0.5);
    EXPECT_EQ(app.server.count("BattleFriendStartCancelNtf"), 1);
    EXPECT_EQ(mia.call(BattleFriendSyncUpdateReq{}).state, BattleFriendState::Cancel) << "told at once";
    Engine::instance().setPaused(false);
    app.step(4);
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox")) << "no waiting box, and no word over it";
    EXPECT_TRUE(app.isShown("Popup_UGUI_BattleInvite"));
    app.screenshot("BattleInviterBackFromAway");
    EXPECT_EQ(app.server.db().value<int>("SELECT count(*) FROM battles"), 0);
}

TEST_F(Battle, ARobotThatWinsWhileTheLearnerIsAwayEndsTheBattleOnceOnTheirReturn) {
    openLobby();
    startTraining();
    app.waitUntil(questionReady, "the first question");
    answer(true);
    Engine::instance().setPaused(true);
    app.server.advanceClock(120); // the robot answers on the server's clock, which runs on
    app.step(2);
    Engine::instance().setPaused(false);
    // The robot's answers come a poll at a time, each on the server's clock.
    app.waitUntil(
        [this] {
            app.server.advanceClock(5);
            return app.isShown("BattleUIResult/lose");
        },
        "the robot's win", 30);
    app.waitUntil([] { return game().result()->property("exitable").toBool(); }, "the result's end");
    app.step(3);
    EXPECT_EQ(app.server.count("BattleResultReq"), 1);
    app.tap("BattleUIResult/bt_Exit");
    app.waitFor("BattleUILobby/bt_Random");
}

// The battle asks twice a second how the other side stands, so a slow answer may come after the answer to a later
// ask: the robot's hit that it brings still lands, but its total and combo, older, do not take the robot's bar back.
TEST_F(Battle, APollAnsweredAfterALaterOneDoesNotTakeTheRobotsBarBack) {
    app.server.seedRandom(3);
    openLobby();
    startTraining();
    app.waitUntil(questionReady, "the first question");
    const auto robotTotal = [this] {
        return *app.server.db().value<int>(
            "SELECT total FROM battle_sides WHERE learner_id IS NULL ORDER BY battle_id DESC LIMIT 1");
    };
    // The answer held is no background work to wait for.
    const QScopedValueRollback noBackgroundWaits(app.waitsForBackgroundWork, false);
    int held = 0; // the robot's total that the held answer brings
    app.inRealTime([&] {
        // Until the poll whose answer is held brings a hit of the robot's: its misses bring nothing.
        for (int round = 0; round < 12 && held == 0; ++round) {
            Engine::instance().setPaused(true);
            app.step(0.6);
            const int before = robotTotal();
            app.server.heal();
            app.server.inject("BattleSyncUpdateReq", {.answerDelayMs = 60'000});
            app.server.advanceClock(8);
            Engine::instance().setPaused(false);
            app.step(0.4); // the first poll back, which the server handles at once
            if (robotTotal() > before)
                held = robotTotal();
        }
        ASSERT_GT(held, 0) << "the robot never hit";
        app.waitUntil(
            [&] {
                app.server.advanceClock(4);
                app.step(0.6);
                return robotTotal() > held && game().otherHud()->barValue() == robotTotal();
            },
            "the robot's next hit", 15);
    });
    ASSERT_FALSE(game().isEnd());
    const double shown = game().otherHud()->barValue();
    const QString combo = game().otherHud()->comboText();
    // The server's clock stands still, so the robot hits no more: the only hit still to come is the held answer's.
    app.inRealTime([&] {
        app.waitUntil([&] { return !game().otherHud()->isAttacking(); }, "the robot's attack to end", 5);
        QSignalSpy attacks(game().otherHud(), &BattleUIHUD::attacked);
        app.server.heal();
        app.waitUntil([&] { return attacks.count() > 0; }, "the held answer's hit", 10);
    });
    EXPECT_EQ(game().otherHud()->barValue(), shown) << "the older total came last";
    EXPECT_EQ(game().otherHud()->comboText(), combo);
    EXPECT_FALSE(game().isEnd());
}

// A poll answered late tells of the robot's gauge as it was, and the gauge fills until rage mode empties it: the older
// count leaves the gauge as it is, but an older answer that fills it still starts rage mode, which nothing else brings,
// while the newer polls tell of the rage under way.
TEST_F(Battle, ALatePollNeitherTakesTheRobotsGaugeBackNorLosesTheStartOfRage) {
    answerTheFillingPollLate(false);
    app.screenshot("BattleRobotInRage");
}

// Once a newer poll has shown the robot's gauge filling again, the rage that a late poll tells of is over.
TEST_F(Battle, ALatePollDoesNotStartARageThatANewerPollShowedOver) {
    answerTheFillingPollLate(true);
}

// Polls that fail while the first that failed waits to go again take its answer. What that answer tells lands once:
// the robot's hit is one attack, and the item dropped fills one slot.
TEST_F(Battle, PollsThatFailWhileOneWaitsLandItsNewsOnce) {
    openLobby();
    startTraining();
    app.waitUntil(questionReady, "the first question");
    // Other polls bring nothing; three fail in a row, and the first of them goes again with the news.
    app.server.answer<BattleSyncUpdateReq>({.otherTakePoint = 0});
    app.server.inject("BattleSyncUpdateReq", {.times = 3, .cutsOff = true});
    const int dropped = BattleItemTable::normalItemList().first()->index;
    const BattleSyncUpdateAck news{.otherTakePoint = 12,
                                   .otherTotalPoint = 12,
                                   .otehrComboCount = 1,
                                   .otherTakeAngryPoint = 0,
                                   .otherUseItemIndex = 0,
                                   .dropItemIndex = dropped};
    int resent = 0;
    const QMetaObject::Connection resending =
        QObject::connect(&NormalPacket::Instance(), &NormalPacket::resending, [&](const Exchange& exchange) {
            // The news is the resent poll's own, not that of a regular one which may be on its way meanwhile.
            if (exchange.op == Operator::BattleSyncUpdateReq && resent++ == 0)
                app.server.inject("BattleSyncUpdateReq",
                                  {.times = 1, .body = ThPacket::serialize(news), .requestId = exchange.requestId});
        });
    const auto filled = [] {
        int count = 0;
        for (int slot = 0; slot < BattleUIGameItemSlotControl::SlotCount; ++slot)
            count += game().items()->itemAt(slot) != -1 ? 1 : 0;
        return count;
    };
    const int filledBefore = filled();
    ASSERT_LT(filledBefore, BattleUIGameItemSlotControl::SlotCount - 1);
    // The bar grows by each attack's points before it is set to the total.
    double highestBar = 0;
    const QMetaObject::Connection bar = QObject::connect(game().otherHud(), &BattleUIHUD::changed, [&] {
        highestBar = std::max(highestBar, game().otherHud()->barValue());
    });
    app.waitUntil([&] { return resent > 0 && game().otherHud()->barValue() > 0; }, "the news", 15);
    app.step(2);
    QObject::disconnect(resending);
    QObject::disconnect(bar);
    EXPECT_EQ(highestBar, 12) << "the hit counted once";
    EXPECT_EQ(game().otherHud()->barValue(), 12);
    EXPECT_EQ(filled(), filledBefore + 1);
}

// The poll that goes with the winning answer fails and waits to go again while the learner leaves and starts another
// training: when it comes at last, it ends nothing there.
TEST_F(Battle, AFinalAttacksPollThatLandsInTheNextBattleEndsNothing) {
    openLobby();
    startTraining();
    app.waitUntil(questionReady, "the first question");
    app.server.answer<BattleAnsweringReq>({.takePoint = 10, .totalPoint = CommonConfigTable::Battle().CompletePoint});
    app.server.inject("BattleSyncUpdateReq", {.times = TestServer::Always, .cutsOff = true});
    answer(true);
    app.waitUntil([] { return NormalPacket::Instance().isRetrying(); }, "the final poll waiting to go again");
    ASSERT_FALSE(game().isEnd());
    app.back();
    app.tap(app.waitFor("Popup_UGUI_MessageBox/bt_Yes"));
    app.waitFor("BattleUILobby/bt_Random");
    startTraining();
    app.waitUntil([] { return game().info().MyInfo.TotalTakePoint == 0; }, "the next battle");
    app.server.heal();
    app.waitUntil(questionReady, "the next battle's first question", 15);
    app.waitUntil([] { return !NormalPacket::Instance().isRetrying(); }, "the final poll's answer");
    app.step(2);
    EXPECT_FALSE(game().isEnd());
    EXPECT_TRUE(questionReady());
}

TEST_F(Battle, AnOpponentWhoNeverComesSendsTheLearnerBackToTheLobbyWithAWord) {
    openLobby();
    // Another learner searches and is paired, but their app never comes to the battle.
    TestClient other = meetAnotherLearner();
    app.server.advanceClock(11);
    app.waitFor("Popup_UGUI_MessageBox", 10);
    EXPECT_TRUE(app.showsText("The other learner did not come. Back to the lobby."));
    EXPECT_FALSE(game().isStart());
    app.screenshot("BattleCalledOff");
    app.tap("Popup_UGUI_MessageBox/bt_Ok");
    app.waitFor("BattleUILobby/bt_Random");
    EXPECT_EQ(app.server.count("BattleResultExitNtf"), 1);
}

// A match whose other learner's account went as they were paired names nobody: the search ends as a match that cannot
// start does, with the way home open, and leaving it books no loss and spends nothing.
TEST_F(Battle, AMatchThatNamesNobodyEndsTheSearchWithAWordAndTheWayHome) {
    openLobby();
    const int keysBefore = learnerKeys();
    app.tap("bt_Random");
    app.waitUntil([this] { return app.server.count("BattleLobbyStartNtf") > 0; }, "the search");
    TestClient other = TestClient::guest(app.server, "other");
    other.call(BattleLobbyEnterReq{});
    other.call(BattleLobbyStartNtf{});
    ASSERT_EQ(*other.call(BattleLobbySyncUpdateReq{}).myState, MyBattleLobbyState::MemberFinded);
    app.server.db().run("DELETE FROM learners WHERE guid = ?", *other.account()->memberItem->userGUID);

    app.waitFor("Popup_UGUI_MessageBox", 10);
    EXPECT_TRUE(app.showsText("The other learner did not come. Back to the lobby."));
    EXPECT_FALSE(game().isStart());
    app.screenshot("BattleMatchNamesNobody");
    app.tap("Popup_UGUI_MessageBox/bt_Ok");
    app.waitFor("BattleUILobby/bt_Random");
    EXPECT_TRUE(app.isShown("bt_Close"));
    EXPECT_FALSE(Device::Instance().keepsScreenAwake());
    const Record record = battleRecord();
    EXPECT_EQ(std::pair(record.wins, record.losses), std::pair(0, 0));
    EXPECT_EQ(learnerKeys(), keysBefore);
    EXPECT_EQ(app.server.count("BattleResultReq"), 0);
    app.tap("bt_Close");
    app.waitForHome();
}

/// An opponent who leaves once the server has begun the battle gives it up, during the opening as during the battle:
/// the learner sees the battle end as it does when it runs out, and has won it; whether or not their game has yet heard
/// that the battle began.
TEST_F(Battle, AnOpponentWhoLeavesInTheOpeningEndsTheBattleAsInTheBattleAndTheLearnerWins) {
    // The opening plays for about 4.5 s; the lobby comes back 2 s after the end.
    const std::tuple<const char*, std::function<bool()>, double> moments[] = {
        {"before the learner's game heard of the start", [] { return true; }, 0},
        {"in the learner's opening", [] { return game().isStart(); }, 0},
        {"late in the learner's opening", [] { return game().isStart(); }, 3.5},
    };
    openLobby();
    for (int played = 1; const auto& [moment, isThere, later] : moments) {
        TestClient other = TestClient::guest(app.server, QString("other%1").arg(played));
        other.call(BattleLobbyEnterReq{});
        other.call(BattleLobbyStartNtf{});
        app.tap("bt_Random");
        app.waitUntil([this] { return app.server.count("BattleSyncUpdateReq") > 0; }, "the battle's first poll");
        ASSERT_TRUE(other.call(BattleSyncUpdateReq{}).bothReady) << moment << ": the server has begun the battle";
        app.waitUntil(isThere, moment);
        if (later > 0)
            app.step(later);
        other.call(BattleResultExitNtf{});
        app.waitFor("TimeOverEffect", 10);
        EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox")) << moment << ": not told that the other never came";
        if (played < 3)
            app.screenshot(played == 1 ? "BattleOpponentLeftBeforeItsStart" : "BattleOpponentLeftInTheOpening", 0);
        const SoundLog afterTheEnd;
        bool questionsShown = false;
        app.waitUntil(
            [&] {
                questionsShown = questionsShown || game().property("shown").toBool();
                return app.isShown("BattleUILobby/bt_Random");
            },
            "the lobby");
        EXPECT_FALSE(questionsShown) << moment << ": the questions do not come up after the end";
        for (const QString sound : {"Ready_1", "Ready_2", "Go_New"})
            EXPECT_FALSE(afterTheEnd.names.contains(sound)) << moment << ": the opening's " << sound.toStdString();
        const Record mine = battleRecord();
        const Record theirs = battleRecord(*other.account()->memberItem->userGUID);
        EXPECT_EQ(std::pair(mine.wins, mine.losses), std::pair(played, 0)) << moment;
        EXPECT_EQ(std::pair(theirs.wins, theirs.losses), std::pair(0, 1)) << moment;
        EXPECT_EQ(app.server.count("BattleResultReq"), 0) << moment;
        app.server.forgetRequests();
        ++played;
    }
}

// The other learner's fast-rage items light segments of their gauge on the learner's phone as well, as they do on
// their own.
TEST_F(Battle, AnOpponentsFastRageLightsTheirGaugeOnTheLearnersPhone) {
    openLobby();
    TestClient other = meetAnotherLearner();
    ASSERT_TRUE(other.call(BattleSyncUpdateReq{}).bothReady);
    app.waitUntil(questionReady, "the first question");
    app.server.db().run("INSERT INTO items (learner_id, item_index, count) VALUES ((SELECT id FROM learners WHERE "
                        "guid = ?), 10500007, 2)",
                        *other.account()->memberItem->userGUID);
    for (int use = 0; use < 2; ++use)
        ASSERT_EQ(other.call(BattleItemUseReq{.battleItemIndex = 7}).result,
                  ThPacket::PacketResult::BattleItemUse::Success);
    app.waitUntil([] { return game().otherHud()->property("rageLit").toInt() == 2; }, "two segments of the other's", 5);
}

TEST_F(Battle, ALostRandomBattleRevivesItsStreakForItsPrice) {
    openLobby(12);
    loseAStreakOfThree();
    EXPECT_FALSE(app.find("rect_player")->property("mirrored").toBool()) << "the fallen learner turns away";
    app.waitFor("Popup_UGUI_MessageBox", 20);
    EXPECT_TRUE(app.showsText("Your 3-win streak has ended. Bring it back for 5 gold keys?"));
    EXPECT_TRUE(app.showsText("You have 12 gold keys."));
    app.screenshot("BattleRevival");
    app.tap("Popup_UGUI_MessageBox/bt_Yes");
    app.waitUntil([] { return MyAccount::GoldKey() == 7; }, "the price to be paid");
    EXPECT_EQ(learnerKeys(), 7);
    EXPECT_EQ(battleRecord().streak, 3);
    app.tap("BattleUIResult/bt_Exit");
    app.waitFor("BattleUILobby/bt_Random");
    EXPECT_TRUE(app.find("rect_player")->property("mirrored").toBool()) << "back on their feet, facing the ring";
}

// A learner in a costume stands in the ring in it, as at home, and not in the parts that it covers.
TEST_F(Battle, ALearnerInACostumeFightsInIt) {
    constexpr int FoxCostume = 10706001;
    signInAs(app, {.studied = 13});
    app.server.db().run("INSERT INTO items (learner_id, item_index, count, is_equipped) "
                        "SELECT id, ?, 1, 1 FROM learners WHERE guid = ?",
                        FoxCostume, MyAccount::UserGUID());
    app.restart();
    app.waitForHome();
    const auto figureOf = [this](const char* name) {
        return app.waitFor(name)->property("control").value<MixAvatarController*>();
    };
    const MixAvatarController* home = figureOf("myAvatar");
    ASSERT_EQ(home->Index, 6001);
    const QVariantMap atHome = home->figure()->pieces();

    enterLobby();
    EXPECT_EQ(figureOf("rect_player")->Index, 6001);
    EXPECT_EQ(figureOf("rect_player")->figure()->pieces(), atHome);
    app.screenshot("BattleLobbyInACostume");
    startTraining();
    app.waitUntil([] { return game().isStart(); }, "the opening");
    EXPECT_EQ(figureOf("rect_player")->figure()->pieces(), atHome);
}

/// The revival goes with no busy sign: a learner who has gone home before its answer sees the price paid in the purse.
TEST_F(Battle, ARevivalAnsweredOnceTheLearnerIsHomeIsPaidInThePurse) {
    openLobby(12);
    loseAStreakOfThree();
    app.waitFor("Popup_UGUI_MessageBox", 20);
    app.whileHeld(
        "BattleRevivalWinningStreakReq",
        [&] {
            app.tap("Popup_UGUI_MessageBox/bt_Yes");
            app.waitUntil([this] { return app.server.count("BattleRevivalWinningStreakReq") > 0; },
                          "the revival asked");
            app.tap("BattleUIResult/bt_Exit");
            app.waitFor("BattleUILobby/bt_Random");
            app.back();
            app.waitForHome();
        },
        JourneyDriver::Held::Answer);
    app.step(2);
    EXPECT_EQ(learnerKeys(), 7);
    EXPECT_EQ(MyAccount::GoldKey(), 7) << "the server's count";
    EXPECT_EQ(app.waitForText("t_GoldKey"), "7") << "home's purse";
}

TEST_F(Battle, ARevivalThatTheServerCannotChargeForIsNotToldAsDone) {
    openLobby(12);
    loseAStreakOfThree();
    app.waitFor("Popup_UGUI_MessageBox", 20);
    app.setGoldKeysOnServer(2); // spent elsewhere
    app.tap("Popup_UGUI_MessageBox/bt_Yes");
    app.waitUntil([this] { return app.server.count("BattleRevivalWinningStreakReq") > 0; }, "the revival asked");
    app.waitUntilTextShows(StringTable::GetString("noti_23000"));
    EXPECT_FALSE(app.isShown("Popup_ToastMessage")) << "no streak came back";
    EXPECT_EQ(MyAccount::GoldKey(), 2) << "the server's count, not the old one";
    EXPECT_EQ(learnerKeys(), 2);
    EXPECT_EQ(battleRecord().streak, 0);
    app.screenshot("BattleRevivalRefused");
}

TEST_F(Battle, TheRevivalOfferCountsASingleGoldKeyInTheSingular) {
    openLobby(1);
    loseAStreakOfThree();
    app.waitFor("Popup_UGUI_MessageBox", 20);
    EXPECT_TRUE(app.showsText("You have 1 gold key."));
    app.screenshot("BattleRevivalOneKey");
}

TEST_F(Battle, TwoHintsBoughtInTheLobbyGoIntoABattleWhereOneShowsOneHint) {
    openLobby(20);
    const int hint = goodsRow(Hint);
    ASSERT_GE(hint, 0);
    ASSERT_EQ(lobby().property("goods").toList()[hint].toMap()["price"], 5);
    app.tap(QString("BattleShopItem%1/bt_Buy").arg(hint));
    app.tap(app.waitFor("Popup_UGUI_BattleShopConfirm/bt_Plus"));
    EXPECT_TRUE(app.waitForText("Popup_UGUI_BattleShopConfirm/t_TotalPrice").endsWith("10"));
    app.screenshot("BattleShopConfirm");
    app.tap("Popup_UGUI_BattleShopConfirm/bt_Buy");
    app.waitUntilGone("Popup_UGUI_BattleShopConfirm");
    EXPECT_EQ(MyAccount::GoldKey(), 10);
    EXPECT_EQ(learnerKeys(), 10);
    const auto owned = [this] {
        return *app.server.db().value<int>("SELECT count FROM items WHERE item_index = ? AND learner_id = "
                                           "(SELECT id FROM learners WHERE guid = ?)",
                                           Hint, MyAccount::UserGUID());
    };
    EXPECT_EQ(owned(), 2);
    EXPECT_EQ(MyAccount::ItemUtil::GetItemCount(Hint), 2);
    EXPECT_EQ(lobby().lobbySlots()->itemAt(0), Hint) << "a bought item goes into an empty slot";
    app.screenshot("BattleLobbyItems");

    startTraining();
    app.waitUntil(questionReady, "the first question");
    app.tap("bt_Items0");
    app.waitUntil(
        [] {
            const auto& examples = game().sentence()->input().ExampleControlArray;
            return std::ranges::count_if(examples, &ExampleControl::isHinted) == 1;
        },
        "one hint");
    app.screenshot("BattleHint");
    app.waitUntil([] { return MyAccount::ItemUtil::GetItemCount(Hint) == 1; }, "one hint to be left");
    EXPECT_EQ(owned(), 1);
    EXPECT_FALSE(app.canTap("bt_Items0")) << "a used slot is empty";
}

/// Keys spent on another phone leave too few for the server: the learner is told so and sees the balance it holds.
TEST_F(Battle, AnItemBoughtWithKeysSpentElsewhereIsRefusedAndTheServersBalanceShows) {
    openHintPurchase(20);
    app.setGoldKeysOnServer(2); // spent elsewhere
    app.tap("Popup_UGUI_BattleShopConfirm/bt_Buy");
    app.waitUntilTextShows(StringTable::GetString("noti_23000"));
    app.screenshot("BattleShopRefused");
    EXPECT_EQ(MyAccount::GoldKey(), 2) << "the server's count, not the old one";
    EXPECT_EQ(learnerKeys(), 2);
    EXPECT_EQ(MyAccount::ItemUtil::GetItemCount(Hint), 0);
    EXPECT_NE(lobby().lobbySlots()->itemAt(0), Hint) << "nothing bought goes into a slot";
}

/// The hints' sale ends while the box that buys them is open: the server turns the purchase down as it does a product
/// off sale, the learner is told that they are no longer sold, the box closes, and the keys and the slots stay.
TEST_F(Battle, AnItemWhoseSaleEndsWhileItsBoxIsOpenIsRefusedInWords) {
    openHintPurchase(20);
    buyAfterTheSaleEnded(app, "Popup_UGUI_BattleShopConfirm", "bt_Buy", "BattleShopSaleOver");
    EXPECT_EQ(MyAccount::GoldKey(), 20);
    EXPECT_EQ(learnerKeys(), 20);
    EXPECT_EQ(MyAccount::ItemUtil::GetItemCount(Hint), 0);
    EXPECT_NE(lobby().lobbySlots()->itemAt(0), Hint) << "nothing bought goes into a slot";
}

TEST_F(Battle, AUsedItemGrowsAndFadesWhileADroppedOneComesInAndItsBuffSettlesSmoothly) {
    static constexpr int FastRageRow = 7;
    static constexpr int RunningOfRageRow = 8;
    openLobby();
    startTraining();
    app.waitUntil(questionReady, "the first question");
    // A buff's icon punches, and then settles from where the punch left it.
    game().myHud()->buffs()->AttachBuff(BattleItemTable::GetItem(FastRageRow)->itemIndex);
    const double shown = GameClock::now();
    const QQuickItem* buff = app.find("MyHud/BuffInfo0");
    ASSERT_NE(buff, nullptr);
    app.step(0.03);
    EXPECT_GT(buff->scale(), 1.3) << "the punch";
    app.step(shown + 0.6 - GameClock::now());
    EXPECT_NEAR(buff->scale(), 1, 0.05) << "no jump at the settle";
    app.step(1.5);
    EXPECT_DOUBLE_EQ(buff->scale(), 1);
    EXPECT_NEAR(buff->opacity(), 0.75, 0.01);

    // Drops, as the polls would bring them: the server keeps the one that is used.
    app.server.db().run("INSERT INTO battle_drops SELECT battle_id, side, ? FROM battle_sides WHERE learner_id = "
                        "(SELECT id FROM learners WHERE guid = ?)",
                        RunningOfRageRow, MyAccount::UserGUID());
    game().items()->InsertItem(RunningOfRageRow);
    app.step(0.5);
    EXPECT_FALSE(app.canTap("bt_Items0")) << "a drop waits for its entrance to end";
    app.step(0.6);
    ASSERT_TRUE(app.canTap("bt_Items0"));

    game().items()->InsertItem(FastRageRow);
    app.tap("bt_Items0");
    const double used = GameClock::now();
    app.step(0.5);
    EXPECT_TRUE(app.find("bt_Items1")->property("entering").toBool()) << "the use leaves the other slot's entrance";
    EXPECT_FALSE(app.canTap("bt_Items1"));
    app.step(used + 1.0 - GameClock::now());
    const QQuickItem* leaving = app.find("sp_Items0");
    ASSERT_NE(leaving, nullptr);
    EXPECT_GT(leaving->scale(), 1.8) << "2x over 1.5 s";
    EXPECT_NEAR(leaving->opacity(), 0.25, 0.1) << "halfway through its fade, quad-out";
    app.step(0.6);
    EXPECT_EQ(app.find("sp_Items0"), nullptr);
    EXPECT_TRUE(app.canTap("bt_Items1"));
}

TEST_F(Battle, AnItemThatTheServerCouldNotSpendComesBackAndOneThatMissesDoesNothing) {
    static constexpr int FastRageRow = 7;
    openLobby();
    startTraining();
    app.waitUntil(questionReady, "the first question");
    const int fastRage = BattleItemTable::GetItem(FastRageRow)->itemIndex;
    BattleUIGameItemSlotControl& items = *game().items();
    const auto answers = std::make_shared<int>(0);
    items.onUsed = [answers, used = items.onUsed](int itemIndex, const BattleItemUseAck& ack) {
        ++*answers;
        used(itemIndex, ack);
    };
    const auto use = [&] {
        const int before = *answers;
        app.tap("bt_Items0");
        app.waitUntil([&] { return *answers > before; }, "the server's answer");
        app.step(BattleUIGameItemSlotControl::UseTime + 0.1);
    };

    // The server holds no such drop for the battle, and the learner has none: nothing is spent.
    items.InsertItem(FastRageRow);
    app.step(1.1);
    use();
    EXPECT_EQ(items.itemAt(0), fastRage) << "back in its slot";
    EXPECT_TRUE(app.canTap("bt_Items0"));
    EXPECT_FALSE(game().myHud()->buffs()->shownItems().contains(fastRage)) << "no buff";

    app.server.answer<BattleItemUseReq>(
        {.result = ThPacket::PacketResult::BattleItemUse::Miss, .useItemIndex = FastRageRow, .isDropItem = true});
    use();
    EXPECT_EQ(items.itemAt(0), -1) << "a missed item is spent";
    EXPECT_EQ(app.find("sp_Items0"), nullptr);
    EXPECT_FALSE(game().myHud()->buffs()->shownItems().contains(fastRage)) << "no buff";
}

TEST_F(Battle, AWonChestsItemRisesOutOfItAtTwoAndAQuarterSeconds) {
    openLobby();
    startTraining();
    app.waitUntil(questionReady, "the first question");
    app.server.db().run("UPDATE battle_sides SET reward_item = ?, reward_count = 2", Hint);
    for (int right = 0; right < 4; ++right)
        answer(true);
    app.waitFor("BattleUIResult/win");
    EXPECT_TRUE(app.find("rect_opponent")->property("mirrored").toBool()) << "the fallen robot turns away";

    app.waitUntil([] { return game().result()->property("chestShown").toBool(); }, "the chest");
    const double dropped = GameClock::now();
    const QQuickItem* chest = app.find("BattleUIResult/tr_Chest");
    const QQuickItem* item = app.find("BattleUIResult/sp_Item");
    ASSERT_TRUE(chest && item);
    const auto rise = [&] { return chest->y() + chest->height() / 2 - (item->y() + item->height() / 2); };
    app.step(2.2);
    EXPECT_EQ(item->scale(), 0) << "inside the chest, which opens at 2 s";
    EXPECT_NEAR(rise(), 0, 1);
    app.step(dropped + 2.25 + 1.05 - GameClock::now());
    EXPECT_DOUBLE_EQ(item->scale(), 1);
    EXPECT_NEAR(rise(), 200, 1);
    app.screenshot("BattleChest", 0);
    EXPECT_EQ(MyAccount::ItemUtil::GetItemCount(Hint), 2);
}

TEST_F(Battle, AShakeComesAgainWithEachNewSetOfChoicesButNotWithATap) {
    openLobby();
    startTraining();
    app.waitUntil(questionReady, "the first question");
    app.step(0.3); // the first choices are in place
    QSignalSpy shakes(&game(), &BattleGameManager::shaken);
    game().myHud()->buffs()->AttachBuff(10500003); // the opponent's shake, as a poll would bring it
    EXPECT_EQ(shakes.size(), 1);
    answer(true);
    app.step(0.6);
    EXPECT_EQ(shakes.size(), 3) << "the two later sets of choices of three chunks; the three taps shake nothing";
}

TEST_F(Battle, ABattleCardMarksTheRightWordsInTurnAndTakesTwoSeconds) {
    openLobby();
    startTraining();
    answer(false);
    const UIQuestion& card = game().questions()->card();
    app.waitUntil([&] { return !card.IsEnableClick; }, "the grading");
    const double graded = GameClock::now();
    app.step(1.5);
    app.screenshot("BattleGrading", 0);
    using Look = QuestionWordControl::Look;
    QList<Look> looks;
    for (const QuestionWordControl* word : card.QuestionWordControlList)
        looks.append(word->look());
    app.waitUntil([] { return game().info().CurrentIndex == 1; }, "the next question");
    EXPECT_NEAR(GameClock::now() - graded, 2.0 + 2 * 0.1, 0.05) << "2 s, and a tenth for each of the two right words";
    EXPECT_EQ(looks, (QList<Look>{Look::Corrected, Look::Right, Look::Right}));
}

TEST_F(Battle, AFriendsInvitationIsAcceptedAndBothSeeOneResult) {
    openLobby();
    TestClient mia = friendInTheLobby("mia");
    mia.call(BattleFriendStartNtf{.userGUID = MyAccount::UserGUID()});

    app.waitFor("Popup_UGUI_MessageBox/bt_Yes", 10);
    app.screenshot("BattleInvitation");
    app.tap("Popup_UGUI_MessageBox/bt_Yes");
    app.waitUntil(
        [&] {
            mia.call(BattleSyncUpdateReq{});
            return game().property("shown").toBool();
        },
        "the friend's battle");
    EXPECT_TRUE(lobby().info().isFriend);

    // Mia answers her first four cards right, in the battle's order.
    const auto cards = *mia.call(BattleInfoReq{}).cardList;
    const auto& questions = game().info().Questions;
    ASSERT_GE(cards.size(), 4);
    for (int right = 0; right < 4; ++right) {
        const int card = cards.at(right)->cardIndex;
        const auto question =
            std::ranges::find_if(questions, [&](const auto& each) { return each->cardIndex == card; });
        ASSERT_NE(question, questions.end());
        mia.call(BattleAnsweringReq{
            .cardIndex = card,
            .answerLevel = AnswerLevel::Level1,
            .userAnswers = LearningExtensions::CreateCorrectUserAnswer(**question, AnswerLevel::Level1, false),
            .times = QList<int>{},
            .correctAnswer = true});
    }
    app.waitFor("BattleUIResult/lose", 20);
    const BattleResultAck theirs = mia.call(BattleResultReq{});
    EXPECT_TRUE(theirs.winner);
    EXPECT_EQ(game().otherHud()->barValue(), 100);
    app.screenshot("BattleFriendResult");
}

// Mia's game is cut off while she waits for the learner's answer: the yes starts no battle, and the search that it
// began gives way to the word that she is no longer inviting.
TEST_F(Battle, AYesToAFriendWhoseGameWentAwayEndsOnTheWithdrawal) {
    openLobby();
    TestClient mia = friendInTheLobby("mia");
    mia.call(BattleFriendStartNtf{.userGUID = MyAccount::UserGUID()});
    app.waitFor("Popup_UGUI_MessageBox/bt_Yes", 10);
    app.server.advanceClock(11); // and nothing more is heard from Mia's game
    app.tap("Popup_UGUI_MessageBox/bt_Yes");
    EXPECT_TRUE(lobby().lobbyPolls()) << "the friend search";

    app.waitUntil([&] { return app.showsText("The invitation was withdrawn."); }, "the withdrawal", 20);
    EXPECT_EQ(app.server.count("BattleLobbyStartCancelReq"), 1);
    EXPECT_FALSE(lobby().lobbyPolls());
    EXPECT_FALSE(game().property("shown").toBool());
    EXPECT_EQ(app.server.db().value<int>("SELECT count(*) FROM battles"), 0);
    app.screenshot("BattleInvitationWithdrawn");
    app.tap("Popup_UGUI_MessageBox/bt_Ok");
    app.waitFor("BattleUILobby/bt_Random");
}

TEST_F(Battle, TwoLearnersOnTwoGamesBattleByAFriendsInvitationAndBothSeeOneResult) {
    PeerGame mina(app);
    mina.send("sign-in 13");
    signInAs(app, {.studied = 13});
    const QByteArray minaGuid = QByteArray::fromHex(mina.reply().toLatin1());
    const auto nicknameOf = [this](const QByteArray& guid) {
        return *app.server.db().value<QString>("SELECT nickname FROM learners WHERE guid = ?", guid);
    };
    const QString minaName = nicknameOf(minaGuid);
    const QString myName = nicknameOf(MyAccount::UserGUID());
    befriend(idOf(MyAccount::UserGUID()), idOf(minaGuid));
    app.server.setClock(QDateTime(QDate(2026, 12, 30), QTime(3, 0), Qt::UTC));

    enterLobby();
    mina.ask("tap bt_Battle");
    mina.ask("wait BattleUILobby/bt_Random");
    // Mina's lobby asks after invitations, which shows her online, while the learner invites her.
    mina.send("wait Popup_UGUI_MessageBox/bt_Yes 120");
    app.waitUntil(
        [&] {
            return app.server.db().exists("SELECT 1 FROM battle_players WHERE learner_id = ? AND seen_at > 0",
                                          idOf(minaGuid));
        },
        "Mina to be online", 120);
    openInviteList();
    app.tap(JourneyFriends::partOf(app, minaName, "bt_Battle", "Popup_UGUI_BattleInvite"));
    app.waitUntilTextShows(QString("Waiting for %1 to answer").arg(minaName));
    mina.reply();
    EXPECT_EQ(mina.ask("text Popup_UGUI_MessageBox/tmp_Message"),
              QString("%1 wants to battle you. Accept?").arg(myName));
    mina.ask("screenshot BattleInvitationOnTheOtherGame");
    mina.ask("tap Popup_UGUI_MessageBox/bt_Yes");

    // Each game begins once both have come. Mina answers first, and her blow reaches the learner's game.
    mina.send("wait BattleUIGame 120");
    app.waitUntil(questionReady, "the battle", 120);
    mina.reply();
    mina.ask("answer right");
    EXPECT_EQ(mina.ask("text CorrectEffect/t_Score"), "+30");
    EXPECT_EQ(mina.ask("text MyHud/t_Point"), "30 / 100");
    EXPECT_TRUE(lobby().info().isFriend);
    EXPECT_EQ(game().otherHud()->nickname(), minaName);
    app.waitUntil([&] { return app.waitForText("OtherHud/t_Point") == "30 / 100"; }, "Mina's blow");

    // The learner's four right answers reach 100 first, and both games end with the learner's win.
    mina.send("wait BattleUIResult/lose 120");
    for (const char* points : {"+30", "+32", "+33", "+34"}) {
        SCOPED_TRACE(points);
        answer(true);
        EXPECT_EQ(app.waitForText("CorrectEffect/t_Score"), points);
    }
    app.waitFor("BattleUIResult/win");
    mina.reply();
    EXPECT_EQ(app.waitForText("MyHud/t_Point"), "100 / 100");
    EXPECT_EQ(mina.ask("text OtherHud/t_Point"), "100 / 100");
    EXPECT_EQ(mina.ask("text OtherHud/tmp_NickName"), myName);
    EXPECT_EQ(app.server.count("BattleResultReq"), 2);

    app.waitUntil([] { return game().result()->property("exitable").toBool(); }, "the result's end");
    app.screenshot("BattleTwoGamesWin");
    app.tap("BattleUIResult/bt_Exit");
    mina.ask("screenshot BattleTwoGamesLoss");
    mina.ask("tap BattleUIResult/bt_Exit");
    mina.ask("wait BattleUILobby/bt_Random");
    app.waitFor("BattleUILobby/bt_Random");
}

// The learner's game goes quiet while it waits for Mia's answer, as during a call: Mia is told that the invitation was
// withdrawn, and the learner, back, hears that she cannot battle rather than waiting on.
TEST_F(Battle, AnInviterWhoseGameWentQuietHearsOnItsReturnThatTheFriendCannotBattle) {
    TestClient mia = inviteMia();
    const QString miaName = *mia.account()->memberItem->nickname;
    app.server.advanceClock(11); // and nothing is heard from the learner's game meanwhile
    EXPECT_EQ(mia.call(BattleFriendSyncUpdateReq{}).state, BattleFriendState::Cancel);

    app.waitUntilTextShows(QString("%1 can't battle right now.").arg(miaName), 10);
    app.screenshot("BattleInviterWentQuiet");
    app.tap("Popup_UGUI_MessageBox/bt_Ok");
    app.waitUntilGone("Popup_UGUI_MessageBox");
    app.step(4);
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox")) << "told once";
    EXPECT_TRUE(app.isShown("BattleUILobby/bt_Random"));
    EXPECT_EQ(app.server.db().value<int>("SELECT count(*) FROM battles"), 0);
}

TEST_F(Battle, AnInvitationWhoseFirstTryFailsIsNotLeftWithTheFriendOnceTakenBack) {
    openLobby();
    TestClient mia = friendInTheLobby("mia");
    const QString miaName = *mia.account()->memberItem->nickname;
    openInviteList();
    app.server.inject("BattleFriendStartNtf", {.refuses = true});
    app.tap(JourneyFriends::partOf(app, miaName, "bt_Battle", "Popup_UGUI_BattleInvite"));
    app.waitUntilTextShows(StringTable::GetString("noti_21015")); // the try-again box, over the wait for the friend
    // The learner presses the back key at once: it answers the try-again box, and the invitation goes again.
    app.back();
    app.waitUntil([&] { return app.server.count("BattleFriendStartNtf") == 2; }, "the invitation sent again", 15);
    app.step(2);
    if (app.isShown("Popup_UGUI_MessageBox")) {
        app.waitUntilTextShows(QString("Waiting for %1 to answer").arg(miaName));
        app.back();
    }
    app.waitUntil([&] { return app.server.count("BattleFriendStartCancelNtf") > 0; }, "the invitation taken back");
    app.step(1);
    EXPECT_NE(mia.call(BattleFriendSyncUpdateReq{}).state, BattleFriendState::Requset)
        << "the friend is asked by a learner who has taken it back";
}

// Once the friend has said yes the waiting box is on its way out and the battle is starting: going away then takes
// back nothing.
TEST_F(Battle, AnInviterWhoGoesAwayAsTheFriendAcceptsTakesNothingBack) {
    TestClient mia = inviteMia();
    const QList<PopupBaseImpl*> open = PopupBaseManager::PopupList();
    const auto box = std::ranges::find(open, "Popup_UGUI_MessageBox", &PopupBaseImpl::name);
    ASSERT_NE(box, open.end());
    const QPointer<PopupBaseImpl> waitingBox = *box;
    // The box closes by the end of the frame in which the yes is heard: the game goes away within that frame.
    bool isPaused = false;
    QObject watch;
    QObject::connect(&PopupBaseManager::Instance(), &PopupBaseManager::popupsChanged, &watch, [&] {
        if (!isPaused && waitingBox && waitingBox->isClosing()) {
            isPaused = true;
            Engine::instance().setPaused(true);
        }
    });
    mia.call(BattleFriendStartReplyNtf{.accept = true});
    app.waitUntil([&] { return isPaused; }, "the game gone away as the box closes", 10);
    app.step(0.5);
    EXPECT_EQ(app.server.count("BattleFriendStartCancelNtf"), 0);
    Engine::instance().setPaused(false);
}

TEST_F(Battle, AnOnlineFriendIsInvitedByTouchAndTheirRobotComesInTheirName) {
    const QString nickname = openFriendList();
    app.screenshot("BattleInvite");
    app.tap(app.findAll("Popup_UGUI_BattleInvite/sc_cell_User/bt_Battle").at(0));
    app.waitUntilTextShows(QString("Waiting for %1 to answer").arg(nickname));
    app.screenshot("BattleInviteWaiting");
    app.server.advanceClock(4);
    app.waitUntil([] { return game().property("shown").toBool(); }, "the friend's battle", 30);
    EXPECT_FALSE(app.isShown("Popup_UGUI_BattleInvite"));
    EXPECT_TRUE(lobby().info().isFriend);
    EXPECT_FALSE(lobby().info().isTraining);
    EXPECT_EQ(game().otherHud()->nickname(), nickname);
    EXPECT_EQ(app.server.count("BattleLobbyStartNtf"), 0) << "a friend search starts none";
}

// A quick second tap on the friend's row lands on the box that the first has opened: the invitation stands.
TEST_F(Battle, ADoubleTapOnAFriendInvitesThemAndKeepsWaiting) {
    const QString nickname = openFriendList();
    app.step(1); // the list at rest, where the finger lands twice
    tapTwice(app, app.findAll("Popup_UGUI_BattleInvite/sc_cell_User/bt_Battle").at(0));
    app.waitUntilTextShows(QString("Waiting for %1 to answer").arg(nickname));
    app.step(0.5);
    EXPECT_TRUE(app.showsText(QString("Waiting for %1 to answer").arg(nickname)));
    EXPECT_EQ(app.server.count("BattleFriendStartNtf"), 1);
    EXPECT_EQ(app.server.count("BattleFriendStartCancelNtf"), 0);
}

// The list shows friends as they were when it opened; one who has since unfriended the learner only says no.
TEST_F(Battle, AFriendWhoUnfriendedTheLearnerWhileTheListWasOpenCannotBattle) {
    const QString nickname = openFriendList();
    const qint64 gone = *app.server.db().value<qint64>("SELECT id FROM learners WHERE nickname = ?", nickname);
    app.server.db().run("DELETE FROM friends WHERE learner_id = ?1 OR friend_id = ?1", gone);
    app.tap(app.findAll("Popup_UGUI_BattleInvite/sc_cell_User/bt_Battle").at(0));
    app.waitUntilTextShows(QString("%1 can't battle right now.").arg(nickname), 30);
    app.screenshot("BattleInviteUnfriended");
    EXPECT_FALSE(app.isShown("Popup_UGUI_BattleInvite"));
    EXPECT_FALSE(app.server.db().exists("SELECT 1 FROM battle_invitations WHERE invitee_id = ? AND shown < 2", gone))
        << "nothing reaches the one who left";
    app.tap("Popup_UGUI_MessageBox/bt_Ok");
    app.waitUntilGone("Popup_UGUI_MessageBox");
    app.tap("bt_PVP");
    app.waitFor("Popup_UGUI_BattleInvite");
    app.step(3);
    for (QQuickItem* name : app.findAll("Popup_UGUI_BattleInvite/sc_cell_User/t_Nickname"))
        EXPECT_NE(JourneyDriver::textOf(name), nickname) << "the list is asked for again";
}

// A friend whose account went while the list was open is refused in the name that the list showed, which is all the
// game knows of them now.
TEST_F(Battle, AFriendWhoseAccountWentWhileTheListWasOpenCannotBattleUnderTheNameListed) {
    const QString nickname = openFriendList();
    app.server.db().run("DELETE FROM learners WHERE nickname = ?", nickname);
    app.tap(app.findAll("Popup_UGUI_BattleInvite/sc_cell_User/bt_Battle").at(0));
    app.waitUntilTextShows(QString("%1 can't battle right now.").arg(nickname), 30);
    app.screenshot("BattleInviteAccountGone");
    app.tap("Popup_UGUI_MessageBox/bt_Ok");
    app.waitUntilGone("Popup_UGUI_MessageBox");
    EXPECT_TRUE(app.isShown("BattleUILobby/bt_Random"));
}

TEST_F(Battle, EachWayOutOfTheWaitForAFriendTakesTheInvitationBack) {
    openLobby();
    app.tap("bt_PVP");
    const std::vector<std::pair<const char*, std::function<void()>>> ways{
        {"back key", [&] { app.back(); }},
        {"close button", [&] { app.tap("Popup_UGUI_MessageBox/bt_Close"); }},
        {"tap beside", [&] { app.tapAt({540, 100}); }}};
    for (int sent = 1; const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        app.tap(app.waitForFirst("Popup_UGUI_BattleInvite/sc_cell_User/bt_Battle", "the first friend"));
        app.waitFor("Popup_UGUI_MessageBox");
        leave();
        app.waitUntilGone("Popup_UGUI_MessageBox");
        app.waitUntil([&] { return app.server.count("BattleFriendStartCancelNtf") == sent; }, "the cancel");
        ++sent;
    }
    // A seeded friend would have accepted by now.
    app.server.advanceClock(4);
    app.step(7);
    EXPECT_FALSE(game().property("shown").toBool());
    EXPECT_TRUE(app.isShown("Popup_UGUI_BattleInvite"));
}

// While a training waits for the server's word, the lobby asks after no invitation, so none breaks into it.
TEST_F(Battle, NoInvitationIsAskedAfterWhileATrainingStarts) {
    openLobby();
    TestClient mia = friendInTheLobby("mia");
    app.whileHeld("BattleTrainingStartNtf", [&] {
        startTraining();
        app.server.forgetRequests();
        mia.call(BattleFriendStartNtf{.userGUID = MyAccount::UserGUID()});
        app.step(7);
        EXPECT_EQ(app.server.count("BattleFriendSyncUpdateReq"), 0);
    });
    app.waitUntil([] { return game().property("shown").toBool(); }, "the training battle");
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox"));
    EXPECT_EQ(app.server.db().value<int>("SELECT shown FROM battle_invitations"), 0) << "it waits for the lobby";
}

// An invitation that a poll brings back once the learner has started a search goes unshown, and its sender hears no.
TEST_F(Battle, AnInvitationThatComesBackAfterARandomSearchStartedIsRefused) {
    openLobby();
    TestClient mia = friendInTheLobby("mia");
    app.whileHeld("BattleFriendSyncUpdateReq", [&] {
        app.server.forgetRequests();
        app.waitUntil([&] { return app.server.count("BattleFriendSyncUpdateReq") == 1; }, "a poll for invitations");
        mia.call(BattleFriendStartNtf{.userGUID = MyAccount::UserGUID()});
        app.tap("bt_Random");
        app.waitFor("BattleUISearching/bt_CancelSearch");
    });
    app.waitUntil([&] { return mia.call(BattleFriendSyncUpdateReq{}).state == BattleFriendState::Refuse; },
                  "the inviter to hear no");
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox"));
    EXPECT_TRUE(app.isShown("BattleUISearching/bt_CancelSearch"));
}

TEST_F(Battle, ASecondInvitationReplacesTheFirstWithoutRefusingIt) {
    openLobby();
    const qint64 me = idOf(MyAccount::UserGUID());
    std::vector<TestClient> friends;
    std::vector<qint64> ids;
    for (const QString device : {"mia", "leo"}) {
        friends.push_back(TestClient::guest(app.server, device));
        friends.back().call(BattleLobbyEnterReq{});
        ids.push_back(*app.server.db().value<qint64>("SELECT max(learner_id) FROM battle_players"));
        befriend(me, ids.back());
    }
    const auto stateOf = [&](qint64 inviter) {
        return *app.server.db().value<int>("SELECT state FROM battle_invitations WHERE inviter_id = ?", inviter);
    };
    friends[0].call(BattleFriendStartNtf{.userGUID = MyAccount::UserGUID()});
    app.waitFor("Popup_UGUI_MessageBox/bt_Yes", 10);
    app.server.advanceClock(1);
    friends[1].call(BattleFriendStartNtf{.userGUID = MyAccount::UserGUID()});
    app.waitUntil(
        [&] {
            return *app.server.db().value<int>("SELECT shown FROM battle_invitations WHERE inviter_id = "
                                               "?",
                                               ids[1]) == 1;
        },
        "the second invitation to be shown");
    app.waitUntil([this] { return app.canTap("Popup_UGUI_MessageBox/bt_Yes"); }, "the second invitation's box");
    app.tap("Popup_UGUI_MessageBox/bt_Yes");
    app.waitUntil([&] { return stateOf(ids[1]) == 1; }, "the second invitation to be accepted");
    EXPECT_EQ(stateOf(ids[0]), 0) << "the first is left unanswered, not refused";
    EXPECT_EQ(app.server.count("BattleFriendStartReplyNtf"), 1);
}

} // namespace

namespace {

/// A training battle played to its result and left for home leaves nothing behind after the first.
TEST_F(Battle, TrainingBattlesLeaveNothingBehindRoundAfterRound) {
    openLobby();
    app.back();
    app.waitForHome();
    LiveObjects::expectNothingPilesUp([&] {
        // Each win stays short of a new level, whose celebration would stand over the result.
        app.server.db().run("UPDATE learners SET exp = 0 WHERE guid = ?", MyAccount::UserGUID());
        enterLobby();
        startTraining();
        JourneyBattle::playToResult(app);
        app.waitUntil([] { return game().result()->property("exitable").toBool(); }, "the result's end");
        app.tap("BattleUIResult/bt_Exit");
        app.waitFor("BattleUILobby/bt_Random");
        app.back();
        app.waitForHome();
        app.step(2);
    });
}

/// A tap on a button leaves the focus in the greeting's field, so nothing but Enter ended its editing: a greeting typed
/// and followed by a tap on the way into a battle was lost.
TEST_F(Battle, AGreetingTypedWithoutEnterGoesIntoTheBattle) {
    openLobby();
    app.type("input", QString("잘 부탁해요"));
    startTraining();
    app.waitUntil([] { return game().isStart(); }, "the opening");
    app.waitUntil(
        [&] {
            return app.server.db().exists("SELECT 1 FROM battle_players WHERE learner_id = ? AND greeting = ?",
                                          idOf(MyAccount::UserGUID()), QString("잘 부탁해요"));
        },
        "the greeting stored");
    EXPECT_EQ(app.waitForText("tr_playerMessage"), "잘 부탁해요");
    app.screenshot("BattleTypedGreeting", 2);
}

/// The lobby hands its greeting on whenever it gives way to a search or a battle: one left as it was shown, the
/// default, is no greeting of the learner's own, and neither goes to the server nor is stored there.
TEST_F(Battle, AGreetingLeftUntouchedIsNeitherSentNorStored) {
    openLobby();
    const QString shown = app.waitForText("input");
    ASSERT_FALSE(shown.isEmpty());
    app.tap("bt_Random");
    app.waitFor("BattleUISearching/bt_CancelSearch");
    app.tap("bt_CancelSearch");
    app.waitFor("BattleUILobby/bt_Random");
    startTraining();
    app.waitUntil([] { return game().isStart(); }, "the opening");
    EXPECT_EQ(app.waitForText("tr_playerMessage"), shown);
    app.step(1);
    EXPECT_EQ(app.server.count("BattleMatchingOptionNtf"), 0);
    EXPECT_TRUE(app.server.db().exists("SELECT 1 FROM battle_players WHERE learner_id = ? AND greeting = ''",
                                       idOf(MyAccount::UserGUID())));
}

/// A quantity typed took effect only at Enter: the total went on reading one, and Buy bought one. An emptied field,
/// which reads as one, went on buying the count typed before it.
TEST_F(Battle, AQuantityTypedCountsAtOnceAndIsWhatBuyBuys) {
    struct Row {
        QStringList typed;
        int bought;
    };
    const QList<Row> rows = {{{"3"}, 3}, {{"2", ""}, 1}};
    openLobby(20);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed.join(" then ").toStdString());
        const int hint = goodsRow(Hint);
        ASSERT_GE(hint, 0);
        app.tap(QString("BattleShopItem%1/bt_Buy").arg(hint));
        app.waitFor("Popup_UGUI_BattleShopConfirm/bt_Buy");
        const int keysBefore = learnerKeys();
        const int hintsBefore = MyAccount::ItemUtil::GetItemCount(Hint);
        for (const QString& text : row.typed)
            app.type("Popup_UGUI_BattleShopConfirm/input", text);
        // An emptied field shows the last total until its editing ends; a count typed shows its own at once.
        if (!row.typed.last().isEmpty()) {
            EXPECT_TRUE(app.waitForText("Popup_UGUI_BattleShopConfirm/t_TotalPrice")
                            .endsWith(" " + QString::number(5 * row.bought)));
            app.screenshot("BattleShopTypedCount");
        }
        app.tap("Popup_UGUI_BattleShopConfirm/bt_Buy");
        app.waitUntilGone("Popup_UGUI_BattleShopConfirm");
        EXPECT_EQ(MyAccount::ItemUtil::GetItemCount(Hint), hintsBefore + row.bought);
        EXPECT_EQ(keysBefore - learnerKeys(), 5 * row.bought) << "the total, which Buy paid";
    }
}

} // namespace
