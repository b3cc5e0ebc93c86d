/*
 * Fills the popup from the ranking answer it was opened with, then starts a routine that sets
 * `playing` after the delay. The changing properties share one signal, `changed`, so they are all
 * set before it is emitted.
 */
#include "social/friends/Popup_NewRank.h"

#include "core/Format.h"
#include "courses/start/LessonStart.h"
#include "model/MyAccount.h"
#include "protocol/Common.h"
#include "protocol/Ranking.h"
#include "social/friends/Popup_UGUI_Ranking.h"

namespace {

// Gives "[Name]" for a member with a group name and an empty string otherwise, so that no bare
// brackets show.
QString groupOf(const MemberItemPtr& member) {
    return member && !member->groupName->isEmpty() ? format("[{0}]", *member->groupName) : QString();
}

} // namespace

void Popup_NewRank::Init() {
    const auto ack = ThPacket::messageCast<ThPacket::Ranking::ChangedRoomScoreRankingAck>(InitialResource);
    if (!ack)
        return;
    m_rank = QString::number(*ack->myAfterRank);
    m_Score = *ack->myWeeklyRoomScore;
    m_Score_Friend = *ack->otherWeeklyRoomScore;
    const MemberItemPtr me = MyAccount::Member();
    m_myPortrait.SetUserPortrait(me, true, false);
    m_myNickname = me ? *me->nickname : QString();
    m_myGroup = groupOf(me);
    const MemberItemPtr other = ack->otherMemberItem.ptr();
    m_friendPortrait.SetUserPortrait(other, true, false);
    m_friendNickname = other ? *other->nickname : QString();
    m_friendGroup = groupOf(other);
    // Shown over a lesson's result, where a profile would open in the middle of the lesson.
    for (Portrait* portrait : {&m_myPortrait, &m_friendPortrait})
        portrait->SetCanClick(!LessonStart::isInLessonScene());
    // Reset before the routine starts, so that `playing` turns true only after the two seconds,
    // with rank and scores already in place.
    m_playing = false;
    m_RankSeq = PlayNewRank(Delay);
    emit changed();
}

Routine Popup_NewRank::PlayNewRank(double delay) {
    co_await seconds(delay);
    m_playing = true;
    emit changed();
}

void Popup_NewRank::OnClickFriendsRanking() {
    Popup_UGUI_FriendsRanking::Create();
}
