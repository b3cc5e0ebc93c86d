#pragma once

#include "protocol/Enum.h"

#include <QMap>

/// The named values of a link or a push message. One that is absent or unreadable gives nothing.
struct LandingFields : QMap<QString, QString> {
    std::optional<int> number(const QString& key) const {
        bool isNumber = false;
        const int number = value(key).toInt(&isNumber);
        return isNumber ? std::optional(number) : std::nullopt;
    }

    template <class Enum>
    std::optional<Enum> enumerator(const QString& key) const {
        return enumFromName<Enum>(value(key));
    }
};
