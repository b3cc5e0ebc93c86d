// Links and push messages, as the command line hands them to the game, followed to where they lead.

#include "FuzzEngine.h"
#include "core/ObjectIdUtil.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "protocol/Login.h"
#include "services/links/LinkInbox.h"
#include "tables/BuiltInTables.h"

// Puts a signed-in account and the Building scene in place once, then opens each input as a link
// and plays ten frames so that what it starts can run. Nothing here resets the account, flags or
// scene between inputs, so what one link changes can reach the next.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Fuzz::startEngine(argc, argv);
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
    // Kept in a named local so that the routine lives through the frames below.
    const Routine following = LinkInbox::Instance().open(QString::fromUtf8(Fuzz::bytes(data, size)));
    Fuzz::playFrames(10);
    return 0;
}
