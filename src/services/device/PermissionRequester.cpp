/*
 * Answers permission questions from a table of simulated states, and sends request results out as
 * signals. HasPermission, HasNeverAsk and the requests read that table through simulated(), which
 * reports Granted on a device that is not simulated. A request builds its answer in the text form
 * that OnResultPermission reads, and hands it over in a later frame; that method then emits the
 * signal.
 */
#include "services/device/PermissionRequester.h"

#include "engine/Device.h"
#include "engine/Routine.h"
#include "protocol/Enum.h"

#include <QMetaEnum>

namespace {

constexpr auto PERMISSION_NAME = "android.permission.";

} // namespace

QString PermissionRequester::ToManifestNameConvert(AndroidPermissions permission) {
    return QString(PERMISSION_NAME) + enumName(permission);
}

// Takes names with or without the prefix: "android.permission.CAMERA" and "CAMERA" give the same
// value, and an unknown name gives UNDEFINED.
PermissionRequester::AndroidPermissions PermissionRequester::ToPermissionEnumConvert(QString name) {
    bool isKnown = false;
    const int value =
        QMetaEnum::fromType<AndroidPermissions>().keyToValue(name.remove(PERMISSION_NAME).toUtf8(), &isKnown);
    return isKnown ? static_cast<AndroidPermissions>(value) : AndroidPermissions::UNDEFINED;
}

PermissionRequester::Simulated PermissionRequester::simulated(AndroidPermissions permission) const {
    return Device::isSimulated() ? m_simulated.value(permission, Simulated::Granted) : Simulated::Granted;
}

bool PermissionRequester::HasPermission(AndroidPermissions permission) const {
    return simulated(permission) == Simulated::Granted;
}

bool PermissionRequester::HasNeverAsk(AndroidPermissions permission) const {
    return simulated(permission) == Simulated::RefusedForGood;
}

void PermissionRequester::GoApplicationDetail() {
    if (Device::isSimulated())
        ++m_settingsOpened;
}

void PermissionRequester::RequestPermission(AndroidPermissions permission) {
    RequestPermissions(ToManifestNameConvert(permission));
}

void PermissionRequester::RequestPermissions(const QString& permissions) {
    m_isPermissionSetting = true;
    QStringList answers;
    for (const QString& name : permissions.split(',')) {
        const AndroidPermissions permission = ToPermissionEnumConvert(name);
        // The learner's yes is stored before HasPermission reads the state, so the answer is "/0"
        // now and later calls find the permission granted.
        if (simulated(permission) == Simulated::GrantedWhenAsked)
            m_simulated[permission] = Simulated::Granted;
        answers.append(name + (HasPermission(permission) ? "/0" : "/-1"));
    }
    after(this, 0, [this, answers = answers.join(',')] { OnResultPermission(answers); });
}

void PermissionRequester::OnResultPermission(const QString& resultMessage) {
    QList<AndroidPermissions> permissions;
    QList<bool> granted;
    for (const QString& part : resultMessage.split(',')) {
        const QString result = part.section('/', 1, 1);
        permissions.append(ToPermissionEnumConvert(part.section('/', 0, 0)));
        // Only "-1" and "false" refuse; any other result counts as granted.
        granted.append(result != "-1" && result != "false");
    }
    // One name and several names have different signals. split() gives at least one part even for
    // an empty text, so first() has an element.
    if (permissions.size() > 1)
        emit OnResultPermissionsRequest(permissions, granted);
    else
        emit OnResultPermissionRequest(permissions.first(), granted.first());
    // Cleared after the signal, so listeners called directly still see a request running.
    m_isPermissionSetting = false;
}
