/*
 * Sends spoken audio to a test server and checks how lines and single words are scored, then
 * reports results to check the success rates kept for sentences. Audio is made from text, wrapped
 * as a compressed recording and assessed through one helper, and the scores come back as JSON
 * parsed with ScoreResult. Scoring and rates are separate calls: the rate tests send no sound.
 */
#include "core/Util.h"
#include "core/WavUtility.h"
#include "hearing/ScoreResult.h"
#include "protocol/Answering.h"
#include "support/TestServer.h"
#include "support/Voice.h"

#include <gtest/gtest.h>

using namespace ThPacket::Answering;
using Speech::ScoreResult;

namespace {

// Takes the samples by value so that they can be moved into the clip. The result is compressed,
// which assessFirstLine declares with isCompress.
QByteArray upload(std::vector<float> samples) {
    return Util::BytesCompress(WavUtility::FromAudioClip({.data = std::move(samples)}));
}

} // namespace

class Speaking : public testing::Test {
protected:
    // The card and key stay fixed, so the audio is the only thing that differs between
    // assessments.
    PronunciationAssessmentAck assessFirstLine(const QByteArray& audio) {
        return learner.call(PronunciationAssessmentReq{.audioData = audio,
                                                       .cardIndex = 1,
                                                       .contentsType = ContentsType::SmallTalk,
                                                       .extraKey = "0",
                                                       .isCompress = true,
                                                       .extraValue = "slow"});
    }

    TestServer server;
    TestClient learner = TestClient::guest(server);
};

TEST_F(Speaking, ALineIsScoredFromItsSoundBesideTheNativeRecording) {
    const auto right = assessFirstLine(upload(Voice::say("How do you like it here so far?")));
    ASSERT_TRUE(right.success);
    EXPECT_GT(ScoreResult::fromJson(right.resultJsonText).value().AccuracyScore(), 80);
    // The native recording is scored too; its line, "How do you like it here so far?", has eight
    // words.
    EXPECT_EQ(ScoreResult::fromJson(right.originJsonText).value().ResultWords().size(), 8);

    const auto wrong = assessFirstLine(upload(Voice::say("She drinks coffee every morning.")));
    EXPECT_LT(ScoreResult::fromJson(wrong.resultJsonText).value().AccuracyScore(), 40);
    // This is the second assessment of the test, and the month's count includes both.
    EXPECT_EQ(*wrong.azureUsagePerMonth, 2);

    // Silence and bytes that are no recording are answered with success unset, so the client still
    // gets a regular answer.
    EXPECT_FALSE(assessFirstLine(upload(Voice::silence(2))).success);
    EXPECT_FALSE(assessFirstLine("not a recording").success);
}

TEST_F(Speaking, AWordComesBackWithItsPhonemes) {
    const auto ack = learner.call(WordPronAssessmentReq{.audioData = upload(Voice::say("shoes")), .word = "shoes"});
    EXPECT_EQ(ScoreResult::fromJson(ack.resultJsonText).value().ResultWords().value(0).Phonemes.size(), 3);
}

TEST_F(Speaking, ASentenceHasARateOnceItHasBeenTriedOftenEnough) {
    const STTStatistcsDataReq request{.cardIndex = 1, .contentsType = ContentsType::EverydayLife, .extraKey = ""};
    for (int i = 0; i < 20; ++i) {
        // Asked before each report, so the last round sees 19 tries and still gets 0, although the
        // first five succeeded. The twentieth brings the rate: 5 of 20 is 25.
        EXPECT_EQ(*learner.call(request).successRate, 0);
        learner.call(STTResultNtf{.cardIndex = 1, .contentsType = ContentsType::EverydayLife, .success = i < 5});
    }
    EXPECT_EQ(*learner.call(request).successRate, 25);

    // A line's number is its key, however it is written.
    for (int i = 0; i < 20; ++i) {
        // Each spelling of the key gets ten reports, half of them successes. Kept apart, neither
        // would reach the twenty tries needed and both would give 0; together 10 of 20 is 50.
        learner.call(STTResultNtf{.cardIndex = 1,
                                  .contentsType = ContentsType::SmallTalk,
                                  .success = i < 10,
                                  .extraKey = i % 2 ? "0" : "00"});
    }
    for (const char* key : {"0", "00"}) {
        EXPECT_EQ(
            *learner.call(STTStatistcsDataReq{.cardIndex = 1, .contentsType = ContentsType::SmallTalk, .extraKey = key})
                 .successRate,
            50)
            << key;
    }
}
