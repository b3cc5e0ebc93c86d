import QtQuick
import Lumora.Ui

// Stars in all colours, for a moment of success.
ParticleScheduler {
    count: 16
    colors: [Theme.gold, Theme.primary, Theme.correct, Theme.wrong]
}
