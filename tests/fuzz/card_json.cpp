// A card's record and the list of courses, both JSON from the content network.

#include "FuzzInput.h"
#include "tables/Card.h"
#include "tables/ContentsTable.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::silenceLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto choice = Fuzz::choose(data, size, 2);
    if (!choice)
        return 0;
    if (choice->index == 0)
        Card::fromJson(choice->rest);
    else
        ContentsTable::addFromJson(choice->rest);
    return 0;
}
