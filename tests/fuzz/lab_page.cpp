// What the lab's beta-experience web page posts to the game from its script: which feature it is about, whether its
// reward button may be used and which courses its trial holds. Each line of the input is one message, read in turn
// by one page, as a page that changes its mind sends several.

#include "FuzzEngine.h"
#include "core/ObjectIdUtil.h"
#include "lab/Popup_BetaExperience.h"
#include "model/BetaCourses.h"
#include "model/MyAccount.h"
#include "protocol/Login.h"
#include "tables/BuiltInTables.h"
#include "tables/ContentsTable.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Fuzz::startEngine(argc, argv);
    TableManager::readBuiltInTables();
    MyAccount::SetAccountData(std::make_shared<ThPacket::Login::AccountDataAck>(
        ThPacket::Login::AccountDataAck{.memberItem = MemberItem{.userGUID = ObjectIdUtil::generate()}}));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    BetaCourses::Instance().ContentsTypes.clear();
    {
        Popup_BetaExperience page; // without its web view, which would fetch the page
        for (const QByteArray& message : Fuzz::bytes(data, size).split('\n'))
            page.OnCallFromJS(QString::fromUtf8(message));
        // The "news" page asks the server whether its reward was taken, and waits for the answer.
        Fuzz::playFrames(2);
    }
    // What a challenge conversation's result asks of each course of the trial.
    for (const ContentsType course : BetaCourses::Instance().ContentsTypes)
        ContentsTable::GetTotalCardCount(course);
    return 0;
}
