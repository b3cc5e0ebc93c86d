#pragma once

#include "core/Port.h"
#include "engine/Routine.h"
#include "ui/popup/PopupBase.h"
#include "ui/video/VideoPlayerToRawImage.h"

/// The tutorial that shows a movie, if it is running.
class MovieTutorial : public Port<MovieTutorial> {
public:
    virtual void sendNext() {}
    virtual void sendBack() {}
};

/// Plays a short tutorial video, and closes when that ends or fails.
class Popup_Movie : public PopupBaseImpl, public SingletonPopupBase<Popup_Movie> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VideoPlayerToRawImage* video READ video CONSTANT)
    Q_PROPERTY(bool nextShown MEMBER m_showsNext NOTIFY nextShownChanged)
public:
    /// An empty key closes the popup.
    void Init(const QString& videoKey);
    void SetVideo(const QString& url);

    VideoPlayerToRawImage* video() { return &m_video; }

    Q_INVOKABLE void OnClickPrevious();

signals:
    void nextShownChanged();

private:
    void InitInstance() override;
    void OnDestroy() override;
    void scheduleNextButton();

    VideoPlayerToRawImage m_video;
    bool m_showsNext = false;
};
