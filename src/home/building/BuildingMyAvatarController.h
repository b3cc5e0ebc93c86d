#pragma once

#include "avatar/MixAvatarController.h"
#include "engine/Routine.h"

class BaseFeed;
class BuildingScrollRect;
Q_MOC_INCLUDE("home/feeds/BaseFeed.h")

/// The learner's avatar, which stands in one room of the building and jumps from room to room.
class BuildingMyAvatarController : public MixAvatarController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Home has it")
    Q_PROPERTY(BaseFeed* room READ room NOTIFY roomChanged)
public:
    explicit BuildingMyAvatarController(BuildingScrollRect& building) : m_building(building) {}

    /// Dresses the avatar and puts it into the room last entered, or else the most useful one.
    void Init();
    /// With `isCameraMove` the building scrolls after it.
    void Move(BaseFeed* targetFeed, bool isCameraMove);
    /// Calls off the scroll that was to follow a move.
    void cancelDelayAction() { m_DelayAction.stop(); }

    /// Where the avatar is drawn.
    BaseFeed* room() const { return m_room; }
    /// The same, once the building has followed.
    BaseFeed* CurrentFeed() const { return m_currentFeed; }

signals:
    void roomChanged();

private:
    BaseFeed* lastRoom() const;
    BaseFeed* firstRoom() const;

    BuildingScrollRect& m_building;
    BaseFeed* m_room = nullptr;
    BaseFeed* m_currentFeed = nullptr;
    Routine m_DelayAction;
};
