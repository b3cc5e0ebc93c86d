#pragma once

#include "content/RawImage.h"
#include "content/UDAssetDownload.h"
#include "core/Singleton.h"

#include <QPointer>

#include <functional>
#include <optional>

enum class ContentsType : qint32;

/// A picture that the game paints itself, and whether it is at its own size, and so as sharp as it can be at any.
struct PaintedPicture {
    QImage image;
    bool isWhole = true;
};

/// Paints the picture that a name stands for, to cover the size in pixels that it is drawn at, or at its own size for
/// none. It is called off the main thread, from several threads at once.
using PicturePainter = std::function<PaintedPicture(const QString& name, QSize drawn)>;

/// One copy of each picture that several components show, by cache path or resource path. A built-in picture is kept
/// at the size that it was read for, and only while something shows it: it can always be read again. A downloaded one
/// is kept with the version that it was fetched for, if it has one, since a photo changes under the same path.
class SharedTextureController : public NonMonoSingletonBase<SharedTextureController> {
public:
    static void AddTexture(const QString& name, const QImage& texture, std::optional<int> version = std::nullopt) {
        Instance().m_textures.insert(name, {texture, true, false, version});
    }
    /// `isWhole` says whether it was read at its own size, and so is as sharp as it can be at any size.
    static void AddBuiltIn(const QString& name, const QImage& texture, bool isWhole) {
        Instance().m_textures.insert(name, {texture, isWhole, true, std::nullopt});
    }
    static void RemoveTexture(const QString& name) { Instance().m_textures.remove(name); }
    /// Null if there is none, or if the one there is smaller than `drawn` in either direction. With a version, null
    /// unless the one there was kept for that very version.
    static QImage GetTexture(const QString& name, QSize drawn = {}, std::optional<int> version = std::nullopt);
    /// Lets go of the built-in pictures that nothing shows any more.
    static void ReleaseUnused();
    static void DestroyAll() { Instance().m_textures.clear(); }

private:
    struct Shared {
        QImage image;
        bool isWhole;
        bool isBuiltIn;
        std::optional<int> version;
    };
    QHash<QString, Shared> m_textures;
};

/// A picture that loads itself: through the versioned cache, straight from its address, or from the built-in
/// resources. A failure leaves the previous picture in place. While an owner is switched off (isActiveInHierarchy)
/// the network starts do nothing and say so.
class DownloadRawTexture : public RawImage {
    Q_OBJECT
public:
    explicit DownloadRawTexture(QObject* parent = nullptr);

    /// Shares the picture through SharedTextureController.
    bool IsSharedTexture = false;
    /// A display size in pixels, for the kinds of picture that need one; the portrait keeps the size of its photo.
    QSizeF DownloadTextureSize{128, 128};

    // True if the picture is on its way, or shown already from the shared table.
    bool StartDownload(const QString& name, const QString& url, int version);
    /// `isPixelPerfect` shows the picture at its own size.
    bool StartDownloadWithoutVersion(const QString& name, const QString& url, bool isPixelPerfect = false);
    /// `path` has no extension: "Shop/Parts/Cap" finds the resource Shop/Parts/Cap.svg, .png or .jpg. With a drawn size
    /// the picture is read just large enough to cover it, unless it is shown at its own size. A path "kind:name" is
    /// painted instead, by the painter given for that kind.
    void StartDownloadByResources(const QString& path, bool isPixelPerfect = false);
    /// The same, with the resource read off the main thread. It shows as soon as it has been read, within the frame
    /// when a test steps the clock, unless another picture has been shown meanwhile; a later start drops it, though a
    /// shared one still goes into the table once it has been read.
    void StartAsyncDownloadByResources(const QString& path, bool isPixelPerfect = false);
    /// Paints the resources "kind:name" from now on.
    static void AddPainter(const QString& kind, const PicturePainter& painter);
    /// The same, unless that kind has a painter already: for whoever paints a kind and may be set up more than once.
    static void AddPainterOnce(const QString& kind, const PicturePainter& painter);
    /// Whether a resource is being read off the main thread.
    bool IsReadingResource() const { return !m_reading.isNull(); }

    /// Moves a photo from where older versions cached it to where it belongs now. False if there was none.
    static bool IsOldImageDownloaded(const QString& name, bool isGroupImage);

    void DestroyTexture();
    /// Stops what is on its way: the download, and a resource being read.
    void DestroyAssetDownload();

    bool IsDownloading() const { return m_isDownloading; }
    /// Whether any network start has ever succeeded.
    bool IsDownloaded() const { return m_isDownloaded; }
    int Version() const { return m_version; }
    /// The name given at the last network start: the name of the picture that it brings.
    const QString& TexName() const { return m_texName; }
    UDAssetDownload& AssetDownload() { return m_download; }

signals:
    /// A picture has arrived. One that came from the shared table is shown at once, without this signal.
    void downloaded();
    /// A resource read off the main thread has come, or has been found missing.
    void resourceRead();

private:
    /// Shows nothing more of the resource being read; what it paints still goes into the shared table.
    void stopReading();
    /// False if the shared table had the picture, of that version if one is given.
    bool prepare(const QString& name, const QString& url, std::optional<int> version);
    bool showShared(const QString& name, bool atNativeSize, QSize drawn = {},
                    std::optional<int> version = std::nullopt);
    void show(const QString& name, const QImage& texture, bool atNativeSize);
    void showBuiltIn(const QString& path, const QImage& texture, bool isWhole, bool atNativeSize, bool isShared);
    void OnDownloaded();

    UDAssetDownload m_download{UDAssetDownload::Kind::Texture};
    QPointer<QObject> m_reading; ///< Watches the resource being read off the main thread; it deletes itself.
    QString m_texName;
    int m_version = -1;
    /// The version that the download on its way was started for, if any: the shared table keeps it with the picture.
    std::optional<int> m_sharedVersion;
    bool m_isPixelPerfect = false;
    bool m_isDownloading = false;
    bool m_isDownloaded = false;
};

/// A course's guide picture.
class DownloadGrammarPointRawImage : public DownloadRawTexture {
public:
    using DownloadRawTexture::DownloadRawTexture;

    void Init(ContentsType contentsType, const QString& name);
    void Init(const QString& name);
};

namespace TextureHelperClass {

/// A copy in another pixel format; the given picture stays as it is.
inline QImage ChangeFormat(const QImage& oldTexture, QImage::Format newFormat) {
    return oldTexture.convertToFormat(newFormat);
}

} // namespace TextureHelperClass
