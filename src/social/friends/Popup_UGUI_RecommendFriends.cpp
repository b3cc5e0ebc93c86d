/*
 * Decides whether to offer recommended learners, fetches them and fills the popup. Create() chains
 * two requests: the answer with the friend room count must pass the checks before the recommended
 * learners are asked for, and that second answer goes to Show(). Show() wraps the learners in a
 * message and queues the popup with it; InitInstance() later casts InitialResource back to the
 * same message type and makes one cell for each learner, so the two types must stay in step.
 */
#include "social/friends/Popup_UGUI_RecommendFriends.h"

#include "core/Random.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "navigation/SceneController.h"
#include "operations/Room.h"
#include "operations/StudyMember.h"
#include "protocol/Login.h"
#include "protocol/ProtocolUtil.h"
#include "protocol/Room.h"
#include "protocol/StudyMember.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/remote/RemoteConfigManager.h"
#include "tables/LevelUpTable.h"
#include "tables/StringTable.h"
#include "ui/popup/AskedFrom.h"
#include "ui/popup/PopupCreator.h"

namespace {
constexpr int HighLevel = 16;
constexpr int LowLevel = 5;
} // namespace

void Popup_UGUI_RecommendFriends::Create() {
    const bool tutorialFinished = MyAccount::HasFlag(UserInfoExFlag::TutorialFinished);
    const QByteArray learner = MyAccount::UserGUID();
    // Asked in the background on arrival at home: the answers may come after the learner has signed out, and neither
    // their count of rooms nor learners offered on it are the next learner's. Nor is the offer made over a lesson or a
    // game that the learner has gone on to meanwhile.
    Packet::Room::FriendRoomCountRequest(Callback<std::shared_ptr<ThPacket::Room::FriendRoomCountAck>>::permanent(
        [tutorialFinished, learner, asked = AskedFrom()](const auto& ack) {
            if (!ack || !MyAccount::Util::IsStillSignedIn(learner))
                return;
            // The count is kept as sent even when no offer follows; the analytics value is held at
            // 0 or above, so -1 is stored as -1 but reported as 0.
            MyAccount::CurrentTotalFriendRoomCount() = ack->roomCount;
            AnalyticsManager::Instance().SetUserProperty("FriendRoom", std::max(*ack->roomCount, 0));
            if (asked.isSceneLeft() || SceneController::Instance().GetLastSceneName() != "Start" || !tutorialFinished ||
                TutorialController::Instance().IsGuideStarting())
                return;
            using Key = RemoteConfigManager::KeyType;
            const RemoteConfigManager& remote = RemoteConfigManager::Instance();
            // The limits are inclusive: with a room limit of 3, a learner with 3 rooms passes and
            // one with 4 does not.
            if (ack->roomCount > remote.GetIntValue(Key::ENABLE_RECOMMENDFRIENDSPOPUP_FRIENDSCOUNT) ||
                MyAccount::Level() > remote.GetIntValue(Key::ENABLE_RECOMMENDFRIENDSPOPUP_LEVEL) ||
                Random::range(1, 101) > remote.GetIntValue(Key::ENABLE_RECOMMENDFRIENDSPOPUP_PERCENT))
                return;
            Packet::StudyMember::TodayRecommendedMemberReq(
                Callback<std::shared_ptr<ThPacket::StudyMember::TodayRecommendedMemberAck_Bin>>::permanent(
                    [learner, asked](const auto& today) {
                        // The second request leaves another gap in time, so the sign-in and the
                        // scene are checked again.
                        if (!today || *today->count <= 0 || !MyAccount::Util::IsStillSignedIn(learner) ||
                            asked.isSceneLeft())
                            return;
                        // An unreadable member list costs only the offer: the exception ends here
                        // as a log line.
                        try {
                            Show(ProtocolUtil::GetList(today->memberData, today->count, &ProtocolUtil::GetMemberItem));
                        } catch (const ThPacket::ProtocolError& error) {
                            qWarning("Unreadable recommended learners: %s", error.what());
                        }
                    }));
        }));
}

void Popup_UGUI_RecommendFriends::Show(const QList<MemberItemPtr>& members) {
    if (members.isEmpty())
        return;
    auto ack = std::make_shared<ThPacket::StudyMember::TodayRecommendedMemberAck>();
    ack->memberItems = members;
    PopupCreator::CreateSequencePopup<Popup_UGUI_RecommendFriends>(ack);
}

void Popup_UGUI_RecommendFriends::InitInstance() {
    top()->Init(true, false, true);
    AnalyticsManager::Instance().logUserAction("Recommend_Popup_Activate");
    if (const auto ack = ThPacket::messageCast<ThPacket::StudyMember::TodayRecommendedMemberAck>(InitialResource))
        for (const MemberItemPtr& member : *ack->memberItems)
            m_list.add().InitMoveHouse(member);
    // The notice property is CONSTANT and has no change signal, so its text is set here, during
    // initialisation. Level 16 gets the first text, level 5 the second, and level 10 leaves it
    // empty.
    const int level = LevelUpTable::GetLevel(MyAccount::Exp());
    if (level >= HighLevel)
        m_notice = StringTable::GetString("care_notice_");
    else if (level <= LowLevel)
        m_notice = StringTable::GetString("care_notice_2_");
}
