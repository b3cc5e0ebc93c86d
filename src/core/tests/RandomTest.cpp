/*
 * Pins the random helpers where chance must not show: how many distinct values a range can yield,
 * which bounds it includes, and that one shared seed decides a shuffle.
 */
#include "core/Random.h"

#include "core/UtilApp.h"

#include <gmock/gmock.h>

using testing::UnorderedElementsAre;

TEST(Random, DistinctDrawsNeverRepeatOrHang) {
    EXPECT_THAT(RandomUtil::RangeDiff(2, 6, 4), UnorderedElementsAre(2, 3, 4, 5));
    const QList<int> sparse = RandomUtil::RangeDiff(100, 50);
    EXPECT_EQ(QSet(sparse.begin(), sparse.end()).size(), 50);
    // Six distinct values cannot come from five, so the answer is empty, while
    // RangeAndDuplAndCount below gives as many as there are.
    EXPECT_TRUE(RandomUtil::RangeDiff(0, 5, 6).isEmpty());
    EXPECT_THAT(RandomExtention::RangeAndDuplAndCount(0, 3, 10, false), UnorderedElementsAre(0, 1, 2));
    EXPECT_THAT(RandomExtention::RangeAndDuplAndCount(QList{7, 7, 8}, 3, false), UnorderedElementsAre(7, 8));
}

TEST(Random, ADownwardRangeIncludesItsFirstBoundOnly) {
    Random::seed(1);
    QSet<int> heights;
    for (int draw = 0; draw < 100; ++draw) {
        const QPoint position = UtilApp::GetRandomPosByDirection(12, 10, 20, 5, 8);
        EXPECT_EQ(position.x(), 0);
        heights.insert(position.y());
    }
    EXPECT_THAT(heights, UnorderedElementsAre(-5, -6, -7));
}

TEST(Random, ShufflesFollowTheSeedAndDoNotResetIt) {
    const auto shuffled = [] {
        QList<int> list{1, 2, 3, 4, 5, 6, 7, 8, 9};
        UtilApp::ShuffleList(list);
        return list;
    };
    Random::seed(1);
    const QList<int> first = shuffled();
    // The second shuffle carries on the sequence; a shuffle that seeded itself would repeat the
    // first.
    EXPECT_NE(shuffled(), first);
    Random::seed(1);
    EXPECT_EQ(shuffled(), first);
}
