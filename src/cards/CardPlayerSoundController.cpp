/*
 * Fetches a card's clips one after the other and plays the chosen ones through a single
 * AudioSource. Init() asks for the word first in courses that IsVocaBasicAnswering() picks, then
 * for the sentence, and runs the callback once the last reply is in. Play() hands the clips to the
 * playInTurn() coroutine, which polls the source and moves on, and finish() then runs onFinished.
 * m_cardInfo names the card in hand, and replies for another card are dropped.
 */
#include "cards/CardPlayerSoundController.h"

#include "content/HTTPDownloader.h"
#include "model/MyAccount.h"
#include "protocol/Common.h"
#include "tables/UtilAppTables.h"
#include "tables/UtilContents.h"
#include "ui/sound/SoundController.h"

namespace {

constexpr double WatchInterval = 0.1;
constexpr double MusicReturnPause = 0.3;

double lengthOf(const QList<AudioClipPtr>& clips) {
    double length = 0;
    for (const AudioClipPtr& clip : clips)
        length += clip->length();
    return length;
}

} // namespace

void CardVoice::play(AudioSource& source, double delay, double duration, bool fadeOut, bool fadeIn, bool overlap) {
    using enum SoundController::FadeType;
    if (fadeOut)
        SoundController::Instance().BgmSoundFade(FadeOut, 0, overlap);
    if (fadeIn)
        SoundController::Instance().BgmSoundFade(FadeIn, duration + MusicReturnPause);
    source.setVolume(MyAccount::GetNativeVoice());
    source.setMuted(MyAccount::IsMuteNativeVoice());
    source.Play(delay);
}

void CardPlayerSoundController::Init(const BasicCardInfoPtr& cardInfo, CardPlayerTabType tabType,
                                     const Callback<>& callback, bool force) {
    if (IsDownloaded() && !force && holds(*cardInfo)) {
        callback();
        return;
    }
    // Set before the requests, since a reply may come at once and holds() checks it against this
    // card.
    m_cardInfo = cardInfo;
    m_voca = m_sentence = {.isDownloading = true};
    if (tabType == CardPlayerTabType::CardReview)
        OwnRecordings::get().load(cardInfo->contentsType, cardInfo->cardIndex);

    if (UtilApp::IsVocaBasicAnswering(cardInfo->contentsType)) {
        loadWord(cardInfo, callback);
    } else {
        // No word will be asked for, so it counts as loaded with a null clip and IsDownloaded()
        // waits on the sentence alone.
        m_voca = {.isDownloaded = true};
        loadSentence(cardInfo, callback);
    }
}

bool CardPlayerSoundController::holds(const BasicCardInfo& cardInfo) const {
    return m_cardInfo && *m_cardInfo->contentsType == *cardInfo.contentsType &&
           *m_cardInfo->cardIndex == *cardInfo.cardIndex;
}

void CardPlayerSoundController::loadWord(const BasicCardInfoPtr& cardInfo, const Callback<>& callback) {
    const auto take = [this, cardInfo, callback](const AudioClipPtr& clip) {
        if (!holds(*cardInfo))
            return;
        m_voca = {.clip = clip, .isDownloaded = true};
        if (UtilContents::IsOnlyVoca(cardInfo->contentsType)) {
            m_sentence.isDownloaded = true;
            callback();
        } else {
            loadSentence(cardInfo, callback);
        }
    };
    HTTPDownloader::Instance().RequestVocaAudio(cardInfo->vocaVoiceUrl, {this, take});
}

void CardPlayerSoundController::loadSentence(const BasicCardInfoPtr& cardInfo, const Callback<>& callback) {
    const auto take = [this, cardInfo, callback](const AudioClipPtr& clip) {
        if (!holds(*cardInfo))
            return;
        m_sentence = {.clip = clip, .isDownloaded = true};
        callback();
    };
    HTTPDownloader::Instance().RequestSentenceAudio(cardInfo->voiceUrl, {this, take});
}

void CardPlayerSoundController::Play(bool isVoca, bool isSentence, bool isVoice, double delay, bool fadeOut,
                                     bool fadeIn) {
    QList<AudioClipPtr> clips{isVoca ? m_voca.clip : nullptr, isSentence ? m_sentence.clip : nullptr,
                              isVoice ? OwnRecordings::get().currentClip() : nullptr};
    clips.removeAll(nullptr);
    m_playback.stop();
    if (clips.isEmpty())
        finish();
    else
        m_playback = playInTurn(clips, delay, fadeOut, fadeIn);
}

Routine CardPlayerSoundController::playInTurn(QList<AudioClipPtr> clips, double delay, bool fadeOut, bool fadeIn) {
    for (; !clips.isEmpty(); clips.removeFirst()) {
        m_source.setClip(clips.first());
        // The delay is spent on the first clip alone. The duration covers all clips still to come:
        // clips of 2 and 3 seconds pass 5 and then 3, so both calls aim the music's return at the
        // same end.
        CardVoice::play(m_source, std::exchange(delay, 0), lengthOf(clips), fadeOut, fadeIn);
        // A paused clip keeps its time, and so holds the others back.
        do
            co_await seconds(WatchInterval);
        while (m_source.isPlaying() || m_source.time() > 0);
    }
    // Emptied before finish(), because onFinished may call Play(), and clearing it afterwards
    // would drop the playback just started.
    m_playback = {};
    finish();
}

void CardPlayerSoundController::finish() {
    // Taken out before it runs, so the callback can set a new onFinished for the next Play()
    // without losing it.
    std::exchange(onFinished, {})();
}

void CardPlayerSoundController::Stop() {
    m_playback.stop();
    m_source.Stop();
    // Rebuilt with the clip alone: both flags fall to false, so the next Init() can't take its
    // shortcut for a loaded card.
    m_voca = {.clip = m_voca.clip};
    m_sentence = {.clip = m_sentence.clip};
    onFinished = {};
}
