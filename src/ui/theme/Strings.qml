pragma Singleton
import QtQuick
import Lumora.Ui

// The string table as views read it: Strings.get("key"), or Strings.get("key", first, second) to fill {0} and {1}.
// Bindings that use it follow a change of the language or of the table.
QtObject {
    function get(key, ...values) {
        return StringSource.revision < 0 ? "" : StringSource.text(String(key), values)
    }

    // What a learner wrote, such as a name, put into a title or a message that is markup: it shows as it was written.
    function asWritten(text) {
        return StringSource.asWritten(text)
    }

    // Fills a pattern that is not in the table, as in Strings.format("{0:N0}", count).
    function format(pattern, ...values) {
        return StringSource.format(pattern, values)
    }
}
