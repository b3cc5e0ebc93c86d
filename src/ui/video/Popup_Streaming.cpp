/*
 * Runs a lecture from opening its address to closing the popup, driven by the signals of the video
 * player. When the player is ready, one routine starts playback after a short delay while another
 * fetches the subtitles. Progress, seeking and clicks then update the state that the view reads,
 * and a single timer hides the controls. The end of the video, a failure or a confirmed exit
 * closes the popup. Tearing down undoes what the set-up changed outside it: tutorials, music, the
 * back key and the screen's wakefulness.
 */
#include "ui/video/Popup_Streaming.h"

#include "content/WebRequest.h"
#include "core/AppConfig.h"
#include "engine/Device.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "net/ClientLog.h"
#include "protocol/Login.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/AndroidBackButton.h"
#include "ui/popup/PopupCreator.h"
#include "ui/sound/SoundController.h"

namespace {
constexpr double StartDelay = 0.25;
constexpr double AutoHideTime = 2;
} // namespace

Popup_Streaming* Popup_Streaming::Create(const QString& url) {
    if (url.isEmpty())
        return nullptr;
    auto* popup = PopupCreator::CreatePopup<Popup_Streaming>();
    popup->Init(url);
    return popup;
}

void Popup_Streaming::Init(const QString& url) {
    if (url.isEmpty())
        return;
    // The routines of an earlier video stop first, so that it neither starts the new one early nor
    // delivers its subtitles to it.
    m_start.stop();
    m_subtitleDownload.stop();
    m_subtitles = {};
    m_video.player.open(url);
    setLoading(true);
    emit progressed();
}

void Popup_Streaming::OnClickClose() {
    m_showsControls = !m_showsControls;
    // Hiding leaves no timer behind; showing starts a fresh one.
    m_hide.stop();
    if (m_showsControls)
        scheduleHide();
    emit changed();
}

void Popup_Streaming::OnClickPlay() {
    m_video.player.play();
    scheduleHide();
}

void Popup_Streaming::OnClickPause() {
    m_video.player.pause();
    scheduleHide();
}

void Popup_Streaming::OnClickExit() {
    // The controls stay as they are while the question is open. Once the box goes, its destroy
    // callback starts the countdown again, whatever the answer was.
    m_hide.stop();
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(StringTable::GetString("exit_lecture"), {}, Popup_UGUI_MessageBox::Type::Choice);
    box->OnYesCallBack = {this, &Popup_Streaming::leave};
    box->OnDestroyCallback = {this, &Popup_Streaming::scheduleHide};
    m_exitPopup = box;
}

void Popup_Streaming::OnChangeValueBar(qreal value) {
    scheduleHide();
    // The bar gives a fraction of the duration: 0.25 of 120000 ms seeks to 30000 ms. The countdown
    // started above stops when the seek starts and begins anew when it finishes.
    m_video.player.seek(qRound64(static_cast<qreal>(m_video.player.durationMs()) * value));
}

void Popup_Streaming::OnChangeSubtitle(bool isOn) {
    m_showsSubtitles = isOn;
    emit changed();
}

void Popup_Streaming::InitInstance() {
    TutorialController& guides = TutorialController::Instance();
    // Remembered so that OnDestroy turns tutorials on again only if they were on before.
    m_interruptsTutorial = guides.playTutorial;
    guides.playTutorial = false;
    AndroidBackButton::PushCloseInfo({this, &Popup_Streaming::onBackKey});
    listenToPlayer();
    Device::Instance().setKeepScreenAwake(true);
    SoundController::Instance().PauseAllBGM();
}

void Popup_Streaming::OnDestroy() {
    if (m_interruptsTutorial)
        TutorialController::Instance().playTutorial = true;
    stopRoutines(this);
    m_video.player.pause();
    SoundController::Instance().UnPause();
    AndroidBackButton::RemoveAction({this, &Popup_Streaming::onBackKey});
    Device::Instance().setKeepScreenAwake(false);
    // The question must not outlive the lecture that its callbacks act on.
    if (m_exitPopup)
        m_exitPopup->close();
}

void Popup_Streaming::listenToPlayer() {
    const VideoPlayer* player = &m_video.player;
    connect(player, &VideoPlayer::readyToPlay, this, [this] {
        m_start = startPlaying();
        log("Start_videoplayer");
        m_subtitleDownload = loadSubtitles();
    });
    connect(player, &VideoPlayer::started, this, [this] { setLoading(false); });
    connect(player, &VideoPlayer::playingChanged, this, &Popup_Streaming::changed);
    connect(player, &VideoPlayer::progressed, this, &Popup_Streaming::onProgress);
    connect(player, &VideoPlayer::seekStarted, this, [this] {
        setLoading(true);
        m_hide.stop();
    });
    connect(player, &VideoPlayer::seekFinished, this, [this] {
        setLoading(false);
        scheduleHide();
    });
    connect(player, &VideoPlayer::finished, this, [this] {
        log("Finished_videoplayer");
        close();
    });
    connect(player, &VideoPlayer::failed, this, &Popup_Streaming::onError);
}

Routine Popup_Streaming::startPlaying() {
    co_await seconds(StartDelay);
    m_video.player.play();
    setLoading(false);
}

Routine Popup_Streaming::loadSubtitles() {
    QString url = m_video.player.address();
    // The subtitles' address derives from the playlist's, so a video of another kind has none.
    if (!url.contains(".m3u8"))
        co_return;
    const auto account = MyAccount::AccountData();
    // The account's content language goes before the interface language, which serves when there
    // is no account.
    const LanguageType language = account ? *account->contentsLanguageType : AppConfig::Instance().UILanguageType;
    // The ending "lesson.m3u8" becomes "lesson_", the language's name and ".srt". A path that
    // starts with a slash is a local file and needs the scheme.
    url.replace(".m3u8", '_' + Language::name(language) + ".srt");
    WebRequest request(url.startsWith('/') ? "file://" + url : url);
    co_await request.completion();
    m_subtitles = Subtitles(request.body());
    // Both signals are needed: hasSubtitles is notified by the first, the subtitle text by the
    // second.
    emit changed();
    emit progressed();
}

void Popup_Streaming::onProgress() {
    // While the duration is unknown or zero the last position stays, which also avoids dividing by
    // zero.
    if (const qint64 duration = m_video.player.durationMs(); duration > 0)
        m_position = static_cast<qreal>(m_video.player.positionMs()) / static_cast<qreal>(duration);
    emit progressed();
}

void Popup_Streaming::onError() {
    // A failure that arrives while the popup closes is neither reported nor allowed to close it
    // again.
    if (isClosing())
        return;
    clientLog("동영상 에러", ClientLogType::Log, m_video.player.address());
    log("Error_Streaming");
    close();
}

void Popup_Streaming::onBackKey() {
    // Registered again at each press, so that the next one comes here too instead of going to
    // whatever lies below.
    AndroidBackButton::PushCloseInfo({this, &Popup_Streaming::onBackKey});
    OnClickClose();
}

void Popup_Streaming::leave() {
    const auto current = static_cast<double>(m_video.player.positionMs()) / 1000;
    const auto total = static_cast<double>(m_video.player.durationMs()) / 1000;
    // Times are in seconds: 30 of 120 is reported as 25 percent, and an unknown duration as 0.
    log("Canceled_videoplayer",
        {{"CurrentTime", current}, {"TotalTime", total}, {"Percent", total > 0 ? current / total * 100 : 0}});
    close();
}

void Popup_Streaming::scheduleHide() {
    // Stopping the earlier countdown first keeps just one running, so each use of the controls
    // gives them the full two seconds again.
    m_hide.stop();
    m_hide = after(this, AutoHideTime, [this] {
        m_showsControls = false;
        emit changed();
    });
}

void Popup_Streaming::setLoading(bool isLoading) {
    m_isLoading = isLoading;
    emit changed();
}

void Popup_Streaming::log(const QString& event, QVariantMap parameters) const {
    parameters.insert("URL", m_video.player.address());
    VideoAnalytics::get().log(event, parameters);
}
