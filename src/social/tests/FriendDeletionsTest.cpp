#include "social/friends/FriendDeletions.h"
#include "net/NormalPacket.h"
#include "social/tests/SignedInGuest.h"

#include <gtest/gtest.h>

namespace {

/// A guest signed in to a real server, which can hold the deletions back.
using FriendDeletionsTest = SignedInGuest;

/// A page leaves out the friends whose deletion was on its way when it was asked for, or was made after that; a page
/// asked for once the server has taken them leaves out none.
TEST_F(FriendDeletionsTest, APageLeavesOutTheDeletionsOnTheirWayOrMadeSinceItWasAsked) {
    const QByteArray before(12, 1);
    const QByteArray since(12, 2);
    const QByteArray kept(12, 3);
    server.inject("FriendDeleteNtf", {.times = 2, .delayMs = 60'000});
    FriendDeletions::Instance().send(before);
    const FriendDeletions::Mark asked = FriendDeletions::mark();
    FriendDeletions::Instance().send(since);
    EXPECT_TRUE(asked.covers(before));
    EXPECT_TRUE(asked.covers(since));
    EXPECT_FALSE(asked.covers(kept));

    server.heal();
    EXPECT_TRUE(stepUntil(
        [&] {
            const FriendDeletions::Mark askedLater = FriendDeletions::mark();
            return !askedLater.covers(before) && !askedLater.covers(since);
        },
        5))
        << "once taken, a deletion leaves the pages asked for after it alone";
    EXPECT_TRUE(asked.covers(before)) << "the server may have answered that page before it took the deletion";
    EXPECT_TRUE(asked.covers(since));
}

/// A deletion that the server refuses, or that fails for a lapsed sign-in or another error and is given up, is done
/// with all the same: the lists that it emptied refill, and later pages leave the friend in.
TEST_F(FriendDeletionsTest, ADeletionGivenUpHoldsBackNoRefill) {
    for (const int status : {401, 403, 500}) {
        SCOPED_TRACE(status);
        const QByteArray guid(12, char(status % 256));
        int refills = 0;
        const QObject list;
        QObject::connect(&FriendDeletions::Instance(), &FriendDeletions::allTaken, &list, [&refills] { ++refills; });
        server.inject("FriendDeleteNtf", {.status = status});
        FriendDeletions::Instance().send(guid);
        ASSERT_TRUE(FriendDeletions::mark().covers(guid));
        EXPECT_TRUE(stepUntil([&] { return refills > 0; }, 5));
        EXPECT_FALSE(FriendDeletions::mark().covers(guid));
    }
}

/// A deletion sent before a sign-out, which drops the calls on their way, holds back no list of the next learner's.
TEST_F(FriendDeletionsTest, ASignOutForgetsTheDeletionsOnTheirWay) {
    const QByteArray guid(12, 1);
    server.inject("FriendDeleteNtf", {.delayMs = 60'000});
    FriendDeletions::Instance().send(guid);
    ASSERT_TRUE(FriendDeletions::mark().covers(guid));
    NormalPacket::Instance().DropRetries();
    EXPECT_FALSE(FriendDeletions::mark().covers(guid));
}

} // namespace
