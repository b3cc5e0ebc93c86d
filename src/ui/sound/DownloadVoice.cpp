/*
 * Downloads the voice of a card and plays it over lowered music. Init() picks the card and starts
 * the download, with the address coming from addressOf(), which the other players override.
 * PlaySound() then registers the source in a shared list, which keeps the same card from sounding
 * twice at once, and schedules both its end and the music's return.
 */
#include "ui/sound/DownloadVoice.h"

#include "content/DownloadCachedPath.h"
#include "model/MyAccount.h"
#include "ui/popup/PopupBase.h"
#include "ui/popup/PopupBaseManager.h"
#include "ui/sound/SoundController.h"

namespace {

constexpr double MusicReturnDelay = 0.5;
constexpr std::array DialogueCourses{8, 11, 12, 18, 19, 20};
constexpr int ReviewCourse = 21;

/// The card player keeps the music down for as long as it is open.
bool isCardPlayerOpen() {
    return std::ranges::any_of(PopupBaseManager::PopupList(),
                               [](const PopupBaseImpl* popup) { return popup->name() == "Popup_UGUI_MyCardPlayer"; });
}

} // namespace

bool VoicePlayingList::Add(ContentsType contentsType, int cardIndex, AudioSource* source) {
    // The key is the pair of type and index, so a second player of the same card is refused while
    // the first still sounds.
    if (IsExist(contentsType, cardIndex))
        return false;
    Instance().m_voices.insert({contentsType, cardIndex}, source);
    return true;
}

bool VoicePlayingList::IsExist(ContentsType contentsType, int cardIndex) {
    CheckAndRemove();
    return Instance().m_voices.contains({contentsType, cardIndex});
}

// Runs before each lookup and drops sources that are destroyed or no longer playing, so a voice
// that ends or is stopped need not take itself off the list.
void VoicePlayingList::CheckAndRemove() {
    Instance().m_voices.removeIf([](decltype(m_voices)::iterator voice) { return !*voice || !(*voice)->isPlaying(); });
}

DownloadVoice::DownloadVoice(QObject* parent) : DownloadAudio(parent) {
    connect(this, &DownloadAudio::downloaded, this, [this] { m_isDownload = true; });
}

// A voice whose download has failed may be asked for again: the failure ends the download, or the card would stay
// mute for the rest of the run.
void DownloadVoice::Init(ContentsType contentsType, int cardIndex) {
    if (IsDownloading())
        return;
    // Changed only when no download is running, so that the pair names the card being fetched;
    // PlaySound() registers under it.
    m_contentsType = contentsType;
    m_cardIndex = cardIndex;
    StartDownloadWithoutVersion(QString::number(cardIndex), addressOf(contentsType, cardIndex));
}

bool DownloadVoice::PlaySound(double delay) {
    AudioSource& source = audioSource();
    // Add() comes last because it registers the source: a player with no clip, or one already
    // playing, must leave the list untouched.
    if (!source.clip() || source.isPlaying() || !VoicePlayingList::Add(m_contentsType, m_cardIndex, &source))
        return false;

    SoundController& music = SoundController::Instance();
    music.BgmSoundFade(SoundController::FadeType::FadeOut);
    source.setVolume(MyAccount::GetNativeVoice());
    source.setMuted(MyAccount::IsMuteNativeVoice());
    source.Play(delay);

    // With a delay of 0.2 and a clip of 1.8 seconds, the voice finishes at 2.0 and the music's
    // fade-in is given 2.5.
    const double end = delay + source.clip()->length();
    m_finish = after(this, end, [this] { onFinishPlayDel(this); });
    if (!isCardPlayerOpen())
        music.BgmSoundFade(SoundController::FadeType::FadeIn, end + MusicReturnDelay);
    return true;
}

void DownloadVoice::StopSound() {
    // Stopped first, or onFinishPlayDel() would still run at the time set for the full clip.
    m_finish.stop();
    audioSource().Stop();
}

void DownloadVoice::StopAllPlay() {
    for (DownloadAudio* player : all()) {
        // Players that are not voices fail the cast and play on.
        if (auto* voice = qobject_cast<DownloadVoice*>(player))
            voice->StopSound();
    }
}

QString DownloadVoice::addressOf(ContentsType contentsType, int cardIndex) const {
    return DownloadCachedPath::Voice(contentsType, cardIndex);
}

QString DownloadVocaVoice::addressOf(ContentsType contentsType, int cardIndex) const {
    return DownloadCachedPath::VocaVoice(contentsType, cardIndex);
}

QString DownloadFreExpression::addressOf(ContentsType contentsType, int index) const {
    return DownloadCachedPath::FreExpression(contentsType, index);
}

QString DownloadDialogueVoice::addressOf(ContentsType contentsType, int cardIndex) const {
    // Course 8 takes a dialogue address, 21 a review address that also needs the card's unit, and
    // 9 the plain voice address.
    const auto course = static_cast<int>(contentsType);
    if (std::ranges::count(DialogueCourses, course) > 0)
        return DownloadCachedPath::DialogueVoice(contentsType, cardIndex);
    if (course == ReviewCourse)
        return DownloadCachedPath::ReviewVoice(contentsType, DownloadCachedPath::reviewUnit(cardIndex), cardIndex);
    return DownloadCachedPath::Voice(contentsType, cardIndex);
}
