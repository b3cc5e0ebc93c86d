#pragma once

#include <QString>

namespace Server {

/// Announced for a button of the testers' console, so that the domain that knows the function can run it.
struct QACommand {
    QString function;
    bool isHandled = false;

    /// Whether this is the named function, which then counts as handled.
    bool take(QStringView name) {
        isHandled |= function == name;
        return function == name;
    }
};

} // namespace Server
