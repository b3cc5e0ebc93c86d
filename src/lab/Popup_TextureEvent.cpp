#include "lab/Popup_TextureEvent.h"

#include "content/HTTPDownloader.h"
#include "ui/popup/PopupCreator.h"

void Popup_TextureEvent::Create(const QString& imgUrl) {
    if (imgUrl.isEmpty())
        return;
    PopupCreator::CreatePopup<Popup_TextureEvent>()->Init(imgUrl);
}

void Popup_TextureEvent::Init(const QString& imgUrl) {
    m_isLoaded = false;
    m_hasFailed = false;
    emit loadedChanged();
    // The answer may come after the popup has closed: the callback is dropped with it, and the picture is not touched.
    HTTPDownloader::Instance().RequestImage(imgUrl, &m_picture, {this, &Popup_TextureEvent::OnLoadedImage});
}

void Popup_TextureEvent::OnLoadedImage(const QImage& image) {
    m_isLoaded = true;
    m_hasFailed = image.isNull();
    emit loadedChanged();
}
