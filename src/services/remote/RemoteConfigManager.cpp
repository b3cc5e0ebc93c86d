/*
 * Keeps a map from setting names to texts, filled in layers: the common defaults, then those of
 * the edition, then the fetched values, each layer replacing only the keys that it names. The
 * getters read the map at any time, so they give the defaults before the fetch is answered and
 * after it fails. Numbers and truth values are converted from the text on each call.
 */
#include "services/remote/RemoteConfigManager.h"

#include "core/Format.h"
#include "core/Resources.h"
#include "core/UtilApp.h"
#include "core/WallClock.h"
#include "engine/Http.h"
#include "net/ClientLog.h"
#include "protocol/Enum.h"
#include "services/JsonText.h"
#include "services/ServiceAddress.h"

#include <QJsonDocument>

namespace {

constexpr std::chrono::seconds FetchTimeout{3};
constexpr int TooManyRequests = 429;

// The enumerator's spelling is the key itself, so renaming one in KeyType makes its lookups miss.
QString keyName(RemoteConfigManager::KeyType key) {
    return enumName(key);
}

QString edition() {
    return AppConfig::isKoreanEdition() ? "Korean" : "English";
}

void reportFailure(const HttpResponse& response) {
    const QString reason =
        response.code == TooManyRequests ? format("Throttled - {0}", WallClock::now()) : QString("unknown reason");
    clientLog(format("Remote config fetchTask result is IsFaulted. : {0}", response.message), ClientLogType::Log);
    clientLog("Remote config LastFetchStatus.Failure is Failure. : " + reason, ClientLogType::Log);
}

} // namespace

RemoteConfigManager::RemoteConfigManager() {
    const auto defaults = QJsonDocument::fromJson(Resources::read("AssetsData/RemoteConfigDefaults.json").value());
    activate(defaults["Common"].toObject());
    // Comes second so that a key found in both sections ends up with the edition's value.
    activate(defaults[edition()].toObject());
}

void RemoteConfigManager::InitializeFirebase() {
    if (!UtilApp::CanConnect()) {
        // With no connection no answer would ever come, so the wait ends here; m_isCompleted stays
        // false.
        m_isSettled = true;
        return;
    }
    Http::start({.url = serviceAddress("settings/" + edition()), .totalTimeout = FetchTimeout},
                {this, &RemoteConfigManager::onFetched});
}

void RemoteConfigManager::onFetched(const HttpResponse& response) {
    const auto fetched = QJsonDocument::fromJson(response.body);
    // Settled whatever the body holds, but completed only for a JSON object; an empty or broken
    // body leaves the defaults as they are.
    m_isSettled = true;
    m_isCompleted = fetched.isObject();
    if (m_isCompleted)
        activate(fetched.object());
    else
        reportFailure(response);
}

void RemoteConfigManager::activate(const QJsonObject& values) {
    for (const QString& key : values.keys()) {
        // A member that cannot be given as text is skipped, so the value of the earlier layer
        // stays.
        if (const auto value = JsonText::member(values, key))
            m_values.insert(key, *value);
    }
}

QString RemoteConfigManager::GetStringValue(KeyType key) const {
    return GetStringValue(keyName(key));
}

QString RemoteConfigManager::GetStringValue(const QString& key) const {
    // The placeholder is filled in on reading, and the stored text keeps it. A missing key gives
    // an empty string.
    return m_values.value(key).replace("{site}", serviceAddress("site"));
}

bool RemoteConfigManager::GetBoolValue(KeyType key) const {
    return GetBoolValue(keyName(key));
}

bool RemoteConfigManager::GetBoolValue(const QString& key) const {
    // The whole text is compared, regardless of case: "Yes" and "ON" are true, while "2" and an
    // absent key are false.
    static const QStringList truths{"1", "true", "t", "yes", "y", "on"};
    return truths.contains(GetStringValue(key), Qt::CaseInsensitive);
}

int RemoteConfigManager::GetIntValue(KeyType key) const {
    // Text that is not a whole number, such as "3.5", gives 0.
    return static_cast<int>(GetStringValue(key).toLongLong());
}

double RemoteConfigManager::GetDoubleValue(KeyType key) const {
    return GetStringValue(key).toDouble();
}
