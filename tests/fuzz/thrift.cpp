// Every message class read from the Thrift binary protocol, as the client reads answers and the server requests.

#include "FuzzInput.h"
#include "protocol/Catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto classes = ThPacket::messages();
    const auto choice = Fuzz::choose(data, size, classes.size());
    if (!choice)
        return 0;
    const ThPacket::MessageInfo& info = *classes[choice->index];
    const auto message = info.create();
    if (ThPacket::deserialize(choice->rest, *message)) {
        // What was read whole writes out as something that reads back to the same.
        const QByteArray written = ThPacket::serialize(*message);
        const auto again = info.create();
        if (!ThPacket::deserialize(written, *again))
            Fuzz::fail("a message that was read cannot read what it writes");
        if (ThPacket::serialize(*again) != written)
            Fuzz::fail("a message changes when it is written and read again");
    }
    ThPacket::toString(*message);
    return 0;
}
