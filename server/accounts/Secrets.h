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

/// A slow, salted hash.
QByteArray hashPassword(const QString& password);
bool isPassword(const QByteArray& hash, const QString& password);

QByteArray seal(const QByteArray& message, const QByteArray& token);
/// Empty unless it was sealed with that token.
QByteArray unseal(const QByteArray& sealed, const QByteArray& token);

} // namespace Server::Secrets
