// The service's sync file, which the version check fetches before sign-in.

#include "FuzzInput.h"
#include "core/DataFolder.h"
#include "engine/Engine.h"
#include "model/VersionInfo.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static const QTemporaryDir dataFolder;
    DataFolder::set(dataFolder.path());
    // These two live until the process ends: a fuzzer leaves by exit(), when the engine's parts are gone already.
    new QGuiApplication(*argc, *argv);
    new Engine(GameClock::Mode::Stepped);
    Fuzz::silenceLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QJsonObject file = QJsonDocument::fromJson(Fuzz::bytes(data, size)).object();
    if (VersionInfo::isUsable(file)) {
        VersionInfo::read(file);
        VersionInfo::updateFor(VersionInfo::localVersion(), VersionInfo::storeVersion(file));
    }
    return 0;
}
