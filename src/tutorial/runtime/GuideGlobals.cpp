/*
 * Reads a variable as an int, falling back when it is missing or does not convert, and offers
 * first values without overwriting.
 */
#include "tutorial/runtime/GuideGlobals.h"

int GuideGlobals::integer(const QString& name, int otherwise) const {
    bool isNumber = false;
    const int value = m_values.value(name).toInt(&isNumber);
    return isNumber ? value : otherwise;
}

void GuideGlobals::offer(const QString& name, const QVariant& value) {
    if (!m_values.contains(name))
        m_values.insert(name, value);
}
