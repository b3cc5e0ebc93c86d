/*
 * Sends a target's own failures and Qt's fatal messages to stderr, then aborts.
 */
#include "FuzzInput.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace Fuzz {

void silenceLogs() {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        // Other levels return without output, since this handler replaces Qt's own.
        if (type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", qPrintable(message));
            std::abort();
        }
    });
}

void fail(const char* what) {
    std::fprintf(stderr, "fuzz target: %s\n", what);
    std::abort();
}

} // namespace Fuzz
