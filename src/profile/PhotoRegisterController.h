#pragma once

#include "core/Callback.h"
#include "engine/GenericMonoSingleton.h"
#include "engine/Routine.h"

#include <QImage>
#include <QtQml/qqmlregistration.h>

/// Has the learner pick a picture from the device, and scales it for use as a photo.
class PhotoRegisterController : public QObject, public GenericMonoSingleton<PhotoRegisterController> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("There is only one")
public:
    /// Set it before a pick. It is not called for a file that is no picture.
    Callback<const QImage&> onSavePhoto;

    void SetPictureAlbum();
    /// The picture 256 pixels wide, its height following, but for the middle of a very tall one.
    static QImage ScalePhoto(const QImage& picture);
    Q_INVOKABLE void onPicked(const QUrl& file);

private:
    Routine handOver(QString path);

    QPointer<QObject> m_picker;
};
