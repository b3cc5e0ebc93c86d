/*
 * Checks the rules of the word-jump game without its screen: which letters a block hides, how
 * entries are judged, which keys are offered and how points and the fever gauge grow. The Game
 * fixture joins a GameInfo to a block that works on it, so a test raises the level by setting
 * CorrectAnswerCount before it calls the block's Init. Block positions and keys are drawn at
 * random, so those tests either repeat the draw many times or choose a word that leaves one
 * possible outcome.
 */
#include "games/jump/GameInfo.h"
#include "games/jump/VocaJumpBlock.h"
#include "games/jump/VocaJumpBlockGenerator.h"
#include "games/jump/VocaJumpKeys.h"
#include "tables/Card.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<Card> word(const QString& vocabulary) {
    auto card = std::make_shared<Card>();
    card->vocabulary = vocabulary;
    card->sentence = "I like apples.";
    return card;
}

/// A game at a level whose rows give this many missing letters.
struct Game : testing::Test {
    // Declared before block, which is built from it and must not outlive it.
    GameInfo game;
    VocaJumpBlock block{game, nullptr};

    Game() {
        game.VocaInfo = {.BasicPoint = 10, .ExtraPoint = 5, .DifficultyCheckCount = 5};
        game.Init(ContentsType::TravelWords);
        // Set again after Init, so that the points expected below hold whatever Init loads. The
        // tests read DifficultyCheckCount back from VocaInfo for the same reason.
        game.VocaInfo.BasicPoint = 10;
        game.VocaInfo.ExtraPoint = 5;
    }
};

// The last possible start is length - 2 - blanks: 5 - 2 - 2 = 1 for "apple". For "at" that would
// be -1, so the start is 0 and only one letter stays visible. "ice cream" allows starts up to 4,
// among which 3 is the space and must not be drawn.
TEST(VocaJumpBlock, TheMissingRunNeverTakesTheLastTwoLettersNorStartsOnASpace) {
    for (int draw = 0; draw < 200; ++draw) {
        EXPECT_LE(VocaJumpBlock::drawStart("apple", 2), 1);
        EXPECT_EQ(VocaJumpBlock::drawStart("at", 1), 0);
        EXPECT_NE(QString("ice cream").at(VocaJumpBlock::drawStart("ice cream", 3)), ' ');
    }
    // Two letters less two would leave nothing to ask, so at least one is missing.
    EXPECT_EQ(VocaJumpBlock::maxBlank("ox"), 1);
    EXPECT_EQ(VocaJumpBlock::maxBlank("apple"), 3);
}

TEST_F(Game, AFullWordIsJudgedAndAWrongOneEmptied) {
    block.Init(word("cat"), 0, 10);
    ASSERT_EQ(block.blanks(), QList<int>{0}) << "with one blank, cat misses its first letter";
    EXPECT_EQ(block.point, 10);
    // A wrong entry is cleared by the judgement itself, so the right letter can follow without
    // Remove.
    EXPECT_EQ(block.Insert('x'), VocaJumpBlock::Judgement::Wrong);
    EXPECT_EQ(block.cells().first().toMap().value("empty"), true);
    EXPECT_EQ(block.Insert('c'), VocaJumpBlock::Judgement::Right);
    EXPECT_EQ(block.cells().first().toMap().value("letter"), "c");
    EXPECT_EQ(block.objectName(), "BLOCK_0");
}

// Twenty right answers, 4 times 5, reach the level of three blanks. The run's start in "passport"
// is random, so the expectations go through blanks() and missingLetters(). The points are 10 + 2 *
// 5 = 20, as each blank after the first adds the extra.
TEST_F(Game, AtALevelOfThreeBlanksTheTakeBackKeyEmptiesTheLastEntryAndAFeverLeavesOneMissingLetter) {
    game.CorrectAnswerCount = 4 * game.VocaInfo.DifficultyCheckCount;
    ASSERT_EQ(game.Blank(), 3);
    block.Init(word("passport"), 3, 10);
    ASSERT_EQ(block.blanks().size(), 3);
    EXPECT_EQ(block.point, 20);
    const QString missing = block.missingLetters();
    EXPECT_EQ(block.Insert(missing.at(0)), VocaJumpBlock::Judgement::Waiting);
    EXPECT_EQ(block.Insert(missing.at(1)), VocaJumpBlock::Judgement::Waiting);
    block.Remove();
    const QVariantList cells = block.cells();
    EXPECT_EQ(cells.at(block.blanks().at(0)).toMap().value("empty"), false);
    EXPECT_EQ(cells.at(block.blanks().at(1)).toMap().value("empty"), true) << "the last entry went";

    const int last = block.blanks().last();
    // Of the three blanks only the last stays open. The letter already entered and the one taken
    // back are both given to the player.
    block.SetFeverMode();
    EXPECT_EQ(block.blanks(), QList<int>{last});
    EXPECT_EQ(block.nextMissingLetter(), QString("passport").at(last));
}

TEST(VocaJumpKeys, TheMissingLettersComeOnceAmongWrongOnesThatTheWordDoesNotHold) {
    struct Case {
        QString missing;
        QString word;
        int keys;
    };
    // "pp" needs one key for both letters, so it gets as many keys as "t" does.
    for (const Case& one : {Case{"t", "cat", 3}, Case{"pp", "apple", 3}, Case{"abc", "abcdef", 6}}) {
        const QString offered = VocaJumpKeys::CreateWrong(one.missing, one.word, false, {});
        EXPECT_EQ(offered.size(), one.keys) << one.word.toStdString();
        for (const QChar letter : one.missing)
            EXPECT_EQ(offered.count(letter), 1);
        for (const QChar letter : one.word) {
            // A letter that is visible in the word must not be offered as a wrong one, as c and a
            // for "cat".
            if (!one.missing.contains(letter))
                EXPECT_FALSE(offered.contains(letter)) << one.word.toStdString();
        }
    }
    // The pool holds 나 and 무 three times each, so a draw without a check for duplicates would soon
    // repeat one.
    for (int draw = 0; draw < 20; ++draw) {
        const QString korean = VocaJumpKeys::CreateWrong("사", "사과", true, "사과나무나무나무바다");
        EXPECT_EQ(korean.size(), 3);
        EXPECT_EQ(korean.count(QChar(u'사')), 1);
        EXPECT_EQ(QSet<QChar>(korean.begin(), korean.end()).size(), korean.size()) << "no syllable twice";
    }
    // When the pool runs out, fewer keys are offered and none is repeated.
    EXPECT_EQ(VocaJumpKeys::CreateWrong("사", "사과", true, "사사나").size(), 2) << "the pool has one other";

    const QString many = VocaJumpKeys::CreateWrong("abcdef", "abcdefgh", false, {});
    EXPECT_EQ(many.size(), 10);
    EXPECT_EQ(VocaJumpKeys::keyLabels(many).size(), VocaJumpKeys::KeyRowLength) << "the tenth has no key";
}

// In "pop" the only letter besides p is o. "aa" has no other letter, so the decoy comes from the
// sentence, where the space is passed over and b is left.
TEST(VocaJumpKeys, TheFeverDecoyComesFromTheWordOrElseTheSentence) {
    for (int draw = 0; draw < 50; ++draw) {
        const QStringList labels = VocaJumpKeys::feverLabels('p', "pop", "open up");
        ASSERT_EQ(labels.size(), 2);
        EXPECT_TRUE(labels.contains("p"));
        EXPECT_TRUE(labels.contains("o"));
        EXPECT_TRUE(VocaJumpKeys::feverLabels('a', "aa", "a b").contains("b")) << "from the sentence";
    }
}

TEST_F(Game, ABlockPlacedDuringAFeverWaitsForOneLetter) {
    game.CorrectAnswerCount = 4 * game.VocaInfo.DifficultyCheckCount;
    ASSERT_EQ(game.Blank(), 3);
    VocaJumpBlockGenerator column(game, nullptr);
    // Must be set before Init, which places the blocks.
    column.isFever = true;
    column.Init({word("passport"), word("umbrella")});
    for (const VocaJumpBlock* placed : column.blocks())
        EXPECT_EQ(placed->blanks().size(), 1) << placed->voca().toStdString();
}

// The gauge grows by the basic 10 for a word, whatever its points. With a limit of 30 it fills at
// the third word; had it added the points, 20 + 10 would have filled it at the second. The score
// does add them: 20 + 10 + 10 = 40.
TEST_F(Game, PointsGrowWithTheBlanksAndTheGaugeByOneWordEach) {
    EXPECT_EQ(game.GenerateBlockPoint(3), 20);
    EXPECT_EQ(game.GenerateBlockPoint(1), 10);
    game.VocaInfo.FeverPoint = 30;
    EXPECT_FALSE(game.PlusAltitude(20, false));
    EXPECT_FALSE(game.PlusAltitude(10, false));
    EXPECT_TRUE(game.PlusAltitude(10, false)) << "the third word fills the gauge";
    EXPECT_EQ(game.Point, 40);
    EXPECT_FALSE(game.PlusFever(10, true)) << "a fever does not fill it";
}

} // namespace
