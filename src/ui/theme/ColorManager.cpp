/*
 * Turns colour keys, levels and difficulties into colours. The enum overload of Color finds the
 * key's text by its position and passes it to the string overload, which looks it up in a palette
 * read from JSON at the first call and shared by later ones. Levels and difficulties pick a key
 * and go the same way, apart from the level colours teal and transparent, which are fixed here.
 */
#include "ui/theme/ColorManager.h"

#include "core/Resources.h"
#include "protocol/Common.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr std::array ColorNames = {
    "Btn_Normal", "Btn_Ready",    "Btn_Red_Normal", "Btn_Blank",        "Label_Black", "Label_White", "Label_Grey",
    "Col_White",  "Col_Red",      "Col_LightGrey",  "Col_DarkGrey",     "Col_Sepia",   "Col_Gold",    "Col_Silver",
    "Col_Bronze", "Col_LightRed", "Skin_01",        "Skin_02",          "Skin_03",     "Skin_04",     "Skin_05",
    "Skin_06",    "Skin_07",      "Skin_08",        "Col_Red2",         "Col_Orange",  "Col_Yellow",  "Col_Green",
    "Col_Blue",   "Col_Purple",   "살짝찐한흰색",   "팝업상단바파랑색", "찐한갈색",    "찐한파랑색",  "회색",
    "비활성화",   "SpeechPerfect"};
// Compares only the counts: a name out of the enum's order still compiles and gives another key's
// colour.
static_assert(ColorNames.size() == size_t(ColorType::SpeechPerfect) + 1);

constexpr int LevelsPerColor = 30;
constexpr QColor Teal(101, 215, 214);

QHash<QString, QColor> readPalette() {
    const auto json = QJsonDocument::fromJson(Resources::read("AssetsData/ColorPaletteData.json").value_or(""));
    QHash<QString, QColor> palette;
    for (const QJsonValue entry : json["Colors"].toArray()) {
        // The first entry of a name wins; later duplicates are passed over.
        if (const QString name = entry["Name"].toString(); !palette.contains(name))
            palette.insert(name, QColor(entry["Color"].toString()));
    }
    return palette;
}

} // namespace

QColor ColorManager::Color(ColorType colorName) {
    return Color(QString::fromUtf8(ColorNames.at(size_t(colorName))));
}

QColor ColorManager::Color(const QString& colorName) {
    static const auto palette = readPalette();
    return palette.value(colorName, Qt::white);
}

QColor ColorManager::Multiply(const QColor& color, float factor) {
    // Each channel is clamped: 0.8 by a factor of 1.5 would be 1.2 and becomes 1. The alpha of the
    // given colour is dropped.
    const auto scaled = [factor](float channel) { return std::clamp(channel * factor, 0.0f, 1.0f); };
    return QColor::fromRgbF(scaled(color.redF()), scaled(color.greenF()), scaled(color.blueF()));
}

QColor ColorManager::GetLevelColor(int level) {
    // Integer division: 29 gives 0 and blue, 30 gives 1 and green. Black spans 180 to 239, teal
    // 240 to 329, and 330 is transparent. It rounds toward zero, so -1 is still blue, while -30 is
    // transparent.
    switch (level / LevelsPerColor) {
    case 0: return Color(ColorType::Col_Blue);
    case 1: return Color(ColorType::Col_Green);
    case 2: return Color(ColorType::Col_Yellow);
    case 3: return Color(ColorType::Col_Orange);
    case 4: return Color(ColorType::Col_Red2);
    case 5: return Color(ColorType::Col_Purple);
    case 6:
    case 7: return Color(ColorType::Label_Black);
    case 8:
    case 9:
    case 10: return Teal;
    default: return Qt::transparent;
    }
}

QColor ColorManager::GetDifficultColor(StreetType streetType) {
    switch (streetType) {
    case StreetType::Elementary: return Color(ColorType::Col_Green);
    case StreetType::Preintermediate: return Color(ColorType::Col_Yellow);
    case StreetType::Intermediate: return Color(ColorType::Col_Orange);
    case StreetType::Upperintermediate: return Color(ColorType::Col_Red2);
    case StreetType::Advanced: return Color(ColorType::Col_Purple);
    default: return Color(ColorType::Col_Blue);
    }
}
