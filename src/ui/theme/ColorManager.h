#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The keys of the palette "AssetsData/ColorPaletteData.json".
enum class ColorType {
    Btn_Normal,
    Btn_Ready,
    Btn_Red_Normal,
    Btn_Blank,
    Label_Black,
    Label_White,
    Label_Grey,
    Col_White,
    Col_Red,
    Col_LightGrey,
    Col_DarkGrey,
    Col_Sepia,
    Col_Gold,
    Col_Silver,
    Col_Bronze,
    Col_LightRed,
    Skin_01,
    Skin_02,
    Skin_03,
    Skin_04,
    Skin_05,
    Skin_06,
    Skin_07,
    Skin_08,
    Col_Red2,
    Col_Orange,
    Col_Yellow,
    Col_Green,
    Col_Blue,
    Col_Purple,
    살짝찐한흰색,     ///< Slightly deep white.
    팝업상단바파랑색, ///< The blue of a popup's title bar.
    찐한갈색,         ///< Deep brown.
    찐한파랑색,       ///< Deep blue.
    회색,             ///< Grey.
    비활성화,         ///< Inactive.
    SpeechPerfect,
};

enum class StreetType;

/// The named colours that carry a meaning in the game: levels, difficulties, medals, skins.
class ColorManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    /// White for a key that the palette lacks.
    static QColor Color(ColorType colorName);
    Q_INVOKABLE static QColor Color(const QString& colorName);

    /// Darker or lighter by a factor, and always opaque.
    Q_INVOKABLE static QColor Multiply(const QColor& color, float factor);
    /// A new colour every 30 levels; transparent beyond the last.
    Q_INVOKABLE static QColor GetLevelColor(int level);
    static QColor GetDifficultColor(StreetType streetType);
};
