/*
 * Hands mail and text messages to the device as links, and turns the current screen into a picture
 * file and a clipboard image. SendEmail and SendSMS build a mailto: or sms: address and leave the
 * rest to Device::openUrl. ScreenShowToShare puts shareScreenshot off to the end of the frame and
 * passes its result to the callback.
 */
#include "services/device/NativeShareManager.h"

#include "content/FileCache.h"
#include "core/DataFolder.h"
#include "core/Format.h"
#include "core/WallClock.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/PopupBaseManager.h"

#include <QBuffer>
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

namespace {

constexpr int SharedSquareTop = 45;

// A written "\n" is encoded as "%5Cn", then lowered to "%5cn" and turned into a line break:
// "Hi\nyou" ends as "Hi%0ayou".
QString escapeForMail(const QString& text) {
    static const QRegularExpression escape("%[0-9A-F]{2}");
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(text));
    QString lowered = encoded;
    // The search runs over the untouched copy; its positions fit the lowered text too, because
    // each replacement keeps the length.
    for (const auto& match : escape.globalMatch(encoded))
        lowered.replace(match.capturedStart(), match.capturedLength(), match.captured().toLower());
    return lowered.replace("%5cn", "%0a");
}

/// A desktop has no share sheet: the picture is kept as a file, which the learner is told of, and goes to the
/// clipboard.
bool shareScreenshot() {
    const QQuickItem* layer = PopupBaseManager::Instance().layer();
    if (!layer)
        return false;
    const QImage screen = layer->window()->grabWindow();
    // With a screen 1080 pixels wide this takes rows 45 to 1124. QImage::copy fills rows beyond
    // the screen with blank pixels.
    const QImage square =
        screen.copy(0, SharedSquareTop, screen.width(), screen.width()).convertToFormat(QImage::Format_RGB888);
    const QString path = DataFolder::filePath(WallClock::now().toString("'Pictures/lumora-'yyyyMMdd-HHmmss'.png'"));
    // Written whole or not at all: a picture saved straight to its file counts as saved though a full disk cut it.
    QBuffer png;
    if (!square.save(&png, "PNG") || !UtilDownload::writeWhole(path, png.data()))
        return false;
    // Reached only once the file is written, so a failed save leaves the clipboard as it was.
    Device::Instance().setClipboardImage(square);
    Popup_ToastMessage::show(format(StringTable::GetString("share_picture_saved"), QDir::toNativeSeparators(path)));
    return true;
}

} // namespace

bool NativeShareManager::SendEmail(const QString& email, const QString& title, const QString& message) {
    if (Device::Instance().openUrl(
            format("mailto:{0}?subject={1}&body={2}", email, escapeForMail(title), escapeForMail(message))))
        return true;
    Popup_UGUI_MessageBox::OfferToCopy(StringTable::GetString("mail_cannot_open"), email);
    return false;
}

void NativeShareManager::SendSMS(const QString& mobileNum, const QString& message) {
    Device::Instance().openUrl(format("sms:{0}?body={1}", mobileNum, QString(QUrl::toPercentEncoding(message))));
}

void NativeShareManager::ScreenShowToShare(const QString& /*text*/, const Callback<bool, QString>& callBack) {
    atFrameEnd({&Engine::instance(), [callBack] { callBack(shareScreenshot(), "clipboard"); }});
}
