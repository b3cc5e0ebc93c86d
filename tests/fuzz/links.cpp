// Links and push messages, as the command line hands them to the game, followed to where they lead.

#include "FuzzInput.h"
#include "core/AppConfig.h"
#include "core/DataFolder.h"
#include "core/ObjectIdUtil.h"
#include "engine/Engine.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "protocol/Login.h"
#include "services/links/LinkInbox.h"
#include "tables/BuiltInTables.h"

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

    // A short link asks a server that refuses at once.
    AppConfig::Instance().IPAdress = "http://127.0.0.1:9/";
    TableManager::readBuiltInTables();
    MyAccount::SetAccountData(std::make_shared<ThPacket::Login::AccountDataAck>(
        ThPacket::Login::AccountDataAck{.memberItem = MemberItem{.userGUID = ObjectIdUtil::generate()}}));
    MyAccount::AccountData()->lastContentsType = ContentsType::EverydayLife;
    HomeFlags::Instance().s_WaitForNextInit = false;
    Engine::scenes().add<Scene>("Building");
    Engine::scenes().LoadScene("Building");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Routine following = LinkInbox::Instance().open(QString::fromUtf8(Fuzz::bytes(data, size)));
    for (int frame = 0; frame < 10; ++frame) {
        GameClock::instance().step(GameClock::FrameLength);
        QCoreApplication::processEvents();
    }
    return 0;
}
