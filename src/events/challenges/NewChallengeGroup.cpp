#include "events/challenges/NewChallengeGroup.h"

#include "core/Format.h"
#include "engine/Engine.h"
#include "engine/GameClock.h"
#include "events/challenges/Popup_NewChallenge.h"
#include "events/challenges/Popup_NewChallengeDetail.h"
#include "events/challenges/Popup_NewChallengeReward.h"
#include "lesson/helpers/Grades.h"
#include "model/TutorialController.h"
#include "operations/Challenge.h"
#include "protocol/Enum.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/links/LandingPorts.h"
#include "tables/ItemTable.h"
#include "tables/StringTable.h"
#include "tables/progress/ChallengeTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"

using namespace ThPacket::Challenge;

void NewChallengeGroup::SetTitle(ChallengeType type, int month) {
    m_kind = enumName(type);
    m_title = ChallengeTitle(type, month);
}

void NewChallengeGroup::SetRewardGroup(ChallengeType type) {
    const auto row = ChallengeTable::GetChallengeInfo(type);
    if (const ItemInfoPtr item = row ? ItemTable::GetItem(row->GoldRewardItemIndex) : nullptr)
        m_rewardIcon.Init(*item, row->GoldRewardItemCount);
}

void NewChallengeGroup::SetInProgressUI(bool inprogress) {
    m_areCountsShown = !inprogress;
    m_isProgressShown = inprogress;
}

void NewChallengeGroup::SetChallengerCount(int total, int friends) {
    m_currentUser = format(StringTable::GetString("ui_text_challenge_inprogress_count"), total);
    m_currentFriends = format(StringTable::GetString("ui_text_challenge_inprogress_friends_count"), friends);
}

void NewChallengeGroup::SetGoal(ChallengeType type) {
    const auto row = ChallengeTable::GetChallengeInfo(type);
    m_goal = row ? StringTable::GetString(row->DescriptionString) : QString();
}

void NewChallengeGroup::SetRemainTime() {
    m_listedAt = GameClock::deviceNow();
    m_endWatch.stop();
    // A record that came with no time left shows no days left, as does one that does not tell; only a challenge that
    // ends while its card shows is shown finished. One that came with none still offers Join, which tells it is over.
    m_hasEnded = false;
    if (m_Info.endRemainTime.isSet() && *m_Info.endRemainTime > 0)
        m_endWatch = countDown();
    else
        m_date = format(StringTable::GetString("ui_text_challenge_remaintime"), 0);
}

Routine NewChallengeGroup::countDown() {
    // The card may stay open over a day's turn, or over its challenge's end. It sleeps until the day's turn, and looks
    // again when the game comes back: the game's timers stand still while the device sleeps, and its clock runs on.
    for (;;) {
        const double left = *secondsLeft();
        const int days = ChallengeRemainingDays(int(std::ceil(left)));
        m_date = days > 0 ? format(StringTable::GetString("ui_text_challenge_remaintime"), days)
                          : StringTable::GetString("ui_text_done");
        m_hasEnded = days == 0;
        emit changed();
        if (days == 0)
            co_return;
        co_await emitted(&Engine::instance(), &Engine::resumed, left - (days - 1) * ChallengeDay);
    }
}

ChallengeInfo NewChallengeGroup::infoNow() const {
    ChallengeInfo info = m_Info;
    if (const std::optional<double> left = secondsLeft())
        info.endRemainTime = std::max(0, int(std::floor(*left)));
    return info;
}

void NewChallengeGroup::InitReady(const ChallengeInfo& info) {
    m_Info = info;
    m_mode = Mode::Ready;
    SetTitle(info.challengeType, ChallengeToday().month());
    SetRewardGroup(info.challengeType);
    SetInProgressUI(false);
    SetChallengerCount(info.challengerCount, info.friendChallengerCount);
    SetGoal(info.challengeType);
    SetRemainTime();
    emit changed();
}

void NewChallengeGroup::InitInProgress(const ChallengeInfo& info) {
    m_Info = info;
    m_mode = Mode::InProgress;
    SetTitle(info.challengeType, ChallengeToday().month());
    SetInProgressUI(true);
    SetGoal(info.challengeType);
    SetRemainTime();
    m_progress.Init(info);
    emit changed();
}

void NewChallengeGroup::InitComplete(const ChallengeCompleteInfo& info) {
    m_CompleteInfo = info;
    m_mode = Mode::Complete;
    m_endWatch.stop();
    m_hasEnded = false; // a finished card has a look of its own
    m_isProgressShown = m_areCountsShown = false;
    SetTitle(info.challengeType, info.month);
    m_grade = StringTable::GetString("ui_text_result_grade") + ":";
    m_gradeIcon = ChallengeGradeIcon(info.grade);
    m_rank = StringTable::GetString("ui_text_result_rank") + ": " +
             (info.rank == 0 ? StringTable::GetString("ui_text_challenge_rank_none") : QString::number(info.rank));
    qDeleteAll(m_rewards);
    m_rewards.clear();
    const auto row = ChallengeTable::GetChallengeInfo(info.challengeType);
    if (row && info.grade != MedalType::Max) {
        for (const UserItemInfo& reward : row->GetRewardItemList(info.grade)) {
            auto* cell = new ItemControl(this);
            cell->Init(reward);
            m_rewards.append(cell);
        }
    }
    emit changed();
}

void NewChallengeGroup::InitDetail(const ChallengeInfo& info) {
    m_Info = info;
    m_mode = Mode::Detail;
    // The grade that the medal rule gives, named.
    m_goalDetailTitle = format(StringTable::GetString("ui_text_challenge_mygrade_title"),
                               ChallengeGradeName(LearningExtensions::GetMedalType(info)));
    SetTitle(info.challengeType, ChallengeToday().month());
    SetRemainTime();
    SetGoal(info.challengeType);
    SetChallengerCount(info.challengerCount, info.friendChallengerCount);
    m_isProgressShown = true;
    m_areCountsShown = true;
    m_progress.Init(info);
    m_studyText =
        StringTable::GetString(info.challengeType == ChallengeType::FriendTurnCount ? "ui_text_move_to_friendsroom"
                                                                                    : "ui_text_move_to_studyroom");
    emit changed();
}

void NewChallengeGroup::InitDetailStandIn() {
    m_mode = Mode::Detail;
    m_goalDetailTitle = m_title = m_date = m_goal = m_currentUser = m_currentFriends = m_studyText =
        QStringLiteral("-");
    m_isProgressShown = true;
    m_areCountsShown = true;
    emit changed();
}

std::optional<double> NewChallengeGroup::secondsLeft() const {
    if (const std::optional<int> listed = m_Info.endRemainTime.ifSet())
        return *listed - (GameClock::deviceNow() - m_listedAt);
    return std::nullopt;
}

void NewChallengeGroup::OnClickJoin() {
    const ChallengeInfo info = infoNow();
    // The card may have been open since before the month's turn. One that shows a challenge that has ended joins
    // nothing; the server is told which month's it shows, in case the device's clock is behind.
    const std::optional<double> left = secondsLeft();
    if (left && *left <= 0) {
        Popup_ToastMessage::showString("toast_msg_challenge_over");
        return;
    }
    Packet::Challenge::ChallengeJoinListReq(
        info.challengeType, left ? std::optional<int>(int(std::floor(*left))) : std::nullopt,
        {this, [this, info](const std::shared_ptr<ChallengeJoinAck>& ack) {
             auto& analytics = AnalyticsManager::Instance();
             analytics.SetLogEventParameter("type", enumName(info.challengeType));
             analytics.SetLogEventParameter("datetype", ChallengeDateType());
             analytics.SetLogEventParameter("friends", int(info.friendChallengerCount));
             analytics.LogEventAmplitude("Event_Challenge_join");
             if (!ack->success.isSet() || !*ack->success) {
                 // Only a refusal that comes once the card's challenge has ended is known to say so.
                 if (const std::optional<double> now = secondsLeft(); now && *now <= 0)
                     Popup_ToastMessage::showString("toast_msg_challenge_over");
                 return;
             }
             // The count came before the learner joined; the details shown next count them.
             ChallengeInfo joined = info;
             joined.challengerCount = *info.challengerCount + 1;
             InitInProgress(joined);
             if (auto* popup = Popup_NewChallenge::Instance())
                 popup->JoinChallegne(joined);
         }});
}

void NewChallengeGroup::OnClickDetail() {
    Popup_NewChallengeDetail::Create(infoNow());
}

void NewChallengeGroup::OnClickGoalDetail() {
    Popup_NewChallengeReward::Create(infoNow());
}

void NewChallengeGroup::OnClickChallengeStudy() {
    const ChallengeType type = m_Info.challengeType;
    Popup_NewChallenge::Delete();
    Popup_NewChallengeDetail::Delete();
    switch (type) {
    case ChallengeType::ComboCount:
    case ChallengeType::ObtainCardCount: HomeLanding::get().studyForGoal(); break;
    case ChallengeType::FriendTurnCount: HomeLanding::get().takeFriendTurn(); break;
    default: break;
    }
    if (GuideRunners::get().isChallengeGuideRunning())
        GuideRunners::get().endChallengeGuide();
}
