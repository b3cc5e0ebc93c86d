#pragma once

#include "content/DownloadRawTexture.h"

#include <QQuickItem>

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
public:
    explicit PictureItem(QQuickItem* parent = nullptr);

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
    void componentComplete() override;
    void load();
    /// Reads the built-in picture for the size that the item has now.
    void readResource();
    /// The size in pixels that it is drawn at, or none before it has one.
    QSize drawnSize() const;
    void requestDrawnSize();
    void fitReading();
    void refresh();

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
};
