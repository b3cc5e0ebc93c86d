#pragma once

#include "content/DownloadCachedPath.h"
#include "core/Port.h"
#include "engine/audio/AudioSource.h"
#include "protocol/Forward.h"

/// What the learner has recorded of their cards.
class OwnRecordings : public Port<OwnRecordings> {
public:
    /// Makes the card's recording the current one, if there is one.
    virtual void load(ContentsType, int /*cardIndex*/) {}
    virtual AudioClipPtr currentClip() const { return {}; }
    /// Deletes all that the signed-in learner has recorded, as their account is deleted.
    virtual void forgetLearner() {}
};

/// Loads a card's word and sentence, and plays any choice of them and of the learner's own recording, in that order.
class CardPlayerSoundController : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// Runs once, after the last clip of a Play() or at once if it has none. Stop() clears it.
    Callback<> onFinished;

    /// The callback may run before this returns. It runs too when a sound cannot be had, which leaves its clip null,
    /// but not once another card has been asked for.
    void Init(const BasicCardInfoPtr& cardInfo, CardPlayerTabType tabType = CardPlayerTabType::CardReview,
              const Callback<>& callback = {}, bool force = false);
    /// The fades are those of the background music.
    void Play(bool isVoca, bool isSentence, bool isVoice, double delay, bool fadeOut, bool fadeIn);
    /// Resume with audioSource().UnPause().
    void Pause() { m_source.Pause(); }
    /// Keeps the clips, but the next Init() loads them again.
    void Stop();

    bool IsDownloaded() const { return m_voca.isDownloaded && m_sentence.isDownloaded; }
    bool IsDownloading() const { return m_voca.isDownloading || m_sentence.isDownloading; }
    bool isPlaying() const { return m_playback.isRunning(); }
    const AudioClipPtr& VocaClip() const { return m_voca.clip; }
    const AudioClipPtr& SentenceClip() const { return m_sentence.clip; }
    AudioSource& audioSource() { return m_source; }

private:
    struct Sound {
        AudioClipPtr clip;
        bool isDownloaded = false;
        bool isDownloading = false;
    };

    bool holds(const BasicCardInfo& cardInfo) const;
    void loadWord(const BasicCardInfoPtr& cardInfo, const Callback<>& callback);
    void loadSentence(const BasicCardInfoPtr& cardInfo, const Callback<>& callback);
    Routine playInTurn(QList<AudioClipPtr> clips, double delay, bool fadeOut, bool fadeIn);
    void finish();

    AudioSource m_source;
    BasicCardInfoPtr m_cardInfo;
    Sound m_voca;
    Sound m_sentence;
    Routine m_playback;
};

namespace CardVoice {

/// Plays the source's clip at the learner's volume for voices. The music stays away for `duration`.
void play(AudioSource& source, double delay, double duration, bool fadeOut, bool fadeIn, bool overlap = false);

} // namespace CardVoice
