#include "content/PictureItem.h"

#include "content/HTTPDownloader.h"
#include "content/Tint.h"

#include <QMutex>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

#include <map>
#include <memory>
#include <tuple>

namespace {

/// What a texture is made from: the window, the picture, its colour, and for one made apart the width and height in
/// pixels, its shape and the item it is made for.
using TextureKey = std::tuple<const QQuickWindow*, qint64, QRgb, int, int, qint64, const void*>;

/// The textures that items show, while any shows them. The scene graph may render windows on threads of their own.
struct SharedTextures {
    QMutex lock;
    std::map<TextureKey, std::weak_ptr<QSGTexture>> byKey;
};

SharedTextures& sharedTextures() {
    static SharedTextures textures;
    return textures;
}

/// The texture for `key`, made by `make` where none is shown already.
std::shared_ptr<QSGTexture> textureFor(QQuickWindow& window, const TextureKey& key,
                                       const std::function<QImage()>& make) {
    SharedTextures& textures = sharedTextures();
    const QMutexLocker locked(&textures.lock);
    if (auto known = textures.byKey[key].lock())
        return known;
    std::erase_if(textures.byKey, [](const auto& entry) { return entry.second.expired(); });
    // Deleted with the last node that shows it, on the thread that renders.
    std::shared_ptr<QSGTexture> made(window.createTextureFromImage(make()));
    textures.byKey[key] = made;
    return made;
}

/// Holds the texture that its picture node shows, so that it lives as long as the node.
class PictureNode : public QSGNode {
public:
    explicit PictureNode(QSGImageNode* picture) : image(picture) { appendChildNode(picture); }
    ~PictureNode() override { delete image; }

    QSGImageNode* const image;
    std::shared_ptr<QSGTexture> texture;
    TextureKey key;
};

/// A texture made apart, smoothly scaled to the pixels drawn, for a picture this much larger than it is drawn: the
/// texture's own filter alone would let fine lines shimmer as it shrinks.
constexpr qreal LargerThanDrawn = 1.25;

/// The longest that a group holds its old pictures, in seconds, should a painting never end.
constexpr double LongestHold = 1;

} // namespace

PictureGroup::~PictureGroup() {
    for (PictureItem* item : std::exchange(m_held, {}))
        item->letGo();
}

void PictureGroup::hold(PictureItem* item) {
    if (!m_held.contains(item))
        m_held.append(item);
    if (!m_waiting.contains(item))
        m_waiting.append(item);
    if (!m_limit.isRunning())
        m_limit = after(this, LongestHold, [this] { letGo(); });
}

void PictureGroup::settle(PictureItem* item) {
    m_waiting.removeOne(item);
    letGoWhenSettled();
}

void PictureGroup::leave(PictureItem* item) {
    m_held.removeOne(item);
    settle(item);
}

void PictureGroup::letGoWhenSettled() {
    if (!m_waiting.isEmpty() || m_held.isEmpty() || std::exchange(m_isChecking, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_isChecking = false;
            if (m_waiting.isEmpty())
                letGo();
        },
        Qt::QueuedConnection);
}

void PictureGroup::letGo() {
    m_limit.stop();
    m_waiting.clear();
    for (PictureItem* item : std::exchange(m_held, {}))
        item->letGo();
}

PictureItem::PictureItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &PictureItem::sourceChanged, this, &PictureItem::load);
    connect(this, &PictureItem::shapeChanged, this, [this] { update(); });
    connect(this, &PictureItem::textureSizeChanged, this, &PictureItem::fitReading);
    connect(this, &PictureItem::textureSizeChanged, this, [this] { update(); });
    connect(&m_ownImage, &DownloadRawTexture::resourceRead, this, &PictureItem::settleIfRead);
    setImage(nullptr);
}

PictureItem::~PictureItem() {
    if (m_group)
        m_group->leave(this);
}

void PictureItem::setGroup(PictureGroup* group) {
    if (group == m_group)
        return;
    if (m_group)
        m_group->leave(this);
    letGo();
    m_group = group;
    emit shapeChanged();
}

void PictureItem::settleIfRead() {
    if (m_group && m_held && !m_ownImage.IsReadingResource())
        m_group->settle(this);
}

void PictureItem::letGo() {
    if (m_held.has_value()) {
        m_held.reset();
        update();
    }
}

QSize PictureItem::textureSize() const {
    if (m_textureSize.isValid())
        return m_textureSize;
    return QSizeF(std::ceil(width()), std::ceil(height())).toSize();
}

void PictureItem::setTextureSize(QSize size) {
    if (size == m_textureSize)
        return;
    m_textureSize = size;
    emit textureSizeChanged();
}

void PictureItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size())
        return;
    update();
    if (!m_textureSize.isValid())
        emit textureSizeChanged();
}

void PictureItem::setImage(RawImage* image) {
    if (m_image)
        disconnect(m_image, nullptr, this, nullptr);
    m_image = image ? image : &m_ownImage;
    connect(m_image, &RawImage::textureChanged, this, &PictureItem::refresh);
    if (m_image != &m_ownImage) {
        // A controller may go before its view, which then shows nothing.
        connect(m_image, &QObject::destroyed, this, &PictureItem::refresh);
        if (!m_isBeingMade && !m_awaitsLayout)
            m_image->drawAt(drawnSize());
    }
    refresh();
}

const QImage& PictureItem::drawnPicture() const {
    static const QImage none;
    if (m_held)
        return *m_held;
    return m_image ? m_image->texture() : none;
}

QSGNode* PictureItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<PictureNode*>(old);
    const QImage& picture = drawnPicture();
    if (picture.isNull() || size().isEmpty() || !window()) {
        delete node;
        return nullptr;
    }
    QRectF target(
        {}, QSizeF(picture.size()).scaled(size(), m_crops ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio));
    target.moveCenter(boundingRect().center());
    const QRectF shown = target & boundingRect();
    if (shown.isEmpty()) {
        delete node;
        return nullptr;
    }
    // Pixels for each unit of the item, as the screen draws it.
    const qreal density = textureSize().width() > 0 ? textureSize().width() / width() : 1;
    const QSize targetPixels = (target.size() * density).toSize().expandedTo({1, 1});
    const bool isRounded = m_radius > 0;
    const bool isFarLarger = picture.width() > LargerThanDrawn * targetPixels.width() ||
                             picture.height() > LargerThanDrawn * targetPixels.height();

    // One texture of the picture as it is, shared; one made apart where it is rounded, or would alias when shrunk.
    QSize madeSize;
    qint64 shape = 0;
    const void* madeFor = nullptr;
    if (isRounded) {
        madeSize = (shown.size() * density).toSize().expandedTo({1, 1});
        // Its corners, and where the picture lies in it.
        shape = qRound64(m_radius * 64) * 2 + (m_crops ? 1 : 0);
        madeFor = this;
    } else if (isFarLarger) {
        madeSize = targetPixels;
    }
    const TextureKey key{window(), picture.cacheKey(), m_color.rgba(), madeSize.width(), madeSize.height(), shape,
                         madeFor};
    if (!node) {
        node = new PictureNode(window()->createImageNode());
        node->image->setFiltering(QSGTexture::Linear);
    }
    if (!node->texture || node->key != key) {
        const QColor colour = m_color;
        const qreal radius = m_radius * density;
        node->texture = textureFor(*window(), key, [&] {
            if (madeSize.isEmpty())
                return tinted(picture, colour);
            // Scaling the picture first filters it properly; the texture alone would alias as it shrinks.
            QImage scaled =
                tinted(picture.scaled(targetPixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), colour);
            if (!isRounded)
                return scaled;
            QImage rounded(madeSize, QImage::Format_ARGB32_Premultiplied);
            rounded.fill(Qt::transparent);
            QPainter painter(&rounded);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            painter.setPen(Qt::NoPen);
            QBrush brush(scaled);
            brush.setTransform(
                QTransform::fromTranslate((target.x() - shown.x()) * density, (target.y() - shown.y()) * density));
            painter.setBrush(brush);
            painter.drawRoundedRect(QRectF({}, QSizeF(madeSize)), radius, radius);
            return rounded;
        });
        if (!node->texture) {
            delete node;
            return nullptr;
        }
        node->key = key;
        node->image->setTexture(node->texture.get());
    }
    const QSizeF pixels = node->texture->textureSize();
    if (isRounded) {
        node->image->setSourceRect(QRectF({}, pixels));
    } else {
        // The part of the picture that falls within the item, for one that is cropped.
        const qreal across = pixels.width() / target.width();
        const qreal down = pixels.height() / target.height();
        node->image->setSourceRect(QRectF((shown.x() - target.x()) * across, (shown.y() - target.y()) * down,
                                          shown.width() * across, shown.height() * down));
    }
    node->image->setRect(shown);
    node->image->markDirty(QSGNode::DirtyMaterial);
    return node;
}

void PictureItem::classBegin() {
    QQuickItem::classBegin();
    m_isBeingMade = true;
}

void PictureItem::componentComplete() {
    // A size asked for while the view is being made would be that of a picture that was there already, which a picture
    // read for that size would change again. Nor is the size at completion final: a layout places its items, and an
    // item whose size follows another's takes it, as the window polishes them before the first frame. A controller's
    // picture keeps the largest size that it was asked for, so it is asked once all of those have run.
    QQuickItem::componentComplete();
    m_isBeingMade = false;
    if (m_image && m_image != &m_ownImage) {
        if (window())
            awaitLayout();
        else
            m_image->drawAt(drawnSize());
    }
    load();
}

void PictureItem::awaitLayout() {
    if (m_awaitsLayout)
        return;
    m_awaitsLayout = true;
    // The window emits this on its thread once it has polished its items for a frame, before that frame is drawn.
    connect(window(), &QQuickWindow::afterAnimating, this, &PictureItem::askOnceLaidOut, Qt::SingleShotConnection);
    window()->update();
}

void PictureItem::askOnceLaidOut() {
    m_awaitsLayout = false;
    if (m_image && m_image != &m_ownImage)
        m_image->drawAt(drawnSize());
}

void PictureItem::load() {
    if (!isComponentComplete())
        return;
    m_request.stop();
    // What it draws now stays until the rest of its group has its new pictures too.
    if (m_group && m_image == &m_ownImage) {
        if (!m_held)
            m_held = m_ownImage.texture();
        m_group->hold(this);
    }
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
    settleIfRead();
}

void PictureItem::readResource() {
    // Read off the main thread, since a drawing takes milliseconds to render; what it shows until then stays.
    m_ownImage.IsSharedTexture = true;
    m_ownImage.setDrawnSize(drawnSize());
    m_ownImage.StartAsyncDownloadByResources(m_resource);
    // Only the built-in pictures that it reads are shared: what the item downloads is its own.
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
    if (m_isBeingMade)
        return;
    if (m_image != &m_ownImage) {
        if (m_image && !m_awaitsLayout)
            m_image->drawAt(drawnSize());
        return;
    }
    // A picture read for a smaller size is read again once the item has grown past it.
    const QSize read = m_ownImage.drawnSize();
    const QSize now = textureSize();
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
    settleIfRead();
}
