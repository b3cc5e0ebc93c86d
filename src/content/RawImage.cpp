#include "content/RawImage.h"

void RawImage::showTexture(const QImage& texture, bool atNativeSize) {
    m_awaitedUrl.clear();
    if (texture.cacheKey() == m_texture.cacheKey() && atNativeSize == m_atNativeSize)
        return;
    m_texture = texture;
    m_atNativeSize = atNativeSize;
    emit textureChanged();
}
