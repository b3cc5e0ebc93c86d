#pragma once

#include "content/RawImage.h"
#include "ui/popup/PopupBase.h"

/// One event picture, downloaded from its address, with a close button.
class Popup_TextureEvent : public PopupBaseImpl, public SingletonPopupBase<Popup_TextureEvent> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RawImage* picture READ picture CONSTANT)
    Q_PROPERTY(bool loaded MEMBER m_isLoaded NOTIFY loadedChanged)
    /// Whether the picture could not be loaded.
    Q_PROPERTY(bool failed MEMBER m_hasFailed NOTIFY loadedChanged)
public:
    /// Nothing opens for an empty address.
    static void Create(const QString& imgUrl);

    RawImage* picture() { return &m_picture; }

signals:
    void loadedChanged();

private:
    void InitInstance() override { top()->Init(true, false, true); }
    void Init(const QString& imgUrl);
    void OnLoadedImage(const QImage& image);

    RawImage m_picture{this};
    bool m_isLoaded = false;
    bool m_hasFailed = false;
};
