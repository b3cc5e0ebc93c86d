/*
 * Checks which avatar parts a new guest is given and wears, and how equipping changes that. Each
 * test gets its own server and one guest, sends creation or equip requests, then compares the
 * reply, the worn list read through the account, and the items table. Owning and wearing are
 * checked apart, since a part can be owned and still not be put on.
 */
#include "protocol/Login.h"
#include "protocol/Store.h"
#include "support/Printers.h"
#include "support/TestServer.h"

#include <gmock/gmock.h>

namespace {

using namespace ThPacket::Store;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

// Tee and Hoodie are of one kind, so at most one of them is worn at a time; Bob is of another kind
// and can be worn beside either.
constexpr int Tee = 10020001, Hoodie = 10020003, Bob = 10010002, Dress = 10050001, Ruby = 10300002, Dye = 10400001;

class Wardrobe : public testing::Test {
protected:
    QList<int> worn() { return *mia.account()->memberItem->equipItems; }

    // Must stay declared before mia: members are initialised in declaration order, and her
    // initialiser uses the server.
    TestServer server;
    TestClient mia = TestClient::guest(server, "mia");
};

TEST_F(Wardrobe, ANewAvatarOwnsAndWearsStarterPartsOnly) {
    EXPECT_EQ(mia.statusOf(PartsAvatarCreateReq{.avatarPartsItems = QList{Tee, Dress}}), 400);
    // One unacceptable part refuses the whole list: Tee, acceptable by itself, is not put on
    // either.
    EXPECT_TRUE(worn().isEmpty());

    const QList parts{Tee, Bob, 10000001, 10060001, 10030001, 10040001};
    mia.call(PartsAvatarCreateReq{.avatarPartsItems = parts});
    // The same request again must add nothing: the count checked below stays at 1, not 2.
    const auto repeated = mia.call(PartsAvatarCreateReq{.avatarPartsItems = parts});
    EXPECT_THAT(*repeated.equipItems, UnorderedElementsAreArray(parts));
    EXPECT_EQ(*repeated.updateItemInfos->first()->itemCount, 1);
    EXPECT_THAT(worn(), UnorderedElementsAreArray(parts));
}

TEST_F(Wardrobe, ANewAvatarNamesNoMorePartsThanItCanWear) {
    // Each part named costs the writers' turn several statements: a list of a few thousand would hold every other
    // learner's writes back for seconds.
    EXPECT_EQ(mia.statusOf(PartsAvatarCreateReq{.avatarPartsItems = QList<int>(1'000, Tee)}), 413);
    EXPECT_TRUE(worn().isEmpty());
    EXPECT_FALSE(server.db().exists("SELECT 1 FROM items WHERE item_index = ?", Tee));
}

TEST_F(Wardrobe, EachKindHasOneStarterPartForNothingHoweverOftenAnAvatarIsMade) {
    const auto owns = [&](int item) {
        // No learner is named, so this looks at the items of everyone in the database; a row whose
        // count is 0 is not ownership.
        return server.db().exists("SELECT 1 FROM items WHERE item_index = ? AND count > 0", item);
    };
    // Tee comes before Hoodie, so Tee is kept; the extra top is dropped without failing the
    // request.
    mia.call(PartsAvatarCreateReq{.avatarPartsItems = QList{Tee, Hoodie, Bob}});
    EXPECT_TRUE(owns(Tee));
    EXPECT_FALSE(owns(Hoodie)) << "a second top of the starter's";
    EXPECT_THAT(worn(), UnorderedElementsAre(Tee, Bob));

    constexpr int Polo = 10020004, Cap = 10080024;
    // Polo loses to the Tee already owned, Bob is repeated, and Cap is of a kind not yet held, so
    // only Cap is added.
    const auto again = mia.call(PartsAvatarCreateReq{.avatarPartsItems = QList{Polo, Bob, Cap}});
    EXPECT_FALSE(owns(Polo));
    EXPECT_THAT(*again.equipItems, UnorderedElementsAre(Tee, Bob, Cap)) << "the tutorial's hat still comes once";
    EXPECT_TRUE(owns(Cap));
}

TEST_F(Wardrobe, OneOwnedItemOfAKindIsWorn) {
    mia.call(PartsAvatarCreateReq{.avatarPartsItems = QList{Tee, Bob}});
    // Ruby and Dye are owned from here on, so their refusal below can't be put down to a missing
    // item.
    for (const int owned : {Ruby, Dye})
        server.db().run("INSERT INTO items (learner_id, item_index, count) SELECT id, ?, 1 FROM learners", owned);
    // A dye is used on hair, not put on: put on, it would colour hair that it was never used on.
    for (const int refused : {Hoodie, Ruby, Dye, 42})
        EXPECT_THAT(*mia.call(ItemEquipReq{.itemIndex = refused}).equipItems, UnorderedElementsAre(Tee, Bob));

    // Once owned, the Hoodie refused above is accepted and takes Tee's place, while Bob stays.
    server.db().run("INSERT INTO items (learner_id, item_index, count) SELECT id, ?, 1 FROM learners", Hoodie);
    EXPECT_THAT(*mia.call(ItemEquipReq{.itemIndex = Hoodie}).equipItems, UnorderedElementsAre(Hoodie, Bob));
    // Taking a part off leaves its kind empty, with nothing put on in its place.
    mia.call(ItemEquipReq{.itemIndex = Bob, .unselect = true});
    EXPECT_THAT(worn(), UnorderedElementsAre(Hoodie));
}

} // namespace
