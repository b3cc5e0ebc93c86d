/*
 * Fills one row of the challenge screens and carries out its button clicks. A fill for a learner
 * goes through InitCommon, then sets the buttons, the row's place and its own extras, and emits
 * changed() last so that the view sees the finished state. The click handlers return at once
 * without a member or while m_isSending is up. What a handler sends is answered later, when the
 * row may hold someone else, so the invitation and nudge handlers copy what they need and compare
 * the member again. A finished action takes the row out through the popup that holds it.
 */
#include "events/challenges/NewChallengerListItem.h"

#include <algorithm>

#include "core/Format.h"
#include "core/Markup.h"
#include "events/challenges/Popup_NewChallengeDetail.h"
#include "events/challenges/Popup_NewChallengeInvite.h"
#include "lesson/helpers/Grades.h"
#include "model/MyAccount.h"
#include "operations/Challenge.h"
#include "operations/StudyMember.h"
#include "protocol/Enum.h"
#include "protocol/StudyMember.h"
#include "services/analytics/AnalyticsManager.h"
#include "social/friends/FriendRequests.h"
#include "tables/LevelUpTable.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"

using namespace ThPacket::Challenge;
using AcceptResult = ThPacket::PacketResult::FriendAccept;

// The challenge is read from the open details popup, so without one nothing is logged and the
// caller is not told.
void InviteFriendEventLog(const QString& event) {
    const auto* detail = Popup_NewChallengeDetail::Instance();
    if (!detail)
        return;
    const ChallengeInfo& info = detail->Info();
    auto& analytics = AnalyticsManager::Instance();
    analytics.SetLogEventParameter("type", enumName(info.challengeType));
    analytics.SetLogEventParameter("value", int(info.progressValue));
    analytics.SetLogEventParameter("grade", enumName(LearningExtensions::GetMedalType(info)));
    analytics.SetLogEventParameter("datetype", ChallengeDateType());
    analytics.LogEventAmplitude(event);
}

// The shared start of the fills for a learner. It emits nothing and leaves the buttons, the place
// and the type alone, so the caller sets those afterwards. Without a member it only hides the
// learner's parts and returns: nickname, level and group keep their old texts.
void NewChallengerListItem::InitCommon(const MemberItemPtr& member) {
    m_isDivider = false;
    m_isSending = false;
    m_isHashtagShown = false;
    if (!member) {
        m_isMemberShown = false;
        m_isRankShown = false;
        m_Member = nullptr;
        return;
    }
    m_isMemberShown = true;
    m_Member = member;
    m_nickname = member->nickname;
    m_level = LevelUpTable::GetLevel(member->exp);
    m_isLevelShown = true;
    m_studyGroup = member->groupName;
    m_isStudyGroupShown = true;
    m_isRankShown = false;
    // A refill for the same learner keeps the portrait it has; only another GUID sets it anew.
    if (m_portrait.GUID() != *member->userGUID)
        m_portrait.SetUserPortrait(member);
}

// Takes all five flags together, so a row that is filled again keeps no button from its earlier
// use. The caller emits changed().
void NewChallengerListItem::SetButtons(bool add, bool yes, bool no, bool invite, bool wakeup) {
    m_isAddShown = add;
    m_isYesShown = yes;
    m_isNoShown = no;
    m_isInviteShown = invite;
    m_isWakeupShown = wakeup;
}

// Accepts a null entry, which leaves the row without a member but still shows its rank and score.
// It does not emit, since the public fills add their buttons first.
void NewChallengerListItem::InitRanking(const RankingItemPtr& info) {
    InitCommon(info ? info->memberItem.ptr() : MemberItemPtr());
    HideButtons();
    m_place = Place::Ranking;
    // These two come after InitCommon, which sets them the other way round for a learner.
    m_isLevelShown = false;
    m_isRankShown = true;
    // A missing entry and rank 0 both give a dash, while rank 7 gives "7". The null test has to
    // come first, as the second one reads the entry.
    m_rank = !info || info->rank == 0 ? QString("-") : QString::number(info->rank);
    m_score = format("{0:N0}", info ? int(info->value) : 0);
}

void NewChallengerListItem::InitMyRanking(const RankingItemPtr& info) {
    InitRanking(info);
    emit changed();
}

void NewChallengerListItem::InitRankedStandIn() {
    InitCommon(nullptr);
    SetButtons(true, false, false, false, false);
    m_place = Place::Ranking;
    // InitCommon(nullptr) has just hidden the learner's parts, so they are shown again here.
    // m_Member stays null, which makes a click on the visible add button do nothing.
    m_isMemberShown = true;
    m_isLevelShown = false;
    m_isRankShown = true;
    m_nickname = m_rank = m_score = QStringLiteral("-");
    emit changed();
}

void NewChallengerListItem::InitTotalChallengerRanking(const RankingItemPtr& info, bool enableRequest) {
    InitRanking(info);
    // Has to follow InitRanking, which hides the buttons. Testing m_Member before the nickname
    // matters because a row without a member may still hold an earlier learner's name. The
    // learner's own row is told by its nickname and gets no add button.
    SetButtons(enableRequest && m_Member && m_nickname != MyAccount::NickName(), false, false, false, false);
    emit changed();
}

void NewChallengerListItem::InitFriendsChallengerRanking(const RankingItemPtr& info, ChallengeType type, bool wakeup) {
    InitRanking(info);
    m_type = type;
    // A nudge needs someone to send it to, so an entry without a member gets no button even when
    // wakeup is true. OnClickWakeup sends the type kept above.
    SetButtons(false, false, false, false, wakeup && m_Member);
    emit changed();
}

void NewChallengerListItem::InitAcceptFriend(const MemberItemPtr& info) {
    InitCommon(info);
    SetButtons(false, true, true, false, false);
    m_place = Place::FriendsTab;
    emit changed();
}

// Unlike a ranking entry, info is read without a check and must not be null.
void NewChallengerListItem::InitRecommendedFriend(const ChallengeRecommendUserItemPtr& info) {
    InitCommon(info->memberItem);
    SetButtons(true, false, false, false, false);
    m_place = Place::FriendsTab;
    m_isStudyGroupShown = false;
    QString tags;
    // Each tag is followed by a space, so two keys that give A and B make "A B ". An empty list
    // gives an empty text, with the hashtag still marked as shown.
    for (const QString& key : *info->hashTagList)
        tags += StringTable::GetString(key) + ' ';
    m_hashtag = tags;
    m_isHashtagShown = true;
    emit changed();
}

void NewChallengerListItem::InitRecommendedFriend(const MemberItemPtr& info) {
    InitCommon(info);
    SetButtons(true, false, false, false, false);
    // The place is what sets this fill apart from the one for the friends tab: once the request
    // has gone through, onRequested() looks for the invitation popup first.
    m_place = Place::InviteList;
    emit changed();
}

void NewChallengerListItem::InitInviteNewChallenge(const MemberItemPtr& info, ChallengeType type) {
    InitCommon(info);
    SetButtons(false, false, false, true, false);
    m_place = Place::InviteList;
    m_type = type;
    emit changed();
}

// Goes without InitCommon. Clearing m_Member is what makes the click handlers return at once on a
// divider.
void NewChallengerListItem::InitDivider(const QString& text) {
    m_isDivider = true;
    m_isMemberShown = false;
    m_dividerText = text;
    m_Member = nullptr;
    HideButtons();
    emit changed();
}

/// One who became a friend meanwhile, or who had asked already, leaves the row as one asked does.
void NewChallengerListItem::OnClickAdd() {
    if (!m_Member || m_isSending)
        return;
    // Raised before the request goes out, so that an answer coming within the call itself would
    // still be the last to set the flag.
    m_isSending = true;
    const Callback<FriendRequests::Outcome> answered(this, [this](FriendRequests::Outcome outcome) {
        m_isSending = false;
        // With another outcome the row stays as it is, and the add button can be used again.
        if (outcome == FriendRequests::Outcome::Sent || outcome == FriendRequests::Outcome::Befriended)
            onRequested();
    });
    FriendRequests::ask(m_Member->userGUID, m_nickname, answered);
}

/// The learner has been told already what came of the request.
void NewChallengerListItem::onRequested() {
    switch (m_place) {
    case Place::Ranking:
        // A ranking row stays in its list, as the learner keeps the rank; only the button goes.
        m_isAddShown = false;
        emit changed();
        return;
    case Place::FriendsTab:
        InviteFriendEventLog("Event_Challenge_invitefriend_inapp");
        if (auto* detail = Popup_NewChallengeDetail::Instance())
            detail->rankPage()->DeleteScrollItem(true, this);
        return;
    case Place::InviteList:
        // The invitation popup is looked for first, then the details popup. DeleteScrollItem lets
        // go only of a row it finds in its own list, so a row from elsewhere is not deleted there.
        if (auto* invite = Popup_NewChallengeInvite::Instance()) {
            InviteFriendEventLog("Event_Challenge_invitefriend_inapp");
            invite->removeEntry(this);
        } else if (auto* detail = Popup_NewChallengeDetail::Instance()) {
            InviteFriendEventLog("Event_Challenge_invitefriend_inapp");
            detail->rankPage()->DeleteScrollItem(true, this);
        }
        return;
    }
}

void NewChallengerListItem::OnClickYes() {
    if (!m_Member || m_isSending)
        return;
    m_isSending = true;
    // Copied because the row may be filled for someone else before the answer comes, and the
    // message has to name the one who was answered.
    const QString nickname = m_nickname;
    Packet::StudyMember::FriendAcceptReq(
        true, m_Member->userGUID,
        {this, [this, nickname](const std::shared_ptr<ThPacket::StudyMember::FriendAcceptAck>& ack) {
             m_isSending = false;
             switch (*ack->result) {
             // The two full lists differ in whose name is shown: here the learner's own, below the
             // asker's. In both cases the request stays in the list and can be answered again.
             case AcceptResult::MyFriendCountMax:
                 Popup_ToastMessage::show(
                     format(StringTable::GetString("noti_27008"), escapeMarkup(MyAccount::NickName())));
                 break;
             case AcceptResult::FriendCountMax:
                 Popup_ToastMessage::show(format(StringTable::GetString("noti_27007"), escapeMarkup(nickname)));
                 break;
             // The row leaves the request section, hence the false passed to DeleteScrollItem.
             case AcceptResult::Success:
                 FriendRequests::befriended();
                 if (auto* detail = Popup_NewChallengeDetail::Instance())
                     detail->rankPage()->DeleteScrollItem(false, this);
                 break;
             case AcceptResult::NotExistRequest: // withdrawn or ended meanwhile: there is nothing left to answer
                 FriendRequests::lowerRequestCount();
                 if (auto* detail = Popup_NewChallengeDetail::Instance())
                     detail->rankPage()->DeleteScrollItem(false, this);
                 break;
             default: break;
             }
         }});
}

void NewChallengerListItem::OnClickNo() {
    if (!m_Member || m_isSending)
        return;
    // A refusal waits for no answer: it passes no callback, and the count and the row change at
    // once. That is why m_isSending is not raised here.
    Packet::StudyMember::FriendAcceptReq(false, m_Member->userGUID, nullptr);
    FriendRequests::lowerRequestCount();
    if (auto* detail = Popup_NewChallengeDetail::Instance())
        detail->rankPage()->DeleteScrollItem(false, this);
}

void NewChallengerListItem::notFriend(const QString& nickname) {
    Popup_ToastMessage::show(format(StringTable::GetString("toast_msg_challenge_not_friend"), escapeMarkup(nickname)));
}

/// The invitation page lists the friends who can be invited now. One who is not there may have joined the challenge or
/// been invited already, which the list drawn anew shows, or be no friend any more, which the server would drop the
/// invitation for: only the friend list tells these apart.
void NewChallengerListItem::OnClickInvite() {
    if (!m_Member || m_isSending)
        return;
    m_isSending = true;
    const MemberItemPtr member = m_Member;
    const ChallengeType type = m_type;
    const QString nickname = m_nickname;
    Packet::Challenge::ChallengeFriendInvitePageInfoReq(
        type, {this, [this, member, type, nickname](const std::shared_ptr<ChallengeFriendInvitePageInfoAck>& page) {
                   // The row was filled for someone else meanwhile, so nothing is sent. The flag
                   // is lowered here too, because InitDivider does not do it.
                   if (m_Member != member) {
                       m_isSending = false;
                       return;
                   }
                   // Still on the page, so the friend can be invited: the invitation goes out, and
                   // the row leaves the list without waiting for a reply.
                   if (std::ranges::any_of(*page->friendItems, [&](const MemberItemPtr& friendOf) {
                           return friendOf->userGUID == member->userGUID;
                       })) {
                       m_isSending = false;
                       Packet::Challenge::ChallengeInvitationNtf(type, member->userGUID);
                       Popup_ToastMessage::show(format(StringTable::GetString("toast_msg_challenge_sendmsg_invite"),
                                                       escapeMarkup(nickname)));
                       if (auto* invite = Popup_NewChallengeInvite::Instance())
                           invite->removeEntry(this);
                       return;
                   }
                   // The flag stays up through this second question, so the button sends nothing
                   // between the two answers.
                   Packet::StudyMember::IsMyFriend(member->userGUID,
                                                   {this, [this, type, page, nickname](bool isFriend) {
                                                        m_isSending = false;
                                                        if (!isFriend)
                                                            notFriend(nickname);
                                                        // Both answers draw the list anew from the page
                                                        // fetched above, without asking for it again. A
                                                        // friend who has joined meanwhile gives true: no
                                                        // message appears, and the new list simply lacks
                                                        // them.
                                                        if (auto* invite = Popup_NewChallengeInvite::Instance())
                                                            invite->Init(type, page);
                                                    }});
               }});
}

/// A nudge to someone who is no friend any more goes nowhere, so the friend list is asked first.
void NewChallengerListItem::OnClickWakeup() {
    if (!m_Member || m_isSending)
        return;
    m_isSending = true;
    const MemberItemPtr member = m_Member;
    const ChallengeType type = m_type;
    const QString nickname = m_nickname;
    Packet::StudyMember::IsMyFriend(
        member->userGUID,
        {this, [this, member, type, nickname](bool isFriend) {
             // Lowered before the member is compared, so that no way out of this callback leaves
             // the buttons blocked.
             m_isSending = false;
             if (m_Member != member)
                 return;
             if (isFriend) {
                 Packet::Challenge::ChallengeFriendWakeupNtf(type, member->userGUID);
                 Popup_ToastMessage::show(
                     format(StringTable::GetString("toast_msg_challenge_friends_nudge"), escapeMarkup(nickname)));
                 return;
             }
             notFriend(nickname);
             // The whole friends tab is built again, which replaces this row as well. The popup is
             // looked up when the page arrives, as it may have closed by then.
             Packet::Challenge::GetChallengeFriendPageInfoReq(
                 type, {this, [](const std::shared_ptr<ChallengeFriendPageInfoAck>& page) {
                            if (auto* detail = Popup_NewChallengeDetail::Instance())
                                detail->rankPage()->RebuildFriends(*page);
                        }});
         }});
}
