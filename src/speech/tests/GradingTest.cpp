/*
 * Pins down how spoken text is graded, from whole sentences down to the edit distance, points and
 * leniency beneath. Sentence tests compare an expected text with a heard one and check the grade,
 * and in one case the marks and word scores left in the comparison object. Korean tests switch the
 * application's language first, because grading depends on it. The last three tests call the
 * helpers directly and need no fixture.
 */
#include "core/AppConfig.h"
#include "speech/grading/EditDistance.h"
#include "speech/grading/STTComparison.h"
#include "speech/grading/SpeakingRules.h"
#include "speech/grading/SpeakingSentenceExtensionsInfo.h"
#include "speech/grading/SpokenText.h"
#include "support/EngineTest.h"

using enum ResultType;

class Grading : public EngineTest {
protected:
    // GoogleTest builds a new fixture for each test, so marks left by one test do not reach the
    // next.
    STTComparison comparison;
};

TEST_F(Grading, EnglishIsGradedBySound) {
    // The rows step down from same-sounding words (pair and pear), through one wrong ending, one
    // wrong word and a missing ending, to an unrelated sentence. The last rows are edge cases:
    // nothing heard, another script, an overlong number, and an empty target, which grades Good
    // whatever is heard.
    const std::tuple<const char*, const char*, ResultType> cases[] = {
        {"I need a pair of shoes.", "i need a pear of shoes", Perfect},
        {"It is 5 km away.", "it is five kilometers away", Perfect},
        {"I'm happy.", "i am happy", Perfect},
        {"the 1st day", "the first day", Perfect},
        {"I need a pair of shoes.", "i need a pair of shoe", Great},
        {"I need a pair of shoes.", "i need a pair of gloves", Good},
        {"I need a pair of shoes.", "i need a pair", Ok},
        {"I need a pair of shoes.", "where is the station", Fail},
        {"I need a pair of shoes.", "", Fail},
        {"good morning", "안녕하세요 좋은 아침", Fail},
        {"meet me at noon", "3:99999999999", Fail},
        {"", "anything", Good},
    };
    for (const auto& [sentence, heard, grade] : cases)
        EXPECT_EQ(comparison.Comparison2(sentence, heard, 0), grade) << sentence << " / " << heard;
}

TEST_F(Grading, MarksThatAreNotSaidDoNotCount) {
    const std::pair<const char*, const char*> perfect[] = {
        {"No, thanks.", "no thanks"},
        {"I'm 22.", "i'm twenty two"},
        {"I bought a T-shirt.", "i bought a t shirt"},
        {"I bought a T-shirt today.", "i bought a t-shirt today"},
        {"Well; \"maybe\" later.", "well  maybe   later "},
    };
    for (const auto& [sentence, heard] : perfect)
        EXPECT_EQ(comparison.Comparison2(sentence, heard, 0), Perfect) << sentence << " / " << heard;
    // The counterpart to the hyphen cases above: dropping the hyphen is forgiven, but a different
    // word after it is not.
    EXPECT_NE(comparison.Comparison2("I bought a T-shirt.", "i bought a t skirt", 0), Perfect);
}

TEST_F(Grading, WrongWordsAreMarkedAndScored) {
    comparison.Comparison2("She drinks coffee every morning.", "she drinks water every warning", 0);
    using enum STTComparison::WrongType;
    // Indexes count words from 0: water for coffee at 2 is Wrong, while warning for morning at 4
    // is close enough for NotBad. The scores below follow the same order.
    EXPECT_EQ(comparison.wrongChunkIndexList, (QList<STTComparison::WrongInfo>{{2, Wrong}, {4, NotBad}}));
    const auto words = comparison.ScoreResult.ResultWords();
    ASSERT_EQ(words.size(), 5);
    EXPECT_EQ(words[1].AccuracyScore, 100);
    EXPECT_LT(words[2].AccuracyScore, 50);
    EXPECT_FLOAT_EQ(words[4].AccuracyScore, 80);
}

TEST_F(Grading, LeniencyLowersThePassMarkButNotTheLengthTest) {
    const QString sentence = "we go to my tv";
    EXPECT_EQ(comparison.Comparison(sentence, "is ha du ax ok", 0), Ok); // Exactly 3 first letters of 5.
    // One word changed from the line above, du to nu, takes the match below the mark; a leniency
    // of 0.3 on the next line lets the same text pass.
    EXPECT_EQ(comparison.Comparison(sentence, "is ha nu ax ok", 0), Fail);
    EXPECT_EQ(comparison.Comparison(sentence, "is ha nu ax ok", 0.3), Ok);
    // Three words of five, all correct, still fail at a leniency of 0.6: the length test is not
    // relaxed.
    EXPECT_EQ(comparison.Comparison(sentence, "we go to", 0.6), Fail);
}

TEST_F(Grading, AWrongKoreanSentenceFails) {
    AppConfig::Instance().AppType = LanguageType::Korean;
    // One syllable differs, 슴 for 습, and the grade is still Perfect.
    EXPECT_EQ(comparison.Comparison2("만나서 반갑습니다.", "만나서 반갑슴니다", 0), Perfect);
    EXPECT_EQ(comparison.Comparison2("만나서 반갑습니다.", "화장실 어디인가요", 0), Fail);
}

TEST_F(Grading, KoreanAlsoAcceptsTheListedWaysOfWriting) {
    using Table = SpeakingSentenceExtensionsInfo;
    AppConfig::Instance().AppType = LanguageType::Korean;
    // Before the table is loaded, digits do not match the number written out. The same pair passes
    // once the row below is in.
    EXPECT_EQ(comparison.Comparison2("스물두 살", "22살", 0), Fail);
    Table::LoadCSV("Result,Sentence\n22살,[스물두]/ 살\n", false);
    EXPECT_EQ(comparison.Comparison2("스물두 살", "22살", 0), Perfect);

    // When the download fails, the built-in copy takes its place.
    AppConfig::Instance().IPAdressDownload = "http://127.0.0.1:1/";
    Table::GetSpeakingExceptionInfo();
    step();
    // An empty answer shows that the built-in copy replaced the row loaded above instead of being
    // added to it.
    EXPECT_TRUE(Table::GetInfo("스물두 살").isEmpty());
    EXPECT_EQ(Table::GetInfo("커피 한 잔 주세요."), QStringList{"커피 1잔 주세요"});
}

TEST(SpokenText, MetresAreAbbreviatedOnlyAfterADigit) {
    // Only the word meter is shortened, so the plural s stays and 5meters becomes 5ms. Kilometres
    // shorten even with a space after the digit.
    EXPECT_EQ(SpokenText::ConvertMeasure("5meters or 2 kilometres"), "5ms or 2 km");
    EXPECT_EQ(SpokenText::ConvertMeasure("the meter is 5meter"), "the meter is 5meter");
}

TEST(EditDistance, ASwapCostsOneAndNothingIsEditedTwice) {
    EXPECT_EQ(EditDistance::DamerauLevenshteinDistance(u"abcd", u"acbd"), 1);
    // Swapping to "ac" and then inserting b between the swapped letters would cost 2. This
    // distance does not edit a swapped pair again, so the answer is 3.
    EXPECT_EQ(EditDistance::DamerauLevenshteinDistance(u"ca", u"abc"), 3);
    EXPECT_EQ(EditDistance::DamerauLevenshteinDistance(u"", u"abc"), 3);
}

TEST(SpeakingRules, PointsGradesAndLeniency) {
    using namespace SpeakingRules;
    EXPECT_EQ(GetLearningPoint({.grade = Perfect}), 102);
    EXPECT_EQ(GetLearningPoint({.grade = Good, .RepeatSoundCount = 1}), 90);
    EXPECT_EQ(GetLearningPoint({.grade = Fail}), 0);
    EXPECT_EQ(GetLearningPoint({.grade = Perfect, .isSkipped = true}), 0);
    // A failed attempt earns nothing by itself, but one assessed by the server earns its accuracy,
    // cut down to a whole number: 87.9 gives 87.
    EXPECT_EQ(GetLearningPoint({.grade = Fail, .isAssessedByServer = true, .accuracy = 87.9f}), 87);

    EXPECT_EQ(SpeakingData().ResultType(60), Fail);
    // The values sit on the edges of the grades: 95 is already Perfect and 94.99 is not, and 60,
    // the pass mark handed to ResultType(), is still Ok.
    for (const auto& [accuracy, grade] :
         {std::pair{95.0f, Perfect}, {94.99f, Great}, {80, Good}, {60, Ok}, {59.99f, Fail}}) {
        const SpeakingData line{.ScoreResult = Speech::ScoreResult{.NBest = {{.AccuracyScore = accuracy}}}};
        EXPECT_EQ(line.ResultType(60), grade) << accuracy;
    }

    // Going from 10 to 15 gives 0.3, yet going from 10 to 50 gives only 0.5. Equal values, or a
    // first value of 0, give no leniency.
    EXPECT_EQ(correctionFactor(10, 15), 0.3);
    EXPECT_EQ(correctionFactor(10, 50), 0.5);
    EXPECT_EQ(correctionFactor(10, 10), 0);
    EXPECT_EQ(correctionFactor(0, 10), 0);
}
