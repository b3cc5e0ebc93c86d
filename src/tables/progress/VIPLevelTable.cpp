/*
 * Reads the loyalty levels, works out the range of points that each one covers, and finds the
 * level for a total. Level numbers and level changes are all derived from that one lookup.
 */
#include "tables/progress/VIPLevelTable.h"

#include "tables/readers/XmlReader.h"

namespace {

/// "{index,count},{index,count}"
RewardItems parseRewards(QString text) {
    RewardItems rewards;
    // Spaces go first so that "}, {" splits too. "{1,10},{2,5}" falls into "{1,10" and "2,5}", and
    // the braces left over are removed from each part. Empty text gives no rewards.
    for (QString& pair : text.remove(u' ').split("},{", Qt::SkipEmptyParts)) {
        const QList<int> numbers = TableValue::parseEach<int>(pair.remove(u'{').remove(u'}'));
        if (numbers.size() < 2)
            throw TableError("a reward lacks its count");
        appendReward(rewards, numbers[0], numbers[1]);
    }
    return rewards;
}

} // namespace

VIPLevelTable::LevelInfoPtr VIPLevelTable::GetLevelInfo(int point) {
    const auto holdsPoint = [&](const LevelInfo& row) { return row.startRange <= point && point <= row.endRange; };
    if (const auto row = firstRow(LevelList(), holdsPoint))
        return row;
    // Reached when no range holds the total, as with points beyond the end of the last level. The
    // last row that begins at or below the total then applies, which relies on ascending rows.
    return lastRow(LevelList(), [&](const LevelInfo& row) { return row.AccumulationPoint <= point; });
}

int VIPLevelTable::GetLevel(int point) {
    const LevelInfoPtr row = GetLevelInfo(point);
    return row ? row->level : 0;
}

VIPLevelTable::LevelInfoPtr VIPLevelTable::GetLastLevelInfo() {
    // QList::last() must not be called on an empty list.
    return LevelList().isEmpty() ? nullptr : LevelList().last();
}

bool VIPLevelTable::IsLevelUp(int prevPoint, int nextPoint) {
    return GetLevel(prevPoint) != GetLevel(nextPoint);
}

void VIPLevelTable::Read_Internal(XmlReader& reader) {
    m_rows.clear();
    while (reader.stepToRow(u"VIPLevelTable", u"VIPLevel")) {
        LevelInfo row;
        row.level = reader.value(u"Level");
        row.needPoint = reader.value(u"NeedPoint");
        row.AccumulationPoint = reader.value(u"AccumulationPoint");
        row.startRange = row.AccumulationPoint;
        // A level that begins at 100 and needs 50 covers 100 to 149. If it needs 0, the end falls
        // below the start, no total lies in the range, and only the fallback in GetLevelInfo can
        // find the level.
        row.endRange = row.AccumulationPoint + row.needPoint - 1;
        row.rewardItemList = parseRewards(reader.text(u"RewardItem"));
        appendRow(m_rows, std::move(row));
    }
}
