#pragma once

#include <QImage>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// A place for a picture that a controller has loaded. Its view shows it with `DownloadedImage { image: ... }`.
class RawImage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A controller or a DownloadedImage owns it")
    Q_PROPERTY(bool hasTexture READ hasTexture NOTIFY textureChanged)
public:
    using QObject::QObject;

    const QImage& texture() const { return m_texture; }
    bool hasTexture() const { return !m_texture.isNull(); }
    /// Also gives up waiting for a picture that is still on its way.
    void setTexture(const QImage& texture) { showTexture(texture, false); }
    /// At its native size the view draws the picture one canvas unit to a pixel, whatever size it was given.
    void showTexture(const QImage& texture, bool atNativeSize);
    bool atNativeSize() const { return m_atNativeSize; }

    /// The size in pixels at which a view draws it, if one has said so: a downloaded picture is then read no larger
    /// than it needs to fill that.
    QSize drawnSize() const { return m_drawnSize; }
    void setDrawnSize(QSize pixels) { m_drawnSize = pixels; }
    /// A view says how large it draws the picture: the largest that any view has said is the drawn size. A picture
    /// read for a smaller one is read again, where whoever loads it can.
    void drawAt(QSize pixels);

    /// Notes which address the next picture is to come from, so that a slow answer to an earlier request cannot
    /// replace it, as it would in a recycled list row.
    void await(const QString& url) { m_awaitedUrl = url; }
    bool awaits(const QString& url) const { return m_awaitedUrl == url; }

signals:
    void textureChanged();

protected:
    /// The drawn size has grown past the one that the picture was read for.
    virtual void readAgain() {}

private:
    QImage m_texture;
    QString m_awaitedUrl;
    bool m_atNativeSize = false;
    QSize m_drawnSize;
};
