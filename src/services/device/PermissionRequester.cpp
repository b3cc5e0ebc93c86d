#include "services/device/PermissionRequester.h"

#include "engine/Routine.h"
#include "protocol/Enum.h"

#include <QMetaEnum>

namespace {

constexpr auto PERMISSION_NAME = "android.permission.";

} // namespace

QString PermissionRequester::ToManifestNameConvert(AndroidPermissions permission) {
    return QString(PERMISSION_NAME) + enumName(permission);
}

PermissionRequester::AndroidPermissions PermissionRequester::ToPermissionEnumConvert(QString name) {
    bool isKnown = false;
    const int value =
        QMetaEnum::fromType<AndroidPermissions>().keyToValue(name.remove(PERMISSION_NAME).toUtf8(), &isKnown);
    return isKnown ? static_cast<AndroidPermissions>(value) : AndroidPermissions::UNDEFINED;
}

void PermissionRequester::RequestPermission(AndroidPermissions permission) {
    RequestPermissions(ToManifestNameConvert(permission));
}

void PermissionRequester::RequestPermissions(const QString& permissions) {
    m_isPermissionSetting = true;
    const QString allGranted = permissions.split(',').join("/0,") + "/0";
    after(this, 0, [this, allGranted] { OnResultPermission(allGranted); });
}

void PermissionRequester::OnResultPermission(const QString& resultMessage) {
    QList<AndroidPermissions> permissions;
    QList<bool> granted;
    for (const QString& part : resultMessage.split(',')) {
        const QString result = part.section('/', 1, 1);
        permissions.append(ToPermissionEnumConvert(part.section('/', 0, 0)));
        granted.append(result != "-1" && result != "false");
    }
    if (permissions.size() > 1)
        emit OnResultPermissionsRequest(permissions, granted);
    else
        emit OnResultPermissionRequest(permissions.first(), granted.first());
    m_isPermissionSetting = false;
}
