/*
 * Holds the message and the two fractions of a pack download; the setters store them and emit
 * changed(), on which the view reads both texts again.
 */
#include "ui/packs/Popup_Downloader.h"

#include "core/Format.h"
#include "engine/Engine.h"
#include "tables/StringTable.h"

namespace {
// Pack 1 takes text 3123 and pack 15 text 3137; from pack 16 on, they share text 281.
constexpr int FirstPackText = 3123;
constexpr int PacksWithOwnText = 15;
constexpr int FurtherPackText = 281;
constexpr int BattlePackText = 3150;
} // namespace

void Popup_Downloader::SetDownloadMessage(int packNumber) {
    const QString scene = Engine::scenes().activeSceneName();
    if (scene == "Start" || scene == "Building")
        SetMessage(
            StringTable::GetString(packNumber <= PacksWithOwnText ? FirstPackText + packNumber - 1 : FurtherPackText));
    else if (scene == "InBattleRoom")
        SetMessage(StringTable::GetString(BattlePackText));
}

void Popup_Downloader::SetMessage(const QString& message) {
    m_message = message;
    emit changed();
}

void Popup_Downloader::Run(float progress, int packIndex, int packCount) {
    m_packProgress = progress;
    // Packs weigh the same, whatever their size: index 1 of 4 at 0.5 gives 1.5 / 4 = 0.375. A
    // count of 0 divides by 1.
    m_overallProgress = (static_cast<float>(packIndex) + progress) / static_cast<float>(std::max(packCount, 1));
    emit changed();
}

QString Popup_Downloader::overallText() const {
    return format("{0,0:F1}%", m_overallProgress * 100);
}

QString Popup_Downloader::packText() const {
    return format("{0} [{1,1:F1}%]", m_message, m_packProgress * 100);
}
