#include "content/RawImage.h"

void RawImage::showTexture(const QImage& texture, bool atNativeSize) {
    m_awaitedUrl.clear();
    if (texture.cacheKey() == m_texture.cacheKey() && atNativeSize == m_atNativeSize)
        return;
    m_texture = texture;
    m_atNativeSize = atNativeSize;
    emit textureChanged();
}

void RawImage::drawAt(QSize pixels) {
    if (pixels.isEmpty() || (m_drawnSize.isValid() && m_drawnSize.expandedTo(pixels) == m_drawnSize))
        return;
    // Without a drawn size the picture is read whole, as sharp as it can be.
    const bool wasReadSmaller = m_drawnSize.isValid();
    m_drawnSize = m_drawnSize.isValid() ? m_drawnSize.expandedTo(pixels) : pixels;
    if (wasReadSmaller)
        readAgain();
}
