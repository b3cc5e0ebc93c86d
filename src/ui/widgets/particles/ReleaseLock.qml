import QtQuick
import Lumora.Ui

// Golden sparks where a lock has opened.
ParticleScheduler {
    glyph: "auto_awesome"
    count: 8
    reach: 140
}
