// The service's test groups that the account data assigns to the learner, as JSON text.

#include "FuzzInput.h"
#include "core/AppConfig.h"
#include "core/DataFolder.h"
#include "engine/BackgroundWork.h"
#include "engine/Engine.h"
#include "protocol/Common.h"
#include "services/remote/GroupTestManager.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static const QTemporaryDir dataFolder;
    DataFolder::set(dataFolder.path());
    // These two live until the process ends: a fuzzer leaves by exit(), when the engine's parts are gone already.
    new QGuiApplication(*argc, *argv);
    new Engine(GameClock::Mode::Stepped);
    Fuzz::silenceLogs();
    AppConfig::Instance().IPAdress = "http://127.0.0.1:9/";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& groups = GroupTestManager::Instance();
    groups.Init(QString::fromUtf8(Fuzz::bytes(data, size)), ContentsType::EverydayLife);
    for (const QString title : {"review", ""}) {
        groups.GetGroupType(title);
        groups.GetFileName(title);
    }
    // A text that cannot be read is reported to the server, which refuses at once: let that end before the next.
    const QDeadlineTimer patience(std::chrono::seconds(5));
    do {
        GameClock::instance().step(GameClock::FrameLength);
        QCoreApplication::processEvents();
    } while (BackgroundWork::isPending() && !patience.hasExpired());
    if (BackgroundWork::isPending())
        Fuzz::fail("a report to the server never ended");
    return 0;
}
