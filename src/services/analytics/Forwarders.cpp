/*
 * Adapts events and user properties to four analytics services and writes them through
 * AnalyticsFile, each under its own Service name. The platform class asks FirebaseManager on every
 * call whether it is ready, while the product and attribution classes settle that once in their
 * constructors. Event names are rewritten for the platform and social services; the other two pass
 * them on unchanged.
 */
#include "services/analytics/Forwarders.h"

#include "core/Format.h"
#include "core/UtilApp.h"
#include "model/iOSKeyChain.h"
#include "services/APIKeyInfo.h"
#include "services/FirebaseManager.h"
#include "services/analytics/AnalyticsFile.h"
#include "services/analytics/AppsFlyerManager.h"

namespace {

constexpr int MaxPropertyKeyLength = 24;

// "Study Time [A-1]" becomes "Study_Time_A_1".
QString plainName(QString name) {
    return name.replace(' ', '_').replace('-', '_').remove('[').remove(']');
}

QString plainEventName(const QString& name) {
    return plainName(name).remove('(').remove(')');
}

bool isPlatformReady() {
    // Exists() comes first, so that Instance() is not called before there is a manager.
    return FirebaseManager::Exists() && FirebaseManager::Instance().IsInitialized();
}

// Values of these types stay JSON numbers and booleans; others, a 64-bit integer among them, go
// through formatValue.
bool keepsItsType(const QVariant& value) {
    const int type = value.typeId();
    return type == QMetaType::Bool || type == QMetaType::Int || type == QMetaType::Double || type == QMetaType::Float;
}

} // namespace

void Analytics_Firebase::Log(QString msg, const EventParameters& parameters) const {
    if (!isPlatformReady())
        return;
    EventParameters plain;
    for (const auto& [key, value] : parameters.asKeyValueRange())
        plain.insert(plainName(key), plainName(value));
    // The prefixes go before the name is made plain, since their spaces and brackets would no
    // longer match afterwards: "[[Payment]] Buy Gold (1)" ends as "Gold_1".
    AnalyticsFile::appendEvent(Service, plainEventName(msg.remove("[[Payment]] ").remove("Buy ")), plain);
}

void Analytics_Firebase::SetUserProperty(const QVariantMap& properties) const {
    if (!isPlatformReady())
        return;
    QJsonObject plain;
    for (const auto& [key, value] : properties.asKeyValueRange())
        plain[plainName(key)] = formatValue(value);
    AnalyticsFile::append(Service, {{"properties", plain}});
}

void Analytics_Firebase::SetUserProperty(const QString& key, const QVariant& value) const {
    // The key is cut before it is made plain, so dropped brackets can leave fewer than 24
    // characters.
    SetUserProperty({{key.left(MaxPropertyKeyLength), value}});
}

Analytics_Amplitude::Analytics_Amplitude()
    : m_IsInit(
          !APIKeyInfo::GetKey(UtilApp::CanAnalyticLog() ? APIName::Amplitude_Real : APIName::Amplitude_Dev).isEmpty()) {
    // SetUserID reads m_IsInit, which the initializer above has set by now.
    SetUserID(iOSKeyChain::analyticsId());
}

void Analytics_Amplitude::Log(const QString& msg, const EventParameters& parameters) const {
    if (m_IsInit)
        AnalyticsFile::appendEvent(Service, msg, parameters);
}

void Analytics_Amplitude::SetProperty(const QVariantMap& properties) const {
    if (!m_IsInit)
        return;
    QJsonObject typed;
    for (const auto& [key, value] : properties.asKeyValueRange())
        typed[key] = keepsItsType(value) ? QJsonValue::fromVariant(value) : QJsonValue(formatValue(value));
    AnalyticsFile::append(Service, {{"properties", typed}});
}

void Analytics_Amplitude::SetUserID(const QString& id) const {
    if (m_IsInit)
        AnalyticsFile::append(Service, {{"userId", id}});
}

// Creating this object also starts AppsFlyerManager, as Init() sets the manager's own flag.
Analytics_AppsFlyer::Analytics_AppsFlyer() : m_IsInit(AppsFlyerManager::Instance().Init()) {}

void Analytics_AppsFlyer::Log(const QString& msg, const EventParameters& parameters) const {
    if (m_IsInit)
        AnalyticsFile::appendEvent(Service, msg, parameters);
}

void Analytics_Facebook::Log(const QString& msg, const EventParameters& parameters) const {
    AnalyticsFile::appendEvent(Service, plainEventName(msg), parameters);
}
