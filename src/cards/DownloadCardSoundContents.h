#pragma once

#include "content/DownloadAudio.h"
#include "content/DownloadCachedPath.h"
#include "core/Singleton.h"

#include <optional>

/// One sound of a card out of a content pack.
class DownloadCardSoundContents : public DownloadAudio {
    Q_OBJECT
public:
    using DownloadAudio::DownloadAudio;

    Callback<DownloadCardSoundContents*> onFinishPlayDel;

    /// Ignored while a download is under way, unless it is forced.
    void Init(ContentsType contentsType, int cardIndex, bool isSentenceCard, bool isForce);
    /// False if there is no sound yet, if it is playing or, with `isAdd`, if the card's voice is playing elsewhere.
    bool PlaySound(bool overlap, bool isAdd, bool isFadeOut, bool isFadeIn);
    /// Waits for the sound to arrive, too.
    Routine PlayDelayed(double delay, bool overlap, bool isAdd, bool isFadeOut, bool isFadeIn);
    void StopSound();

private:
    void FinishSound();

    ContentsType m_contentsType{};
    int m_cardIndex = 0;
    Routine m_finish;
};

/// Walks a range of card indexes, once or round and round.
class CardPlayerBackgroundSoundManager : public NonMonoSingletonBase<CardPlayerBackgroundSoundManager> {
public:
    bool IsPlaying = false;
    int LoopIndex = 0;

    void Init(std::optional<int> startIndex, std::optional<int> endIndex, bool loop);
    /// False without a valid range.
    bool Play() { return Play(m_startIndex.value_or(0)); }
    bool Play(int startIndex);
    void OnStoppedAudio();
    void Stop() { IsPlaying = false; }

private:
    std::optional<int> m_startIndex;
    std::optional<int> m_endIndex;
    bool m_loops = false;
};
