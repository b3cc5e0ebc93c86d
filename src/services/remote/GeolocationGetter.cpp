/*
 * Settles on one country code in a fixed order of preference: the configured override, then the
 * look-up's answer, then the territory of the device's locale. Both paths of Init() lead to
 * onLookedUp(), with an empty response when no request is made, so the country type, the stored
 * preference, the tables and OnComplete are handled in one place and in that order.
 */
#include "services/remote/GeolocationGetter.h"

#include "content/tables/TableManager.h"
#include "core/UtilApp.h"
#include "engine/Device.h"
#include "engine/Http.h"
#include "engine/UtilPlayerPrefs.h"
#include "services/JsonText.h"
#include "services/ServiceAddress.h"
#include "tables/NationInfo.h"

namespace {

constexpr std::chrono::seconds LookUpTimeout{3};

// Gives nothing unless the body reads as JSON with the status "success", so an empty body falls
// through to the device's locale.
std::optional<QString> locatedCountry(const QByteArray& answer) {
    const auto members = JsonText::ParseJson(QString::fromUtf8(answer));
    if (!members || members->value("status") != "success")
        return std::nullopt;
    return JsonText::member(*members, "countryCode");
}

} // namespace

void GeolocationGetter::Init() {
    if (UtilApp::CanConnect() && AppConfig::Instance().CountryOverride.isEmpty())
        Http::start({.url = serviceAddress("country/json/"), .totalTimeout = LookUpTimeout},
                    {this, &GeolocationGetter::onLookedUp});
    else
        onLookedUp({});
}

void GeolocationGetter::onLookedUp(const HttpResponse& response) {
    const QString deviceCountry = QLocale::territoryToCode(Device::Instance().systemLocale().territory());
    const QString named = AppConfig::Instance().CountryOverride;
    m_code = !named.isEmpty() ? named : locatedCountry(response.body).value_or(deviceCountry);

    auto& config = AppConfig::Instance();
    // Countries are told apart only with the English type: there "JP" gives Japan and "FR" Global,
    // while with another type even "JP" gives Global.
    config.CountryType = config.AppType == LanguageType::English ? CodeToType(m_code) : CountryType::Global;
    UtilPlayerPrefs::SetString(UtilPlayerPrefs::Type::CountryType, Language::name(config.CountryType));
    m_isComplete = true;

    // No table is chosen by the country, so they are read again only if the interface language has changed since
    // they were: reading them all again at every start held the sign-in up by some 30 ms.
    TableManager::ReadAllTablesUnlessCurrent();
    // The member is emptied before the call, so a later look-up does not run the same callback
    // twice, and the callback may itself set a new one.
    std::exchange(OnComplete, {})();
}

std::shared_ptr<const NationInfo> GeolocationGetter::GetCurrentNationInfo() const {
    return NationInfo::GetNationInfoByTwoCode(m_code.isEmpty() ? "US" : m_code);
}

CountryType GeolocationGetter::CodeToType(const QString& code) {
    if (code == "JP")
        return CountryType::Japan;
    return code == "KR" ? CountryType::Korea : CountryType::Global;
}
