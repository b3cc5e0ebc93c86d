/*
 * Decides whether home's lab icon shows, which takes both the caller's switch and Korea, and leads
 * a tap on it to the lab port.
 */
#include "home/LabEventControl.h"

#include "core/AppConfig.h"
#include "engine/UtilPlayerPrefs.h"
#include "home/HomePorts.h"
#include "services/remote/RemoteConfigManager.h"

namespace {

bool isKorea() {
    return AppConfig::Instance().CountryType == CountryType::Korea;
}

} // namespace

void LabEventControl::Init(bool on) {
    m_isShown = on && isKorea();
    emit changed();
}

void LabEventControl::CheckLabEvent() {
    using Key = RemoteConfigManager::KeyType;
    const auto& settings = RemoteConfigManager::Instance();
    if (!isKorea() || !settings.GetBoolValue(Key::BETA_EXP_ENABLE))
        return;
    const QString url = settings.GetStringValue(Key::BETA_EXP_URL);
    // Written on a change alone: a repeated check with the same address leaves the device's stored
    // value untouched.
    if (url != UtilPlayerPrefs::GetString(UtilPlayerPrefs::Type::SawLabEvent))
        UtilPlayerPrefs::SetString(UtilPlayerPrefs::Type::SawLabEvent, url);
}

void LabEventControl::openBetaPage() {
    LabEntry::get().openBetaPage();
}
