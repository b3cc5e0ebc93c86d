/*
 * Plays one pack sound with its finish callback, and steps an index through a range of cards.
 * PlaySound() starts the clip and schedules FinishSound(), which StopSound() calls off. The
 * background manager starts no sound itself: it keeps LoopIndex and IsPlaying, and
 * OnStoppedAudio() moves the index on.
 */
#include "cards/DownloadCardSoundContents.h"

#include "cards/CardPlayerSoundController.h"
#include "tables/UtilAppTables.h"
#include "ui/sound/DownloadVoice.h"

namespace {
constexpr double FinishPause = 0.2;
}

void DownloadCardSoundContents::Init(ContentsType contentsType, int cardIndex, bool isSentenceCard, bool isForce) {
    // Returns before the fields change, so they go on naming the sound that is being loaded.
    if (IsDownloading() && !isForce)
        return;
    m_contentsType = contentsType;
    m_cardIndex = cardIndex;
    const bool isWord = !isSentenceCard && UtilApp::IsVocaBasicAnswering(contentsType);
    const auto addressOf = isWord ? &DownloadCachedPath::VocaVoice : &DownloadCachedPath::Voice;
    StartDownloadWithoutVersion(QString::number(cardIndex), addressOf(contentsType, cardIndex));
}

bool DownloadCardSoundContents::PlaySound(bool overlap, bool isAdd, bool isFadeOut, bool isFadeIn) {
    AudioSource& source = audioSource();
    if (!source.clip() || source.isPlaying())
        return false;
    // Asked last, so that a play refused above adds nothing to the list.
    if (isAdd && !VoicePlayingList::Add(m_contentsType, m_cardIndex, &source))
        return false;
    const double length = source.clip()->length();
    CardVoice::play(source, 0, length, isFadeOut, isFadeIn, overlap);
    m_finish = after(this, length + FinishPause, [this] { FinishSound(); });
    return true;
}

Routine DownloadCardSoundContents::PlayDelayed(double delay, bool overlap, bool isAdd, bool isFadeOut, bool isFadeIn) {
    co_await seconds(delay);
    co_await until([this] { return audioSource().clip() != nullptr; });
    PlaySound(overlap, isAdd, isFadeOut, isFadeIn);
}

void DownloadCardSoundContents::StopSound() {
    // Cancels FinishSound() too, so a stopped sound does not run onFinishPlayDel.
    m_finish.stop();
    audioSource().Stop();
}

void DownloadCardSoundContents::FinishSound() {
    VoicePlayingList::CheckAndRemove();
    onFinishPlayDel(this);
}

void CardPlayerBackgroundSoundManager::Init(std::optional<int> startIndex, std::optional<int> endIndex, bool loop) {
    m_startIndex = startIndex;
    m_endIndex = endIndex;
    m_loops = loop;
}

bool CardPlayerBackgroundSoundManager::Play(int startIndex) {
    if (!m_startIndex || !m_endIndex || *m_startIndex > *m_endIndex)
        return false;
    LoopIndex = startIndex;
    IsPlaying = true;
    return true;
}

void CardPlayerBackgroundSoundManager::OnStoppedAudio() {
    ++LoopIndex;
    // On a looping range of 3 to 5, the stop at 5 makes the index 6, and Play() starts again from
    // 3.
    if (!m_endIndex || LoopIndex <= *m_endIndex)
        Play(LoopIndex);
    else if (m_loops)
        Play();
}
