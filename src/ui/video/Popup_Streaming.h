/*
 * Declares the lecture popup and the port through which it reports events. QML reads the state
 * through properties and calls the click handlers, which act on the player that the popup owns.
 * Two signals divide the updates: one for the controls and modes, the other for what moves with
 * playback.
 */
#pragma once

#include "core/Port.h"
#include "engine/Routine.h"
#include "ui/popup/PopupBase.h"
#include "ui/video/Subtitles.h"
#include "ui/video/VideoPlayerToRawImage.h"

/// Where the lecture player reports what the learner watched.
class VideoAnalytics : public Port<VideoAnalytics> {
public:
    // Does nothing unless an implementation overrides it, so the player can report without
    // checking for one.
    virtual void log(const QString& /*event*/, const QVariantMap& /*parameters*/) {}
};

/// Plays a lecture with subtitles, under controls that hide themselves.
class Popup_Streaming : public PopupBaseImpl, public SingletonPopupBase<Popup_Streaming> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RawImage* video READ video CONSTANT)
    Q_PROPERTY(bool loading MEMBER m_isLoading NOTIFY changed)
    Q_PROPERTY(bool controlsShown MEMBER m_showsControls NOTIFY changed)
    Q_PROPERTY(bool playing READ isPlaying NOTIFY changed)
    Q_PROPERTY(bool hasSubtitles READ hasSubtitles NOTIFY changed)
    Q_PROPERTY(bool subtitlesOn MEMBER m_showsSubtitles NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY progressed)
    Q_PROPERTY(qreal position MEMBER m_position NOTIFY progressed)
    Q_PROPERTY(qreal buffered READ buffered NOTIFY progressed)
public:
    /// Null for an empty address.
    static Popup_Streaming* Create(const QString& url);
    // May be called again to change the video; an empty address leaves the current one alone.
    void Init(const QString& url);

    RawImage* video() { return &m_video; }
    bool isPlaying() const { return m_video.player.isPlaying(); }
    bool hasSubtitles() const { return !m_subtitles.isEmpty(); }
    // Looked up from the player's position at each read, so it is right only for bindings that
    // listen to progressed.
    QString subtitle() const { return m_subtitles.textAt(m_video.player.positionMs()); }
    qreal buffered() const { return m_video.player.bufferProgress(); }

    /// A tap on the video and the back key only show or hide the controls.
    void OnClickClose() override;
    Q_INVOKABLE void OnClickPlay();
    Q_INVOKABLE void OnClickPause();
    Q_INVOKABLE void OnClickExit();
    Q_INVOKABLE void OnChangeValueBar(qreal value);
    Q_INVOKABLE void OnChangeSubtitle(bool isOn);

signals:
    void changed();
    void progressed();

private:
    void InitInstance() override;
    void OnDestroy() override;

    void listenToPlayer();
    Routine startPlaying();
    Routine loadSubtitles();
    void onProgress();
    void onError();
    void onBackKey();
    void leave();
    void scheduleHide();
    void setLoading(bool isLoading);
    void log(const QString& event, QVariantMap parameters = {}) const;

    VideoPlayerToRawImage m_video;
    // Empty until the download ends, and again from each Init with an address.
    Subtitles m_subtitles;
    Routine m_start;
    Routine m_subtitleDownload;
    // The pending countdown that hides the controls; stopped while seeking and while the exit
    // question is open.
    Routine m_hide;
    // Becomes null by itself when the box is deleted, so OnDestroy can test it.
    QPointer<PopupBaseImpl> m_exitPopup;
    // The played fraction of the duration, from 0 to 1.
    qreal m_position = 0;
    bool m_isLoading = true;
    bool m_showsControls = false;
    bool m_showsSubtitles = true;
    // Whether tutorials were on when the popup opened, and so must be turned on again.
    bool m_interruptsTutorial = false;
};
