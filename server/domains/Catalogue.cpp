// The courses on offer, and starting one over.
#include "protocol/Contents.h"
#include "protocol/Login.h"
#include "server/Router.h"
#include "server/accounts/Items.h"
#include "server/content/Courses.h"
#include "server/progress/QuestProgress.h"
#include "server/progress/UserCards.h"
#include "server/rooms/FriendRooms.h"
#include "tables/CommonConfigTable.h"
#include "tables/ItemTable.h"

namespace Server {
namespace {

using namespace ThPacket::Contents;

/// A later visit always has a larger id.
constexpr Sql Tables = R"(
    CREATE TABLE course_visits (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        course INTEGER NOT NULL,
        UNIQUE (learner_id, course)
    )
)";

constexpr int FullProgress = 1000;

void noteVisit(Call& call, ThPacket::Login::ContentsInfoAck&) {
    call.db.run("REPLACE INTO course_visits (learner_id, course) VALUES (?, ?)", call.me().id, call.me().course);
}

/// Other domains may add their progress to the announced entry.
ServiceContentsInfoPtr describe(Call& call, const CourseInfo& course, const QList<RoomInfoPtr>& openRooms) {
    const ContentsType type = course.contentsType;
    const auto cards = UserCards::of(call).summary(course);
    const int learners = Courses::learnerCount(call.db, type);
    const auto rooms = std::ranges::count(openRooms, type, [](const RoomInfoPtr& room) { return *room->contentsType; });
    const auto lastVisit =
        call.db.value<int>("SELECT id FROM course_visits WHERE learner_id = ? AND course = ?", call.me().id, type);

    auto info = std::make_shared<ServiceContentsInfo>(ServiceContentsInfo{
        .coverImageUrl = course.coverImageUrl,
        .contensType = type,
        .userCount = learners,
        .enableFriendRoomCount = quint8(rooms),
        .accessSortValue = lastVisit.value_or(0),
        .progressSortValue = FullProgress * *cards->studyCardCount / std::max(course.totalCardCount, 1),
        .popularSortValue = learners,
    });
    if (*cards->studyCardCount > 0)
        info->obtainCardInfo = cards;
    call.announce(*info);
    return info;
}

ServiceContentsInfoListAck listCourses(Call& call, const ServiceContentsInfoListReq&) {
    QuestProgress visited{.kind = QuestCompleteType::SevenDays_VisitCourseList};
    call.announce(visited);
    const Courses courses = Courses::of(call);
    const QList<RoomInfoPtr> openRooms = FriendRooms::open(call);
    QList<ServiceContentsInfoPtr> offered;
    for (const CourseInfo& course : courses.all()) {
        if (course.isOfferedIn(call.me().country))
            offered.append(describe(call, course, openRooms));
    }
    return {.contentsInfoList = offered};
}

/// Gives what is left of the tickets, or null if the learner had none.
UserItemInfoPtr spendResetTicket(Call& call) {
    for (const auto& ticket : ItemTable::GetItems(ItemCategory::Etc, ItemKind::CardReset)) {
        if (Items::spend(call.db, call.me().id, ticket->Index))
            return Items::stack(call.db, call.me().id, ticket->Index);
    }
    return nullptr;
}

/// A request that has been paid for is announced, so that other domains forget the course too. A course of which no
/// card is studied, as one started over on another device meanwhile, has nothing to start over: it costs nothing.
ContentsDeleteAck resetCourse(Call& call, const ContentsDeleteReq& request) {
    if (!Courses::of(call).find(request.contentsType))
        throw Refusal{};
    ContentsDeleteAck ack;
    UserCards cards = UserCards::of(call);
    if (cards.hasAny(request.contentsType)) {
        if (const UserItemInfoPtr tickets = spendResetTicket(call))
            ack.resetItemInfo = tickets;
        else
            payKeys(call.me(), CommonConfigTable::GetNeedGoldKey(GoldKeyUseType::ContentsReset));
    }
    cards.reset(request.contentsType);
    ContentsDeleteReq granted = request;
    call.announce(granted);
    ack.goldKey = call.me().goldKeys;
    return ack;
}

} // namespace

void serveCatalogue(Router& router) {
    router.tables("Catalogue", {Tables});
    router.on(&listCourses);
    router.on(&resetCourse, Router::Grants);
    router.when(&noteVisit);
}

} // namespace Server
