#pragma once

#include "content/RawImage.h"
#include "engine/video/VideoPlayer.h"

/// A video as a picture that keeps changing, for a view's DownloadedImage. Its sound is as loud as the native
/// speakers' voices, and follows their slider.
class VideoPlayerToRawImage : public RawImage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A controller owns it")
public:
    VideoPlayerToRawImage();

    Q_INVOKABLE void OnClickVideo() { player.isPlaying() ? player.pause() : player.play(); }

    VideoPlayer player;
};
