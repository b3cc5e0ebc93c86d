pragma Singleton
import QtQuick

// Every colour, size and duration of the look. Sizes are in canvas units.
QtObject {
    readonly property color ink: "#23264A"
    readonly property color muted: "#64688B"
    readonly property color paper: "#FFF9F0"
    readonly property color surface: "#FFFFFF"
    readonly property color line: "#E6E0F0"
    readonly property color edge: "#D5CFE6"
    readonly property color blank: "#F2EFF7"
    readonly property color backdrop: "#2B2D52"
    readonly property color scrim: "#8023264A"
    // Text and icons on a strong colour.
    readonly property color inverse: "#FFFFFF"

    // Strong colours carry `inverse` text, except gold, which carries ink. Each has a soft form for grounds.
    readonly property color primary: "#5553E0"
    readonly property color primarySoft: "#ECEBFF"
    readonly property color correct: "#128253"
    readonly property color correctSoft: "#DDF3E6"
    readonly property color wrong: "#CF3549"
    readonly property color wrongSoft: "#FFE3E6"
    readonly property color gold: "#FFB627"
    readonly property color goldSoft: "#FFEFCB"
    readonly property color sky: "#9AD6FF"
    readonly property color skySoft: "#E8F6FF"
    readonly property color lilacSoft: "#EBE4FF"

    property string fontFamily: "Noto Sans CJK KR" // The stage keeps it in step with the interface language.
    readonly property string iconFamily: "Material Icons"
    readonly property string goldKeyEmoji: "🔑"
    readonly property string rubyEmoji: "💎"
    // What a quest's reward shows, by its type's name; an item or none shows nothing.
    readonly property var rewardEmoji: ({ GoldKey: goldKeyEmoji, Ruby: rubyEmoji, Exp: "⭐" })

    readonly property int textTiny: 32
    readonly property int textSmall: 36
    readonly property int textBody: 42
    readonly property int textButton: 48
    readonly property int textTitle: 52
    readonly property int textLarge: 60
    readonly property int textHero: 130
    readonly property list<int> textSizes: [textTiny, textSmall, textBody, textButton, textTitle, textLarge, textHero]
    readonly property int iconSize: 64
    readonly property int glyphSize: 128 // The one font size at which icons are laid out, then scaled.

    // Screen pixels to a canvas unit, kept by the stage. It goes up in eighths, so that pictures are not decoded again
    // for each pixel by which a window is resized.
    property real pixelScale: 1
    readonly property int canvasWidth: 1080
    readonly property int canvasHeight: 1920
    readonly property int margin: 60
    readonly property int contentWidth: canvasWidth - 2 * margin
    readonly property int gap: 32
    readonly property int gapSmall: 16
    readonly property int touch: 120
    readonly property int buttonHeight: 144
    readonly property int barHeight: 168
    readonly property int tabBarHeight: 180
    readonly property int keyDepth: 12
    readonly property int stroke: 3
    readonly property int strokeStrong: 5
    readonly property int radiusSmall: 24
    readonly property int radius: 40
    readonly property int radiusLarge: 56

    readonly property int quick: 120
    readonly property int normal: 220
    readonly property int slow: 450

    // The rings of a portrait, by the frame of its rank; held once here, as lists show many portraits.
    readonly property list<color> portraitRings: [surface, "#8FD3A8", sky, "#D08C54", "#B8C0CC", gold, primary, wrong]

    // Ink or inverse, whichever reads better on the given ground.
    function textOn(ground: color): color {
        return 0.299 * ground.r + 0.587 * ground.g + 0.114 * ground.b > 0.58 ? ink : inverse
    }

    // The largest text size no larger than `limit`, and never less than the smallest: a text sized to its place keeps to
    // the sizes whose fonts are set up already.
    function textSizeWithin(limit: real): int {
        let chosen = textTiny;
        for (let i = 0; i < textSizes.length; ++i) {
            if (textSizes[i] <= limit)
                chosen = Math.max(chosen, textSizes[i]);
        }
        return chosen;
    }
}
