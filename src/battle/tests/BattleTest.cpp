/*
 * Tests the battle's parts without a server: buff times, the rage gauge, attacks, the opening,
 * item slots, text helpers and the answer choices. Most tests drive a learner's display from the
 * shared fixture, whose fake host records what the items do to the question. Time moves only by
 * explicit steps, either on the buff row alone or through the engine's clock, so each duration is
 * checked against the tables or constants it comes from.
 */
#include "battle/BattleGameManager.h"
#include "battle/BattleItems.h"
#include "battle/BattleUIHUD.h"
#include "battle/BattleUIResult.h"
#include "battle/Popup_UGUI_BattleShopConfirm.h"
#include "battle/Popup_UGUI_BattleTraining.h"
#include "battle/UI_ArtBattle.h"
#include "content/tables/TableManager.h"
#include "engine/GameClock.h"
#include "lesson/questions/inputs/ExampleControl.h"
#include "lesson/questions/inputs/UIMultipleChoice.h"
#include "lesson/questions/steps/Sentence.h"
#include "support/EngineTest.h"
#include "tables/CommonConfigTable.h"
#include "tables/StringTable.h"

namespace {

using Kind = BattleItemTable::Kind;

/// Notes what the items did to the learner's question.
class FakeHost : public BattleItemHost {
public:
    virtual ~FakeHost() = default;
    void SetBlur(bool on) override { blurs.append(on); }
    void ScreenShake(double delay) override { shakes.append(delay); }
    void Hint() override { ++hints; }
    void NextAnswer() override { ++passes; }

    QList<bool> blurs;
    QList<double> shakes;
    int hints = 0;
    int passes = 0;
};

// Gives each test a fresh learner's display, wired to a rage counter and a fake host that the test
// can read.
class Battle : public EngineTest {
protected:
    void SetUp() override {
        // The tables come first, since the tests look up items, robots and texts in them; without
        // them the test stops here.
        ASSERT_TRUE(TableManager::readBuiltInTables());
        hud.setRageCount(&rage);
        hud.buffs()->setHost(&host);
    }

    static int itemOf(Kind kind) {
        const auto row = firstRow(BattleItemTable::GetItemList(), &BattleItemTable::Item::kind, kind);
        // Gives -1 when the table has no item of this kind.
        return row ? row->itemIndex : -1;
    }

    /// How long an icon stays in the row, to the tenth of a second.
    double shownFor(int itemIndex) {
        hud.buffs()->AttachBuff(itemIndex);
        double shown = 0;
        // The limit of 60 seconds ends the loop for an icon that never leaves. An item used up on
        // being attached is not in the row at all and gives 0.
        while (hud.buffs()->shownItems().contains(itemIndex) && shown < 60) {
            hud.buffs()->Step(0.1);
            shown += 0.1;
        }
        // Adding 0.1 repeatedly drifts a little, so the sum is rounded back to a tenth.
        return std::round(shown * 10) / 10;
    }

    // The host and the counter stand before the display, which is given their addresses, so that
    // they are destroyed after it.
    FakeHost host;
    int rage = 0;
    BattleUIHUD hud{true};
};

TEST_F(Battle, ABuffShowsForItsTimeAndAtLeastThreeSeconds) {
    const auto lasting = battleRowOf(itemOf(Kind::RunningOfRage));
    // The item must last longer than the minimum, or this case could not tell its own time from
    // the three seconds.
    ASSERT_GT(lasting->durationTime, 3);
    EXPECT_NEAR(shownFor(lasting->itemIndex), lasting->durationTime, 0.15);
    const auto blind = battleRowOf(itemOf(Kind::Blind_1));
    // The margin of 0.15 allows for one step of a tenth.
    EXPECT_NEAR(shownFor(blind->itemIndex), std::max(3, blind->durationTime), 0.15);
    EXPECT_EQ(shownFor(itemOf(Kind::Hint)), 0) << "a hint is used up at once";
    EXPECT_EQ(host.hints, 1);
}

TEST_F(Battle, TheBlurLastsUntilBothBlindingItemsHaveEnded) {
    hud.buffs()->AttachBuff(itemOf(Kind::Blind_1));
    hud.buffs()->AttachBuff(itemOf(Kind::Blind_2));
    EXPECT_EQ(host.blurs, (QList<bool>{true, true}));
    const int first = battleRowOf(itemOf(Kind::Blind_1))->durationTime;
    // Runs half a second past the first item's time: for 5 seconds that is 55 steps. The second
    // item must still be holding the blur then.
    for (int tenth = 0; tenth < first * 10 + 5; ++tenth)
        hud.buffs()->Step(0.1);
    EXPECT_EQ(host.blurs.size(), 2) << "the fog still covers the question";
    for (int step = 0; step < 100; ++step)
        hud.buffs()->Step(0.1);
    EXPECT_EQ(host.blurs.last(), false);

    hud.buffs()->AttachBuff(itemOf(Kind::Blind_1));
    hud.buffs()->AttachBuff(itemOf(Kind::Blind_1));
    // Four entries: two for the first pair, one for the blur ending, and one for this pair.
    EXPECT_EQ(host.blurs.size(), 4) << "the same item again restarts its time without blurring again";
    hud.buffs()->AttachBuff(itemOf(Kind::Purification));
    EXPECT_EQ(host.blurs.last(), false);
}

TEST_F(Battle, AFullHintStaysUntilTheRowIsCleared) {
    const int hintAll = itemOf(Kind::HintAll);
    hud.buffs()->AttachBuff(hintAll);
    // Ten seconds pass, and the hint must not run out by itself.
    for (int step = 0; step < 100; ++step)
        hud.buffs()->Step(0.1);
    EXPECT_TRUE(hud.buffs()->IsExistBuff(Kind::HintAll));
    hud.buffs()->StopBuff(hintAll);
    EXPECT_FALSE(hud.buffs()->IsExistBuff(Kind::HintAll));
    EXPECT_FALSE(hud.buffs()->IsExistBuff(Kind::None)) << "a free cell is no item";
}

TEST_F(Battle, OnlyTheLearnersGaugeRisesByOneAndAFullOneEmptiesOnItsTimer) {
    BattleUIHUD other(false);
    other.IncreaseAngryGage();
    // The opponent's gauge ignores the learner's way of raising it.
    EXPECT_EQ(other.property("rageLit").toInt(), 0);

    const int total = BattleUIHUD::rageTotal();
    // Stops one short of full, so that the next rise is the one that sets the anger off.
    for (int lit = 1; lit < total; ++lit)
        hud.IncreaseAngryGage();
    EXPECT_EQ(rage, total - 1);
    EXPECT_FALSE(hud.IsAngry());
    hud.IncreaseAngryGage();
    // The angry look follows the filling only after the gauge's effect, so the clock goes just
    // past that delay.
    step(BattleUIHUD::GaugeEffectDelay + 0.1);
    EXPECT_TRUE(hud.property("angry").toBool());
    // The step before already went 0.1 seconds into the anger, so a full duration from here passes
    // its end.
    step(CommonConfigTable::Battle().AngryDurationTime);
    EXPECT_FALSE(hud.property("angry").toBool());
    EXPECT_EQ(rage, 0);
    EXPECT_EQ(hud.property("rageLit").toInt(), 0);
}

TEST_F(Battle, AnAttackDuringAnotherKeepsItsPointsButNotItsMotion) {
    BattleUIHUD other(false);
    hud.setOpponent(&other);
    int attacks = 0;
    int hits = 0;
    QObject::connect(&hud, &BattleUIHUD::attacked, [&attacks] { ++attacks; });
    QObject::connect(&other, &BattleUIHUD::hit, [&hits] { ++hits; });
    hud.Attack(30);
    step(0.5);
    // Half a second after the first attack its motion is still playing: the points add up to 62,
    // but no second signal is sent.
    hud.Attack(32);
    EXPECT_EQ(hud.barValue(), 62);
    EXPECT_EQ(attacks, 1);
    EXPECT_EQ(hits, 1);
    // Now 1.1 seconds after the first attack, the next one is shown again.
    step(0.6);
    hud.Attack(33);
    EXPECT_EQ(attacks, 2);
}

TEST_F(Battle, TheOpeningEndsFourAndAHalfSecondsOn) {
    UI_ArtBattle arena;
    arena.SearchOpponent("looking");
    const double start = GameClock::now();
    double ended = 0;
    arena.StartBattle({&arena, [&ended] { ended = GameClock::now(); }});
    EXPECT_FALSE(arena.isSearching());
    // Five seconds are more than the opening takes: 1.4 for the entrance and three parts of 1.05
    // make 4.55. Had the callback not run, the end would still be 0 and the check would fail.
    step(5);
    EXPECT_NEAR(ended - start, 4.55, 0.05);
}

TEST_F(Battle, DroppedItemsFillTheFirstEmptySlotAndAreLostWhenNoneIs) {
    BattleUIGameItemSlotControl items;
    items.Init();
    EXPECT_EQ(items.itemAt(0), -1) << "no item equipped: an empty slot";
    // Four drops are one more than the slots hold; the first and third are looked up to show that
    // they went in by order.
    for (int drop = 1; drop <= 4; ++drop)
        items.InsertItem(drop);
    EXPECT_EQ(items.itemAt(0), BattleItemTable::GetItem(1)->itemIndex);
    EXPECT_EQ(items.itemAt(2), BattleItemTable::GetItem(3)->itemIndex);
    EXPECT_EQ(items.GetEmptySlotIndex(), -1);
}

TEST_F(Battle, TheRecordAndTheQuantityAreReadSafely) {
    // Seven wins out of ten battles make 70 percent; with no battles at all the rate is 0 rather
    // than a division by zero.
    EXPECT_EQ(BattleUIResult::record(7, 3), "7W/3L (70.00%)");
    EXPECT_EQ(BattleUIResult::record(0, 0), "0W/0L (0.00%)");
    const std::pair<QString, int> counts[] = {{"0", 1}, {"5000", 999}, {"abc", 1}, {"12", 12}, {"-3", 1}};
    for (const auto& [typed, count] : counts)
        EXPECT_EQ(Popup_UGUI_BattleShopConfirm::countOf(typed), count) << typed.toStdString();
}

TEST_F(Battle, TheFirstThreeRobotsSpeakTheirTexts) {
    // The same event is asked of several robots, so that a mix-up of robot or row shows as a wrong
    // clip.
    const auto robot = BattleTrainingRobotTable::GetRobot(1);
    const QString attacked = StringTable::GetString(robot->attackedItemMessageIndex);
    EXPECT_EQ(Popup_UGUI_BattleTraining::robotMessageClip(1, attacked), "Oh no");
    EXPECT_EQ(Popup_UGUI_BattleTraining::robotMessageClip(2, attacked), "Alright");
    EXPECT_EQ(Popup_UGUI_BattleTraining::robotMessageClip(4, attacked), "") << "robot 4 has no voice";
    EXPECT_EQ(Popup_UGUI_BattleTraining::robotMessageClip(1, "something else"), "");
}

TEST_F(Battle, AChunkWithTooFewWrongChunksHidesTheSpareChoices) {
    // Destroys the game manager when the test ends, even if an ASSERT leaves early. It is declared
    // before the sentence, which uses the game's questions and so has to be destroyed first.
    struct Game {
        ~Game() { BattleGameManager::Destroy(); }
        BattleGameManager& game = BattleGameManager::Instance();
    } owner;
    auto card = std::make_shared<Card>();
    card->sentenceExamples = {
        {AnswerLevel::Level1, {{"I like", {"You like", "We like"}}, {"green tea.", {"coffee."}}}}};
    owner.game.info().Questions = {card};
    UIMultipleChoice& choices = owner.game.questions()->multipleChoice();
    const auto shown = [&choices] {
        QStringList texts;
        for (const ExampleControl* button : choices.ExampleControlArray)
            if (button->isShown())
                texts.append(button->text());
        // Sorted, so that the check does not depend on the order of the buttons.
        texts.sort();
        return texts;
    };

    Sentence sentence(*owner.game.questions());
    sentence.Setting(StudyStepType::Sentence, InputType::MultipleChoice, AnsweringType::Sentence, true, false, nullptr,
                     StepData{.exampleCount = 3});
    sentence.Init();
    ASSERT_TRUE(stepUntil([&choices] { return choices.acceptsClicks(); }, 2));
    EXPECT_EQ(shown(), (QStringList{"I like", "We like", "You like"}));
    // Choosing the right chunk brings up the choices for the next one.
    choices.findUnused("I like")->OnClickExample();
    ASSERT_TRUE(stepUntil([&choices] { return choices.acceptsClicks(); }, 2));
    // Two wrong chunks are drawn or none: this chunk has one, so its right chunk stands alone.
    EXPECT_EQ(shown(), QStringList{"green tea"});
    EXPECT_EQ(choices.ExampleControlArray.size(), 3) << "the others are there, hidden";
}

} // namespace
