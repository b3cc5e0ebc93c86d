/*
 * Shows a conversation's lines and plays their sounds, singly or in sequence. An item fetches its
 * clips asynchronously, so playing can find nothing yet and says so by returning false. The list
 * owns the items and coordinates them: a line about to sound has the list silence the others and
 * select it, and its completion signal both moves the sequence on and is passed on as
 * `lineSilent`. Stopping the list cancels the sequence before it silences the lines.
 */
#include "speech/conversation/ConversationItemControl.h"

#include "content/HTTPDownloader.h"
#include "core/ObjectList.h"
#include "core/StringExtension.h"
#include "lesson/engine/LearningInfo.h"
#include "lesson/helpers/SpeechColors.h"
#include "model/MyAccount.h"
#include "profile/Portrait.h"
#include "protocol/Answering.h"
#include "speech/practice/Popup_Shadowing.h"
#include "speech/recording/VoiceRecordPlayer.h"

namespace {

/// A phone's recording is much quieter than the studio's.
constexpr float OwnVoiceGain = 2.5f;
constexpr double PauseBetweenLines = 0.2;

} // namespace

ConversationItemControl::ConversationItemControl(ConversationList& list) : QObject(&list), m_list(list) {
    connect(&m_AudioSource, &AudioSource::finished, this, &ConversationItemControl::OnCompletedAudio);
}

void ConversationItemControl::Init(ConversationLine info, bool isShowSentence, bool enableUserPortrait,
                                   bool enableInfo) {
    Info = std::move(info);
    m_AudioClipInfo.clear();
    m_sentence = isShowSentence ? StringExtension::RemoveSlash(Info->Sentence) : QString();
    m_isUserPortraitShown = enableUserPortrait;
    m_isInfoShown = enableInfo;
    Initialized = false;
    // All three speeds are fetched now, so a later change of speed finds its clip here. After a
    // conversation just the current speed is requested.
    for (const SpeedType speed : {SpeedType::origin, SpeedType::fast, SpeedType::slow})
        requestAudio(speed);
    emit changed();
}

void ConversationItemControl::Init(ConversationLine info, std::shared_ptr<SpeakingData> data, Grade grade) {
    Info = std::move(info);
    Data = std::move(data);
    m_sentence = StringExtension::RemoveSlash(Info->Sentence);
    if (Info->User && Data && Data->ScoreResult)
        m_sentence = LearningExtensions::ToSpeechResultColor(m_sentence, Data->ScoreResult->ResultWords(), false);
    m_isInfoShown = !Info->User || Info->Testing;
    // For an unscored line the grade stays unset, and `gradeText` is then empty.
    if (Conversation::isScored(Info))
        m_grade = grade;
    requestAudio(LearningInfo::Instance().SpeedType);
    emit changed();
}

void ConversationItemControl::requestAudio(SpeedType speed) {
    const QString url = Info->Sound.value(enumName(speed));
    if (url.isEmpty())
        return;
    const auto keep = [this, speed](const AudioClipPtr& clip) {
        if (!clip)
            return;
        m_AudioClipInfo.insert(speed, clip);
        // Once true it stays true, whatever order the speeds arrive in.
        Initialized = Initialized || speed == SpeedType::origin;
    };
    HTTPDownloader::Instance().RequestSentenceAudio(url, {this, keep});
}

AudioClipPtr ConversationItemControl::GetNativeAudioClip() const {
    // Falls back to the original speed where the chosen one is missing; null if neither has
    // arrived.
    return m_AudioClipInfo.value(LearningInfo::Instance().SpeedType, m_AudioClipInfo.value(SpeedType::origin));
}

bool ConversationItemControl::hasSavedRecording() const {
    return Info->User &&
           VoiceRecordPlayer::Instance().Exist(Info->ContentsType, Info->CardIndex, QString::number(Info->Step));
}

AudioClipPtr ConversationItemControl::ownRecording() const {
    // The recording held with the result wins over a saved one. Null lets PlaySound fall back to
    // the native clip.
    if (Data && Data->AudioClip)
        return Data->AudioClip;
    auto& player = VoiceRecordPlayer::Instance();
    const bool isLoaded =
        hasSavedRecording() && player.Load(Info->ContentsType, Info->CardIndex, QString::number(Info->Step));
    return isLoaded ? player.RecordedAudioClip : nullptr;
}

bool ConversationItemControl::PlaySound(bool isNative) {
    Selected();
    // A line that already sounds is not restarted. True still holds for playFrom, which then waits
    // for that sound to finish.
    if (m_AudioSource.isPlaying())
        return true;
    const AudioClipPtr own = isNative ? nullptr : ownRecording();
    const AudioClipPtr clip = own ? own : GetNativeAudioClip();
    if (!clip)
        return false;
    m_list.stopSounds();
    m_AudioSource.setClip(clip);
    // The gain applies to the learner's own recording alone: a voice setting of 0.4 becomes 0.4 *
    // 2.5 = 1.0.
    m_AudioSource.setVolume(MyAccount::GetNativeVoice() * (own ? OwnVoiceGain : 1));
    m_AudioSource.Play();
    emit m_list.lineSounding(Info->User);
    return true;
}

void ConversationItemControl::Selected() {
    m_list.select(int(m_list.items().indexOf(this)));
}

void ConversationItemControl::OnClickPlaySound() {
    // Ignored while the list plays, since PlaySound would silence the line that playFrom is
    // waiting for.
    if (!m_list.IsPlayDialog())
        PlaySound(false);
}

void ConversationItemControl::OnClickPratice() {
    Selected();
    m_list.stopSounds();
    Popup_Shadowing::Create(true, m_list);
}

QString ConversationItemControl::portrait() const {
    return Info && (!Info->User || m_isUserPortraitShown) ? Portrait::npcPicture(Info->Avatar) : QString();
}

ConversationItemControl& ConversationList::append() {
    auto* item = new ConversationItemControl(*this);
    connect(item, &ConversationItemControl::OnCompletedAudio, this, &ConversationList::lineSilent);
    m_items.append(item);
    emit itemsChanged();
    return *item;
}

void ConversationList::clear() {
    // Must run while `m_items` is still filled, because stopSounds goes through that list.
    stop();
    select(-1);
    // The member is emptied before the signal, so listeners read an empty list. The items live on
    // until the frame ends, so code still running in one of them does not lose its object.
    const auto old = std::exchange(m_items, {});
    emit itemsChanged();
    for (ConversationItemControl* item : old)
        destroyAtFrameEnd(item);
}

QVariantList ConversationList::itemList() const {
    return ObjectList(m_items);
}

void ConversationList::select(int index) {
    m_selected = index;
    emit changed();
}

void ConversationList::playAll(bool isNative) {
    stop();
    m_isPlaying = true;
    emit changed();
    // With nothing selected, -1 becomes 0 and playback starts at the top. The stop() above ended
    // an earlier sequence, so two never run side by side.
    m_playback = playFrom(std::max(m_selected, 0), isNative);
}

Routine ConversationList::playFrom(int first, bool isNative) {
    // The selection moves along, as PlaySound selects its line. The pause falls between lines:
    // starting at 2 of 5, it comes before 3 and 4 but not before 2.
    for (int index = first; index < m_items.size(); ++index) {
        if (index > first)
            co_await seconds(PauseBetweenLines);
        // A line whose sound has not arrived is passed over.
        if (m_items[index]->PlaySound(isNative))
            co_await emitted(m_items[index], &ConversationItemControl::OnCompletedAudio);
    }
    // Reached when the lines run out. stop() ends the routine earlier, so a stopped playback does
    // not report `playedToEnd`.
    m_isPlaying = false;
    emit changed();
    emit playedToEnd();
}

void ConversationList::stop() {
    // The routine goes first, so that silencing a line cannot make it move on to the next.
    m_playback.stop();
    stopSounds();
    m_isPlaying = false;
    emit changed();
    emit lineSilent();
}

void ConversationList::stopSounds() {
    for (ConversationItemControl* item : std::as_const(m_items))
        item->StopSound();
}
