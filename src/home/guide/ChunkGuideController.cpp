/*
 * Supplies the guide's four texts from the string table and its sample sentence from fixed lists,
 * chosen by edition.
 */
#include "home/guide/ChunkGuideController.h"

#include "core/AppConfig.h"
#include "tables/StringTable.h"

QString ChunkGuideController::desc1() {
    return StringTable::GetString(3817) + "\n" + StringTable::GetString(3818);
}

QString ChunkGuideController::desc2() {
    return StringTable::GetString(3819);
}

QString ChunkGuideController::desc3() {
    return StringTable::GetString(3820);
}

QString ChunkGuideController::desc4() {
    return StringTable::GetString(3821);
}

QStringList ChunkGuideController::topChunks() {
    if (AppConfig::isKoreanEdition())
        return {"오늘", "콘서트", "장소", "가", "어디", "에요?"};
    return {"Please", "don't", "kick", "off", "the", "cover"};
}

// Must stay the sentence of topChunks, so a sample changes in both. The Korean particle "가", a
// piece of its own there, is joined to its noun here.
QStringList ChunkGuideController::bottomChunks() {
    if (AppConfig::isKoreanEdition())
        return {"오늘", "콘서트 장소가", "어디에요?"};
    return {"Please don't", "kick off", "the cover"};
}
