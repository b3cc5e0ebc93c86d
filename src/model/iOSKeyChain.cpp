#include "model/iOSKeyChain.h"

#include "core/Singleton.h"
#include "core/Util.h"
#include "engine/Device.h"
#include "engine/Preferences.h"

#include <QUuid>

namespace iOSKeyChain {
namespace {

struct KnownId : NonMonoSingletonBase<KnownId> {
    QString GUID = generateDeviceUniqueIdentifier();
};

QString installationId() {
    const QString key = "InstallationId";
    if (Preferences::GetString(key).isEmpty()) {
        Preferences::SetString(key, QUuid::createUuid().toString(QUuid::Id128));
        Preferences::Save();
    }
    return Preferences::GetString(key);
}

} // namespace

QString GetUUID() {
    return KnownId::Instance().GUID;
}

QString generateDeviceUniqueIdentifier() {
    const QString hardwareId = Device::Instance().hardwareId();
    return getMd5Hash(hardwareId.isEmpty() ? installationId() : hardwareId);
}

QString getMd5Hash(const QString& text) {
    return text.isEmpty() ? QString() : Util::GetMd5Hash(text);
}

} // namespace iOSKeyChain
