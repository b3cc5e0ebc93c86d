#pragma once

#include <QString>

/// The id by which the server knows this device: 32 lower-case hexadecimal digits, the same on every run.
namespace iOSKeyChain {

QString GetUUID();

/// The hash of the hardware id or, where there is none, of a random id that is made once and stored.
QString generateDeviceUniqueIdentifier();

/// Empty for the empty text.
QString getMd5Hash(const QString& text);

} // namespace iOSKeyChain
