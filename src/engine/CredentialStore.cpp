#include "engine/CredentialStore.h"

#include "core/DataFolder.h"
#include "core/Singleton.h"
#include "core/Util.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Preferences.h"
#include "engine/storage/JsonFile.h"

#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace {

constexpr auto KeyringService = "Lumora";
constexpr std::chrono::seconds UnlockTimeout{60}; // The learner may have to type the keyring's password.
/// A file that could not be read is not written over, lest a passing fault lose every secret in it. What a run
/// changes meanwhile waits among the preferences, and goes into the file at the next start that can read it: the
/// secrets removed, which must not come back with it, as after signing out...
constexpr auto PendingRemovalsKey = "CredentialsToRemove";
/// ...and those stored again in the keyring since, whose entries must then name it.
constexpr auto PendingInKeyringKey = "CredentialsInKeyring";

QStringList pendingKeys(const char* list) {
    return Preferences::GetString(list).split('\n', Qt::SkipEmptyParts);
}

void notePending(const char* list, const QString& key, bool isPending) {
    QStringList keys = pendingKeys(list);
    if (keys.contains(key) == isPending)
        return;
    if (isPending)
        keys.append(key);
    else
        keys.removeAll(key);
    if (keys.isEmpty())
        Preferences::DeleteKey(list);
    else
        Preferences::SetString(list, keys.join('\n'));
}

/// Notes the key on one of the two lists and takes it off the other, and saves them together.
void notePending(const QString& key, bool isRemoved) {
    notePending(PendingRemovalsKey, key, isRemoved);
    notePending(PendingInKeyringKey, key, !isRemoved);
    Preferences::Save();
}

bool mayHaveKeyring() {
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return false;
#endif
    return !Device::isSimulated();
}

/// Drops the copy of a secret that an earlier version kept among the plain preferences.
void dropPlainCopy(const QString& key) {
    if (!Preferences::HasKey(key))
        return;
    Preferences::DeleteKey(key);
    Preferences::Save();
}

/// The file names every secret, so that the keyring is asked only for what it has. An entry is `true` for a secret
/// in the keyring, and otherwise the secret itself.
class Vault : public QObject, public NonMonoSingletonBase<Vault> {
public:
    Vault() {
        // A write that failed, as on a full disk, is made again when the game is put away, as the preferences are:
        // they may meanwhile name a way in whose secrets are only here.
        if (Engine::exists())
            connect(&Engine::instance(), &Engine::paused, this, &Vault::writeAgain);
        applyPending();
        for (const QString& key : m_entries.keys()) {
            if (m_entries.value(key).isString())
                m_secrets.insert(key, m_entries.value(key).toString());
            else if (m_hasKeyring)
                fetch(key);
        }
    }

    ~Vault() override {
        // One still being moved out of the plain preferences stays there, and moves on the next run. The file takes
        // in the others with their secrets, in one write.
        for (const QString& key : std::as_const(m_unsaved)) {
            if (!m_adopting.contains(key)) {
                m_entries.insert(key, m_secrets.value(key));
                m_isUnwritten = true;
            }
        }
        writeAgain();
    }

    bool isReadable() const { return !m_file.isUnread(); }
    bool contains(const QString& key) const { return m_secrets.contains(key) || m_entries.contains(key); }
    /// Whether the file names it, so that it is found on the next run.
    bool isRecorded(const QString& key) const { return m_entries.contains(key) && !m_unsaved.contains(key); }

    QString get(const QString& key) {
        if (const QPointer<QKeychain::Job> job = m_fetches.take(key))
            waitFor(*job);
        return m_secrets.value(key);
    }

    void set(const QString& key, const QString& secret) {
        m_adopting.remove(key);
        store(key, secret);
    }

    /// Takes in the plain preferences' copy, which is dropped once the secret is recorded here: a run killed before
    /// then still finds it there.
    void adopt(const QString& key, const QString& secret) {
        m_adopting.insert(key);
        store(key, secret);
    }

    void remove(const QString& key) {
        if (m_file.isUnread()) {
            // The file may hold it, though this run cannot see it.
            notePending(key, true);
        } else if (!contains(key)) {
            return;
        }
        m_fetches.remove(key);
        m_secrets.remove(key);
        m_unsaved.remove(key);
        m_adopting.remove(key);
        record(key, QJsonValue::Undefined);
        if (m_hasKeyring)
            makeJob<QKeychain::DeletePasswordJob>(key).start();
    }

private:
    void store(const QString& key, const QString& secret) {
        m_fetches.remove(key);
        m_secrets.insert(key, secret);
        if (!m_hasKeyring)
            return recordStored(key, secret);

        m_unsaved.insert(key);
        auto& job = makeJob<QKeychain::WritePasswordJob>(key);
        job.setTextData(secret);
        connect(&job, &QKeychain::Job::finished, this, [this, key, secret](QKeychain::Job* finished) {
            const bool isStillWanted = m_secrets.value(key) == secret && m_unsaved.remove(key);
            if (!isStillWanted)
                return;
            const bool isInKeyring = finished->error() == QKeychain::NoError;
            if (isInKeyring && m_file.isUnread()) {
                // The next start names it, in place of any removal before. One that the keyring refused lasts this
                // run only, as the file cannot take it, and such a removal still stands.
                notePending(key, false);
            }
            recordStored(key, isInKeyring ? QJsonValue(true) : QJsonValue(secret));
        });
        job.start();
    }

    /// The plain copy of a secret being moved goes only once the file names the secret's new place: with the file
    /// unwritten, it is still the only way back to the secret.
    void recordStored(const QString& key, const QJsonValue& entry) {
        if (record(key, entry) && m_adopting.remove(key))
            dropPlainCopy(key);
    }

    /// A job deletes itself when it has finished.
    template <class Job>
    Job& makeJob(const QString& key) const {
        auto* job = new Job(KeyringService);
        job->setKey(m_scope + '/' + key);
        return *job;
    }

    void fetch(const QString& key) {
        auto& job = makeJob<QKeychain::ReadPasswordJob>(key);
        m_fetches.insert(key, &job);
        connect(&job, &QKeychain::Job::finished, this, [this, key, &job] {
            m_fetches.remove(key);
            if (job.error() != QKeychain::NoError)
                qWarning().noquote() << "The keyring did not give" << key << '-' << job.errorString();
            else if (m_entries.contains(key) && !m_secrets.contains(key))
                m_secrets.insert(key, job.textData());
        });
        job.start();
    }

    /// The keyring answers only through the event loop.
    static void waitFor(const QKeychain::Job& job) {
        QEventLoop loop;
        connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(UnlockTimeout, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

    void applyPending() {
        if (m_file.isUnread())
            return;
        const QStringList removed = pendingKeys(PendingRemovalsKey);
        const QStringList inKeyring = pendingKeys(PendingInKeyringKey);
        if (removed.isEmpty() && inKeyring.isEmpty())
            return;
        // A keyring that refused to delete one keeps it, but unnamed here it is never asked for.
        for (const QString& key : removed)
            m_entries.remove(key);
        for (const QString& key : inKeyring)
            m_entries.insert(key, true);
        m_isPendingUnwritten = true;
        writeEntries();
    }

    void writeAgain() {
        if (m_isUnwritten && !m_file.isUnread())
            writeEntries();
    }

    /// Once the file is written without them the lists are done with: kept, they would undo a later change.
    void clearPending() {
        m_isPendingUnwritten = false;
        Preferences::DeleteKey(PendingRemovalsKey);
        Preferences::DeleteKey(PendingInKeyringKey);
        Preferences::Save();
    }

    bool record(const QString& key, const QJsonValue& entry) {
        m_entries.insert(key, entry); // An undefined value takes the key out.
        return writeEntries();
    }

    bool writeEntries() {
        const bool isWritten = m_file.write(m_entries);
        m_isUnwritten = !isWritten;
        if (isWritten && m_isPendingUnwritten)
            clearPending();
        return isWritten;
    }

    const bool m_hasKeyring = mayHaveKeyring();
    const QString m_scope = Util::GetMd5Hash(DataFolder::path());
    JsonFile m_file{DataFolder::filePath("credentials.json")};
    QJsonObject m_entries = m_file.read();
    QHash<QString, QString> m_secrets;
    QHash<QString, QPointer<QKeychain::Job>> m_fetches;
    QSet<QString> m_unsaved;           ///< On their way into the keyring.
    QSet<QString> m_adopting;          ///< Those of them that the plain preferences still hold.
    bool m_isPendingUnwritten = false; ///< The file does not yet take in what an unreadable run left waiting.
    bool m_isUnwritten = false;        ///< The file lacks what is here, as when the last write failed.
};

void adoptPlainCopy(const QString& key) {
    if (!Preferences::HasKey(key))
        return;
    Vault& vault = Vault::Instance();
    if (vault.isRecorded(key))
        dropPlainCopy(key);
    else if (!vault.contains(key))
        vault.adopt(key, Preferences::GetString(key));
    // Otherwise it is on its way into the keyring, and the plain copy goes once it is there.
}

} // namespace

namespace CredentialStore {

void prefetch() {
    Vault::Instance();
}

bool isReadable() {
    return Vault::Instance().isReadable();
}

QString get(const QString& key) {
    adoptPlainCopy(key);
    return Vault::Instance().get(key);
}

bool contains(const QString& key) {
    adoptPlainCopy(key);
    return Vault::Instance().contains(key);
}

void set(const QString& key, const QString& value) {
    Vault::Instance().set(key, value);
    dropPlainCopy(key);
}

void remove(const QString& key) {
    Vault::Instance().remove(key);
    dropPlainCopy(key);
}

} // namespace CredentialStore
