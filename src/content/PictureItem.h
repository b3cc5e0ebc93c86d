#pragma once

#include "content/DownloadRawTexture.h"

#include <QQuickItem>

#include <optional>

class PictureItem;

/// Items whose pictures change together, as the pieces of a figure do when it changes its look. An item of the group
/// whose built-in picture changes goes on drawing the one that it drew until every item of the group that changed
/// with it has its new picture, or knows that it has none; each then draws its new one in the same frame. No change
/// is held up longer than a second.
class PictureGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;
    ~PictureGroup() override;

private:
    friend class PictureItem;
    /// The item draws what it drew until the group lets it go.
    void hold(PictureItem* item);
    /// The item has what it is to draw next.
    void settle(PictureItem* item);
    void leave(PictureItem* item);
    /// Lets every item go once none is waiting: after the turn in which they changed, so that all of them have.
    void letGoWhenSettled();
    void letGo();

    QList<PictureItem*> m_held;
    QList<PictureItem*> m_waiting;
    bool m_isChecking = false;
    Routine m_limit;
};

/// Draws a picture that a controller holds, or loads one by itself. Views use it as DownloadedImage, which asks for it
/// at the size that the screen draws it; a picture that it loads from an address is also read no larger than that.
/// It draws the picture as a texture that every item showing the same picture in the same colour shares, and keeps no
/// image of its own, but for rounded corners or a picture far larger than it is drawn.
class PictureItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// The size in pixels that it is drawn at; by default its own size.
    Q_PROPERTY(QSize textureSize READ textureSize WRITE setTextureSize NOTIFY textureSizeChanged)
    Q_PROPERTY(RawImage* image READ image WRITE setImage NOTIFY pictureChanged)
    Q_PROPERTY(QString url MEMBER m_url NOTIFY sourceChanged)
    Q_PROPERTY(int version MEMBER m_version NOTIFY sourceChanged)
    Q_PROPERTY(QString resource MEMBER m_resource NOTIFY sourceChanged)
    Q_PROPERTY(bool crop MEMBER m_crops NOTIFY shapeChanged)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY shapeChanged)
    /// Multiplies the picture's colours, as a picture drawn in that colour; white, the default, leaves them.
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY shapeChanged)
    Q_PROPERTY(bool ready READ isReady NOTIFY pictureChanged)
    /// Keeps the picture that it shows while the next one is on its way, as a moving figure does, where it would
    /// otherwise show nothing meanwhile.
    Q_PROPERTY(bool keepsPicture MEMBER m_keepsPicture NOTIFY shapeChanged)
    /// Whether the picture that it loads from an address could not be loaded.
    Q_PROPERTY(bool failed MEMBER m_hasFailed NOTIFY pictureChanged)
    /// The items whose built-in pictures it changes together with.
    Q_PROPERTY(PictureGroup* group READ group WRITE setGroup NOTIFY shapeChanged)
public:
    explicit PictureItem(QQuickItem* parent = nullptr);
    ~PictureItem() override;

    PictureGroup* group() const { return m_group.data(); }
    void setGroup(PictureGroup* group);

    RawImage* image() const { return m_image; }
    void setImage(RawImage* image);
    bool isReady() const { return m_image && m_image->hasTexture(); }

    QSize textureSize() const;
    void setTextureSize(QSize size);

signals:
    void textureSizeChanged();
    void sourceChanged();
    void shapeChanged();
    void pictureChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void classBegin() override;
    void componentComplete() override;
    /// Asks a controller's picture for its size only once the window has laid the item out.
    void awaitLayout();
    void askOnceLaidOut();
    void load();
    /// Reads the built-in picture for the size that the item has now.
    void readResource();
    /// The size in pixels that it is drawn at, or none before it has one.
    QSize drawnSize() const;
    void requestDrawnSize();
    void fitReading();
    void refresh();
    /// What it draws: the picture that it holds while its group waits, or else its image's, if that is still there.
    const QImage& drawnPicture() const;
    /// Tells its group once the picture that it is to draw next is there, or is known to be missing.
    void settleIfRead();
    void letGo();

    friend class PictureGroup;
    DownloadRawTexture m_ownImage;
    QPointer<RawImage> m_image;
    Routine m_request;
    QString m_url;
    QString m_resource;
    QSize m_textureSize;
    int m_version = -1;
    bool m_crops = false;
    qreal m_radius = 0;
    QColor m_color = Qt::white;
    bool m_hasFailed = false;
    bool m_keepsPicture = false;
    bool m_isBeingMade = false;     ///< Made by a view, which has not laid it out yet.
    bool m_awaitsLayout = false;    ///< Made, and waiting for the window to lay it out.
    QPointer<PictureGroup> m_group; ///< A group may go before its items, as its siblings in a view.
    std::optional<QImage> m_held;
};
