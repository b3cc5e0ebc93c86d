/*
 * Plays the opening logos while the tables and the title scene load behind them. Start counts the
 * launch and sets off LoadScene, which moves through the phases and lets the title appear only
 * when the last logo has closed.
 */
#include "app/opening/Splash.h"

#include "app/AppMain.h"
#include "core/AppConfig.h"
#include "engine/Engine.h"
#include "engine/Preferences.h"
#include "engine/UtilPlayerPrefs.h"

namespace {

constexpr auto LaunchCountKey = "splashCount";
constexpr double MakerTime = 1;
constexpr double PartnerTime = 0.9;
constexpr double ClosingTime = 0.22;

} // namespace

bool isPartnerMarket() {
    // A known country decides alone: with Korea stored, a Japanese interface no longer matters.
    if (const auto country = Language::countryFromName(UtilPlayerPrefs::GetString(UtilPlayerPrefs::Type::CountryType)))
        return *country == CountryType::Japan;
    const auto& config = AppConfig::Instance();
    return config.UILanguageType == LanguageType::Japanese && config.AppType == LanguageType::English;
}

bool isFirstLaunch() {
    // Splash has already counted the current launch by the time the title asks, so the first
    // launch reads 1 and the second reads 2.
    return Preferences::GetInt(LaunchCountKey, 0) <= 1;
}

void Splash::Start() {
    Preferences::SetInt(LaunchCountKey, Preferences::GetInt(LaunchCountKey, 0) + 1);
    LoadScene();
}

Routine Splash::LoadScene() {
    co_await nextFrame();
    // The tables are read while the logo shows, after the first frame, which needs none of them, and before the
    // title, which does.
    Wait logo = Engine::moments().prescribedWait("maker_logo", MakerTime);
    AppMain::Instance().loadTables();
    const auto title = Engine::scenes().LoadSceneAsync("Start");
    // Holds the loaded title back, or it would replace the logo as soon as it was ready.
    title->allowSceneActivation = false;
    co_await logo;
    co_await until([&title] { return title->progress >= SceneLoad::Loaded; });

    co_await play(Phase::MakerClosing, ClosingTime);
    if (isPartnerMarket()) {
        co_await play(Phase::Partner, PartnerTime);
        co_await play(Phase::PartnerClosing, ClosingTime);
    }
    title->allowSceneActivation = true;
}

Wait Splash::play(Phase phase, double duration) {
    m_phase = phase;
    emit changed();
    return Engine::moments().prescribedWait("logo_animation", duration);
}
