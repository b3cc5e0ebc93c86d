// The native voice and the learner's, whole or word by word.

#include "content/HTTPDownloader.h"
#include "lesson/engine/LearningInfo.h"
#include "lesson/engine/LearningManager.h"
#include "lesson/questions/LessonQuestions.h"
#include "model/MyAccount.h"
#include "protocol/Answering.h"
#include "speech/conversation/SpeakingConversationControl.h"
#include "speech/recording/AudioPlayer.h"
#include "speech/recording/SaveWav.h"
#include "speech/recording/VoiceRecordPlayer.h"
#include "speech/step/Speaking.h"
#include "speech/ui/SpokenSentence.h"
#include "speech/ui/UISpeaking.h"
#include "tables/aids/TutoConversationInfo.h"

namespace {

constexpr float SilenceLevel = 0.01f;
// In seconds.
constexpr double SoundDelay = 0.3;
constexpr double PauseBetweenLines = 0.4;
/// After this long without its sound, the step goes on in silence.
constexpr double SoundPatience = 3;

// Needs a question card with its view in place: every link of the chain is dereferenced unchecked.
CardPlayerSoundController& cardSounds() {
    return LearningManager::Instance().questions->card().CardUI->sounds();
}

} // namespace

AudioClipPtr Speaking::cardClip() const {
    return AnsweringType == ::AnsweringType::VOCA ? cardSounds().VocaClip() : cardSounds().SentenceClip();
}

// Returns at once if the clip is there or no card is set, and joins a download already under way
// instead of starting another. The clip may still be null afterwards, so callers have to check it.
Routine Speaking::loadCardSounds() {
    const BasicCardInfoPtr cardInfo = LearningInfo::Instance().CardInfo;
    if (cardClip() || !cardInfo)
        co_return;
    if (!cardSounds().IsDownloading())
        cardSounds().Init(cardInfo, CardPlayerTabType::CardReview, {}, true);
    // A finished download ends the wait even if it brought no clip; otherwise the wait gives up
    // after 3 s.
    co_await until([this] { return cardClip() || cardSounds().IsDownloaded(); }, SoundPatience);
}

// Takes the conversation line's sound at the lesson's speed. Outside a conversation, or where the
// line has no address for that speed, the card's own clip is used.
Routine Speaking::loadNativeClip() {
    const TutoConversationInfo* line = currentLine();
    const QString address = line ? line->Sound.value(enumName(LearningInfo::Instance().SpeedType)) : QString();
    if (address.isEmpty()) {
        co_await loadCardSounds();
        NativeAudioSource.setClip(cardClip());
        co_return;
    }

    // The download may outlast this routine.
    const auto loaded = std::make_shared<std::optional<AudioClipPtr>>();
    HTTPDownloader::Instance().RequestSentenceAudio(address,
                                                    {this, [loaded](const AudioClipPtr& clip) { *loaded = clip; }});
    // The optional tells "no answer yet" from "answered without a clip": a null clip ends the wait
    // at once. Either way the source is left without a clip and playNative() goes on in silence.
    co_await until([loaded] { return loaded->has_value(); }, SoundPatience);
    const AudioClipPtr clip = loaded->value_or(nullptr);
    NativeAudioSource.setClip(clip ? SaveWav::TrimSilence(clip, SilenceLevel, true, false) : nullptr);
}

// The clip left here gives startListening() its time limit, so silence at the ends would lengthen
// every attempt.
Routine Speaking::TrimSound() {
    co_await loadNativeClip();
    if (const AudioClipPtr clip = NativeAudioSource.clip())
        NativeAudioSource.setClip(SaveWav::TrimSilence(clip, SilenceLevel));
}

// A call while the native voice is running is ignored, so the sound is not restarted.
void Speaking::PlayTrimNativeSound() {
    if (!isPlayingNative())
        m_nativeSound = playNative();
}

// Loads, pauses briefly, plays with the subtitle running for the clip's length, then hands over.
// Without a clip only the playing is left out; the step still moves on.
Routine Speaking::playNative() {
    m_wordPlayer.Stop();
    co_await loadNativeClip();
    co_await seconds(SoundDelay);
    if (const AudioClipPtr clip = NativeAudioSource.clip()) {
        CardVoice::play(NativeAudioSource, 0, clip->length(), false, false);
        UISpeaking->sentence->PlaySubtitle(clip->length());
        co_await until([this] { return !NativeAudioSource.isPlaying(); });
    }

    // Only a line with both User and Testing set waits for the learner. With User set but Testing
    // not, the conversation moves on after 0.4 s. Outside a conversation there is no line, so the
    // learner's turn opens.
    if (const TutoConversationInfo* line = currentLine(); line && !(line->User && line->Testing)) {
        UISpeaking->conversationSpeakingGroup->NextStep(PauseBetweenLines);
    } else {
        UISpeaking->cleanUp();
        setState(SpeakingState::Ready);
    }
}

void Speaking::stopSounds() {
    // The routine has to stop before the source. It waits for the source to fall silent and would
    // take this stop for the natural end, opening the turn or moving to the next line.
    m_nativeSound.stop();
    NativeAudioSource.Stop();
    m_wordPlayer.Stop();
}

void Speaking::playRecording() {
    m_wordPlayer.setClip(RecordedSTTClip);
    m_wordPlayer.setVolume(MyAccount::GetNativeVoice());
    m_wordPlayer.Play();
}

// The index counts the words of the native assessment, whose timings belong to the card's clip.
// Without that assessment, or with an index out of range, nothing plays.
void Speaking::PlayNativeWordSound(int wordIndex) {
    if (NativeScoreResult && wordIndex >= 0 && wordIndex < NativeScoreResult->ResultWords().size())
        playWord(m_wordPlayer, cardClip(), NativeScoreResult->ResultWords().at(wordIndex));
}

void Speaking::PlayVoiceWord(const Speech::WordsItem& word) {
    playWord(m_wordPlayer, VoiceRecordPlayer::Instance().RecordedAudioClip, word);
}

void Speaking::PlayVoiceWord(int wordIndex) {
    if (ScoreResult && wordIndex >= 0 && wordIndex < ScoreResult->ResultWords().size())
        PlayVoiceWord(ScoreResult->ResultWords().at(wordIndex));
}
