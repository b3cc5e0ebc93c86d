#pragma once

#include "cards/CardPlayerSoundController.h"
#include "engine/GenericMonoSingleton.h"
#include "speech/recording/AudioPlayer.h"
#include "speech/recording/AudioRecorder.h"

/// Records, keeps and replays the learner's voice for a card. An extra key tells a card's recordings apart.
class VoiceRecordPlayer : public QObject, public GenericMonoSingleton<VoiceRecordPlayer> {
    Q_OBJECT
public:
    /// False if there is no microphone. The recording arrives with the recorder's end signal.
    bool Record(::ContentsType contentsType, int cardIndex, bool isTrim);
    bool Record(bool isTrim);
    void StopRecord() { AudioRecorder.StopRecording(); }

    /// What became of a recording given to Save().
    struct Saved {
        /// The current recording now, trimmed if Record() asked for that. Null for no clip, or for a trimmed one in
        /// which nothing was loud enough to be a voice: the current recording and its file then stay as they were.
        AudioClipPtr clip;
        /// Written to its file, or too short to need one. One that could not be written is current only until the
        /// next, and the file keeps what it held.
        bool isKept = false;
    };
    /// Makes the clip the current recording of the card recorded last, and writes it unless it is very short.
    Saved Save(AudioClipPtr clip, const QString& extraKey = {});
    void ChangeRecordedAudioClip(AudioClipPtr clip) { RecordedAudioClip = std::move(clip); }
    /// False, with the current recording unchanged, if the file cannot be read.
    bool Load(::ContentsType contentsType, int cardIndex, const QString& extraKey = {});
    bool Exist(::ContentsType contentsType, int cardIndex, const QString& extraKey = {}) const;
    /// The file of the signed-in learner's recording, in their own folder; empty, naming no file, while nobody is
    /// signed in. A card index below 1 stands for the card last recorded.
    QString FileName(::ContentsType contentsType, int cardIndex, const QString& extraKey = {}) const;
    /// The folder of the signed-in learner's recordings; empty while nobody is signed in.
    static QString FolderName();

    void Play(bool isLoop, double delay);
    void Stop() { AudioPlayer.StopPlaying(); }

    ::AudioRecorder AudioRecorder;
    ::AudioPlayer AudioPlayer;
    int CardIndex = 0;
    /// None stands for the learner's current course.
    ::ContentsType ContentsType{};
    bool IsTrim = false;
    AudioClipPtr RecordedAudioClip;
};

/// Gives the cards the learner's recordings.
class SavedRecordings : public OwnRecordings {
public:
    void load(ContentsType contentsType, int cardIndex) override;
    AudioClipPtr currentClip() const override;
    void forgetLearner() override;
};
