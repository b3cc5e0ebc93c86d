#pragma once

#include "avatar/MixAvatarController.h"
#include "home/building/BuildingControls.h"
#include "protocol/Forward.h"

/// The object names of the rows.
namespace FeedName {
inline constexpr auto CourseInfo = "Feed_CourseInfo";
inline constexpr auto NewChallenge = "Feed_NewChallenge";
inline constexpr auto Battle = "Feed_Battle";
inline constexpr auto King = "Feed_King";
inline constexpr auto Quiz = "Feed_Quiz";
inline constexpr auto Exam = "Feed_Exam";
inline constexpr auto Friends = "Feed_Friends";
inline constexpr auto WakeUpFriend = "Feed_WakeUpFriend";
inline constexpr auto ManageFriend = "Feed_ManageFriend";
inline constexpr auto Library = "Feed_Library";
inline constexpr auto Study = "Feed_Study";
inline constexpr auto Quest = "Feed_Quest";
inline constexpr auto SevenDaysPlan = "Feed_Quest7";

/// The row that stands for `row` where the building has none, or null: in the seven-day plan's trial the plan's row
/// stands where the quests' row would be, and is the quest room.
inline const char* standInFor(const QString& row) {
    return row == QLatin1StringView(Quest) ? SevenDaysPlan : nullptr;
}
} // namespace FeedName

namespace FeedExtensions {
bool IsEmptyRoom(StudyState studyState);
bool IsEnableRoom(StudyState studyState);
} // namespace FeedExtensions

/// One row of the building: a room with its resident. A row `Foo` is drawn by FooView.qml.
class BaseFeed : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Home makes the rows")
    Q_PROPERTY(QString viewFile READ viewFile CONSTANT)
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)
    Q_PROPERTY(QColor frameColor MEMBER m_frameColor NOTIFY frameColorChanged)
    Q_PROPERTY(MixAvatarController* npc READ npc CONSTANT)
    Q_PROPERTY(bool keepsSidewaysDrags READ keepsSidewaysDrags CONSTANT)
public:
    static constexpr int AvatarScale = 80;

    RoomType roomType() const { return m_roomType; }
    MixAvatarController* npc() { return &m_npc; }
    QString viewFile() const;
    /// Whether a swipe across the row leaves the building still.
    bool keepsSidewaysDrags() const;

    bool isActive() const { return m_isActive; }
    void setActive(bool isActive);
    /// Whether the row has begun to slide out.
    bool Hide() const { return m_isHiding; }
    bool HasAvatar() const;
    virtual void SetDayNight(BuildingDayAndNightControl::Type state);

    /// Slides the row in; with `move` the learner's avatar goes there.
    Routine AddAction(bool move);
    /// Slides the row out and removes it.
    Routine DeleteAction();

    /// The resident throws a card to the learner's avatar.
    Routine PlayEnterDirection(Callback<> callback);
    /// The avatar throws it back.
    Routine PlayExitDirection(Callback<> callback);
    static void PlaySFX_Give();
    static void PlaySFX_Take();

signals:
    void activeChanged();
    void frameColorChanged();
    void slideRequested(int fromX, int toX);
    void cardThrown(bool toLearner);

protected:
    BaseFeed(RoomType roomType, QObject* building);

    void setRoomType(RoomType roomType) { m_roomType = roomType; }
    void setResident(const QString& character);
    void setFrameColor(const QColor& color);
    /// Walks the learner's avatar here and plays the hand-over, which fast mode leaves out.
    void enter(const Callback<>& onEntered);
    void removeFromBuilding();

private:
    Routine handOver(MixAvatarController* giver, MixAvatarController* taker);

    RoomType m_roomType;
    MixAvatarController m_npc;
    QColor m_frameColor;
    bool m_isActive = true;
    bool m_isHiding = false;
};
