/*
 * Runs a question in two phases: Init opens blank chunks with an empty meaning and plays the
 * sound, and the end of the sound brings out the helps and the chips. After the check the result
 * is logged, except in the tutorial, and the score is reported in either case.
 */
#include "lesson/questions/steps/Listening.h"

#include "lesson/engine/LessonPorts.h"
#include "lesson/questions/card/UIQuestion.h"
#include "lesson/questions/inputs/UIUnscramble.h"
#include "model/TutorialController.h"
#include "services/analytics/AnalyticsManager.h"
#include "tables/StringTable.h"

void Listening::Init() {
    questionOwner().showOptions(false, false, false);
    openChunks(subject().listeningLevel);
    lessonCard()->SetInterpretation({}, true);
    lessonCard()->CardUI->ActiveSpeaker(false);
    lessonCard()->showSpeakerAnimation(true);
    playSoundThen([this] { OnCompletedPlaySound(); });
    StartLearning();
}

void Listening::OnCompletedPlaySound() {
    showOptions();
    lessonCard()->showSpeakerAnimation(false);
    // The cast's result is used as it is, so this step has to be asked with an input that is a
    // UIUnscramble.
    qobject_cast<UIUnscramble*>(&input())->InitUnscramble();
}

void Listening::showOptions() {
    questionOwner().showOptions(true, true, true);
}

void Listening::Undo() {
    ChunkStep::Undo();
    UIQuestion->DeleteAllHint();
}

void Listening::onChecked(bool isShowCorrect) {
    if (!isTutorial()) {
        auto& analytics = AnalyticsManager::Instance();
        setChunkParameters(isShowCorrect);
        analytics.SetLogEventParameter("Submission", UserAnswer().join(u','));
        analytics.SetLogEventParameter("Used Hint Count", HintCount);
        analytics.LogLearning("Listening");
    }
    reportScore();
}

void Listening::Guide() {
    LessonGuides::get().showStepGuide("Guide_Listening");
}

void Listening::SetTitle() {
    questionOwner().setTitle(StringTable::GetString(3118));
}
