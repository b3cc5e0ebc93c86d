// The lab event: a learner who tries a feature on trial is paid its reward chest once; afterwards the event is
// completed for them. The chest comes through the treasure-chest operation, which announces the openings of its kind.

#include "protocol/Common.h"
#include "protocol/Etc.h"
#include "server/Router.h"
#include "server/accounts/Chests.h"
#include "tables/ItemTable.h"

namespace Server {
namespace {

using namespace ThPacket::Etc;

constexpr Sql Tables = R"(
    CREATE TABLE lab_event (
        learner_id INTEGER PRIMARY KEY REFERENCES learners ON DELETE CASCADE,
        tries INTEGER NOT NULL DEFAULT 0,
        completed INTEGER NOT NULL DEFAULT 0
    );
)";

constexpr int ChestRubies = 30;
constexpr int ChestGoldKeys = 3;

LaboratoryEventInfoAck info(Call& call, const LaboratoryEventInfoReq&) {
    const LearnerId me = call.me().id;
    return {.completed =
                call.db.value<int>("SELECT completed FROM lab_event WHERE learner_id = ?", me).value_or(0) != 0,
            .tryCount = call.db.value<int>("SELECT tries FROM lab_event WHERE learner_id = ?", me).value_or(0)};
}

void start(Call& call, const LaboratoryEventStartNtf&) {
    call.db.run("INSERT INTO lab_event (learner_id, tries) VALUES (?, 1) "
                "ON CONFLICT (learner_id) DO UPDATE SET tries = tries + 1",
                call.me().id);
}

/// The first opening pays; later ones give an empty list.
QList<UserItemInfoPtr> openLabChest(Call& call) {
    Learner& me = call.me();
    const bool isFirst = call.db.run("INSERT INTO lab_event (learner_id, completed) VALUES (?, 1) "
                                     "ON CONFLICT (learner_id) DO UPDATE SET completed = 1 WHERE completed = 0",
                                     me.id) > 0;
    if (!isFirst)
        return {};
    me.rubies += ChestRubies;
    me.goldKeys += ChestGoldKeys;
    return {std::make_shared<UserItemInfo>(
                UserItemInfo{.itemIndex = ItemTable::GetRubyItemIndex(), .itemCount = me.rubies}),
            std::make_shared<UserItemInfo>(
                UserItemInfo{.itemIndex = ItemTable::GetGoldKeyItemIndex(), .itemCount = me.goldKeys})};
}

void payChest(Call& call, ChestOpening& opening) {
    if (opening.type == TreasureChestType::LaboratoryEventReward)
        opening.items = openLabChest(call);
}

} // namespace

void serveLaboratory(Router& router) {
    router.tables("Laboratory", {Tables});
    router.on(&info);
    router.on(&start, Router::Changes);
    router.when(&payChest);
}

} // namespace Server
