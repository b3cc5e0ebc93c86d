#include "model/iOSKeyChain.h"

#include "core/Singleton.h"
#include "core/Util.h"
#include "engine/CredentialStore.h"
#include "engine/Device.h"
#include "engine/Preferences.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QUuid>

#include <array>

namespace iOSKeyChain {
namespace {

struct KnownId : NonMonoSingletonBase<KnownId> {
    QString GUID = generateDeviceUniqueIdentifier();
};

/// A guest is known to the server by this alone, so it is kept with the credentials: a damaged settings file, which
/// is set aside for the defaults, must not make a stranger of them. One kept among the settings before is moved. One
/// that a locked keyring holds back is never replaced, nor one in a record that cannot be read: that run goes as a new
/// guest.
QString installationId() {
    const QString key = "InstallationId";
    if (!CredentialStore::isReadable())
        return QUuid::createUuid().toString(QUuid::Id128); // The stored one may be there still: it is not replaced.
    if (!CredentialStore::contains(key))
        CredentialStore::set(key, QUuid::createUuid().toString(QUuid::Id128));
    // Empty where the keyring holds it back, locked or out of this run's reach: the server refuses an empty id.
    const QString id = CredentialStore::get(key);
    return id.isEmpty() ? QUuid::createUuid().toString(QUuid::Id128) : id;
}

QByteArray analyticsKey() {
    const QString key = "AnalyticsIdKey";
    if (Preferences::GetString(key).isEmpty()) {
        std::array<quint32, 8> words;
        QRandomGenerator::system()->fillRange(words.data(), words.size());
        const QByteArray bytes(reinterpret_cast<const char*>(words.data()), sizeof words);
        Preferences::SetString(key, QString::fromLatin1(bytes.toHex()));
        Preferences::Save();
    }
    return QByteArray::fromHex(Preferences::GetString(key).toLatin1());
}

} // namespace

QString analyticsId() {
    const QByteArray hash =
        QMessageAuthenticationCode::hash(GetUUID().toLatin1(), analyticsKey(), QCryptographicHash::Sha256);
    return QString::fromLatin1(hash.toHex().left(32));
}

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
