import QtQuick
import Lumora.Content

// A picture that fades in when it has arrived. Give it one of:
//   url       an address; the picture is kept in memory, or on disk if a `version` is given too
//   resource  a built-in picture's path without its extension; beside a `url` it shows until that has come
//   image     a controller's RawImage or DownloadRawTexture
// It fits its item, or with `crop` fills it; `radius` rounds its corners. While `ready` is false it draws nothing.
// It is painted at the size that the screen draws it, not at canvas size.
PictureItem {
    opacity: ready ? 1 : 0
    textureSize {
        width: Math.max(1, Math.ceil(width * PictureScale.pixelsPerUnit))
        height: Math.max(1, Math.ceil(height * PictureScale.pixelsPerUnit))
    }
    Accessible.role: Accessible.Graphic

    Behavior on opacity { NumberAnimation { duration: 120 } }
}
