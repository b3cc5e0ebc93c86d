// Home: which rooms a learner's building has, and what waits in each.

#include "protocol/Contents.h"
#include "protocol/Etc.h"
#include "protocol/InRoom.h"
#include "protocol/Login.h"
#include "protocol/PackedWriter.h"
#include "protocol/Room.h"
#include "protocol/StudyBuilding.h"
#include "server/Router.h"
#include "server/accounts/Items.h"
#include "server/content/Courses.h"
#include "server/progress/UserCards.h"
#include "server/rooms/FriendRooms.h"
#include "tables/CommonConfigTable.h"

namespace Server {
namespace {

using namespace ThPacket;
using namespace ThPacket::InRoom;
using namespace ThPacket::Room;
using namespace ThPacket::StudyBuilding;

constexpr Sql Tables = R"(
    CREATE TABLE locked_courses (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        course INTEGER NOT NULL,
        PRIMARY KEY (learner_id, course)
    );
)";

/// A sleeping friend is not pointed out to a learner who has only just begun.
constexpr int CardsBeforeWakeUp = 3;
constexpr int AskingCardCount = 3;

/// The first card that has not been studied; null once they all have.
BasicCardInfoPtr nextCard(Call& call) {
    return Courses::of(call).cardInfo(call.me().course, UserCards::of(call).next(call.me().course));
}

QList<RoomInfoPtr> openFriendRooms(Call& call) {
    FriendRooms::seed(call);
    FriendRooms::playFriendsTurns(call);
    return FriendRooms::open(call);
}

/// Other domains may add to the announced BuildingInfoAck: quests, mail, events, and the flags that open the rooms
/// of their games. A room whose game nobody serves stays away.
BuildingInfoAck_Bin buildingInfo(Call& call, const BuildingInfoReq&) {
    const Learner& me = call.me();
    BuildingInfoAck info{.friendRoomList = openFriendRooms(call),
                         .classroomCardInfo = nextCard(call),
                         .friendRoomCount = qint16(FriendRooms::count(call, me.course)),
                         .answerComboCount = me.comboCount};
    const std::optional<CourseInfo> course = Courses::of(call).find(me.course);
    if (course && UserCards::of(call).count(*course) >= CardsBeforeWakeUp)
        info.wakeupFriendCount = quint8(FriendRooms::sleeperCount(call, me.course));
    call.announce(info);
    return {.buildingInfo = PackedWriter().put(info).bytes(),
            .existNewNotice = info.existNewNotice,
            .dialogRoomProgressInfo = info.dialogRoomProgressInfo,
            .quizQuizRoomInfo = info.quizQuizRoomInfo,
            .sevenDaysPlanInfo = info.sevenDaysPlanInfo};
}

/// Other domains add what has changed of theirs: the quests, the live mail and the friend requests.
Etc::ChangedInfoAck changedInfo(Call& call, const Etc::ChangedInfoReq&) {
    Etc::ChangedInfoAck ack{.contentsType = call.me().course};
    for (const QByteArray& guid : FriendRooms::playFriendsTurns(call)) {
        const Etc::ChangedRoomInfo room{.roomGUID = guid, .state = ChangedRoomState::Update};
        ack.roomList.edit().append(std::make_shared<Etc::ChangedRoomInfo>(room));
    }
    call.announce(ack);
    return ack;
}

void addRoomsToCourse(Call& call, Login::ContentsInfoAck& info) {
    info.totalFriendRoomCount = FriendRooms::RoomsACourse;
    info.enableRoomCount = qint16(FriendRooms::open(call).size());
    info.contentsLock = call.db.exists("SELECT 1 FROM locked_courses WHERE learner_id = ? AND course = ?", call.me().id,
                                       call.me().course);
}

/// Only the courses that there are can be locked, which bounds what is kept.
void lockCourse(Call& call, const Contents::ContentsLockNtf& notice) {
    if (!Courses::of(call).find(notice.contentsType))
        throw Refusal{};
    if (notice.contentsLock)
        call.db.run("INSERT OR IGNORE INTO locked_courses VALUES (?, ?)", call.me().id, notice.contentsType);
    else
        call.db.run("DELETE FROM locked_courses WHERE learner_id = ? AND course = ?", call.me().id,
                    notice.contentsType);
}

/// Once every card has been studied the classroom holds the final test, and after that the first card again.
ClassRoomInfoAck classRoom(Call& call, const ClassRoomInfoReq&) {
    if (const BasicCardInfoPtr next = nextCard(call))
        return {.cardInfo = next};
    const ContentsType course = call.me().course;
    const Courses courses = Courses::of(call);
    const auto untested = courses.cardInfo(course, UserCards::of(call).next(course, CardAttributeFlag::Assessment));
    return {.cardInfo = untested ? untested : courses.cardInfo(course, 1)};
}

ReviewRoomInfoAck reviewRoom(Call&, const ReviewRoomInfoReq&) {
    return {};
}

FriendRoomListAck friendRoomList(Call& call, const FriendRoomListReq&) {
    return {.friendRoomList = openFriendRooms(call)};
}

BuildingRoomInfoAck buildingRoom(Call& call, const BuildingRoomInfoReq& request) {
    const RoomInfoPtr room = FriendRooms::find(call, request.roomGUID);
    if (!room)
        return {};
    return {.roomInfo = room, .contentsType = room->contentsType};
}

/// The friend goes round the cards that the learner knows, or round the course's first few.
FriendRoomInfoAck friendRoom(Call& call, const FriendRoomInfoReq& request) {
    const RoomInfoPtr room = FriendRooms::find(call, request.roomGUID);
    if (!room)
        return {.myStudyState = StudyState::None};

    const Courses courses = Courses::of(call);
    // Cards left past the end of a course that an update shortened are not gone round.
    const std::optional<CourseInfo> course = courses.find(room->contentsType);
    const QList<int> studied = course ? UserCards::of(call).heldIndexes(*course) : QList<int>();
    const int range = std::max(int(studied.size()), AskingCardCount);
    const auto cardAt = [&](int step) { return (room->turn - 1 + step) % range + 1; };

    FriendRoomInfoAck ack{.cardInfo = courses.cardInfo(room->contentsType, cardAt(0)),
                          .studyMember = room->studyMember,
                          .myStudyState = room->studyState};
    for (int step = 0; step < AskingCardCount; ++step) {
        const int index = cardAt(step);
        Asking::AskingCardItem item{.cardInfo = courses.cardInfo(room->contentsType, index),
                                    .newCard = !studied.contains(index)};
        // The card's texts, which the card to send shows once the lesson is over.
        if (const std::optional<Card> card = courses.card(room->contentsType, index)) {
            item.sentence = card->sentence;
            item.sentenceInterpret = card->sentenceInterpret;
        }
        ack.askingCardItems.edit().append(std::make_shared<Asking::AskingCardItem>(item));
    }
    FriendRooms::RoomShown shown{.roomGUID = request.roomGUID, .ack = ack};
    call.announce(shown);
    return ack;
}

void deleteRoom(Call& call, const DeleteRoomNtf& notice) {
    FriendRooms::remove(call, notice.roomGUID);
}

FriendRoomWakeupAck wakeUp(Call& call, const FriendRoomWakeupReq& request) {
    const int woken = FriendRooms::wakeUp(call, request.integratedCourse ? ContentsType::None : *request.contentsType);
    Items::giveGoldKeys(call.me(), woken * CommonConfigTable::BonusGoldKey().Nudge);
    return {.goldKey = call.me().goldKeys, .wakeupCount = woken};
}

} // namespace

void serveBuilding(Router& router) {
    router.tables("Building", {Tables});
    FriendRooms::createTables(router);
    router.on(&buildingInfo);
    router.on(&changedInfo);
    router.when(&addRoomsToCourse);
    router.on(&lockCourse, Router::Changes);
    router.on(&classRoom);
    router.on(&reviewRoom);
    router.on(&friendRoomList);
    router.on(&buildingRoom);
    router.on(&friendRoom);
    router.on(&deleteRoom, Router::Changes);
    router.on(&wakeUp, Router::Grants);
}

} // namespace Server
