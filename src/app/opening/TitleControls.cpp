/*
 * Drives the title screen with two controls. SplashControl gives the sample dialogue and changes
 * the hint in an endless loop; StartAnimationControl fills the word tiles by a timed routine,
 * which Outro can wait for before the next scene takes over.
 */
#include "app/opening/TitleControls.h"

#include "account/signin/LoginManager.h"
#include "app/opening/Splash.h"
#include "core/AppConfig.h"
#include "core/Random.h"
#include "tables/StringTable.h"
#include "ui/popup/PopupBaseManager.h"

namespace {

constexpr std::array HintKeys{3124, 3126, 3127, 3128, 3129, 3130, 3131, 3132, 3134, 3135, 3136};
constexpr double HintTime = 2;

constexpr double FirstTileTime = 1.75;
constexpr double TileInterval = 0.25;
constexpr double TileMoveTime = 0.5;

QString randomHint() {
    return StringTable::GetString(Random::pick(HintKeys));
}

} // namespace

SplashControl::SplashControl() : m_hint(randomHint()) {
    RepeatText();
}

QString SplashControl::question() {
    return AppConfig::isKoreanEdition() ? "미국은 왜 방문하시나요?" : "Why are you visiting\nthe United States?";
}

QString SplashControl::reply() {
    return AppConfig::isKoreanEdition() ? "휴가로 놀러왔어요." : "I'm here on vacation.";
}

QString SplashControl::editionTitle() {
    return StringTable::GetString(AppConfig::isKoreanEdition() ? "title_edition_korean" : "title_edition_english");
}

// The edition is checked too, because a stored country of Japan makes isPartnerMarket true in
// either edition.
bool SplashControl::isPartnerShown() {
    return !AppConfig::isKoreanEdition() && isPartnerMarket();
}

Routine SplashControl::RepeatText() {
    while (true) {
        co_await seconds(HintTime);
        // The hint rests while a popup is open, and the next try comes a full interval later.
        if (PopupBaseManager::PopupList().isEmpty()) {
            m_hint = randomHint();
            emit hintChanged();
        }
    }
}

StartAnimationControl::StartAnimationControl() {
    // Kept so that Outro can wait for its end.
    m_title = PlayTitle();
}

bool StartAnimationControl::isPartnerShown() {
    return isPartnerMarket();
}

// The tiles appear at 1.75, 2 and 2.25 seconds, and the routine ends at 2.75, when the last has
// had time to move.
Routine StartAnimationControl::PlayTitle() {
    co_await seconds(FirstTileTime);
    m_language = AppConfig::isKoreanEdition() ? "Korean" : "English";
    emit changed();
    co_await seconds(TileInterval);
    m_closingWord = "Go";
    emit changed();
    co_await seconds(TileInterval);
    m_wrongWord = "Umlora";
    emit changed();
    co_await seconds(TileMoveTime);
}

Routine StartAnimationControl::Outro(std::shared_ptr<SceneLoad> asyncScene) {
    co_await until([&asyncScene] { return asyncScene->progress >= SceneLoad::Loaded; });
    // Reads the flag and clears it in one step, so a new sign-in after a lapsed session skips the
    // title once and the next Outro waits again.
    if (!std::exchange(LoginManager::s_FastLogin(), false))
        co_await m_title;
    asyncScene->allowSceneActivation = true;
}
