// The CSV tables, as they come from the content network or a course's files.

#include "FuzzInput.h"
#include "tables/ItemTable.h"
#include "tables/aids/LearningAidTables.h"
#include "tables/aids/TutoConversationInfo.h"
#include "tables/progress/CardTierTable.h"
#include "tables/progress/ChallengeTable.h"
#include "tables/readers/CsvTable.h"
#include "tables/readers/TableResource.h"
#include "tables/shop/TutorialAvatarPartsInfo.h"

namespace {

using Reader = void (*)(const QString& text);

// Wraps a row type's two-argument loader in the one-argument shape of Reader, so that it can stand
// in the table below.
template <class Row>
void lazyRows(const QString& text) {
    Row::LoadCSV(text, true);
}

// The input's first byte modulo the ten entries picks the reader: 13 gives index 3,
// ChallengeTable. Inserting or reordering entries therefore sends stored inputs to other readers.
constexpr Reader Readers[] = {
    [](const QString& text) { Csv::split(text); },
    [](const QString& text) { ItemTable::LoadCSV(text); },
    [](const QString& text) { CardTierTable::LoadCSV(text); },
    [](const QString& text) { ChallengeTable::LoadCSV(text); },
    [](const QString& text) { TutorialAvatarPartsInfo::LoadCSV(text); },
    lazyRows<PlacementLearningTableInfo>,
    lazyRows<ExplanationTableInfo>,
    lazyRows<PronunciationTableInfo>,
    lazyRows<PointTableInfo>,
    lazyRows<TutoConversationInfo>,
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::silenceLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An empty input gives no choice and is passed over; a single byte still runs its reader, on
    // the decoding of no bytes.
    if (const auto choice = Fuzz::choose(data, size, std::size(Readers)))
        Readers[choice->index](TableResource::decode(choice->rest));
    return 0;
}
