/*
 * Opens a tutorial video by key or address, plays it once it is ready and fades the background
 * music out when it starts. The end of the video closes the popup after a delay, a failure at
 * once. Tearing down fades the music in and tells the tutorial to go on, however the video ended.
 */
#include "ui/video/Popup_Movie.h"

#include "core/AppConfig.h"
#include "core/Format.h"
#include "ui/sound/SoundController.h"

namespace {
constexpr double NextButtonDelay = 3;
constexpr double CloseDelay = 2;
} // namespace

void Popup_Movie::Init(const QString& videoKey) {
    if (videoKey.isEmpty())
        return close();
    // The folders that all environments share lie beside the edition's own.
    const AppConfig& config = AppConfig::Instance();
    const QString path = format("../Lumora{0}_Common/InsideData/Tutorial/Videos/{1}/{2}.mp4",
                                Language::name(config.AppType), Language::name(config.CountryType), videoKey);
    SetVideo(QUrl(config.IPAdressDownload).resolved(path).toString());
}

void Popup_Movie::SetVideo(const QString& url) {
    m_video.player.open(url);
    // Scheduled here and again at the start of playback, so that the button appears even if the
    // video never starts.
    scheduleNextButton();
}

void Popup_Movie::OnClickPrevious() {
    MovieTutorial::get().sendBack();
}

void Popup_Movie::InitInstance() {
    VideoPlayer* player = &m_video.player;
    connect(player, &VideoPlayer::readyToPlay, player, &VideoPlayer::play);
    connect(player, &VideoPlayer::started, this, [this] {
        scheduleNextButton();
        SoundController::Instance().BgmSoundFade(SoundController::FadeType::FadeOut);
    });
    connect(player, &VideoPlayer::finished, this, [this] { after(this, CloseDelay, [this] { close(); }); });
    connect(player, &VideoPlayer::failed, this, &Popup_Movie::close);
}

void Popup_Movie::OnDestroy() {
    stopRoutines(this);
    // Cut off before the pause, so that no signal of the player reaches the popup any more.
    m_video.player.disconnect(this);
    m_video.player.pause();
    SoundController::Instance().BgmSoundFade(SoundController::FadeType::FadeIn, 0, true);
    MovieTutorial::get().sendNext();
}

void Popup_Movie::scheduleNextButton() {
    after(this, NextButtonDelay, [this] {
        m_showsNext = true;
        emit nextShownChanged();
    });
}
