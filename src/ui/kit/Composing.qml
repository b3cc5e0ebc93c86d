pragma Singleton
import QtQuick

// What a text field shows: its text with the syllable or word that a composing keyboard still holds at the cursor,
// which joins `text` only when the keyboard lets it go. Checks that grey a button out, counters and live checks go by
// this, so that they agree with what the learner sees.
QtObject {
    function shownText(field) {
        return field.text.slice(0, field.cursorPosition) + field.preeditText + field.text.slice(field.cursorPosition)
    }
}
