/*
 * Runs attempts at speaking a sentence, either a lesson card's or the selected line's of a
 * conversation. OnClickRecord starts and stops the shared recorder, whose signals lead to
 * OnStartRecord and OnCompletedRecord. From there the clip is either saved and played back, or
 * sent to the server, whose answer arrives in onAssessed. The ways out of an attempt meet in
 * endAttempt, which puts the button back to rest through SetRecording. Until then m_isRecording
 * stays true, also while the answer is awaited, and this keeps the learner on the line.
 */
#include "speech/practice/Popup_Shadowing.h"

#include "core/AppConfig.h"
#include "core/StringExtension.h"
#include "core/WavUtility.h"
#include "engine/Engine.h"
#include "lesson/engine/LearningInfo.h"
#include "lesson/engine/LearningManager.h"
#include "lesson/engine/LessonPorts.h"
#include "lesson/helpers/SpeechColors.h"
#include "lesson/questions/LessonQuestions.h"
#include "model/MyAccount.h"
#include "operations/Log.h"
#include "protocol/Answering.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/remote/RemoteConfigManager.h"
#include "speech/conversation/ConversationItemControl.h"
#include "speech/recording/AudioPlayer.h"
#include "speech/recording/MicrophonePermission.h"
#include "speech/recording/VoiceRecordPlayer.h"
#include "tables/ContentsTable.h"
#include "tables/UtilContents.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/popup/PopupCreator.h"
#include "ui/sound/SoundController.h"
#include "ui/sound/SoundManager.h"

namespace {

using GuideBox = SpeakingButtonControl::GuideBoxType;
using Setting = RemoteConfigManager::KeyType;

// In seconds.
constexpr double CoolDown = 2;
constexpr double StopDelay = 0.9;
constexpr double GaugeTime = 1;
constexpr double RingDelay = 3;
// A clip must be longer than this to be assessed.
constexpr float ShortestAttempt = 1.1f;

constexpr qreal StampScale = 0.7;
constexpr int UsageReportInterval = 100;

float setting(Setting key) {
    return float(RemoteConfigManager::Instance().GetIntValue(key));
}

/// Null unless the lesson's speaking screen is showing.
CardPlayerSoundController* lessonSounds() {
    // Exists() is asked first, so Instance() is not reached when there is no lesson.
    if (!LearningManager::Exists() || !LearningManager::Instance().UISpeaking->IsActive())
        return nullptr;
    return &LearningManager::Instance().questions->card().CardUI->sounds();
}

} // namespace

Popup_Shadowing* Popup_Shadowing::open(bool enableAzure) {
    if (!MicrophonePermission::isGranted()) {
        MicrophonePermission::ask({});
        return nullptr;
    }
    auto* popup = PopupCreator::CreatePopup<Popup_Shadowing>();
    popup->m_EnableAzure = enableAzure;
    return popup;
}

void Popup_Shadowing::Create(bool enableAzure, const Card& card) {
    const bool isWord = UtilContents::IsOnlyVoca(card.contentsType);
    if (Popup_Shadowing* popup = open(enableAzure)) {
        popup->Init(card.contentsType, card.cardIndex, isWord ? card.vocabulary : card.sentence,
                    isWord ? card.vocaInterpret : card.sentenceInterpret, {});
    }
}

void Popup_Shadowing::Create(bool enableAzure, ConversationList& lines) {
    // The selection is checked before open(), so without a selected line the learner is not asked
    // for the microphone, and showSelectedLine() can rely on having one.
    if (Popup_Shadowing* popup = lines.selectedItem() ? open(enableAzure) : nullptr) {
        popup->m_lines = &lines;
        popup->showSelectedLine();
    }
}

void Popup_Shadowing::InitInstance() {
    top()->Init(true, false, true);
    m_button.Init({this, &Popup_Shadowing::OnClickRecord});
    AudioRecorder& recorder = VoiceRecordPlayer::Instance().AudioRecorder;
    // The recorder is shared, so earlier listeners are dropped to keep them from answering this
    // popup's recordings. It has to happen before the connections below, or they would go too.
    recorder.removeAllListeners();
    connect(&recorder, &AudioRecorder::OnRecordingStart, this, &Popup_Shadowing::OnStartRecord);
    connect(&recorder, &AudioRecorder::OnRecordingEnd, this, &Popup_Shadowing::OnCompletedRecord);
    connect(&m_tooltip, &SpeechTooltipControl::nativeWordWanted, this, &Popup_Shadowing::PlayNativeWordSound);
    connect(&m_tooltip, &SpeechTooltipControl::voiceWordWanted, this, &Popup_Shadowing::PlayVoiceWord);
    // Out of sight the microphone closes, and the attempt is neither kept nor assessed: the learner begins again.
    // Once the recording is over and only its assessment is awaited, there is nothing to close.
    connect(&Engine::instance(), &Engine::paused, this, [this] {
        if (!m_isRecording || !VoiceRecordPlayer::Instance().AudioRecorder.IsRecording())
            return;
        // The delayed stop from OnClickRecord may still be pending and is not needed any more.
        m_stopping.stop();
        // Set before StopRecord, because OnCompletedRecord reads it and may run within that call.
        m_isAbandoned = true;
        VoiceRecordPlayer::Instance().StopRecord();
    });
    SoundController::Instance().BgmSoundFade(SoundController::FadeType::FadeOut);
}

void Popup_Shadowing::OnDestroy() {
    if (VoiceRecordPlayer::Exists()) {
        // Disconnected before the stop; otherwise the end of the recording could reach
        // OnCompletedRecord, and a popup that is closing would save or assess the clip.
        VoiceRecordPlayer::Instance().AudioRecorder.disconnect(this);
        VoiceRecordPlayer::Instance().StopRecord();
    }
    m_VoiceAudioSource.Stop();
    SoundManager::Instance().StopSFX();
    if (m_lines)
        m_lines->stopSounds();
    else if (CardPlayerSoundController* sounds = lessonSounds())
        sounds->Stop();
}

void Popup_Shadowing::Init(ContentsType contentsType, int cardIndex, const QString& sentence,
                           const QString& interpretation, const QString& extraKey) {
    m_ContentsType = contentsType;
    m_CardIndex = cardIndex;
    m_ExtraKey = extraKey;
    m_Sentence = StringExtension::RemoveSlash(sentence);
    m_interpretation = interpretation;
    // ScoreResult has to be up to date before Init is called: with a result the sentence appears
    // coloured, without one it appears plain.
    m_markup = ScoreResult ? LearningExtensions::ToSpeechResultColor(m_Sentence, ScoreResult->ResultWords(), true)
                           : m_Sentence;
    // The extra key is the step of a conversation line and empty for a lesson card, so lines that
    // share a card are looked up separately.
    const QString key = ContentsTable::GetContentsTypeString(contentsType) + QString::number(cardIndex) + extraKey;
    m_isFailed = LearningInfo::Instance().FailSpeakingSentence.value(key);

    auto& player = VoiceRecordPlayer::Instance();
    m_VoiceAudioSource.Stop();
    m_hasVoice = player.Exist(contentsType, cardIndex, extraKey) && player.Load(contentsType, cardIndex, extraKey);
    // This also emits changed() for the fields set above, so it follows them. It resets the text
    // box as well, which is why the ready text comes after it.
    SetRecording(false);
    m_button.PlayReadyTextBox(false);
}

// Null for a lesson card, and also once the list is gone, since m_lines is a QPointer. Callers use
// this to tell the two kinds of practice apart.
ConversationItemControl* Popup_Shadowing::line() const {
    return m_lines ? m_lines->selectedItem() : nullptr;
}

void Popup_Shadowing::showSelectedLine() {
    const ConversationItemControl& item = *line();
    // A line without data clears both results, so the scores of the line shown before do not carry
    // over.
    ScoreResult = item.Data ? item.Data->ScoreResult : std::nullopt;
    NativeScoreResult = item.Data ? item.Data->NativeResult : std::nullopt;
    Init(item.Info->ContentsType, item.Info->CardIndex, item.Info->Sentence, item.Info->Interpretation,
         QString::number(item.Info->Step));
}

// An attempt belongs to its line, so the line stays until the attempt is over.
bool Popup_Shadowing::hasPrevious() const {
    return line() && !m_isRecording && m_lines->selected() > 0;
}

bool Popup_Shadowing::hasNext() const {
    // With three lines, the selections 0 and 1 have a next one; at 2 the sum is 3 and there is
    // none.
    return line() && !m_isRecording && m_lines->selected() + 1 < m_lines->items().size();
}

void Popup_Shadowing::step(int direction) {
    m_tooltip.hide();
    if (!(direction > 0 ? hasNext() : hasPrevious()))
        return;
    // Stopped before the selection moves on to another line.
    m_lines->stopSounds();
    m_lines->select(m_lines->selected() + direction);
    showSelectedLine();
}

void Popup_Shadowing::OnClickRecord() {
    m_tooltip.hide();
    if (m_coolDown.isRunning())
        return;
    m_VoiceAudioSource.Stop();
    // The timer does nothing when it ends; only its running counts. Each accepted click restarts
    // it, so a recording cannot be stopped by a click in its first 2 seconds.
    m_coolDown = after(this, CoolDown, [] {});

    auto& player = VoiceRecordPlayer::Instance();
    // The recorder's own state decides whether the click starts or stops. The button is then
    // disabled until endAttempt.
    if (player.AudioRecorder.State() == AudioRecorder::RecordingState::Record) {
        m_button.setInteractable(false);
        m_button.PlayAnalyzingTextBox();
        m_button.StopSpectrum();
        if (m_EnableAzure)
            m_gauge = m_button.PlayAnalytics(GaugeTime);
        // Recording goes on for 0.9 seconds after the click, so the end of the speech is still
        // caught.
        m_stopping = after(this, StopDelay, [&player] { player.StopRecord(); });
    } else if (player.Record(m_ContentsType, m_CardIndex, true)) {
        AnalyticsManager::Instance().logUserAction("Record Shadowing", {{"Where", "Speaking"}});
        Packet::Log::ShadowingLogNtf(m_ContentsType, m_CardIndex);
        m_button.PlayStartAnimation();
    } else {
        Popup_ToastMessage::showString("shadowing_not_support");
    }
}

void Popup_Shadowing::OnStartRecord() {
    SoundManager::Instance().PlaySFX("MicStart");
    // Playback is silenced so that the microphone does not pick it up.
    m_VoiceAudioSource.Stop();
    if (m_lines)
        m_lines->stopSounds();
    // The colours of the last attempt are removed; SetRecording below announces the change.
    m_markup = m_Sentence;
    m_button.PlayListeningTextBox();
    SetRecording(true);
    // SetRecording stops the spectrum, so it can only be started afterwards.
    m_button.PlaySpectrum();
}

void Popup_Shadowing::OnCompletedRecord(const AudioClipPtr& clip) {
    // If the recording ended before the delay ran out, the pending stop must not hit a later one.
    m_stopping.stop();
    // Reading the flag also clears it, so the next attempt is not dropped as well.
    if (std::exchange(m_isAbandoned, false)) {
        m_button.StopSpectrum();
        return endAttempt();
    }
    SoundManager::Instance().PlaySFX("MicEnd");
    m_button.setInteractable(false);
    if (m_EnableAzure && AppConfig::Instance().AppType == LanguageType::English)
        return assess(clip);

    const auto saved = VoiceRecordPlayer::Instance().Save(clip, m_ExtraKey);
    // An earlier recording stays playable when this one could not be kept.
    m_hasVoice = m_hasVoice || saved.isKept;
    if (saved.isKept)
        OnClickPlayVoice();
    // Comes after playback has started: SetRecording sees the sound playing and holds the ring
    // back for RingDelay.
    endAttempt();
    // There was a recording but saving gave no clip, which is reported as silence. The guide
    // follows endAttempt, which resets the text box.
    if (clip && !saved.clip)
        m_button.PlayGuideTextBox(GuideBox::Fail, true, Speech::RecognitionStatus::InitialSilenceTimeout);
}

void Popup_Shadowing::assess(const AudioClipPtr& clip) {
    const bool isLongEnough = clip && float(clip->length()) > ShortestAttempt;
    // A clip that is too short is not saved; the empty result leads to the same failure as a clip
    // that saving turned down.
    const auto saved = isLongEnough ? VoiceRecordPlayer::Instance().Save(clip, m_ExtraKey) : VoiceRecordPlayer::Saved{};
    const AudioClipPtr& spoken = saved.clip;
    if (!spoken) {
        // Cleared so that Fail reports an error and not the recognition status of an earlier
        // attempt.
        ScoreResult.reset();
        return Fail();
    }
    // One that could not be kept is assessed all the same.
    m_hasVoice = m_hasVoice || saved.isKept;
    m_button.StopSpectrum();
    m_button.PlayAnalyzingTextBox();
    // The button stays disabled and m_isRecording stays true until onAssessed, so the answer finds
    // the same line still selected.
    Packet::Answering::PronunciationAssessmentReq(
        WavUtility::FromAudioClip(*spoken), m_CardIndex, m_ContentsType, m_ExtraKey,
        Packet::Answering::PronunciationAssessmentType::conversation, LearningInfo::Instance().SpeedType,
        {this, &Popup_Shadowing::onAssessed});
}

void Popup_Shadowing::onAssessed(const std::shared_ptr<ThPacket::Answering::PronunciationAssessmentAck>& answer) {
    if (!answer)
        return Fail();
    // Reported at multiples of 100 only: a count of 200 is logged, 250 is not.
    if (answer->azureUsagePerMonth % UsageReportInterval == 0) {
        AnalyticsManager::Instance().logUserAction(
            "Restricted_use_of_azure", {{"count", *answer->azureUsagePerMonth}, {"currentroomtype", "VRStudyRoom"}});
    }
    ScoreResult = Speech::ScoreResult::fromJson(answer->resultJsonText);
    // Without an original result in the answer, the native one already held is kept.
    if (!answer->originJsonText->isEmpty())
        NativeScoreResult = Speech::ScoreResult::fromJson(answer->originJsonText);
    // Done before the pass mark is checked, so a failed attempt shows its word scores too.
    if (ScoreResult)
        showScores();

    // The result's presence is tested before it is read. A score equal to the limit passes: with a
    // limit of 60, 60 succeeds and 59 fails.
    if (!answer->success || !ScoreResult || !ScoreResult->isUsable() ||
        ScoreResult->AccuracyScore() < setting(Setting::PRON_SCORE))
        return Fail();
    m_button.PlayOXEffect(true, StampScale);
    endAttempt();
    if (LearningExtensions::GetResultType(*ScoreResult) == ResultType::Perfect)
        m_button.PlayGuideTextBox(GuideBox::Excellent, true);
}

void Popup_Shadowing::showScores() {
    const QList<Speech::WordsItem> words = ScoreResult->ResultWords();
    m_markup = LearningExtensions::ToSpeechResultColor(m_Sentence, words, true);
    emit changed();
    // The first weak word gets its tooltip without a click. With scores 90, 40, 30 and a limit of
    // 50 that is index 1. The markup must be set by then, since OnClickUnderLine looks for the
    // underline in it.
    const auto poor = std::ranges::find_if(
        words, [](const Speech::WordsItem& word) { return word.AccuracyScore < setting(Setting::POOR_WORD_SCORE); });
    if (poor != words.end())
        OnClickUnderLine(int(poor - words.begin()));
}

void Popup_Shadowing::Fail() {
    m_button.PlayOXEffect(false, StampScale);
    // Ends the attempt before the guide is shown, because the reset of the text box would wipe it.
    endAttempt();
    m_button.PlayGuideTextBox(GuideBox::Fail, true,
                              ScoreResult ? ScoreResult->RecognitionStatus : Speech::RecognitionStatus::Error);
}

void Popup_Shadowing::endAttempt() {
    m_button.PlayGuideTextBox(GuideBox::Stop, false);
    SetRecording(false);
    m_button.setInteractable(true);
}

void Popup_Shadowing::SetRecording(bool isRecording) {
    m_isRecording = isRecording;
    // Timers of the previous state are stopped first, or an old delay could start the ring in the
    // middle of a recording.
    m_gauge.stop();
    m_ringDelay.stop();
    m_button.setListening(isRecording);
    // At rest the ring starts at once if no recording is being played; otherwise the delay below
    // turns it on after 3 seconds.
    m_button.setRinging(!isRecording && !m_VoiceAudioSource.isPlaying());
    if (isRecording) {
        m_button.PlayGuideTextBox(GuideBox::Stop, true);
    } else {
        m_button.ResetTextBox();
        m_ringDelay = after(this, RingDelay, [this] { m_button.setRinging(true); });
    }
    m_button.PlaySoundAnimation(isRecording);
    m_button.StopSpectrum();
    m_button.ResetMicroImage();
    m_button.emptyGauge();
    // Announces every property at once, so callers set their own fields before calling
    // SetRecording.
    emit changed();
}

void Popup_Shadowing::OnClickPlayVoice() {
    m_button.ResetTextBox();
    // A click during playback does not restart the sound.
    if (!m_hasVoice || m_VoiceAudioSource.isPlaying())
        return;
    m_VoiceAudioSource.setClip(VoiceRecordPlayer::Instance().RecordedAudioClip);
    m_VoiceAudioSource.setVolume(MyAccount::GetNativeVoice());
    m_VoiceAudioSource.Play();
}

void Popup_Shadowing::PlayNativeSound() {
    m_button.ResetTextBox();
    if (line()) {
        line()->PlaySound(true);
    } else if (CardPlayerSoundController* sounds = lessonSounds()) {
        const bool isWord = UtilContents::IsOnlyVoca(m_ContentsType);
        sounds->Play(isWord, !isWord, false, 0, true, true);
    }
}

void Popup_Shadowing::OnClickUnderLine(int wordIndex) {
    m_tooltip.hide();
    // The index counts the pieces between single spaces: in "I <u>like</u> tea" only 1 is
    // underlined. An index out of range gives an empty piece, so nothing opens.
    const bool isUnderlined = m_markup.split(' ').value(wordIndex).contains("<u>");
    if (ScoreResult && isUnderlined && wordIndex < ScoreResult->ResultWords().size())
        m_tooltip.Init(ScoreResult->ResultWords().at(wordIndex), wordIndex);
}

void Popup_Shadowing::PlayNativeWordSound(int wordIndex) {
    // Needs a conversation line, whose native clip is cut by the native result's own word; for a
    // lesson card nothing is played.
    if (line() && NativeScoreResult && wordIndex < NativeScoreResult->ResultWords().size())
        playWord(m_wordPlayer, line()->GetNativeAudioClip(), NativeScoreResult->ResultWords().at(wordIndex));
}

void Popup_Shadowing::PlayVoiceWord(const Speech::WordsItem& word) {
    // The word comes from the learner's result, so it is played from the learner's recording.
    if (m_hasVoice)
        playWord(m_wordPlayer, VoiceRecordPlayer::Instance().RecordedAudioClip, word);
}
