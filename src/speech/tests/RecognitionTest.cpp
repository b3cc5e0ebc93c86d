/*
 * Feeds spoken, noisy, silent and missing sound through the recogniser and the pronunciation
 * assessor, and checks what they report. The recogniser tests share a fixture that gathers the
 * signals of the one recogniser instance, while the sound is set on the shared microphone before a
 * start. The remaining tests pass samples or JSON straight to the scoring code.
 */
#include "engine/speech/Microphone.h"
#include "engine/speech/SpeechRecognizer.h"
#include "hearing/PronunciationAssessor.h"
#include "speech/grading/STTComparison.h"
#include "speech/recording/SaveWav.h"
#include "support/EngineTest.h"
#include "support/Voice.h"

#include "core/DataFolder.h"

#include <gmock/gmock.h>

using namespace Speech;

namespace {
const QString Sentence = "Where is the train station?";
const QString OtherSentence = "She drinks coffee every morning.";
} // namespace

class Recognition : public EngineTest {
protected:
    Recognition() {
        QObject::connect(&recognizer, &SpeechRecognizer::partialResult, [this](QString text) { partials << text; });
        // A final result replaces the readings of the one before, while partial results and errors
        // pile up in the order they came.
        QObject::connect(&recognizer, &SpeechRecognizer::finalResults, [this](QStringList all) { readings = all; });
        QObject::connect(&recognizer, &SpeechRecognizer::errorOccurred, [this](QString text) { errors << text; });
        QObject::connect(&recognizer, &SpeechRecognizer::errorOnStart, [this](QString text) { errors << text; });
    }

    // Plays a sound to the recogniser with the sentence as its favoured text, and passes if at
    // least one of the readings is graded better than a failure against that sentence.
    bool passes(const QString& sentence, std::vector<float> sound) {
        // A run that ends in an error may bring no readings, and those of the run before would
        // then be graded in their place.
        readings.clear();
        Microphone::Instance().useSamples(std::move(sound), 16000);
        recognizer.setFavouredText(sentence);
        recognizer.start();
        step(4);
        recognizer.stop();
        step();
        return std::ranges::any_of(readings, [&](const QString& reading) {
            return STTComparison().Comparison2(sentence, reading, 0) != ResultType::Fail;
        });
    }

    SpeechRecognizer& recognizer = SpeechRecognizer::instance();
    QStringList partials;
    QStringList readings;
    QStringList errors;
};

// Nothing here calls stop(), so the end of the file has to bring the final readings and end the
// recording. The readings come in lower case and without the question mark.
TEST_F(Recognition, AFileIsHeardWordByWordAndEndsByItself) {
    ASSERT_TRUE(SaveWav::Save("said", {.data = Voice::say(Sentence)}));
    ASSERT_TRUE(Microphone::Instance().useFile(DataFolder::filePath("recording/said.wav")));
    recognizer.start();
    ASSERT_TRUE(stepUntil([this] { return !readings.isEmpty(); }, 5));
    EXPECT_EQ(readings.first(), "where is the train station");
    EXPECT_GT(readings.size(), 1);
    EXPECT_GT(partials.size(), 2);
    EXPECT_FALSE(recognizer.isRecording());
}

TEST_F(Recognition, FavouringATextHelpsOnlyThoseWhoSayIt) {
    EXPECT_TRUE(passes("apple", Voice::say("apple")));
    // The favoured sentence differs from the spoken one, so a pass here would mean that favouring
    // had put words into the learner's mouth.
    EXPECT_FALSE(passes(Sentence, Voice::say(OtherSentence)));
    EXPECT_FALSE(passes("apple", Voice::noise(1)));
    EXPECT_FALSE(passes("apple", {}));
    EXPECT_EQ(errors.last(), "no match");
}

TEST_F(Recognition, AMicrophoneWithAConstantOffsetIsHeardAndFallsQuiet) {
    std::vector<float> sound = Voice::say(Sentence);
    // The added zeros go through the loop below as well, so the quiet tail is a constant 0.1
    // rather than 0. The recogniser has to take that for quiet, since nobody stops it.
    sound.resize(sound.size() + Voice::silence(10).size());
    for (float& sample : sound)
        sample = 0.3f * sample + 0.1f;
    Microphone::Instance().useSamples(std::move(sound), 16000);
    recognizer.start();
    ASSERT_TRUE(stepUntil([this] { return !readings.isEmpty(); }, 5));
    EXPECT_EQ(readings.first(), "where is the train station");
}

TEST_F(Recognition, ItSaysWhyItCannotListen) {
    Microphone::Instance().useSamples({}, 16000);
    recognizer.start();
    // Taking the microphone away during a recording gives the first error. Starting without one
    // gives the second, and starting in a language without a recogniser the third.
    Microphone::Instance().useNone();
    step(0.1);
    recognizer.start();
    recognizer.setLanguage("ko-KR");
    EXPECT_FALSE(recognizer.isAvailable());
    recognizer.start();
    EXPECT_THAT(errors, testing::ElementsAre("audio recording error", "no microphone", "no recogniser for ko-KR"));
}

TEST(Assessment, ScoresAndTimesComeFromTheSound) {
    PronunciationAssessor assessor;
    // Split at its spaces this is seven words, the lone dash included, so words[2] is "2" and
    // words[6] is "shoes.". The voice says "two", which must score well, and "gloves", which must
    // not.
    const QString text = "I need 2 pairs - of shoes.";
    std::vector<float> sound = Voice::silence(1);
    std::ranges::copy(Voice::say("I need two pairs of gloves."), std::back_inserter(sound));

    const auto result = ScoreResult::fromJson(assessor.assess(sound, text).toJson());
    ASSERT_TRUE(result && result->isUsable());
    const QList<WordsItem> words = result->ResultWords();
    ASSERT_EQ(words.size(), 7);
    // The voice follows one second of silence, so the first word starts a little after 1.
    EXPECT_NEAR(words[0].StartTimeAudio(), 1.15, 0.15);
    EXPECT_GT(words[2].AccuracyScore, 70);
    EXPECT_LT(words[6].AccuracyScore, 50);
    ASSERT_EQ(words[6].Phonemes.size(), 3);
    EXPECT_EQ(words[6].Phonemes[0].Phoneme, "sh");
    // Shoes and gloves end in the same sound, so the last phoneme scores above the first.
    EXPECT_LT(words[6].Phonemes[0].AccuracyScore, words[6].Phonemes[2].AccuracyScore);

    EXPECT_GT(assessor.assess(Voice::say(Sentence), Sentence).AccuracyScore(), 90);
    EXPECT_LT(assessor.assess(Voice::say(OtherSentence), Sentence).AccuracyScore(), 30);
    EXPECT_LT(assessor.assess(Voice::noise(2), Sentence).AccuracyScore(), 50);
    EXPECT_FALSE(assessor.assess(Voice::silence(2), Sentence).isUsable());
}

TEST(ScoreResult, IsMadeRelativeToTheNativeSpeakerWhereTheListsPairUp) {
    auto mine = ScoreResult::fromJson(R"({"RecognitionStatus": "Success", "Other": 1, "NBest": [{"AccuracyScore": 45,
        "Words": [{"AccuracyScore": 90, "Phonemes": [{"AccuracyScore": 20}]},
                  {"AccuracyScore": 10, "Phonemes": [{"AccuracyScore": 20}]}]}]})");
    // Each score becomes a percentage of the native one: 45 of 90 is 50, 20 of 80 is 25, and 90 of
    // 80 is capped at 100. A native score of 0 gives 100. The second native word has no phonemes
    // to pair with, so that phoneme keeps its 20.
    mine->RelativeCalculation(ScoreResult::fromJson(R"({"NBest": [{"AccuracyScore": 90,
        "Words": [{"AccuracyScore": 80, "Phonemes": [{"AccuracyScore": 80}]}, {"AccuracyScore": 0}]}]})"));
    const auto words = mine->ResultWords();
    EXPECT_EQ(mine->AccuracyScore(), 50);
    EXPECT_EQ(words[0].AccuracyScore, 100);
    EXPECT_EQ(words[0].Phonemes[0].AccuracyScore, 25);
    EXPECT_EQ(words[1].AccuracyScore, 100);
    EXPECT_EQ(words[1].Phonemes[0].AccuracyScore, 20);

    EXPECT_FALSE(ScoreResult::fromJson("{broken"));
    // This parses, unlike the broken text above, but holds no scores to use.
    EXPECT_FALSE(ScoreResult::fromJson(R"({"RecognitionStatus": "Success", "NBest": [{}]})")->isUsable());
}
