/*
 * Picks the offer's page from a remote setting, a JSON object of addresses by country, and opens
 * it in the web popup with the language added to its query.
 */
#include "services/store/Popup_PremiumWebView.h"

#include "core/AppConfig.h"
#include "services/JsonText.h"
#include "services/remote/RemoteConfigManager.h"
#include "services/web/UrlExtension.h"
#include "services/web/WebPageManager.h"

void Popup_PremiumWebView::Create(FunnelType type) {
    const QString setting =
        RemoteConfigManager::Instance().GetStringValue(RemoteConfigManager::KeyType::SHOP_LANDING_PAGE_URL);
    const QJsonObject pages = JsonText::ParseJson(setting).value_or(QJsonObject());
    const QString country = Language::name(AppConfig::Instance().CountryType);
    // The refund event has a page of its own where it runs.
    const QString own = type == FunnelType::Payback ? pages[country + "_Payback"].toString() : QString();
    // For a country named "Japan" and the refund event, the keys tried are "Japan_Payback",
    // "Japan" and "Global". An empty refund page counts as none, but an empty text under the
    // country's own key is used as it is.
    const QString page = !own.isEmpty() ? own : pages[country].toString(pages["Global"].toString());
    Popup_WebView::Create(UrlExtension::SetUrlQuery(page, {{"language", WebPageManager::GetCountry()}}), type);
}
