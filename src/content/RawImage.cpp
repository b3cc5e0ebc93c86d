#include "content/RawImage.h"

void RawImage::setTexture(const QImage& texture) {
    m_awaitedUrl.clear();
    if (texture.cacheKey() == m_texture.cacheKey())
        return;
    m_texture = texture;
    emit textureChanged();
}
