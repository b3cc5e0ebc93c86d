#include "engine/video/VideoPlayer.h"

#include "engine/Device.h"
#include "engine/Engine.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

#include <utility>

namespace {

/// The media framework's default HTTP source, on this platform, can crash in its own network thread when a stream is
/// closed while a piece of it is still arriving: leaving a lecture that is still loading. The source built on libcurl
/// closes cleanly, so it is ranked first. The framework reads the ranks once, when it starts on first use, so this runs
/// before main; a developer's own ranks come after it and win.
void preferTheCurlHttpSource() {
    QByteArray ranks = "curlhttpsrc:MAX";
    if (const QByteArray own = qgetenv("GST_PLUGIN_FEATURE_RANK"); !own.isEmpty())
        ranks += ',' + own;
    qputenv("GST_PLUGIN_FEATURE_RANK", ranks);
}
Q_CONSTRUCTOR_FUNCTION(preferTheCurlHttpSource)

} // namespace

VideoPlayer::VideoPlayer() {
    // Its sound goes out past the game's mixer, which silences the game while it is away.
    if (Engine::exists()) {
        connect(&Engine::instance(), &Engine::paused, this, &VideoPlayer::standStill);
        connect(&Engine::instance(), &Engine::resumed, this, &VideoPlayer::playOn);
    }
}

VideoPlayer::~VideoPlayer() {
    close();
}

void VideoPlayer::open(const QString& address) {
    close();
    m_address = address;
    m_player = std::make_unique<QMediaPlayer>();
    QMediaPlayer* player = m_player.get();
    if (!Device::isSimulated() && !QMediaDevices::defaultAudioOutput().isNull()) {
        player->setAudioOutput(new QAudioOutput(player));
        player->audioOutput()->setVolume(m_volume);
    }
    player->setVideoSink(new QVideoSink(player));

    // The player is the context, so that nothing queued outlives it; and listeners may close it, so all is queued.
    const auto follow = [player](const auto* sender, auto signal, auto action) {
        connect(sender, signal, player, action, Qt::QueuedConnection);
    };
    follow(player->videoSink(), &QVideoSink::videoFrameChanged, [this](const QVideoFrame& frame) { onFrame(frame); });
    follow(player, &QMediaPlayer::mediaStatusChanged, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            emit finished();
        else if (status == QMediaPlayer::LoadedMedia && !std::exchange(m_isReady, true))
            emit readyToPlay();
    });
    follow(player, &QMediaPlayer::playbackStateChanged, [this] { emit playingChanged(); });
    follow(player, &QMediaPlayer::positionChanged, [this] { emit progressed(); });
    follow(player, &QMediaPlayer::bufferProgressChanged, [this] { emit progressed(); });
    follow(player, &QMediaPlayer::errorOccurred, [this] { emit failed(); });
    player->setSource(address.startsWith('/') ? QUrl::fromLocalFile(address) : QUrl(address));
}

void VideoPlayer::setVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    if (m_player && m_player->audioOutput())
        m_player->audioOutput()->setVolume(m_volume);
}

void VideoPlayer::close() {
    m_player.reset();
    m_isReady = m_hasStarted = m_isSeeking = m_playsOnReturn = false;
}

void VideoPlayer::play() {
    if (!m_player)
        return;
    if (Engine::exists() && Engine::instance().isPaused())
        m_playsOnReturn = true;
    else
        m_player->play();
}

void VideoPlayer::pause() {
    m_playsOnReturn = false;
    if (m_player)
        m_player->pause();
}

void VideoPlayer::standStill() {
    if (!isPlaying())
        return;
    m_player->pause();
    m_playsOnReturn = true;
}

void VideoPlayer::playOn() {
    if (std::exchange(m_playsOnReturn, false) && m_player)
        m_player->play();
}

bool VideoPlayer::isPlaying() const {
    return m_player && m_player->playbackState() == QMediaPlayer::PlayingState;
}

void VideoPlayer::seek(qint64 positionMs) {
    if (!m_hasStarted || positionMs == m_player->position())
        return;
    m_isSeeking = true;
    emit seekStarted();
    m_player->setPosition(positionMs);
}

qint64 VideoPlayer::positionMs() const {
    return m_player ? m_player->position() : 0;
}

qint64 VideoPlayer::durationMs() const {
    return m_player ? m_player->duration() : 0;
}

float VideoPlayer::bufferProgress() const {
    return m_player ? m_player->bufferProgress() : 0;
}

void VideoPlayer::onFrame(const QVideoFrame& frame) {
    if (!frame.isValid())
        return;
    // Converting takes a while: of the frames that piled up meanwhile only the newest is worth it.
    if (frame == m_player->videoSink()->videoFrame())
        emit pictureChanged(frame.toImage());
    if (std::exchange(m_isSeeking, false))
        emit seekFinished();
    if (isPlaying() && !std::exchange(m_hasStarted, true))
        emit started();
}
