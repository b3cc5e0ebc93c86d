// Compressed bodies: the speaking step's recordings, as the server receives them.

#include "FuzzInput.h"
#include "core/Util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = Fuzz::bytes(data, size);
    constexpr qsizetype Limit = 1 << 20;
    if (const auto inflated = Util::BytesDeCompress(bytes, Limit); inflated && inflated->size() > Limit)
        Fuzz::fail("inflated past its limit");
    if (Util::BytesDeCompress(Util::BytesCompress(bytes)) != bytes)
        Fuzz::fail("what was compressed does not come back");
    return 0;
}
