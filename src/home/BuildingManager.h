#pragma once

#include "engine/GenericMonoSingleton.h"
#include "home/LabEventControl.h"
#include "home/building/BuildingControls.h"
#include "home/building/BuildingMyAvatarController.h"
#include "home/building/BuildingScrollRect.h"
#include "protocol/Forward.h"
#include "services/ads/AppStoreReviewControl.h"

class BuildingBottomUIController;
class BuildingTopUIController;
class FriendsFeed;
struct MailTally;
Q_MOC_INCLUDE("home/bars/BuildingBottomUIController.h")
Q_MOC_INCLUDE("home/bars/BuildingTopUIController.h")

/// Runs home: builds the rows that the learner's course has, does the chores of coming home, and keeps the friend
/// rooms and quests in step with the server.
class BuildingManager : public QObject, public GenericMonoSingleton<BuildingManager> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene has it")
    Q_PROPERTY(BuildingScrollRect* building READ building CONSTANT)
    Q_PROPERTY(BuildingMyAvatarController* myAvatar READ myAvatar CONSTANT)
    Q_PROPERTY(BuildingDayAndNightControl* dayAndNight READ dayAndNight CONSTANT)
    Q_PROPERTY(BuildingZoomInOutControl* zoom READ zoom CONSTANT)
    Q_PROPERTY(SeasonParticleControl* particles READ particles CONSTANT)
    Q_PROPERTY(BuildingBottomUIController* bottomBar READ bottomBar CONSTANT)
    Q_PROPERTY(BuildingTopUIController* topBar READ topBar CONSTANT)
    Q_PROPERTY(LabEventControl* lab READ lab CONSTANT)
public:
    BuildingManager();

    /// Null if sign-in fetched none; home then stays empty.
    std::shared_ptr<ThPacket::StudyBuilding::BuildingInfoAck> Info;
    /// The info of home while it is up and has it; null otherwise.
    static ThPacket::StudyBuilding::BuildingInfoAck* CurrentInfo() {
        return Exists() ? Instance().Info.get() : nullptr;
    }

    void Start();

    /// With `direction` the row slides in.
    FriendsFeed* AddFriendFeed(int siblingIndex, bool direction);
    /// True if the room was not in the building yet.
    bool AddFriendFeed(const RoomInfoPtr& roomInfo);
    bool RemoveFriendFeed(const RoomInfoPtr& roomInfo);
    bool RemoveFriendFeed(const QByteArray& roomGUID);
    bool ExistFriendGUID(const QByteArray& roomGUID) const { return FindFriendRoomInfo(roomGUID) != nullptr; }
    RoomInfoPtr FindFriendRoomInfo(const QByteArray& roomGUID) const;
    int GetAddFriendSiblingIndex() const;

    /// Asks the server what has changed, where home may: it is set up, and no offer to restart stands. Gives whether
    /// it asked.
    bool askForChanges();
    /// A room where it has become the learner's turn: home lists it, and counts it if it is new.
    void takeChangedRoom(const std::shared_ptr<ThPacket::StudyBuilding::BuildingRoomInfoAck>& ack);

    BuildingScrollRect* building() { return &m_building; }
    BuildingMyAvatarController* myAvatar() { return &m_myAvatar; }
    BuildingDayAndNightControl* dayAndNight() { return &m_dayAndNight; }
    BuildingZoomInOutControl* zoom() { return &m_zoom; }
    SeasonParticleControl* particles() { return &m_particles; }
    BuildingBottomUIController* bottomBar() const { return m_bottomBar; }
    BuildingTopUIController* topBar() const { return m_topBar; }
    LabEventControl* lab() { return &m_lab; }
    /// The quest row, if home has one, shows the quests as they have changed, here or elsewhere.
    void followQuests();

private:
    void Init();
    Routine pollChanges(bool isAtOnce);
    /// `asked` is home's mail tally as the check went out.
    void ChangedInfoReqCallback(const std::shared_ptr<ThPacket::Etc::ChangedInfoAck>& ack, const MailTally& asked,
                                quint64 look);
    /// Stores them, unless a later look's are stored already; the quest row follows through followQuests().
    void takeChangedQuests(const QList<QuestInfoPtr>& quests, quint64 look);

    BuildingScrollRect m_building;
    BuildingMyAvatarController m_myAvatar{m_building};
    BuildingDayAndNightControl m_dayAndNight{m_building};
    BuildingZoomInOutControl m_zoom;
    SeasonParticleControl m_particles;
    AppStoreReviewControl m_storeReview;
    LabEventControl m_lab;
    BuildingBottomUIController* m_bottomBar;
    BuildingTopUIController* m_topBar;
    Routine m_polling;
};
