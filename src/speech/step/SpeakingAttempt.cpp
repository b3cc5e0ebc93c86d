// One attempt, from the press of the microphone to its grade.

#include "core/AppConfig.h"
#include "core/WavUtility.h"
#include "engine/Engine.h"
#include "engine/speech/SpeechRecognizer.h"
#include "lesson/engine/LearningInfo.h"
#include "lesson/engine/LearningTest.h"
#include "lesson/helpers/SpeechColors.h"
#include "model/ReadyLearningInfo.h"
#include "operations/Log.h"
#include "protocol/Answering.h"
#include "protocol/Log.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/remote/RemoteConfigManager.h"
#include "speech/recording/MicrophonePermission.h"
#include "speech/recording/VoiceRecordPlayer.h"
#include "speech/step/RecognitionLanguage.h"
#include "speech/step/Speaking.h"
#include "speech/ui/SpeakingButtonControl.h"
#include "speech/ui/SpeakingSoloingControl.h"
#include "speech/ui/SpokenSentence.h"
#include "speech/ui/UISpeaking.h"
#include "tables/StringTable.h"
#include "tables/aids/TutoConversationInfo.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/sound/SoundManager.h"

namespace {

using Key = RemoteConfigManager::KeyType;

constexpr float DefaultNoiseMin = 0.18f;
// In seconds.
constexpr double UsualSentenceLength = 3;
constexpr double TimeBeyondNative = 2;
constexpr double SweepDelay = 1;
constexpr double TooShortToAssess = 1.1;
/// The recorder drops the last second, so it runs on this long after a press in mid-speech.
constexpr double RecordingTail = 0.9;
constexpr double LeastAnalysisTime = 0.5;
constexpr int UsageReportInterval = 100;

void tellRecognitionIsMissing() {
    Popup_UGUI_MessageBox::Create()->Init(StringTable::GetString("guidance"),
                                          StringTable::GetString("speaking_not_available"), {},
                                          Popup_UGUI_MessageBox::Type::Confirm, StringTable::GetString(710), false);
}

// Reports only counts that are multiples of 100: 200 is logged, 199 and 201 are not. A count of 0
// passes the test as well.
void logUsage(int assessments) {
    if (assessments % UsageReportInterval != 0)
        return;
    const auto& info = LearningInfo::Instance();
    QString room = info.IsChallenge ? QStringLiteral("VRStudyRoom") : enumName(info.RoomType);
    // Set after the room type so that it overrides it: with LearningMyInfo present, even a
    // challenge is logged as "forgotten".
    if (ReadyLearningInfo::Instance().LearningMyInfo)
        room = "forgotten";
    AnalyticsManager::Instance().logUserAction("Restricted_use_of_azure",
                                               {{"count", assessments}, {"currentroomtype", room}});
}

} // namespace

void Speaking::prepareListening() {
    const auto noiseMin = static_cast<float>(RemoteConfigManager::Instance().GetDoubleValue(Key::SPEAKING_NOISE_MIN));
    // A remote value of 0 selects the default, so a noise floor of exactly 0 cannot be set
    // remotely.
    VoiceRecordPlayer::Instance().AudioRecorder.noiseMin = noiseMin == 0 ? DefaultNoiseMin : noiseMin;

    SpeechRecognizer& recognizer = SpeechRecognizer::instance();
    recognizer.setLanguage(recognitionLanguage());
    CanSpeechAPI = recognizer.isAvailable();
    AnalyticsManager::Instance().SetUserProperty("EnableSpeechRecognizer", CanSpeechAPI);

    // These connections outlast a single attempt, and the recogniser also signals while practice
    // uses it. Each handler therefore looks at m_recognizer first and ignores whatever arrives
    // while this step is not listening.
    connect(&recognizer, &SpeechRecognizer::partialResult, this, &Speaking::OnPartialResult);
    connect(&recognizer, &SpeechRecognizer::finalResults, this, &Speaking::OnFinalResults);
    connect(&recognizer, &SpeechRecognizer::errorOccurred, this, &Speaking::OnRecognitionError);
    connect(&Engine::instance(), &Engine::paused, this, &Speaking::stopListeningOnPause, Qt::UniqueConnection);
    // Clearing m_recognizer is how a failed start is told to startListening(), which looks at the
    // pointer straight after start(). The exchange also keeps an error from being logged when the
    // step was not listening.
    connect(&recognizer, &SpeechRecognizer::errorOnStart, this, [this](const QString& error) {
        if (std::exchange(m_recognizer, nullptr))
            Packet::Log::ClientLog("OnErrorOnStartRecording : " + error, {}, ThPacket::Log::ClientLogType::Error);
    });
}

void Speaking::PlaySpeaking() {
    using enum SpeakingState;
    // Success is accepted too, so the learner may try again after a pass, until the step begins to
    // complete.
    if (m_isCompleting || (m_State != Ready && m_State != Retry && m_State != Success))
        return;
    if (!MicrophonePermission::isGranted()) {
        // The answer comes later, when the step may have moved on. A granted request therefore
        // runs PlaySpeaking() from the top, which checks the state again before opening the
        // microphone.
        MicrophonePermission::ask({this, [this](bool granted) { granted ? PlaySpeaking() : giveUpListening(); }});
        return;
    }

    // Set before recognition and the microphone are tried, so an attempt that cannot start still
    // counts as begun.
    PlayedSpeaking = true;
    if (!CanSpeechAPI) {
        tellRecognitionIsMissing();
        return giveUpListening();
    }
    if (!startListening()) {
        Popup_ToastMessage::showString("warning_cannot_use_microphone");
        return giveUpListening();
    }

    // Only now is the microphone open; a start that failed above keeps the last text and scores.
    // Stopping the native voice also stops its routine, which would otherwise set Ready or move
    // the conversation on in the middle of the recording.
    stopSounds();
    ResultSTT.clear();
    ScoreResult.reset();
    if (AnswerLevel == ::AnswerLevel::Level2)
        UISpeaking->solo->waveForm()->PlaySlider(SweepDelay);
    setState(Recording);
}

// Opens one of two sources. For server grading the shared recorder runs and its end leads to
// OnCompletedRecord(); otherwise the recogniser runs and answers through the signals connected in
// prepareListening(). Only the recogniser gets a time limit here. False means that nothing is
// listening.
bool Speaking::startListening() {
    const auto& info = LearningInfo::Instance();
    if (EnableAzure()) {
        auto& player = VoiceRecordPlayer::Instance();
        // The recorder is shared, and handlers left from an earlier attempt would run again for
        // this recording, so they go before the new ones are connected.
        player.AudioRecorder.removeAllListeners();
        connect(&player.AudioRecorder, &AudioRecorder::OnRecordingStart, this, [this] {
            UISpeaking->button->PlaySpectrum();
            SoundManager::Instance().PlaySFX("MicStart");
        });
        connect(&player.AudioRecorder, &AudioRecorder::OnRecordingEnd, this, &Speaking::OnCompletedRecord);
        return player.Record(info.ContentsType, info.cardIndex(), true);
    }

    // Has to be set before start(): an error raised during the start clears it, and the check
    // below takes that as failure.
    m_recognizer = &SpeechRecognizer::instance();
    m_recognizer->setFavouredText(target());
    m_recognizer->start();
    if (!m_recognizer)
        return false;
    const AudioClipPtr& native = NativeAudioSource.clip();
    // A native clip of 2.3 s gives ceil(2.3 + 2) = 5 s. Without a clip the usual 3 s stand in,
    // which also gives 5 s.
    const double timeLimit = std::ceil((native ? native->length() : UsualSentenceLength) + TimeBeyondNative);
    m_reserveStop = after(this, timeLimit, [this] { finishSpeaking(); });
    return true;
}

// The common way out when permission is refused, recognition is missing or the microphone will not
// open. It does not go through Fail(); the learner is offered a skip and the button is ready
// again.
void Speaking::giveUpListening() {
    // The line before this one must not stand for the whole conversation.
    if (ConversationMode)
        IsResultType = ResultType::Fail;
    UISpeaking->offerSkip();
    UISpeaking->IsEnableClick = true;
    setState(SpeakingState::Ready);
}

// Runs on the learner's press and when the time limit set in startListening() is up. A recogniser
// is only asked to stop: m_recognizer stays set, so the final result that follows is still
// accepted.
void Speaking::finishSpeaking() {
    if (m_recognizer)
        return m_recognizer->stop();

    AudioRecorder& recorder = VoiceRecordPlayer::Instance().AudioRecorder;
    if (recorder.State() != AudioRecorder::RecordingState::Record)
        return recorder.StopRecording();
    // The analysis display starts at the press and is lengthened by the 0.9 s tail.
    // OnCompletedRecord() finds it already played and does not start it a second time.
    UISpeaking->PlayAnalytics(::UISpeaking::c_AnalyticsTime + RecordingTail);
    recorder.holdForStop();
    // Kept in m_reserveStop so that cancelListening() can call it off; otherwise a late stop could
    // cut short a recording begun afterwards.
    m_reserveStop = after(this, RecordingTail, [&recorder] { recorder.StopRecording(); });
}

// Lets go of both sources and of any reserved stop. It serves abandoned attempts and finished ones
// alike, so it must be harmless when nothing is listening. The pointer is cleared before cancel(),
// so a signal raised by the cancelling is ignored.
void Speaking::cancelListening() {
    m_reserveStop.stop();
    if (SpeechRecognizer* recognizer = std::exchange(m_recognizer, nullptr))
        recognizer->cancel();
    // The order matters: with the connection gone before the recording stops, its end no longer
    // reaches OnCompletedRecord() and nothing is graded.
    if (VoiceRecordPlayer::Exists()) {
        // The recorder is this step's only while the step listens to it.
        if (AudioRecorder& recorder = VoiceRecordPlayer::Instance().AudioRecorder; recorder.disconnect(this))
            recorder.StopRecording();
    }
}

// Under the question whether to leave or the step's guide, the microphone closes, and what it heard so far is not
// graded, nor is an attempt already being assessed: the learner comes back to the button, ready to say it again.
void Speaking::stopListeningWhileAway() {
    if (m_isCompleting || (m_State != SpeakingState::Recording && m_State != SpeakingState::Analysis))
        return;
    cancelListening();
    ++m_stoppedAttempts; // An assessment on its way is of an attempt that no longer counts.
    // Ends OnAnalysis() if it is waiting, before it can grade or report this attempt.
    m_outcome.stop();
    UISpeaking->stopAnalytics();
    if (AnswerLevel == ::AnswerLevel::Level2)
        UISpeaking->solo->waveForm()->ResetGauge();
    UISpeaking->IsEnableClick = true;
    setState(SpeakingState::Ready);
}

// Out of sight the microphone closes, and what it heard so far is not graded; an attempt already sent off is graded on
// coming back.
void Speaking::stopListeningOnPause() {
    if (m_State == SpeakingState::Recording)
        stopListeningWhileAway();
}

// Recognised on the device

void Speaking::OnPartialResult(const QString& text) {
    if (!m_recognizer)
        return;
    UISpeaking->button->punch();
    UISpeaking->sentence->SetPartialText(text);
}

void Speaking::OnFinalResults(const QStringList& alternatives) {
    if (!m_recognizer)
        return;
    // Comes first so that the time limit is off and a further result or error of the same attempt
    // finds m_recognizer null.
    cancelListening();

    // Of those with the best grade, the likeliest.
    const auto grade = [this](const QString& heard) {
        // Each trial leaves its marks in STTComparison. OnAnalysis() clears them and gradeText()
        // compares the chosen text again, so the marks kept are those of ResultSTT.
        return STTComparison.Comparison2(target(), heard, CorrectionFactor);
    };
    // Of equal maxima max_element returns the first: grades of Good, Perfect, Perfect pick the
    // second text. The list must not be empty, as the result is dereferenced at once. The screen
    // still shows the first alternative, whichever is graded.
    ResultSTT = *std::ranges::max_element(alternatives, {}, grade);
    UISpeaking->sentence->SetPartialText(alternatives.first());
    m_outcome = OnAnalysis(true);
}

void Speaking::OnRecognitionError() {
    if (!m_recognizer)
        return;
    cancelListening();
    Fail();
}

// Relies on OnAnalysis() having set Fail: with an empty text nothing is compared, the Fail stands
// and ScoreResult stays unset. In test mode the grade comes from the settings, and the text and
// scores are made to fit it.
void Speaking::gradeText() {
    if (LearningTest::IsTest()) {
        IsResultType = LearningTest::Instance().settings.speakingResultType;
        ResultSTT = IsCorrect() ? target() : QString();
        ScoreResult = SpeakingRules::testModeScores(IsResultType, target());
    } else if (!ResultSTT.isEmpty()) {
        IsResultType = STTComparison.Comparison2(target(), ResultSTT, CorrectionFactor);
        ScoreResult = STTComparison.ScoreResult;
        ScoreResult->RecognitionStatus = Speech::RecognitionStatus::Success;
    }
}

// Assessed by the server

void Speaking::OnCompletedRecord(const AudioClipPtr& recording) {
    cancelListening();
    SoundManager::Instance().PlaySFX("MicEnd");
    // A recording of exactly 1.1 s still fails. Nothing is sent for it, and RecordedSTTClip keeps
    // the previous recording.
    if (!recording || recording->length() <= TooShortToAssess)
        return Fail();
    // Trimmed of its quiet ends. Null if nothing in it was loud enough to be a voice: the attempt then fails, and the
    // line keeps the recording it had.
    const AudioClipPtr spoken = VoiceRecordPlayer::Instance().Save(recording, lineNumber()).clip;
    if (!spoken)
        return Fail();
    if (!UISpeaking->IsPlayedAnalytics)
        UISpeaking->PlayAnalytics(::UISpeaking::c_AnalyticsTime);

    const auto& info = LearningInfo::Instance();
    const TutoConversationInfo* line = currentLine();
    RecordedSTTClip = spoken;
    if (line)
        STTPartialTexts[lineKey(line->Step)].AudioClip = RecordedSTTClip;
    else
        Packet::Log::ShadowingLogNtf(info.ContentsType, info.cardIndex());

    using Type = Packet::Answering::PronunciationAssessmentType;
    // The answer carries the count of stopped attempts at the time of sending. If 0 was captured
    // and the learner then leaves for the guide, the count becomes 1 and the answer is dropped;
    // the next attempt captures 1 and is accepted.
    Packet::Answering::PronunciationAssessmentReq(
        WavUtility::FromAudioClip(*RecordedSTTClip), line ? line->CardIndex : info.cardIndex(), info.ContentsType,
        lineNumber(), line ? Type::conversation : Type::cardSentence, info.SpeedType,
        {this, [this, attempt = m_stoppedAttempts](const auto& answer) {
             if (attempt == m_stoppedAttempts)
                 onAssessed(answer);
         }});
}

void Speaking::onAssessed(const std::shared_ptr<ThPacket::Answering::PronunciationAssessmentAck>& answer) {
    // The step may have begun to complete while the answer was on its way; a grade must not change
    // it then.
    if (m_isCompleting)
        return;
    if (!answer)
        return Fail();
    logUsage(answer->azureUsagePerMonth);

    NativeScoreResult = Speech::ScoreResult::fromJson(answer->originJsonText);
    ScoreResult = answer->success ? Speech::ScoreResult::fromJson(answer->resultJsonText) : std::nullopt;
    const bool isGradable = ScoreResult && ScoreResult->isUsable();
    // Sets the learner's scores against those of the native reading. Without native scores they
    // are graded as they came.
    if (isGradable && NativeScoreResult)
        ScoreResult->RelativeCalculation(NativeScoreResult);
    // Run for an ungradable answer as well, so that it ends as a Fail with the usual delay and
    // result display.
    m_outcome = OnAnalysis(isGradable);
}

// ScoreResult must hold a value; OnAnalysis() gets here only when onAssessed() found it usable. In
// a conversation the grade is set, but no word scores are shown.
void Speaking::gradeScores() {
    IsResultType = LearningExtensions::GetResultType(*ScoreResult);
    noteFirstAnswer(IsCorrect() ? "Pass" : "Fail");
    if (ConversationMode)
        return;

    const QList<Speech::WordsItem> words = ScoreResult->ResultWords();
    UISpeaking->sentence->showScores(words);
    const auto poorScore = static_cast<float>(RemoteConfigManager::Instance().GetIntValue(Key::POOR_WORD_SCORE));
    // Finds the first word strictly below the limit and opens it as if it had been tapped. With a
    // limit of 60, scores of 90, 40 and 30 open index 1.
    const auto poor = std::ranges::find_if(words, [=](const auto& word) { return word.AccuracyScore < poorScore; });
    if (poor != words.end())
        UISpeaking->OnClickUnderLine(static_cast<int>(poor - words.begin()));
}

// Either way

Routine Speaking::OnAnalysis(bool isGradable) {
    // Cleared before the first wait, so an earlier pass cannot show through while this attempt is
    // analysed, and an attempt that cannot be graded stays a Fail.
    STTComparison = {};
    IsResultType = ResultType::Fail;
    if (!UISpeaking->IsPlayedAnalytics)
        UISpeaking->PlayAnalytics(::UISpeaking::c_AnalyticsTime);
    co_await seconds(LeastAnalysisTime);
    // Grading waits for the display to end. An attempt stopped during either wait therefore leaves
    // no grade and sends nothing.
    co_await until([this] { return !UISpeaking->IsPlayAnalytics; });

    if (isGradable) {
        if (EnableAzure())
            gradeScores();
        else
            gradeText();
        keepLineResult();
    }

    const auto& info = LearningInfo::Instance();
    // PlaySpeaking() empties ResultSTT and only the device's path fills it, so a server-graded
    // attempt sends no text from here.
    if (!ResultSTT.isEmpty() && !LearningTest::IsTest())
        Packet::Answering::STTResultNtf(info.ContentsType, info.cardIndex(), ResultSTT, IsCorrect(), lineNumber());
    if (IsCorrect())
        Packet::Answering::AnsweringScoreRequest(info.ContentsType, info.cardIndex(), Step, GetLearningPoint());
    co_await PlayResultDirection();
}

// Runs only for gradable attempts, so a failed assessment leaves the line's earlier scores in
// place. The fail mark is written on a pass too, as false, which lets a later success replace an
// earlier failure.
void Speaking::keepLineResult() {
    const TutoConversationInfo* line = currentLine();
    if (!line || !ScoreResult)
        return;
    const QString key = lineKey(line->Step);
    LearningInfo::Instance().SetFailSpeakingResult(key, !IsCorrect());
    STTPartialTexts[key].ScoreResult = ScoreResult;
    STTPartialTexts[key].NativeResult = NativeScoreResult;
}

QString Speaking::lineNumber() const {
    return currentLine() ? QString::number(currentLine()->Step) : QString();
}
