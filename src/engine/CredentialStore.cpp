#include "engine/CredentialStore.h"

#include "core/DataFolder.h"
#include "core/Singleton.h"
#include "core/Util.h"
#include "engine/Device.h"
#include "engine/Preferences.h"
#include "engine/storage/JsonFile.h"

#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace {

constexpr auto KeyringService = "Lumora";
constexpr std::chrono::seconds UnlockTimeout{60}; // The learner may have to type the keyring's password.
/// The secrets removed while the file could not be read, which go from it once it can be.
constexpr auto PendingRemovalsKey = "CredentialsToRemove";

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
        removePending();
        for (const QString& key : m_entries.keys()) {
            if (m_entries.value(key).isString())
                m_secrets.insert(key, m_entries.value(key).toString());
            else if (m_hasKeyring)
                fetch(key);
        }
    }

    ~Vault() override {
        // One still being moved out of the plain preferences stays there, and moves on the next run.
        for (const QString& key : std::as_const(m_unsaved)) {
            if (!m_adopting.contains(key))
                record(key, m_secrets.value(key));
        }
    }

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
        if (m_file.isUnread())
            keepForRemoval(key); // The file may hold it, though this run cannot see it.
        else if (!contains(key))
            return;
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
            if (isStillWanted)
                recordStored(key, finished->error() == QKeychain::NoError ? QJsonValue(true) : QJsonValue(secret));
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

    /// A file that could not be read is not written over, lest a passing fault lose every secret in it; but what the
    /// learner removed meanwhile, as at signing out, must not come back with it.
    static void keepForRemoval(const QString& key) {
        QStringList pending = Preferences::GetString(PendingRemovalsKey).split('\n', Qt::SkipEmptyParts);
        if (pending.contains(key))
            return;
        pending.append(key);
        Preferences::SetString(PendingRemovalsKey, pending.join('\n'));
        Preferences::Save();
    }

    void removePending() {
        if (m_file.isUnread() || !Preferences::HasKey(PendingRemovalsKey))
            return;
        for (const QString& key : Preferences::GetString(PendingRemovalsKey).split('\n', Qt::SkipEmptyParts))
            m_entries.remove(key); // The keyring's copy went as it was removed.
        if (!m_file.write(m_entries))
            return;
        Preferences::DeleteKey(PendingRemovalsKey);
        Preferences::Save();
    }

    bool record(const QString& key, const QJsonValue& entry) {
        m_entries.insert(key, entry); // An undefined value takes the key out.
        return m_file.write(m_entries);
    }

    const bool m_hasKeyring = mayHaveKeyring();
    const QString m_scope = Util::GetMd5Hash(DataFolder::path());
    JsonFile m_file{DataFolder::filePath("credentials.json")};
    QJsonObject m_entries = m_file.read();
    QHash<QString, QString> m_secrets;
    QHash<QString, QPointer<QKeychain::Job>> m_fetches;
    QSet<QString> m_unsaved;  ///< On their way into the keyring.
    QSet<QString> m_adopting; ///< Those of them that the plain preferences still hold.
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
