// The pronunciation scores that the server sends back for a recording.

#include "FuzzInput.h"
#include "hearing/ScoreResult.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (const auto result = Speech::ScoreResult::fromJson(QString::fromUtf8(Fuzz::bytes(data, size)))) {
        result->isUsable();
        result->toJson();
    }
    return 0;
}
