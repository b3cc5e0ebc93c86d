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
    const QString page = pages[Language::name(AppConfig::Instance().CountryType)].toString(pages["Global"].toString());
    Popup_WebView::Create(UrlExtension::SetUrlQuery(page, {{"language", WebPageManager::GetCountry()}}), type);
}
