// What the learner meets when the phone has not given the game what it asks for.

#include "core/StringExtension.h"
#include "engine/speech/Microphone.h"
#include "hearing/Signal.h"
#include "lesson/engine/LearningInfo.h"
#include "lesson/engine/LearningManager.h"
#include "services/device/PermissionRequester.h"
#include "support/Journey.h"
#include "support/JourneyLesson.h"
#include "support/Voice.h"
#include "tables/StringTable.h"

#include <QGuiApplication>

namespace {

using Simulated = PermissionRequester::Simulated;
// The trailing underscore keeps this constant apart from the Microphone class, which tapToSpeak()
// uses under its plain name.
constexpr auto Microphone_ = PermissionRequester::AndroidPermissions::RECORD_AUDIO;
constexpr auto Photos = PermissionRequester::AndroidPermissions::READ_EXTERNAL_STORAGE;

// Each test sets the phone's answer with simulate() before the step that asks for the permission.
// It then answers the reason box and reads settingsOpened() to learn whether the game sent the
// learner away.
class Permissions : public Journey {
protected:
    static PermissionRequester& phone() { return PermissionRequester::Instance(); }
    static QString sentence() { return StringExtension::RemoveSlash(LearningInfo::Instance().Card->sentence); }
    // Needs a started lesson that has a speaking step, for the step found is used without a check.
    static int points() { return LearningManager::Instance().findStep(StudyStepType::Speaking)->GetLearningPoint(); }

    /// The box that says why a permission is needed (its text's key), answered by its one button; its picture is
    /// taken first where a name is given.
    void answerTheReason(const char* key, const QString& screenshot = {}) {
        EXPECT_EQ(app.waitForText("Popup_UGUI_MessageBox/tmp_Message"), StringTable::GetString(key));
        if (!screenshot.isEmpty())
            app.screenshot(screenshot, 0.5);
        app.tap("Popup_UGUI_MessageBox/bt_Ok");
        // The box must be gone before returning. Where two reasons follow each other, the next
        // call waits for a box of the same name and could otherwise read the old one.
        app.waitUntilGone("Popup_UGUI_MessageBox");
    }
    void allowTheMicrophone() { answerTheReason("noti_28719"); }
    void reachSpeakingWithMicrophone(Simulated answer) {
        signInAs(app);
        // The answer is set before the lesson starts, because the first speaking screen already
        // asks as it opens.
        phone().simulate(Microphone_, answer);
        startLesson(app);
        answerQuestions(app);
    }
    void tapToSpeak(const QString& text) {
        // The samples go in before the tap, so that the microphone has them when the tap makes it
        // listen.
        Microphone::Instance().useSamples(Voice::say(text), Signal::SpeechRate);
        app.tap("bt_Speaking");
    }
};

TEST_F(Permissions, AMicrophoneRefusedOnceGradesNothingAndTheStepCanBeSkipped) {
    reachSpeakingWithMicrophone(Simulated::RefusedWhenAsked);
    // The first speaking screen asks once as it opens, and opens all the same.
    app.waitFor("Popup_UGUI_MessageBox");
    app.screenshot("Permission_Microphone", 0.5);
    allowTheMicrophone();
    app.waitFor("bt_Skip");
    // The right sentence is spoken although the phone refuses, so zero points at the end show that
    // nothing was heard, not that something wrong was said.
    tapToSpeak(sentence());
    allowTheMicrophone();
    // The second gives the settings time to open; checked at once, a count of 0 would prove
    // little.
    app.step(1);
    EXPECT_EQ(phone().settingsOpened(), 0) << "a learner who may still be asked is not sent to the settings";
    app.tap("bt_Skip");
    app.waitFor("UIResult");
    EXPECT_EQ(points(), 0);
    EXPECT_EQ(app.server.count("STTResultNtf"), 0);
}

TEST_F(Permissions, AMicrophoneRefusedForGoodLeadsToThePhonesSettingsAndListensOnceAllowedThere) {
    reachSpeakingWithMicrophone(Simulated::RefusedForGood);
    allowTheMicrophone();
    app.waitFor("bt_Skip");
    EXPECT_EQ(phone().settingsOpened(), 0) << "the screen opens first";
    tapToSpeak(sentence());
    allowTheMicrophone();
    app.step(1);
    EXPECT_EQ(phone().settingsOpened(), 1);

    // The learner allows it in the settings while the game waits behind them.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationHidden);
    app.step(2);
    // The answer changes between the two state signals, as it would while the learner is in the
    // settings. Granted brings no reason box, so the next tap goes straight to listening and
    // nothing is dismissed after it.
    phone().simulate(Microphone_, Simulated::Granted);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    tapToSpeak(sentence());
    app.waitFor("UIResult");
    EXPECT_EQ(points(), 100);
}

// One reason box is answered as the screen opens and none after the tap: once granted, the
// permission is not explained again.
TEST_F(Permissions, AMicrophoneGrantedWhenAskedListensAtOnce) {
    reachSpeakingWithMicrophone(Simulated::GrantedWhenAsked);
    allowTheMicrophone();
    app.waitFor("bt_Skip");
    tapToSpeak(sentence());
    app.waitFor("UIResult");
    EXPECT_EQ(points(), 100);
}

TEST_F(Permissions, TheReasonsReadWellInKoreanAndJapanese) {
    app.signIn();
    for (const auto& [language, name] : {std::pair{LanguageType::Korean, "ko"}, {LanguageType::Japanese, "ja"}}) {
        app.relaunchIn(language);
        phone().simulate(Photos, Simulated::RefusedWhenAsked);
        app.tap("TopUI/portrait");
        app.tap("MyInfoPage/portrait");
        // The expected text comes from the string table in the language just launched, so one key
        // serves both rounds. The pictures become Permission_Photos_ko and Permission_Photos_ja.
        answerTheReason("noti_28714", QString("Permission_Photos_") + name);
    }
}

TEST_F(Permissions, PhotosRefusedOnceOrForGoodExplainWhyAndOnlyTheSecondLeadsToTheSettings) {
    app.signIn();
    app.tap("TopUI/portrait");
    // Nothing here resets the count of settings opened, so the round that expects 0 runs before
    // the one that expects 1. The profile page stays open between them.
    for (const auto& [answer, settings] : {std::pair{Simulated::RefusedWhenAsked, 0}, {Simulated::RefusedForGood, 1}}) {
        phone().simulate(Photos, answer);
        app.tap("MyInfoPage/portrait");
        answerTheReason("noti_28714");
        app.step(1);
        EXPECT_EQ(phone().settingsOpened(), settings);
        EXPECT_TRUE(app.isShown("MyInfoPage/portrait")) << "the profile stays as it was";
    }
}

TEST_F(Permissions, ShadowingWithTheMicrophoneRefusedForGoodLeadsToTheSettingsAndOpensOnceItIsGiven) {
    signInAs(app);
    startLesson(app);
    answerQuestions(app);
    // Set after the questions are answered, so that the refusal is met at the shadowing button and
    // not when the speaking screen opens.
    phone().simulate(Microphone_, Simulated::RefusedForGood);
    app.tap("bt_Shadowing");
    allowTheMicrophone();
    app.step(1);
    EXPECT_EQ(phone().settingsOpened(), 1);
    EXPECT_FALSE(app.isShown("Popup_Shadowing"));

    // No application state signal is sent here: the second tap by itself has to find the new
    // answer.
    phone().simulate(Microphone_, Simulated::Granted);
    app.tap("bt_Shadowing");
    app.waitFor("Popup_Shadowing");
}

TEST_F(Permissions, AnAssessmentThatListensByItselfAsksAndWithTheMicrophoneRefusedCanBeSkippedForNoPoints) {
    signInAs(app, {.studied = 36});
    app.quit();
    // Every card is changed while the app is closed, and the sign-in that follows starts from the
    // changed rows.
    app.server.db().run("UPDATE user_cards SET attributes = 7");
    app.signIn();
    phone().simulate(Microphone_, Simulated::RefusedWhenAsked);
    startLesson(app);
    allowTheMicrophone();
    // A second box follows with no tap to speak in between, since the assessment starts listening
    // by itself.
    allowTheMicrophone();
    app.step(1);
    app.screenshot("Permission_AssessmentRefused", 0.5);
    app.tap("bt_Skip");
    app.waitFor("UIResult");
    EXPECT_EQ(points(), 0);
    EXPECT_EQ(app.server.count("PronunciationAssessmentReq"), 0);
}

} // namespace
