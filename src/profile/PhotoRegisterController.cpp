#include "profile/PhotoRegisterController.h"

#include "core/Rounding.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "services/device/PermissionPrompt.h"
#include "tables/StringTable.h"
#include "ui/popup/PopupBaseManager.h"

#include <QImageReader>
#include <QQmlFile>
#include <QQuickItem>

namespace {

constexpr int PhotoWidth = 256;
/// Taller photos could outgrow what the server takes in one upload. Portraits show the middle of a photo, which a cut
/// to this height keeps.
constexpr int TallestPhoto = 8 * PhotoWidth;
/// The widest that a picked picture is decoded at: enough for a smooth scaling to the photo's width.
constexpr int WidestRead = 4 * PhotoWidth;
constexpr double HandOverDelay = 1;
constexpr auto ReadPhotos = PermissionRequester::AndroidPermissions::READ_EXTERNAL_STORAGE;

QImage readScaled(const QString& path) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // A camera's photo, read whole, can pass what a picture may take in memory and not be read at all; it is read at
    // a few times the photo's width, which a JPEG is decoded at directly. The size is the one stored, before the turn
    // that the camera's tag asks for.
    const QSize stored = reader.size();
    const bool isTurned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    if (const int width = isTurned ? stored.height() : stored.width(); stored.isValid() && width > WidestRead) {
        const double factor = double{WidestRead} / width;
        reader.setScaledSize(
            QSize(std::max(1, roundToInt(factor * stored.width())), std::max(1, roundToInt(factor * stored.height()))));
    }
    const QImage picture = reader.read();
    if (picture.isNull())
        return {};
    return PhotoRegisterController::ScalePhoto(picture);
}

} // namespace

QImage PhotoRegisterController::ScalePhoto(const QImage& picture) {
    const int height = std::max(1, roundToInt(double{PhotoWidth} / picture.width() * picture.height()));
    if (height <= TallestPhoto)
        return picture.scaled(PhotoWidth, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const int kept = std::clamp(roundToInt(double{TallestPhoto} * picture.width() / PhotoWidth), 1, picture.height());
    return picture.copy(0, (picture.height() - kept) / 2, picture.width(), kept)
        .scaled(PhotoWidth, TallestPhoto, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void PhotoRegisterController::SetPictureAlbum() {
    if (!PermissionRequester::Instance().HasPermission(ReadPhotos)) {
        const auto goOn = [this](bool isGranted) {
            if (isGranted)
                SetPictureAlbum();
        };
        PermissionPrompt::ask(ReadPhotos, StringTable::GetString("noti_28714"), {this, goOn});
        return;
    }
    if (Device::isSimulated())
        return;
    delete m_picker;
    m_picker = Engine::views().create("PhotoPicker", PopupBaseManager::Instance().layer(),
                                      {{"controller", QVariant::fromValue(this)}});
    if (m_picker)
        m_picker->setParent(this);
}

void PhotoRegisterController::onPicked(const QUrl& file) {
    if (!file.isEmpty())
        handOver(QQmlFile::urlToLocalFileOrQrc(file));
}

Routine PhotoRegisterController::handOver(QString path) {
    const InputBlock block;
    const QImage photo = readScaled(path);
    if (photo.isNull())
        co_return;
    co_await seconds(HandOverDelay);
    onSavePhoto(photo);
}
