// The service's test groups that the account data assigns to the learner, as JSON text.

#include "FuzzEngine.h"
#include "protocol/Common.h"
#include "services/remote/GroupTestManager.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Fuzz::startEngine(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& groups = GroupTestManager::Instance();
    groups.Init(QString::fromUtf8(Fuzz::bytes(data, size)), ContentsType::EverydayLife);
    for (const QString title : {"review", ""}) {
        groups.GetGroupType(title);
        groups.GetFileName(title);
    }
    Fuzz::playFrames(1); // a text that cannot be read is reported to the server
    return 0;
}
