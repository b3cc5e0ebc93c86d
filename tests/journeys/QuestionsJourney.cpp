/*
 * Plays lessons through touch, from opening a card to the next step, and compares the row of
 * answers, the hints and the sounds with what the card asks for. A test opens a lesson, taps
 * pieces by their text and ends an answer with checkRight(), or with bt_Check where it expects a
 * mistake or wants to see the effect. LearningInfo and LearningManager are singletons that hold
 * the running card and step. Two tests rewrite that card after opening it and then call Init(), so
 * that the question is built again from the new words.
 */
#include "core/AppConfig.h"
#include "lesson/engine/LearningInfo.h"
#include "lesson/engine/LearningManager.h"
#include "support/Journey.h"
#include "support/JourneyAnswers.h"
#include "support/SoundLog.h"

#include <QQuickItem>

using namespace testing;

// Only a development build opens a lesson without an account.
#ifdef LUMORA_DEVELOPMENT

/// Each kind of question, played by touch in a developer's lesson on one card.
class Questions : public Journey {
protected:
    // The settings name the course, the card and the kind of question, as in
    // "course=5,card=1,sentence=1". Returns once the question is ready, so a test can tap right
    // away.
    void open(const QString& settings, const QStringList& arguments = {}) {
        app.launch(QStringList{"--lesson", settings} + arguments);
        waitForQuestion(app);
    }

    void tapPieces(const QStringList& pieces) {
        for (const QString& piece : pieces)
            tapPiece(app, piece);
    }

    // The step is read before the tap, because a right answer changes it. An answer that does not
    // move the lesson on lets the wait run out.
    void checkRight() {
        const int step = LearningManager::Instance().StepCount;
        app.tap("bt_Check");
        app.waitUntil([step] { return LearningManager::Instance().StepCount != step; }, "the next step", 3);
    }

    /// The text of the button that blinks.
    QString hinted() { return app.textOf(app.waitFor("sp_Hint")->parentItem()).remove("auto_awesome").trimmed(); }
};

TEST_F(Questions, ASentenceIsChosenChunkByChunkAndMendedAfterAMistake) {
    open("course=5,card=1,sentence=1");
    EXPECT_THAT(shownRow(app), ElementsAre("", "", ""));
    tapPiece(app, "I drink");
    app.screenshot("Question_Choices", 1);
    app.tap("bt_Del");
    EXPECT_THAT(shownRow(app), ElementsAre("", "", ""));

    // Fills in a wrong answer, so that the check brings up the card's first hint.
    fillAnswer(app, false);
    app.tap("bt_Check");
    EXPECT_EQ(app.waitForText("HintTooltip/t_Hint"), LearningInfo::Instance().Card->sentenceHints.hints.first());
    app.screenshot("Question_Wrong", 1);

    app.tap("bt_Retry");
    waitForQuestion(app);
    // The invitation appears by itself after a while without a touch, hence the longer wait.
    app.waitFor("HintTextBox", 6);
    app.screenshot("Question_HintInvitation");
    app.tap("bt_Hint");
    EXPECT_EQ(hinted(), "I drink");
    EXPECT_FALSE(app.isShown("HintTextBox"));
    fillAnswer(app, true);

    // Starts listening before the tap, or the first sounds of the right answer would be missed.
    const SoundLog sounds;
    app.tap("bt_Check");
    app.screenshot("Question_Right", 0.5);
    EXPECT_EQ(sounds.names.filter("SE_Correct").size(), 3);
}

TEST_F(Questions, AFinishedAnswerCanBeChangedBeforeItIsChecked) {
    open("course=5,card=1,sentence=2");
    // "coffee" and "a cup of" are swapped on purpose, to be put right further down.
    tapPieces({"I", "drink", "coffee", "a cup of"});
    EXPECT_EQ(app.findAll("bt_Example").size(), 8);
    app.screenshot("Question_Chips");
    tapPiece(app, "every morning");
    app.waitFor("bt_Check");

    // Takes back "coffee" and then "a cup of". An emptied place still counts as a Word, so the
    // indexes 2 and 3 stay valid between the taps.
    app.tap(app.findAll("Word")[2]);
    EXPECT_FALSE(app.isShown("bt_Check"));
    app.tap(app.findAll("Word")[3]);
    // The hint shows the next piece in its place without answering for the learner; "a cup of"
    // still has to be tapped.
    app.tap("bt_Hint");
    EXPECT_THAT(shownRow(app), ElementsAre("I", "drink", "a cup of", "", "every morning"));
    tapPieces({"a cup of", "coffee"});
    checkRight();
}

TEST_F(Questions, TheHardestSentenceHidesItsMeaningUntilAsked) {
    open("course=5,card=30,sentence=3");
    const QString meaning = LearningInfo::Instance().Card->sentenceInterpret;
    EXPECT_FALSE(app.showsText(meaning));
    app.screenshot("Question_Bonus", 1);
    app.tap("bt_Interpretation1");
    app.waitUntilTextShows(meaning);
    fillAnswer(app, true);
    app.screenshot("Question_LongSentence");
    checkRight();
}

TEST_F(Questions, ListeningOffersItsChipsOnceTheSentenceHasBeenHeard) {
    // Does not use open(), which would wait for the question, as the checks below look at the time
    // while the sentence is still playing.
    app.launch({"--lesson", "course=5,card=2,listening=1"});
    app.waitFor("SpeakerAnimation");
    app.screenshot("Question_Listening", 0.3);
    EXPECT_FALSE(app.isShown("bt_Example"));
    EXPECT_FALSE(app.showsText("get up"));
    fillAnswer(app, true);
    checkRight();
}

TEST_F(Questions, AWordIsMatchedAndThenSpelled) {
    open("course=30,card=1,voca=1");
    EXPECT_EQ(app.waitForText("tmp_Vocabulary"), "passport");
    app.screenshot("Question_Meaning", 1);
    fillAnswer(app, true);
    checkRight();

    // The fourth letter is wrong: "past" for "pass". The hint shows the whole word but keeps the
    // three right letters, so the five of "sport" remain to be tapped.
    tapPieces({"p", "a", "s", "t"});
    EXPECT_FALSE(app.showsText("passport"));
    app.screenshot("Question_Spelling");
    app.tap("bt_Hint");
    app.step(0.6);
    EXPECT_EQ(shownRow(app).join(""), "passport");
    tapPieces({"s", "p", "o", "r", "t"});
    app.tap("bt_Check");
    app.waitFor("OXEffect");
    app.screenshot("Question_Stamp");
}

TEST_F(Questions, AColumnWithTwoEqualWordsCanBeFinishedAfterTakingOneBack) {
    open("course=30,card=1,sentence=1");
    LearningInfo& info = LearningInfo::Instance();
    info.AnsweringType = AnsweringType::VOCA;
    info.Card->sentence = "Very, very good!";
    // The first two pieces differ by a comma, yet both are tapped as "very". This makes the two
    // equal words of the test.
    info.Card->sentenceExamples[AnswerLevel::Level1] = {{"very,", {}}, {"very", {}}, {"good!", {}}};
    LearningManager::Instance().Init();
    EXPECT_EQ(app.waitForText("tmp_SpeakingSentence"), "Very, very good!");
    app.screenshot("Question_Subtitle", 0.8);

    app.waitFor("UIVerticalUnscramble");
    tapPieces({"very", "very"});
    app.screenshot("Question_Column");
    // Takes back the first "very" while the second stays in its place. The next "very" then has to
    // use the freed tile and fill the gap at the top.
    app.tap(app.findAll("Word").first());
    EXPECT_THAT(shownRow(app), ElementsAre("", "very", ""));
    tapPieces({"very", "good"});
    checkRight();
}

TEST_F(Questions, KoreanTilesComposeSyllables) {
    open("course=54,card=36,voca=2", {"--edition", "korean"});
    fillAnswer(app, true);
    checkRight();

    // Three tiles join into one syllable and the fourth starts the next, so four taps show two
    // places.
    tapPieces({"ㅎ", "ㅏ", "ㄴ", "ㄱ"});
    EXPECT_THAT(shownRow(app), ElementsAre("한", "ㄱ"));
    app.screenshot("Question_KoreanTiles");
    tapPieces({"ㅡ", "ㄹ"});
    EXPECT_THAT(shownRow(app), ElementsAre("한", "글"));
    checkRight();
}

TEST_F(Questions, AJapaneseWordHasItsReadingSpelledAboveIt) {
    open("course=30,card=1,voca=1");
    // The card opened is an English one. Language, room, word and reading are all replaced before
    // Init(), which builds the question from them.
    AppConfig::Instance().AppType = LanguageType::Japanese;
    LearningInfo& info = LearningInfo::Instance();
    info.RoomType = RoomType::Classroom;
    info.Card->vocabulary = "旅券";
    info.Card->vocaPronunciation = "りょけん";
    LearningManager::Instance().Init();
    fillAnswer(app, true);
    checkRight();

    tapPieces({"り", "け"});
    EXPECT_EQ(app.waitForText("tmp_Vocabulary"), "旅券");
    app.screenshot("Question_Reading");
    // Spells りけょん for りょけん. The second and third letters have changed places, so just these two
    // are marked wrong.
    tapPieces({"ょ", "ん"});
    app.tap("bt_Check");
    app.waitFor("bt_Retry");
    app.screenshot("Question_ReadingWrong");
    QList<bool> marked;
    for (const QQuickItem* letter : app.findAll("UIPronunciation/Word"))
        marked.append(letter->parentItem()->property("wrong").toBool());
    EXPECT_THAT(marked, ElementsAre(false, true, true, false));
    app.tap("bt_Retry");
    // After the retry the reading is spelled again from its first letter, including the two that
    // were right.
    tapPieces({"り", "ょ", "け", "ん"});
    checkRight();
}

#endif
