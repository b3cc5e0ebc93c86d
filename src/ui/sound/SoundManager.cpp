/*
 * Loads built-in sounds and plays each effect on a source of its own. A name leads to a clip that
 * is kept after its first use, and the options are applied to a new source before it starts. A
 * list of sources with their owners lets several sounds be stopped together. A source goes either
 * when it finishes or through StopSFXObject(). The list holds weak pointers, and the entries of
 * vanished sources are cleared when the next sound starts.
 */
#include "ui/sound/SoundManager.h"

#include "content/FileCache.h"
#include "core/DataFolder.h"
#include "core/Resources.h"
#include "core/WavUtility.h"
#include "engine/audio/SoundData.h"

#include <QFile>

/// Resources in a static library are linked only if something refers to them.
static void linkSounds() {
    // The macro cannot be used inside a namespace, so this function has to stay outside any.
    Q_INIT_RESOURCE(sounds);
}

AudioClipPtr SoundManager::loadClip(const QString& path) {
    linkSounds();
    // Read where they are built in, the game's own sounds take no memory of their own.
    if (const std::optional<QByteArray> stored = Resources::lasting(path + ".wav"))
        return WavUtility::ToAudioClip(*stored, path.section('/', -1), WavUtility::Samples::InPlace);
    // These bytes live only until the function returns, so the clip must take its samples out of
    // them and not read them in place.
    const std::optional<QByteArray> file = Resources::read(path + ".wav");
    if (!file) {
        qWarning() << "There is no sound" << path;
        return nullptr;
    }
    return WavUtility::ToAudioClip(*file, path.section('/', -1));
}

QString SoundManager::clipFile(const QString& path) {
    linkSounds();
    const std::optional<QByteArray> clip = Resources::read(path + ".wav");
    if (!clip)
        return {};
    const QString file = DataFolder::filePath(path + ".wav");
    // A file already there is used only if its bytes equal the built-in sound; one that was cut
    // short or differs is written again. The reader is closed at the end of this statement, before
    // the writing begins.
    if (QFile stored(file); stored.open(QIODevice::ReadOnly) && stored.readAll() == *clip)
        return file;
    return UtilDownload::writeWhole(file, *clip) ? file : QString();
}

AudioClipPtr SoundManager::effectClip(const QString& name) {
    // A missing sound is stored as null, so it is searched for and warned about only once.
    if (!m_effectClips.contains(name))
        m_effectClips.insert(name, loadClip("Sounds/Effects/" + name));
    return m_effectClips.value(name);
}

QPointer<AudioSource> SoundManager::PlaySFX(const QString& name, SoundOptions options) {
    // An empty name means silence: it skips the lookup and its warning, but onEnd still runs after
    // the delay.
    return PlaySFX(name.isEmpty() ? nullptr : effectClip(name), std::move(options));
}

QPointer<AudioSource> SoundManager::PlaySFX(AudioClipPtr clip, SoundOptions options) {
    if (!clip) {
        // Whoever waits for the end must not wait for ever.
        after(this, options.delay, options.onEnd);
        return nullptr;
    }
    auto* source = new AudioSource(this);
    std::erase_if(m_playing, [](const Playing& sound) { return !sound.source; });
    m_playing.push_back({source, options.owner});

    source->setClip(std::move(clip));
    source->setPitch(options.pitch);
    source->setLoop(options.loop);
    source->onFinished = std::move(options.onEnd);
    connect(source, &AudioSource::finished, this, [source] { destroyAtFrameEnd(source); });
    // With the source as the context, the connection ends when the source does, so an owner that
    // lives longer never reaches a deleted source.
    if (options.owner)
        connect(options.owner, &QObject::destroyed, source, [this, source] { StopSFXObject(source); });

    SoundData& settings = SoundData::Instance();
    source->setVolume(options.volume.value_or(settings.soundVolume()));
    // A sound without a volume of its own follows the setting while it plays; one that was given a
    // volume keeps it.
    if (!options.volume) {
        connect(&settings, &SoundData::soundVolumeChanged, source,
                [source, &settings] { source->setVolume(settings.soundVolume()); });
    }

    source->Play(options.delay);
    // The limit counts from the end of the delay: a delay of 1 and a limit of 2 end the sound 3
    // seconds from now.
    if (options.maxDuration)
        source->endAfter(options.delay + *options.maxDuration);
    return source;
}

void SoundManager::StopSFXObject(AudioSource* source) {
    if (!source)
        return;
    source->Stop();
    source->deleteLater(); // An owner may die while the game shuts down, when no frame follows.
}

void SoundManager::StopSFXOn(const QObject* owner) {
    // Owners are compared as addresses and not followed. A null owner matches the sounds that were
    // played without one.
    for (const Playing& sound : m_playing) {
        if (sound.owner == owner)
            StopSFXObject(sound.source);
    }
}

void SoundManager::StopSFX() {
    for (const Playing& sound : m_playing)
        StopSFXObject(sound.source);
}
