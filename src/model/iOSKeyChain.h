#pragma once

#include <QString>

/// The id by which the server knows this device: 32 lower-case hexadecimal digits, the same on every run.
namespace iOSKeyChain {

QString GetUUID();

/// The hash of the hardware id or, where there is none, of a random id that is made once and stored.
QString generateDeviceUniqueIdentifier();

/// Empty for the empty text.
QString getMd5Hash(const QString& text);

/// The id by which the analytics know this device, in the same form as the device id. Signing in as a guest takes
/// only the device id, so the analytics get a keyed hash of it instead: the same on every run, since the key is made
/// once and kept on the device, and no way back to the device id.
QString analyticsId();

} // namespace iOSKeyChain
