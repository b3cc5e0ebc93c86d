#include "content/PictureItem.h"

#include "content/HTTPDownloader.h"
#include "content/Tint.h"

#include <QPainter>

PictureItem::PictureItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    connect(this, &PictureItem::sourceChanged, this, &PictureItem::load);
    connect(this, &PictureItem::shapeChanged, this, [this] { update(); });
    connect(this, &QQuickPaintedItem::textureSizeChanged, this, &PictureItem::fitReading);
    setImage(nullptr);
}

void PictureItem::setImage(RawImage* image) {
    if (m_image)
        disconnect(m_image, nullptr, this, nullptr);
    m_image = image ? image : &m_ownImage;
    connect(m_image, &RawImage::textureChanged, this, &PictureItem::refresh);
    if (m_image != &m_ownImage)
        m_image->drawAt(drawnSize());
    refresh();
}

void PictureItem::paint(QPainter* painter) {
    if (!isReady() || size().isEmpty())
        return;
    // Scaling the picture first filters it properly; a brush alone would alias when it shrinks.
    const qreal density = painter->deviceTransform().m11() > 0 ? painter->deviceTransform().m11() : 1;
    const QImage& texture = m_image->texture();
    QRectF target(
        {}, QSizeF(texture.size()).scaled(size(), m_crops ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio));
    target.moveCenter(boundingRect().center());
    const QImage scaled = tinted(texture.scaled((target.size() * density).toSize().expandedTo({1, 1}),
                                                Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                                 m_color);

    QBrush brush(scaled);
    brush.setTransform(QTransform::fromTranslate(target.x(), target.y())
                           .scale(target.width() / scaled.width(), target.height() / scaled.height()));
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawRoundedRect(target & boundingRect(), m_radius, m_radius);
}

void PictureItem::componentComplete() {
    QQuickPaintedItem::componentComplete();
    load();
}

void PictureItem::load() {
    if (!isComponentComplete())
        return;
    m_request.stop();
    m_ownImage.DestroyAssetDownload();
    if (!m_keepsPicture || (m_resource.isEmpty() && m_url.isEmpty()))
        m_ownImage.setTexture({});
    m_hasFailed = false;

    // A built-in picture stands in until the downloaded one has come.
    if (!m_resource.isEmpty())
        readResource();
    if (m_version >= 0 && !m_url.isEmpty())
        m_ownImage.StartDownload(objectName(), m_url, m_version);
    else if (!m_url.isEmpty())
        requestDrawnSize();
}

void PictureItem::readResource() {
    // Read off the main thread, since a drawing takes milliseconds to render; what it shows until then stays.
    m_ownImage.IsSharedTexture = true;
    m_ownImage.setDrawnSize(drawnSize());
    m_ownImage.StartAsyncDownloadByResources(m_resource);
    // The shared table knows nothing of versions.
    m_ownImage.IsSharedTexture = false;
}

QSize PictureItem::drawnSize() const {
    // Before it has a size it needs the whole picture.
    return width() > 0 && height() > 0 ? textureSize() : QSize();
}

void PictureItem::requestDrawnSize() {
    m_request.stop();
    m_ownImage.setDrawnSize(drawnSize());
    const auto arrived = [this](const QImage& picture) {
        m_hasFailed = picture.isNull();
        emit pictureChanged();
    };
    m_request = HTTPDownloader::Instance().RequestImage(m_url, &m_ownImage, {this, arrived});
}

void PictureItem::fitReading() {
    if (m_image != &m_ownImage) {
        m_image->drawAt(drawnSize());
        return;
    }
    // A picture read for a smaller size is read again once the item has grown past it.
    const QSize read = m_ownImage.drawnSize();
    const QSize now = textureSize();
    if (!isComponentComplete())
        return;
    const bool hasGrown = read.isValid() && (now.width() > read.width() || now.height() > read.height());
    if (hasGrown && m_version < 0 && !m_url.isEmpty())
        requestDrawnSize();
    // A built-in picture read whole before the item had a size is read again at the size that it has now, the
    // smaller reading standing until the larger one has come.
    else if ((hasGrown || (!read.isValid() && !drawnSize().isEmpty())) && m_url.isEmpty() && !m_resource.isEmpty())
        readResource();
}

void PictureItem::refresh() {
    if (isReady())
        setImplicitSize(m_image->texture().width(), m_image->texture().height());
    if (isReady() && m_image->atNativeSize())
        setSize(m_image->texture().size());
    update();
    emit pictureChanged();
}
