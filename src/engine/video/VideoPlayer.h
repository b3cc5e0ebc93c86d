#pragma once

#include <QImage>
#include <QObject>

#include <memory>

class QMediaPlayer;
class QVideoFrame;

/// Plays a video file or an HLS stream, in real time, and hands its pictures out. The platform's media services start
/// with the first video. A video that plays stands still while the game is out of sight, and plays on when it is back.
class VideoPlayer : public QObject {
    Q_OBJECT
public:
    VideoPlayer();
    ~VideoPlayer() override;

    /// Takes an address or an absolute path. It ends in readyToPlay() or failed(), and does not start playing.
    void open(const QString& address);
    void close();
    const QString& address() const { return m_address; }

    /// While the game is away it only marks the video to play once the game is back.
    void play();
    void pause();
    bool isPlaying() const;
    void seek(qint64 positionMs);

    qint64 positionMs() const;
    qint64 durationMs() const;
    /// From 0 to 1.
    float bufferProgress() const;

    /// The loudness of its sound, from 0 to 1, for this video and the next.
    float volume() const { return m_volume; }
    void setVolume(float volume);

signals:
    void readyToPlay();
    /// The video has begun to move, for the first time since it was opened.
    void started();
    void playingChanged();
    void progressed();
    void seekStarted();
    void seekFinished();
    void pictureChanged(const QImage& picture);
    void finished();
    void failed();

private:
    void onFrame(const QVideoFrame& frame);
    void standStill();
    void playOn();

    std::unique_ptr<QMediaPlayer> m_player;
    QString m_address;
    bool m_isReady = false;
    bool m_hasStarted = false;
    bool m_isSeeking = false;
    bool m_playsOnReturn = false;
    float m_volume = 1;
};
