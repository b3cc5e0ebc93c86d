/*
 * Plays the speaking step of a lesson from sign-in to result, feeding synthetic speech to the
 * microphone and checking both what the screen shows and what the test server received. The
 * fixture reaches the step by two paths: an ordinary lesson, whose questions are answered first,
 * or an assessment, for which the cards are changed in the server's database. A test then sets the
 * samples that the microphone will hear, and either taps the speaking button or, in an assessment,
 * waits for the step to listen by itself. Microphone, LearningInfo and LearningManager are shared
 * instances, so the helpers read whichever card and lesson are current.
 */
#include "core/StringExtension.h"
#include "engine/Engine.h"
#include "engine/speech/Microphone.h"
#include "hearing/Signal.h"
#include "lesson/engine/LearningInfo.h"
#include "lesson/engine/LearningManager.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "model/UserCardProcessor.h"
#include "protocol/Answering.h"
#include "server/Database.h"
#include "speech/ui/SpokenSentence.h"
#include "support/Journey.h"
#include "support/JourneyLesson.h"
#include "support/Voice.h"
#include "tables/StringTable.h"

#include <QQuickItem>

namespace {

using namespace ThPacket::Answering;

// The wrong answer of these tests: it has to differ from the sentence of the card in play, or the
// expected failures would become passes.
const QString AnotherSentence = "The purple elephants are jumping over my garden.";

class SpeakingStep : public Journey {
protected:
    void reachSpeaking(const LearnerSetup& learner = {}) {
        signInAs(app, learner);
        startLesson(app);
        answerQuestions(app);
    }

    /// The classroom of a course whose every card has passed both reviews.
    void startAssessment() {
        // The first sign-in creates the learner's cards, which are then changed while the app is
        // closed, so that the second sign-in starts from the new values. The UPDATE has no WHERE
        // and reaches every row of user_cards.
        signInAs(app, {.studied = 36});
        app.quit();
        app.server.db().run("UPDATE user_cards SET attributes = 7");
        app.signIn();
        // Checks the set-up before the lesson starts, so that a failure points at the data rather
        // than at the speaking step. ASSERT_EQ returns from this helper only; the calling test
        // runs on.
        ASSERT_EQ(MyAccount::CurrentContentsStudyProgressType(), CardAttributeFlag::Assessment);
        startLesson(app);
    }

    // Reads the current card on each call, so its answer changes with the lesson and needs one to
    // have set Card. The phrase marks are taken out, as they are neither shown nor spoken.
    static QString sentence() { return StringExtension::RemoveSlash(LearningInfo::Instance().Card->sentence); }
    // Only sets what the microphone will hear and taps nothing, which suits an assessment, where
    // listening starts without the button.
    static void willSay(const QString& text) {
        Microphone::Instance().useSamples(Voice::say(text), Signal::SpeechRate);
    }
    static int points() { return LearningManager::Instance().findStep(StudyStepType::Speaking)->GetLearningPoint(); }

    void say(const QString& text) {
        // The samples come before the tap, because the tap is what starts the listening.
        willSay(text);
        app.tap("bt_Speaking");
    }

    // The sentence with its colour tags; app.waitForText on the same item gives the words without
    // them.
    QString sentenceMarkup() { return app.waitFor("tmp_SpeakingSentence")->property("markup").toString(); }
    // Takes a key of the string table, unlike app.waitForText, which takes an item's name. The
    // tests thus hold in whatever language the app runs.
    void waitForText(const char* key) { app.waitUntilTextShows(StringTable::GetString(key)); }
    /// While the native voice reads, the sentence is uncovered in the edition's colours.
    void waitForReading(const QString& read, const QString& unread) {
        app.waitUntil(
            [&] {
                // Both colours must be there at once, so the wait ends only partway through the
                // reading: with "#64688b" and "#f2eff7", the markup starts with the first and
                // still has the second further on. A sentence in one colour alone does not pass.
                const QString markup = sentenceMarkup();
                return markup.startsWith("<color=" + read + ">") && markup.contains("<color=" + unread + ">");
            },
            "the reading to uncover the sentence");
    }
};

TEST_F(SpeakingStep, ARightReadingLightsUpAndAPerfectMovesOnByItself) {
    reachSpeaking();
    app.waitFor("SpeakerAnimation");
    waitForReading("#64688b", "#f2eff7");
    app.screenshot("Speaking_Reading", 0.3);
    EXPECT_EQ(app.waitForText("tmp_SpeakingSentence"), sentence());
    EXPECT_FALSE(app.isShown("bt_Speaking")) << "the native voice comes first";
    app.waitFor("bt_Skip");
    app.screenshot("Speaking_Ready", 2.5);

    say(sentence());
    // These states follow one another and pass by themselves, so they are awaited in the order in
    // which they appear: lit words, analysis, result.
    app.waitUntil([&] { return sentenceMarkup().contains(SpokenSentence::HeardColor); }, "the words to light up");
    app.screenshot("Speaking_Listening", 0.5);
    waitForText("analyzing");
    app.screenshot("Speaking_Analysis", 0.5);
    waitForText("result_of_speaking_perfect");
    app.screenshot("Speaking_Perfect", 0.5);
    // A perfect reading needs no button to go on; the result screen is awaited next without a tap.
    EXPECT_FALSE(app.isShown("bt_Next"));

    app.waitFor("UIResult");
    const auto report = app.server.last<MidCheckingReq>();
    EXPECT_EQ(report.stepType, StudyStepType::Speaking);
    EXPECT_TRUE(report.correctAnswer);
    EXPECT_GT(report.time, 5000);
    EXPECT_EQ(report.listenRepeatCount, 0);
    EXPECT_EQ(app.server.last<AnsweringScoreNtf>().score, 100);
    EXPECT_EQ(app.server.count("AnsweringResultReq"), 1);
}

TEST_F(SpeakingStep, SilenceAndAnotherSentenceFailAndAGoodTryThenPasses) {
    reachSpeaking();
    // Silence has its own message and is not reported to the server, as the count of attempts
    // below shows.
    Microphone::Instance().useSamples(Voice::silence(1), Signal::SpeechRate);
    app.tap("bt_Speaking");
    waitForText("result_of_speaking_nosound");

    say(AnotherSentence);
    waitForText("result_of_speaking_fail");
    EXPECT_FALSE(app.waitFor("UISpeaking/OXEffect")->property("correct").toBool());
    app.screenshot("Speaking_Failed", 0.6);
    // After a failed try the way onward is bt_Next, in place of bt_Skip.
    EXPECT_TRUE(app.isShown("bt_Next"));
    EXPECT_FALSE(app.isShown("bt_Skip"));

    say(sentence());
    app.waitFor("UIResult");
    const auto attempts = app.server.received<STTResultNtf>();
    // Three tries were made but two are reported: the silent one is left out, so the first entry
    // is the wrong sentence and the second the right one. The earlier failures cost no points.
    ASSERT_EQ(attempts.size(), 2);
    EXPECT_FALSE(attempts[0].success);
    EXPECT_TRUE(attempts[1].success);
    EXPECT_EQ(points(), 100);
}

TEST_F(SpeakingStep, GoingAwayWhileTheMicrophoneListensClosesItAndGradesNothingAndTheStepIsReadyOnReturn) {
    reachSpeaking();
    app.waitFor("bt_Skip");
    say(sentence());
    app.waitUntil([] { return Microphone::Instance().isRecording(); }, "the microphone to open");

    Engine::instance().setPaused(true);
    EXPECT_FALSE(Microphone::Instance().isRecording()) << "nothing is heard while the game is away";
    app.step(15); // a desktop's timers run on meanwhile
    Engine::instance().setPaused(false);
    app.step(0.5);
    EXPECT_FALSE(Microphone::Instance().isRecording());
    EXPECT_TRUE(app.server.received<STTResultNtf>().isEmpty()) << "the half-heard try is not graded";
    EXPECT_FALSE(app.isShown("UIResult"));
    app.screenshot("Speaking_AfterAway", 0.5);

    say(sentence());
    app.waitFor("UIResult");
    const auto attempts = app.server.received<STTResultNtf>();
    // Still one report after the second try, so the interrupted one was not sent late either.
    ASSERT_EQ(attempts.size(), 1);
    EXPECT_TRUE(attempts[0].success);
}

TEST_F(SpeakingStep, ASkipGivesNoPointsButWinsTheCard) {
    reachSpeaking();
    app.tap("bt_Skip");
    app.waitFor("UIResult");
    // A skip is reported as not correct and earns nothing, yet the card counts as obtained.
    EXPECT_EQ(points(), 0);
    EXPECT_FALSE(app.server.last<MidCheckingReq>().correctAnswer);
    EXPECT_EQ(UserCardProcessor::GetObtainCardCount(ContentsType::EverydayLife, CardAttributeFlag::Study), 1);
}

TEST_F(SpeakingStep, TheAssessmentHidesTheTextAndListensByItself) {
    startAssessment();
    // No tap follows: the step opens the microphone by itself and hears these samples.
    willSay(AnotherSentence);
    waitForText("listening");
    app.screenshot("Speaking_Assessment", 1.8);
    EXPECT_TRUE(app.isShown("WaveForm"));
    EXPECT_FALSE(app.showsText(sentence()));

    waitForText("npc_conv_final_wrong_desc");
    app.screenshot("Speaking_AssessmentFailed");
    EXPECT_FALSE(app.isShown("bt_Skip") || app.isShown("bt_Next"));
    // Set before the retry is tapped, since the new try also listens without the speaking button.
    willSay(sentence());
    app.tap("SoloResult/bt_Retry");
    waitForText("npc_conv_final_correct_desc");
    app.screenshot("Speaking_AssessmentPassed");
    // The sentence, hidden while the assessment listened, is shown once it is passed.
    EXPECT_EQ(app.waitForText("tmp_Sentence"), sentence());
    app.waitFor("UIResult");
    EXPECT_TRUE(app.server.last<MidCheckingReq>().correctAnswer);
}

TEST_F(SpeakingStep, AFailedAssessmentLeadsToAReviewOfTheCard) {
    startAssessment();
    willSay(AnotherSentence);
    app.tap("SoloResult/bt_Review");
    app.waitFor("Popup_LibrarySettings"); // Both review stages are behind this learner.
    EXPECT_EQ(BuildingInfo::Instance().LastEnterRoomType, RoomType::ReviewRoom);
}

TEST_F(SpeakingStep, PhraseMarksAreNeitherShownNorGraded) {
    reachSpeaking();
    app.waitFor("bt_Skip");
    // Taken before the marks are added, to be both what is spoken and what the screen must show.
    const QString plain = sentence();
    LearningInfo::Instance().Card->sentence.replace(" ", " /");
    say(plain);
    waitForText("result_of_speaking_perfect");
    EXPECT_EQ(app.waitForText("tmp_SpeakingSentence"), plain);
}

TEST_F(SpeakingStep, ACardWithoutItsSoundCanStillBeSpoken) {
    // Replaced before signing in, so that any sound fetched on the way to the step is already the
    // unusable one.
    app.server.replace(".wav", "no sound");
    reachSpeaking();
    say(sentence());
    app.waitFor("UIResult");
    EXPECT_EQ(points(), 100);
    // Proves that a sound was really asked for; without it the test could pass with the
    // replacement never served.
    EXPECT_GT(app.server.count(".wav"), 0);
}

TEST_F(SpeakingStep, AnAssessmentWithoutItsSoundStillListens) {
    app.server.replace(".wav", "no sound");
    startAssessment();
    willSay(sentence());
    waitForText("npc_conv_final_correct_desc");
}

TEST_F(SpeakingStep, WithoutAMicrophoneTheLearnerIsToldAndEvenAnAssessmentEnds) {
    startAssessment();
    // The microphone is taken away after the lesson has started but before the step is awaited, so
    // the step meets its absence when it tries to listen.
    Microphone::Instance().useNone();
    waitForText("warning_cannot_use_microphone");
    app.tap("bt_Skip");
    app.waitFor("UIResult");
    EXPECT_EQ(points(), 0);
}

TEST_F(SpeakingStep, TheKoreanEditionSaysThatItCannotRecogniseAndGoesOn) {
    reachSpeaking({.course = ContentsType::EverydayKorean, .arguments = {"--edition", "korean"}});
    // This edition has its own pair of reading colours, unlike those of the first test.
    waitForReading("#cf3549", "#b2aca0");
    app.screenshot("Speaking_Reading_KoreanEdition", 0.3);
    // The wrong sentence will do here, as nothing is recognised: the learner gets a message
    // instead of a grade, and no result is sent.
    say(AnotherSentence);
    waitForText("speaking_not_available");
    app.screenshot("Speaking_NoRecogniser");
    app.tapText(StringTable::GetString(710));
    app.tap("bt_Next");
    app.waitFor("UIResult");
    EXPECT_EQ(app.server.count("STTResultNtf"), 0);
}

TEST_F(SpeakingStep, AWordCanBeSpelledInsteadAndSpokenAfterAll) {
    reachSpeaking({.course = ContentsType::FirstWords});
    app.tap("UISpeaking/bt_Switching");
    waitForQuestion(app);
    app.screenshot("Speaking_Keyboard");
    app.tap("bt_Switching");
    // In this course the step asks for the card's word, not its sentence, so sentence() is not
    // used.
    const QString word = LearningInfo::Instance().Card->vocabulary;
    EXPECT_EQ(app.waitForText("tmp_SpeakingSentence"), word);
    app.screenshot("Speaking_Word", 2.5);
    say(word);
    app.waitFor("UIResult");
    EXPECT_TRUE(app.server.last<MidCheckingReq>().correctAnswer);
    returnHome(app);

    // A second card is finished by spelling alone. The server's count runs on from the first
    // lesson, hence two results at the end.
    startLesson(app, {.card = 2});
    answerQuestions(app);
    app.tap("UISpeaking/bt_Switching");
    answerStep(app);
    app.waitFor("UIResult");
    EXPECT_EQ(app.server.count("AnsweringResultReq"), 2);
}

TEST_F(SpeakingStep, ReadsWellInKoreanAndJapanese) {
    signInAs(app, {.course = ContentsType::FirstWords});
    for (const auto& [language, name] : {std::pair{LanguageType::Korean, "ko"}, {LanguageType::Japanese, "ja"}}) {
        // The relaunch comes first in each round, so that the text awaited below is looked up in
        // the new language.
        app.relaunchIn(language);
        startLesson(app);
        answerQuestions(app);
        Microphone::Instance().useSamples(Voice::silence(1), Signal::SpeechRate);
        app.tap("bt_Speaking");
        waitForText("result_of_speaking_nosound");
        app.screenshot(QString("Speaking_Unheard_") + name, 1);
    }
}

// The learner who asks to leave while the microphone listens is not answering: it closes under the question, and on
// staying they are at the button again, with nothing graded.
TEST_F(SpeakingStep, AskingToLeaveWhileTheMicrophoneListensClosesItAndGradesNothing) {
    reachSpeaking();
    app.waitFor("bt_Skip");
    Microphone::Instance().useSamples(Voice::say(sentence()), Signal::SpeechRate, 1.5);
    app.tap("bt_Speaking");
    app.waitUntil([] { return Microphone::Instance().isRecording(); }, "the microphone to open");
    app.back();
    waitForText("4013");
    EXPECT_FALSE(Microphone::Instance().isRecording()) << "nothing is heard under the question";
    // Gives a recording that had wrongly gone on the time to be graded before the checks.
    app.step(10);
    EXPECT_TRUE(app.server.received<STTResultNtf>().isEmpty());
    EXPECT_FALSE(app.isShown("UIResult"));

    app.tap("Popup_UGUI_MessageBox/bt_No");
    say(sentence());
    app.waitFor("UIResult");
    EXPECT_EQ(app.server.received<STTResultNtf>().size(), 1);
}

TEST_F(SpeakingStep, TheGuideOpenedWhileTheMicrophoneListensClosesItAndCountsNoFailure) {
    reachSpeaking();
    app.waitFor("bt_Skip");
    // Silence would end as a failed hearing if the listening went on under the guide, which is
    // what the count of zero below rules out.
    Microphone::Instance().useSamples(Voice::silence(1), Signal::SpeechRate);
    app.tap("bt_Speaking");
    app.waitUntil([] { return Microphone::Instance().isRecording(); }, "the microphone to open");
    app.tap("bt_Guide");
    app.waitFor("Guide_Speaking/sp_Background");
    EXPECT_FALSE(Microphone::Instance().isRecording()) << "nothing is heard while the guide is read";
    app.step(8);
    EXPECT_EQ(LearningManager::Instance().findStep(StudyStepType::Speaking)->IncorrectCount(), 0);

    app.back();
    // The guide has to be gone before the speaking button is tapped again.
    app.waitUntilGone("Guide_Speaking");
    say(sentence());
    app.waitFor("UIResult");
    EXPECT_EQ(app.server.received<STTResultNtf>().size(), 1);
    EXPECT_TRUE(app.server.received<STTResultNtf>().first().success);
}

} // namespace
