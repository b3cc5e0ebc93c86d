#include "core/Singleton.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {

/// Gives each test fresh single instances, also when many tests run in one process.
class SingletonCleaner : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { Singletons::destroyAll(); }
};

} // namespace

int main(int argc, char** argv) {
    // Tests need no display and behave the same on every machine.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toLocal8Bit());
    QLoggingCategory::setFilterRules("default.debug=false");

    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new SingletonCleaner);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
