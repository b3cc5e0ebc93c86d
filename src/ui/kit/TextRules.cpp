/*
 * Lets QML call the StringExtension check, with its result as an int.
 */
#include "ui/kit/TextRules.h"

#include "core/StringExtension.h"

int TextRules::firstBrokenUnit(const QString& text) {
    return int(StringExtension::FirstBrokenUnit(text));
}
