/*
 * Plays one of four features from home through the game's own screens and checks what the server
 * has booked for it. prepare sets up a learner and ends in resume, which reads the rubies and
 * experience that the checks measure against, so one of the two must come before playOnce and the
 * expect calls. playOnce sets a goal and hands isDone and step to the player. A step goes by what
 * the screen shows now, so a play thrown back home by a failure carries on from there.
 * expectBooked reads the database; expectShownAsBooked compares the game with it.
 */
#include "faults/FeatureRuns.h"

#include "battle/BattleGameManager.h"
#include "faults/Player.h"
#include "games/quizquiz/QuizQuizManager.h"
#include "lesson/questions/answer/AnswerHelpers.h"
#include "lesson/questions/inputs/AnswerInput.h"
#include "lesson/questions/steps/Sentence.h"
#include "model/ItemUtil.h"
#include "model/MyAccount.h"
#include "server/Database.h"
#include "server/Weeks.h"
#include "support/Journey.h"
#include "support/JourneyBattle.h"
#include "support/JourneyLesson.h"
#include "tables/CommonConfigTable.h"
#include "tables/ItemTable.h"
#include "tables/battle/BattleTrainingRobotTable.h"

#include <QQuickItem>

namespace {

// Must cover the cap's price: 500 - 120 leaves 380.
constexpr int Rubies = 500;
constexpr int MailRubies = 50;
/// A cap in the shop's hats, and its price in rubies there.
constexpr int Cap = 10080005;
constexpr int CapPrice = 120;
constexpr int Rounds = 6;
/// A contest's first win: the starting score and a first place.
constexpr int ScoreAfterAWin = 1030;
// Stepped after a tap or a way back, so that the next look at the screen finds what it has opened
// or closed.
constexpr double Settle = 0.5;

// The path of a widget inside one item's cell: for the cap,
// "ShopItem_item_name_10080005/bt_BuyWithRuby".
QString cell(int item, const QString& widget) {
    return QString("ShopItem_item_name_%1/%2").arg(item).arg(widget);
}

} // namespace

// These become part of the parameterized tests' names, so they may hold only letters, digits and
// underscores.
std::string FeatureRuns::nameOf(Feature feature) {
    switch (feature) {
    case Feature::Battle: return "Battle";
    case Feature::Contest: return "Contest";
    case Feature::Mail: return "Mail";
    case Feature::Purchase: return "Purchase";
    }
    return {};
}

// Reads the database of the app's own server, so the checks see what that server has written.
FeatureRuns::FeatureRuns(JourneyDriver& app, Feature feature) : FeatureRuns(app, app.server.db(), feature) {}

// Leaves the learner at home in a freshly launched game, with the baselines taken.
void FeatureRuns::prepare(Player& player, const QStringList& arguments) {
    signInAs(m_app, {.studied = 18, .goldKeys = 10, .arguments = arguments});
    m_guid = MyAccount::UserGUID();
    // Written straight into the database, past the running game; the quit below and the launch in
    // resume let the game start with the new amount.
    m_db.run("UPDATE learners SET rubies = ? WHERE guid = ?", Rubies, m_guid);
    // The robot answers only as the server's clock moves, which it then does not: the learner wins.
    if (m_feature == Feature::Battle)
        m_app.server.setClock(QDateTime(QDate(2026, 12, 30), QTime(3, 0), Qt::UTC));
    m_app.quit();
    resume(player, arguments);
}

// Takes new baselines each time. A caller that launches the player itself keeps the old ones, so
// whatever was booked in between still counts in expectBooked.
void FeatureRuns::resume(Player& player, const QStringList& arguments) {
    player.launch(arguments);
    player.returnHome();
    // Must come before the two reads below, which find the learner by it.
    m_guid = MyAccount::UserGUID();
    m_rubiesBefore = rubies();
    m_expBefore = *m_db.value<int>("SELECT exp FROM learners WHERE guid = ?", m_guid);
}

// The goal is one more than the plays counted so far: after one win, m_played is 1 and the goal 2.
// Both flags belong to a single play and start afresh here.
void FeatureRuns::playOnce(Player& player) {
    m_goal = m_played + 1;
    m_isSeen = false;
    m_isBackInLobby = false;
    player.playFeature([this] { return isDone(); }, [this] { return step(); });
}

// Battles and contests are done by m_played, which their steps raise; mail and purchase by what
// the game's account holds, whether or not an answer on the way was lost.
bool FeatureRuns::isDone() const {
    if (!m_app.isHomeUsable())
        return false;
    switch (m_feature) {
    case Feature::Battle: return m_played >= m_goal && m_isBackInLobby;
    case Feature::Contest: return m_played >= m_goal;
    // With 500 rubies before and a goal of 1, done at 550.
    case Feature::Mail: return MyAccount::Ruby() >= m_rubiesBefore + MailRubies * m_goal;
    case Feature::Purchase: return MyAccount::ItemUtil::IsExistItem(Cap);
    }
    return false;
}

// Home can be usable with the friends' news still over it, so the ways into a feature ask for this
// instead.
bool FeatureRuns::isHomeFree() const {
    return m_app.isHomeUsable() && !m_app.isShown("Popup_UGUI_FriendsNews");
}

// Makes the next move that the screen allows. True means that something was done, false that there
// is nothing to do yet.
bool FeatureRuns::step() {
    // Friends' news opens over home on the day's first arrival.
    if (m_app.isShown("Popup_UGUI_FriendsNews")) {
        back();
        return true;
    }
    switch (m_feature) {
    case Feature::Battle: return stepBattle();
    case Feature::Contest: return stepContest();
    case Feature::Mail: return stepMail();
    case Feature::Purchase: return stepPurchase();
    }
    return false;
}

void FeatureRuns::back() {
    m_app.backAtOnce();
    m_app.step(Settle);
}

// Takes two calls when the menu is folded: the first unfolds it with the plus button, the next
// finds the wanted button. That one is tried first, or an open menu would get the plus button
// again.
bool FeatureRuns::openMenu(const QString& button) {
    if (m_app.canTap(button)) {
        m_app.tap(button);
        m_app.step(Settle);
        return true;
    }
    if (!isHomeFree() || !m_app.canTap("bt_FloatingPlusButton"))
        return false;
    m_app.tap("bt_FloatingPlusButton");
    m_app.step(Settle);
    return true;
}

bool FeatureRuns::stepBattle() {
    // The server has the win once it has answered the final attack. Should the game close before the result shows,
    // the server counts it as the learner comes back to the lobby, which is where the play ends.
    if (BattleGameManager::Exists()) {
        BattleGameManager& game = BattleGameManager::Instance();
        // The exchange stands last, so the flag is set only by a battle that ended with enough
        // points, and that win is counted once though the ended battle is met again in later
        // steps. A battle that ended short of the points is not counted, and the lobby starts
        // another.
        if (game.isEnd() && game.info().MyInfo.TotalTakePoint >= CommonConfigTable::Battle().CompletePoint &&
            !std::exchange(m_isSeen, true)) {
            ++m_played;
            return true;
        }
    }
    const bool isDone = m_played >= m_goal;
    if (BattleGameManager::Exists() && m_app.isShown("BattleUIResult")) {
        BattleGameManager& game = BattleGameManager::Instance();
        if (!game.result()->property("exitable").toBool())
            return false;
        if (!m_app.canTap("BattleUIResult/bt_Exit"))
            return false;
        m_app.tap("BattleUIResult/bt_Exit");
        m_app.step(Settle);
        return true;
    }
    // One chunk is tapped per call, then the open place is read again, as the tap may have filled
    // it.
    if (BattleGameManager::Exists() && JourneyBattle::questionReady()) {
        // One right chunk a move.
        const Sentence& sentence = *BattleGameManager::Instance().sentence();
        const QString expected = sentence.sheet().expected(sentence.sheet().firstOpen());
        for (QQuickItem* button : m_app.findAll("bt_Example")) {
            const auto* example = button->parentItem()->property("example").value<ExampleControl*>();
            // A chunk already clicked is passed over, so a word that occurs twice in the sentence
            // gets its second button the second time.
            if (example && example->isShown() && !example->isClicked() &&
                LearningExtensions::IsCorrect(expected, example->text()) && m_app.canTap(button->objectName())) {
                m_app.tap(button);
                return true;
            }
        }
        return false;
    }
    if (m_app.canTap("Popup_UGUI_BattleTraining/bt_Start")) {
        m_app.tap("Popup_UGUI_BattleTraining/bt_Start");
        m_app.step(Settle);
        return true;
    }
    if (m_app.canTap("BattleUILobby/bt_PVE")) {
        // Set only on a visit after the win: the first visit, on the way in, leaves it false and
        // starts the training.
        m_isBackInLobby = isDone;
        if (isDone)
            back();
        else
            m_app.tap("BattleUILobby/bt_PVE");
        m_app.step(Settle);
        return true;
    }
    // Asks for the lobby, not for the win: if the game falls back home after the final attack, the
    // learner still goes into the lobby once more before the play can end.
    if (!m_isBackInLobby && isHomeFree() && m_app.isShown("bt_Battle")) {
        m_app.tap("bt_Battle");
        m_app.step(Settle);
        return true;
    }
    return false;
}

bool FeatureRuns::stepContest() {
    if (m_app.canTap("QuizQuizResultUI/bt_Retry")) {
        // The first step at the result counts the contest, a later one leaves it. Without the
        // flag, a result that stays open would be counted again.
        if (!std::exchange(m_isSeen, true)) {
            ++m_played;
            return true;
        }
        back(); // the result's own entry leads home
        return true;
    }
    if (QuizQuizManager::Exists()) {
        QuizQuizManager& quiz = QuizQuizManager::Instance();
        // The contest's number is part of the key, so round 0 of a second contest, {2, 0}, is not
        // taken for the answered {1, 0}.
        const std::pair round{m_contests, quiz.currentRound()};
        // Questions are numbered 0 to 5, so a current round of 6 has none to look up. The pair is
        // noted before the taps, so a round is answered once however many steps it lasts.
        if (quiz.isStartRound() && round != m_answered && quiz.currentRound() < Rounds && quiz.info()) {
            m_answered = round;
            const auto& question = *quiz.info()->Questions.at(quiz.currentRound());
            if (quiz.inputType() == QuizInputType::Typing_Voca) {
                for (const QChar letter : question.CorrectVoca)
                    m_app.tapText(QString(letter));
                return true;
            }
            // Marks the chips already tapped, for answers that repeat a chunk: "the", "dog", "the"
            // with the chips "the", "the", "dog" taps 0, 2 and 1.
            QList<bool> used(quiz.playUI()->unscrambleInput()->viewAnswer().size(), false);
            for (const QString& chunk : quiz.playUI()->unscrambleInput()->correctAnswer()) {
                const QStringList& chips = quiz.playUI()->unscrambleInput()->viewAnswer();
                for (int chip = 0; chip < chips.size(); ++chip) {
                    if (!used.at(chip) && chips.at(chip) == chunk) {
                        used[chip] = true;
                        m_app.tap(QString("BT_Unscramble%1").arg(chip));
                        break;
                    }
                }
            }
            return true;
        }
    }
    // Met on the way in and again on the way home; the goal decides between starting a contest and
    // leaving.
    if (m_app.canTap("QuizQuizStartUI/bt_Start")) {
        if (m_played >= m_goal) {
            back();
            return true;
        }
        ++m_contests;
        m_app.tap("QuizQuizStartUI/bt_Start");
        m_app.step(Settle);
        return true;
    }
    if (m_played < m_goal && isHomeFree() && m_app.isShown("bt_King")) {
        m_app.tap("bt_King");
        m_app.step(Settle);
        return true;
    }
    return false;
}

bool FeatureRuns::stepMail() {
    const bool isDone = MyAccount::Ruby() >= m_rubiesBefore + MailRubies * m_goal;
    if (m_app.isShown("Popup_UGUI_MailBox")) {
        if (isDone) {
            back();
            return true;
        }
        // Found by its text, "X 50". With no such row yet, the step does nothing and a later one
        // looks again.
        QQuickItem* row = m_app.findShowing("MailListItem", QString("X %1").arg(MailRubies));
        if (!row)
            return false;
        m_app.tap(row);
        m_app.step(Settle);
        return true;
    }
    // Once the rubies are there and the box is closed, no step is left, and isDone ends the play
    // at home.
    return !isDone && openMenu("bt_Mail");
}

bool FeatureRuns::stepPurchase() {
    const bool isOwned = MyAccount::ItemUtil::IsExistItem(Cap);
    // Looked for before the shop, which may still show beneath the confirmation.
    if (m_app.canTap("Popup_UGUI_ShopConfirm/bt_BuyWithRuby")) {
        m_app.tap("Popup_UGUI_ShopConfirm/bt_BuyWithRuby");
        m_app.step(Settle);
        return true;
    }
    if (m_app.isShown("Popup_UGUI_Shop")) {
        // The cap in the account ends the buying, so it is not bought a second time.
        if (isOwned) {
            back();
            return true;
        }
        if (m_app.canTap(cell(Cap, "bt_BuyWithRuby"))) {
            m_app.tap(cell(Cap, "bt_BuyWithRuby"));
            m_app.step(Settle);
            return true;
        }
        // The hats' tab can lie beyond the visible part of the categories, which are then dragged
        // left to bring it in. The cap's own button is found by a later step.
        if (!m_app.isShown("tg_Kind_8"))
            m_app.drag("Categories", {-700, 0});
        m_app.tap("tg_Kind_8");
        m_app.step(Settle);
        return true;
    }
    return !isOwned && openMenu("bt_Shop");
}

// Needs m_guid to name a learner in the database, as it does after prepare or resume.
qint64 FeatureRuns::learnerId() const {
    return *m_db.value<qint64>("SELECT id FROM learners WHERE guid = ?", m_guid);
}

int FeatureRuns::rubies() const {
    return *m_db.value<int>("SELECT rubies FROM learners WHERE guid = ?", m_guid);
}

// Counts what the server holds for the given number of plays since the baselines. A failed ASSERT
// leaves only this method; the caller goes on.
void FeatureRuns::expectBooked(int times) {
    const qint64 me = learnerId();
    switch (m_feature) {
    case Feature::Battle: {
        // A battle that was left is marked taken too, with nothing to take.
        EXPECT_EQ(*m_db.value<int>("SELECT count(*) FROM battle_sides s JOIN battles b ON b.id = s.battle_id "
                                   "WHERE s.learner_id = ? AND s.result_taken AND b.winner = s.side",
                                   me),
                  times)
            << "wins taken";
        const auto robot = BattleTrainingRobotTable::GetRobot(1);
        ASSERT_TRUE(robot);
        // Measured against the experience read in resume, so a win booked twice shows as double
        // the gain.
        EXPECT_EQ(*m_db.value<int>("SELECT exp FROM learners WHERE id = ?", me) - m_expBefore, int(robot->exp) * times)
            << "the first robot's experience, once a win";
        // Beating the first robot unlocks the second; winning against the first again leaves it at
        // 2, so times plays no part.
        EXPECT_EQ(*m_db.value<int>("SELECT unlock_robot FROM battle_players WHERE learner_id = ?", me), 2);
        // Each box's reward is given once: the learner had none of these items before.
        for (const auto& [item, count] : m_db.rows<int, int>(
                 "SELECT reward_item, sum(reward_count) FROM battle_sides WHERE learner_id = ? AND result_taken "
                 "AND reward_item > 0 GROUP BY reward_item",
                 me)) {
            EXPECT_EQ(m_db.value<int>("SELECT count FROM items WHERE learner_id = ? AND item_index = ?", me, item),
                      count)
                << "the reward " << item;
        }
        break;
    }
    case Feature::Contest: {
        // Only the latest week's row is read, so the contests must all fall in one week to be
        // counted together.
        const auto week = m_db.row<int, int, int>(
            "SELECT score, wins, losses FROM contest_scores WHERE learner_id = ? ORDER BY week DESC LIMIT 1", me);
        ASSERT_TRUE(week) << "no result booked";
        EXPECT_EQ(std::get<1>(*week), times) << "wins";
        EXPECT_EQ(std::get<2>(*week), 0) << "losses";
        // The score is known only for a first win, so it is left out for other counts.
        if (times == 1)
            EXPECT_EQ(std::get<0>(*week), ScoreAfterAWin);
        EXPECT_EQ(m_db.value<int>("SELECT sum(count) FROM quest_counts WHERE learner_id = ? AND kind = ?", me,
                                  QuestCompleteType::Daily_ChallengeQuiz),
                  times)
            << "the daily quest's contests";
        break;
    }
    case Feature::Mail:
        // The balance catches a mail paid twice, the count below a mail claimed twice or not
        // marked: 500 + 50 * 1 = 550 with one claimed.
        EXPECT_EQ(rubies(), m_rubiesBefore + MailRubies * times);
        EXPECT_EQ(*m_db.value<int>("SELECT count(*) FROM mails WHERE learner_id = ? AND claimed AND item_index = ?", me,
                                   ItemTable::GetRubyItemIndex()),
                  times)
            << "ruby mails claimed";
        break;
    case Feature::Purchase:
        // Not dereferenced, so a missing row fails the check as an unequal value. The cap is
        // bought once at most, so times is not used here.
        EXPECT_EQ(m_db.value<int>("SELECT count FROM items WHERE learner_id = ? AND item_index = ?", me, Cap), 1);
        EXPECT_EQ(rubies(), m_rubiesBefore - CapPrice) << "the price spent once";
        break;
    }
}

// Needs the game signed in and at home. It compares the account's figures first, then opens the
// feature's own screen, and ends at home again so that another play or check can follow.
void FeatureRuns::expectShownAsBooked() {
    EXPECT_EQ(MyAccount::Ruby(), rubies());
    EXPECT_EQ(MyAccount::Exp(), *m_db.value<int>("SELECT exp FROM learners WHERE guid = ?", m_guid));
    const qint64 me = learnerId();
    // Friends' news opens over home on the day's first arrival.
    m_app.step(1);
    if (m_app.isShown("Popup_UGUI_FriendsNews"))
        back();
    switch (m_feature) {
    case Feature::Battle: {
        // The robots that the wins have unlocked, in the training's list.
        m_app.tap("bt_Battle");
        m_app.tap("BattleUILobby/bt_PVE");
        m_app.waitFor("Popup_UGUI_BattleTraining/bt_Start");
        // After a first win, two robots are active in the list.
        EXPECT_EQ(m_app.findAll("Popup_UGUI_BattleTraining/active").size(),
                  *m_db.value<int>("SELECT unlock_robot FROM battle_players WHERE learner_id = ?", me))
            << "robots unlocked";
        // Once out of the training's popup, once out of the lobby.
        back();
        back();
        break;
    }
    case Feature::Contest: {
        const auto week = m_db.row<int, int>(
            "SELECT wins, losses FROM contest_scores WHERE learner_id = ? ORDER BY week DESC LIMIT 1", me);
        ASSERT_TRUE(week);
        m_app.tap("bt_King");
        m_app.waitFor("QuizQuizStartUI/bt_Start");
        EXPECT_EQ(m_app.waitForText("QuizQuizStartUI/t_KingCount"), QString::number(std::get<0>(*week)));
        EXPECT_EQ(m_app.waitForText("QuizQuizStartUI/t_LoseCount"), QString::number(std::get<1>(*week)));
        back();
        break;
    }
    case Feature::Mail: {
        m_app.tap("bt_FloatingPlusButton");
        m_app.tap("bt_Mail");
        // Rows are counted only after the first has appeared, or a list still loading would give
        // too few.
        m_app.waitFor("Popup_UGUI_MailBox/MailListItem");
        const QString ruby = QString("X %1").arg(MailRubies);
        const int shown = int(std::ranges::count_if(m_app.findAll("MailListItem"), [&](const QQuickItem* row) {
            return JourneyDriver::textOf(row).contains(ruby);
        }));
        // The query asks for the same item and amount as the text searched for above, so other
        // mails in the box count on neither side.
        EXPECT_EQ(shown, *m_db.value<int>("SELECT count(*) FROM mails WHERE learner_id = ? AND NOT claimed AND "
                                          "item_index = ? AND item_count = ?",
                                          me, ItemTable::GetRubyItemIndex(), MailRubies))
            << "the ruby mails left to claim";
        back();
        break;
    }
    case Feature::Purchase: EXPECT_TRUE(MyAccount::ItemUtil::IsExistItem(Cap)); break;
    }
    m_app.waitUntil([this] { return m_app.isHomeUsable(); }, "home");
}
