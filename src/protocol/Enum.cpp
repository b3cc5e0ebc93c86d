/*
 * Converts between enumerator values and names by searching a table from the front, so the first
 * entry wins when a value or name occurs twice. Numbers without a name pass both ways as digits.
 */
#include "protocol/Enum.h"

#include <algorithm>

namespace ThPacket {

QString enumeratorName(std::span<const Enumerator> enumerators, qint32 value) {
    const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
    return found == enumerators.end() ? QString::number(value) : QString::fromLatin1(found->name);
}

std::optional<qint32> enumeratorValue(std::span<const Enumerator> enumerators, QStringView text) {
    text = text.trimmed();
    for (const Enumerator& enumerator : enumerators) {
        if (text == QLatin1String(enumerator.name))
            return enumerator.value;
    }
    bool isNumber = false;
    const qint32 number = text.toInt(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

} // namespace ThPacket
