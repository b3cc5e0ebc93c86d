// The lab event: a learner who tries a feature on trial is paid its reward chest once; afterwards the event is
// completed for them. The chest comes through the treasure-chest operation, which announces the openings of its kind.

#include "protocol/Common.h"
#include "protocol/Etc.h"
#include "server/Router.h"
#include "server/accounts/Chests.h"
#include "server/accounts/Items.h"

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
    const auto [completed, tries] =
        call.db.row<bool, int>("SELECT completed, tries FROM lab_event WHERE learner_id = ?", call.me().id)
            .value_or(std::tuple(false, 0));
    return {.completed = completed, .tryCount = tries};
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
    Items::giveRubies(me, ChestRubies);
    Items::giveGoldKeys(me, ChestGoldKeys);
    return Items::balances(call.db, me);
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
