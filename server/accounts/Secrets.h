#pragma once

#include <QByteArray>
#include <QString>

/// Tokens and passwords, over libsodium.
namespace Server::Secrets {

void initialise();

/// 256 random bits, in hexadecimal.
QByteArray newToken();
/// A quick hash, for values too random to be guessed.
QByteArray hashToken(const QByteArray& token);

/// What is stored of a device's id, which signs its guest in: a quick hash, as the game's ids are random.
QString hashDeviceId(const QString& deviceId);

/// A slow, salted hash.
QByteArray hashPassword(const QString& password);
bool isPassword(const QByteArray& hash, const QString& password);

} // namespace Server::Secrets
