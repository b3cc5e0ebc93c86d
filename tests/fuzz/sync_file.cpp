// The service's sync file, which the version check fetches before sign-in.

#include "FuzzEngine.h"
#include "model/VersionInfo.h"

#include <QJsonDocument>
#include <QJsonObject>

// Parses each input as JSON and passes it to the version reader only if isUsable accepts it.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Fuzz::startEngine(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Broken JSON or a top-level array gives an empty object here, which isUsable still gets to
    // judge.
    const QJsonObject file = QJsonDocument::fromJson(Fuzz::bytes(data, size)).object();
    if (VersionInfo::isUsable(file)) {
        VersionInfo::read(file);
        VersionInfo::updateFor(VersionInfo::localVersion(), VersionInfo::storeVersion(file));
    }
    return 0;
}
