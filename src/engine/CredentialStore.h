#pragma once

#include <QString>

/// Secrets, in the system's keyring, apart for each data folder. Where no keyring runs, and in tests, they are in a
/// file that only its owner can read. Main thread only.
namespace CredentialStore {

/// Begins to fetch the secrets in the background. Call it early, and get() has nothing to wait for.
void prefetch();

/// Empty if there is none, or if the keyring will not give it. A value that an earlier version left in the plain
/// preferences under this key is moved here first.
QString get(const QString& key);
/// Whether one was stored, even if the keyring is locked now.
bool contains(const QString& key);
/// Whether the record of what is stored could be read at the start. If not, contains() is false for each secret,
/// though it may be stored, and what is set meanwhile may not last.
bool isReadable();

void set(const QString& key, const QString& value);
void remove(const QString& key);

} // namespace CredentialStore
