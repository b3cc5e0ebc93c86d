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

bool mayHaveKeyring() {
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return false;
#endif
    return !Device::isSimulated();
}

/// The file names every secret, so that the keyring is asked only for what it has. An entry is `true` for a secret
/// in the keyring, and otherwise the secret itself.
class Vault : public QObject, public NonMonoSingletonBase<Vault> {
public:
    Vault() {
        for (const QString& key : m_entries.keys()) {
            if (m_entries.value(key).isString())
                m_secrets.insert(key, m_entries.value(key).toString());
            else if (m_hasKeyring)
                fetch(key);
        }
    }

    ~Vault() override {
        for (const QString& key : std::as_const(m_unsaved))
            record(key, m_secrets.value(key));
    }

    bool contains(const QString& key) const { return m_secrets.contains(key) || m_entries.contains(key); }

    QString get(const QString& key) {
        if (const QPointer<QKeychain::Job> job = m_fetches.take(key))
            waitFor(*job);
        return m_secrets.value(key);
    }

    void set(const QString& key, const QString& secret) {
        m_fetches.remove(key);
        m_secrets.insert(key, secret);
        if (!m_hasKeyring)
            return record(key, secret);

        m_unsaved.insert(key);
        auto& job = makeJob<QKeychain::WritePasswordJob>(key);
        job.setTextData(secret);
        connect(&job, &QKeychain::Job::finished, this, [this, key, secret](QKeychain::Job* finished) {
            const bool isStillWanted = m_secrets.value(key) == secret && m_unsaved.remove(key);
            if (isStillWanted)
                record(key, finished->error() == QKeychain::NoError ? QJsonValue(true) : QJsonValue(secret));
        });
        job.start();
    }

    void remove(const QString& key) {
        if (!contains(key))
            return;
        m_fetches.remove(key);
        m_secrets.remove(key);
        m_unsaved.remove(key);
        record(key, QJsonValue::Undefined);
        if (m_hasKeyring)
            makeJob<QKeychain::DeletePasswordJob>(key).start();
    }

private:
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

    void record(const QString& key, const QJsonValue& entry) {
        m_entries.insert(key, entry); // An undefined value takes the key out.
        m_file.write(m_entries);
    }

    const bool m_hasKeyring = mayHaveKeyring();
    const QString m_scope = Util::GetMd5Hash(DataFolder::path());
    JsonFile m_file{DataFolder::filePath("credentials.json")};
    QJsonObject m_entries = m_file.read();
    QHash<QString, QString> m_secrets;
    QHash<QString, QPointer<QKeychain::Job>> m_fetches;
    QSet<QString> m_unsaved; ///< On their way into the keyring.
};

void dropPlainCopy(const QString& key) {
    if (!Preferences::HasKey(key))
        return;
    Preferences::DeleteKey(key);
    Preferences::Save();
}

void adoptPlainCopy(const QString& key) {
    if (Preferences::HasKey(key) && !Vault::Instance().contains(key))
        Vault::Instance().set(key, Preferences::GetString(key));
    dropPlainCopy(key);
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
