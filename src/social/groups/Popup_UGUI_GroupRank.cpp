#include "social/groups/Popup_UGUI_GroupRank.h"

#include "operations/StudyGroup.h"
#include "protocol/StudyGroup.h"
#include "social/RankingWeek.h"
#include "ui/popup/AskedFrom.h"
#include "ui/popup/PopupCreator.h"

void Popup_UGUI_GroupRank::Create(const PopupBaseImpl* from, const Callback<>& settled) {
    using namespace Packet::StudyGroup;
    // No busy sign holds the screen meanwhile: the learner may have gone back, or on to a lesson.
    StudyGroupRankingReq(Callback<WeeklyPtr>::permanent([asked = AskedFrom(from), settled](const WeeklyPtr& weekly) {
        if (!weekly || asked.isLeft()) {
            settled();
            return;
        }
        StudyGroupHonorRankingReq(Callback<HonorPtr>::permanent([weekly, asked, settled](const HonorPtr& honor) {
            settled();
            if (honor && !asked.isLeft())
                PopupCreator::CreatePopup<Popup_UGUI_GroupRank>()->Init(Tab::Weekly, weekly, honor);
        }));
    }));
}

void Popup_UGUI_GroupRank::Init(Tab type, const WeeklyPtr& weeklyInfo, const HonorPtr& honorInfo) {
    if (weeklyInfo) {
        m_RankAck = weeklyInfo;
        m_weekly.clear();
        for (const auto& item : *weeklyInfo->rankingItems)
            m_weekly.add().InitGroupWeeklyRanking(*item);
    }
    if (honorInfo) {
        m_HonorAck = honorInfo;
        m_honor.clear();
        for (const auto& item : *honorInfo->rankingItems)
            m_honor.add().InitGroupHonorRanking(*item);
    }
    m_tab = type;
    emit changed();
}

/// The time left is read again as each hour of it passes, and as each minute of the last hour. Past the week's end the
/// weekly tab holds last week's contributions: the new week's are asked for.
void Popup_UGUI_GroupRank::countDown() {
    const RankingWeekReading week = readRankingWeek(this, m_weekEnd, [this] { countDown(); });
    m_weeklyRemainTime = week.remainText;
    if (week.hasTurned) {
        Packet::StudyGroup::StudyGroupRankingReq({this, [this](const WeeklyPtr& weekly) {
                                                      if (weekly)
                                                          Init(m_tab, weekly, nullptr);
                                                  }});
    }
    emit changed();
}

void Popup_UGUI_GroupRank::OnToggleWeekly(bool value) {
    if (value)
        Init(Tab::Weekly, nullptr, nullptr);
}

void Popup_UGUI_GroupRank::OnToggleHonor(bool value) {
    if (value)
        Init(Tab::Honor, nullptr, nullptr);
}
