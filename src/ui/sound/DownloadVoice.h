#pragma once

#include "content/DownloadAudio.h"
#include "core/Singleton.h"

enum class ContentsType : qint32;

/// Keeps one card's voice from playing twice at once.
class VoicePlayingList : public NonMonoSingletonBase<VoicePlayingList> {
public:
    /// Registers a voice that is about to play. False if that card's voice is playing already.
    static bool Add(ContentsType contentsType, int cardIndex, AudioSource* source);
    static bool IsExist(ContentsType contentsType, int cardIndex);
    /// Drops the voices that no longer play.
    static void CheckAndRemove();

private:
    QMap<std::pair<ContentsType, int>, QPointer<AudioSource>> m_voices;
};

/// A card's recorded voice out of a content pack. The music makes way while it plays.
class DownloadVoice : public DownloadAudio {
    Q_OBJECT
public:
    explicit DownloadVoice(QObject* parent = nullptr);

    Callback<DownloadVoice*> onFinishPlayDel;

    /// Ignored while a download is under way.
    void Init(ContentsType contentsType, int cardIndex);
    /// Whether the voice has arrived.
    bool IsDownload() const { return m_isDownload; }
    /// False if there is no sound yet, or if this card's voice is already playing.
    bool PlaySound(double delay = 0);
    void StopSound();
    static void StopAllPlay();

private:
    virtual QString addressOf(ContentsType contentsType, int cardIndex) const;

    ContentsType m_contentsType{};
    int m_cardIndex = 0;
    bool m_isDownload = false;
    Routine m_finish;
};

class DownloadVocaVoice : public DownloadVoice {
    QString addressOf(ContentsType contentsType, int cardIndex) const override;
};

class DownloadFreExpression : public DownloadVoice {
    QString addressOf(ContentsType contentsType, int index) const override;
};

class DownloadDialogueVoice : public DownloadVoice {
    QString addressOf(ContentsType contentsType, int cardIndex) const override;
};
