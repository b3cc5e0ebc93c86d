/*
 * Places the learner's avatar in a room and lets the building follow it. Init picks the room from
 * the last room type entered, or from a fixed order of preference, and hands it to Move. Move
 * changes the drawn room at once, while the current feed catches up only after the delayed scroll
 * when the camera is to follow.
 */
#include "home/building/BuildingMyAvatarController.h"

#include "home/building/BuildingScrollRect.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "protocol/Common.h"
#include "tables/UtilContents.h"

namespace {
constexpr double CameraDelay = 0.1;
}

void BuildingMyAvatarController::Init() {
    followLearner();
    SetScaleAndDirection(BaseFeed::AvatarScale, true);
    BaseFeed* room = lastRoom();
    Move(room ? room : firstRoom(), true);
}

BaseFeed* BuildingMyAvatarController::lastRoom() const {
    switch (BuildingInfo::Instance().LastEnterRoomType) {
    case RoomType::Classroom:
    case RoomType::Battle:
    case RoomType::OXQuiz: return m_building.findActive(FeedName::Study);
    case RoomType::FriendRoom: return m_building.findActive(FeedName::Friends);
    case RoomType::ReviewRoom:
        // A challenge has no room of its own here, so null sends Init on to firstRoom.
        return UtilContents::IsChallenge(MyAccount::CurrentContentsType()) ? nullptr
                                                                           : m_building.findActive(FeedName::Library);
    default: return nullptr;
    }
}

BaseFeed* BuildingMyAvatarController::firstRoom() const {
    using namespace FeedName;
    // The order is the preference: with Study hidden and both Library and Quiz active, Library is
    // chosen.
    for (const char* name : {Study, Library, Quiz, King, Exam, Battle}) {
        if (BaseFeed* feed = m_building.findActive(name))
            return feed;
    }
    return nullptr;
}

void BuildingMyAvatarController::Move(BaseFeed* targetFeed, bool isCameraMove) {
    // A scroll still pending from an earlier move would otherwise take the building to the former
    // target.
    m_DelayAction.stop();
    m_room = targetFeed;
    emit roomChanged();
    if (targetFeed && targetFeed != m_currentFeed)
        PlayAnimation(AnimationType::Jump, 1);
    if (!targetFeed || !isCameraMove) {
        m_currentFeed = targetFeed;
        return;
    }
    // m_currentFeed must change after the building's Move, which skips the scroll when the target
    // is already the current feed.
    m_DelayAction = after(this, CameraDelay, [this, targetFeed] {
        m_building.Move(targetFeed, false);
        m_currentFeed = targetFeed;
    });
}
