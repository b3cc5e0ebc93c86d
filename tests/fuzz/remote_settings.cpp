// The remote settings that the service sends, as JSON, read through every kind of value that the game asks for.

#include "FuzzEngine.h"
#include "engine/Http.h"
#include "services/remote/RemoteConfigManager.h"

#include <QMetaEnum>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Fuzz::startEngine(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Key = RemoteConfigManager::KeyType;
    RemoteConfigManager::Destroy(); // Each input starts from the defaults.
    auto& settings = RemoteConfigManager::Instance();
    settings.onFetched({.status = WebExceptionStatus::Success, .code = 200, .body = Fuzz::bytes(data, size)});
    const QMetaEnum keys = QMetaEnum::fromType<Key>();
    for (int index = 0; index < keys.keyCount(); ++index) {
        const auto key = static_cast<Key>(keys.value(index));
        settings.GetStringValue(key);
        settings.GetBoolValue(key);
        settings.GetIntValue(key);
        settings.GetDoubleValue(key);
    }
    Fuzz::playFrames(1); // an answer that cannot be read is reported to the server
    return 0;
}
