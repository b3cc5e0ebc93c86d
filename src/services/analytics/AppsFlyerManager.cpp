/*
 * Records which campaign brought an install and passes it on to the other analytics services once.
 * Init decides whether m_isStarted is set, and trackUninstall writes only with that flag.
 * Conversion data arrives in onConversionDataSuccess, which keeps it in m_conversion, stops if the
 * preferences say it was already sent, and otherwise reports it and lets reportCampaign fill in
 * the campaign fields. Attribution data for an opened app takes another path: its deep link goes
 * straight to DynamicLinksManager.
 */
#include "services/analytics/AppsFlyerManager.h"

#include "core/UtilApp.h"
#include "engine/Preferences.h"
#include "model/iOSKeyChain.h"
#include "services/APIKeyInfo.h"
#include "services/JsonText.h"
#include "services/ServiceRequests.h"
#include "services/analytics/AnalyticsFile.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/Forwarders.h"
#include "services/links/DynamicLinksManager.h"

namespace {

constexpr auto SENDED = "SendedAFIDAndConversion";
constexpr auto CONVERSION = "ConversionData";

using Conversion = AppsFlyerManager::Conversion;

struct CampaignField {
    const char* source;
    const char* property;
    QString Conversion::* field;
};

// Order matters for AdSet, which two keys fill: with "adset" = "A" and "af_adset" = "B" in the
// data, the later row wins and "B" stays.
constexpr CampaignField CampaignFields[] = {
    {"campaign", "Campaign", &Conversion::Campaign},
    {"install_time", "InstallTime", &Conversion::InstallTime},
    {"media_source", "MediaSource", &Conversion::MediaSource},
    {"adset", "AdSet", &Conversion::AdSet},
    {"af_adset", "AdSet", &Conversion::AdSet},
    {"adgroup", "AdGroup", &Conversion::AdGroup},
    {"campaign_id", "CampaignID", &Conversion::CampaignID},
};

} // namespace

bool AppsFlyerManager::Init() {
    if (!UtilApp::CanAnalyticLog())
        return false;
    m_isStarted = !APIKeyInfo::GetKey(APIName::Appsflyer).isEmpty();
    if (m_isStarted)
        AnalyticsFile::append(Analytics_AppsFlyer::Service, {{"userId", iOSKeyChain::analyticsId()}});
    return true;
}

void AppsFlyerManager::trackUninstall(const QString& pushToken) const {
    if (m_isStarted) // The token itself stays out of the file.
        AnalyticsFile::append(Analytics_AppsFlyer::Service, {{"uninstallTracking", !pushToken.isEmpty()}});
}

void AppsFlyerManager::onConversionDataSuccess(const QString& conversionData) {
    m_conversion.ConversionData = conversionData;
    // The reset comes before the early return, so no campaign field keeps a value from an earlier
    // call.
    for (const CampaignField& campaign : CampaignFields)
        m_conversion.*campaign.field = "null";
    if (conversionData.isEmpty() || Preferences::GetInt(SENDED) != 0)
        return;

    auto& analytics = AnalyticsManager::Instance();
    ServiceRequests::get().reportConversion(conversionData, iOSKeyChain::analyticsId());
    analytics.SetUserProperty("Source", conversionData);
    Preferences::SetString(CONVERSION, conversionData);
    Preferences::SetInt(SENDED, 1);
    analytics.LogEventAmplitude("InstallByAF");

    const auto data = JsonText::ParseJson(conversionData);
    // The attribution service says "Non-organic" for an install from a campaign and "Organic"
    // otherwise; the case-sensitive "Non" matches just the first.
    if (data && data->value("af_status").toString().contains("Non"))
        reportCampaign(*data);
}

void AppsFlyerManager::reportCampaign(const QJsonObject& data) {
    auto& analytics = AnalyticsManager::Instance();
    for (const CampaignField& campaign : CampaignFields) {
        if (const auto value = JsonText::member(data, campaign.source)) {
            m_conversion.*campaign.field = *value;
            analytics.SetUserProperty(campaign.property, *value);
        }
    }
    // These go with the event below, so they are set before it; a key absent from the data is left
    // out.
    for (const char* key : {"adset", "media_source", "af_status", "campaign", "adgroup", "network", "af_channel"}) {
        if (const auto value = JsonText::member(data, key))
            analytics.SetLogEventParameter(key, *value);
    }
    analytics.LogEventAmplitude("ucd_adset");
}

void AppsFlyerManager::onAppOpenAttribution(const QString& attributionData) {
    // Unreadable JSON becomes an empty object, in which no link is found, so nothing opens.
    const QJsonObject data = JsonText::ParseJson(attributionData).value_or(QJsonObject());
    if (const auto link = JsonText::member(data, "deep_link_value"))
        DynamicLinksManager::Instance().OnLink(*link);
}
