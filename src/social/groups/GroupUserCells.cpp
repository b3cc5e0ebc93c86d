/*
 * Sets up a user cell for one of four study group lists. Each function fills the common part and
 * hides the buttons before it turns on those of its list; the reverse order would hide them again.
 */
#include "social/groups/GroupUserCells.h"

#include "core/Format.h"
#include "model/MyAccount.h"
#include "protocol/Common.h"
#include "protocol/StudyGroup.h"
#include "social/friends/UserListItem.h"
#include "social/groups/Popup_UGUI_Group.h"

namespace GroupUserCells {
namespace {

QString contributionText(const StudyGroupMemberItem& item) {
    // 120 this week and 3400 in all give "120[3400]".
    return format("{0}[{1}]", *item.contribution, *item.totalContribution);
}

// False also while no popup is open or its group info has not arrived.
bool leadsOpenGroup() {
    const Popup_UGUI_Group* popup = Popup_UGUI_Group::Instance();
    return popup && popup->MyStudyGroupInfo && popup->MyStudyGroupInfo->leader;
}

} // namespace

void InitStudyGroupMemberRanking(UserListItem& cell, const StudyGroupMemberItem& item) {
    cell.InitCommon(item.memberItem.ptr());
    cell.HideButtons();
    cell.SetSecondLine(contributionText(item));
    // A row without a member counts as someone else's.
    const bool isMe = item.memberItem && MyAccount::Util::IsMe(item.memberItem->userGUID);
    if (!isMe) {
        cell.SetTime(item.latestLoginTime);
        return;
    }
    if (!leadsOpenGroup()) {
        cell.SetGroupButtons(false, false, true);
        // Leave is static, so the callback depends on no object's lifetime.
        cell.onLeave = Callback<>::permanent(&MyStudyGroupMain::Leave);
    }
}

void InitSutdyGroupNews(UserListItem& cell, const ThPacket::StudyGroup::StudyGroupNewsItem& item) {
    cell.InitCommon(item.memberItem.ptr());
    cell.HideButtons();
    cell.SetNews(item.message);
    cell.SetTime(item.elapseWriteTime);
}

void InitStudyGroupManageMembers(UserListItem& cell, const StudyGroupMemberItem& item) {
    cell.InitCommon(item.memberItem.ptr());
    cell.HideButtons();
    cell.SetSecondLine(contributionText(item));
    // The first two flags are the leader's tools; the third, off here, is the leave button.
    cell.SetGroupButtons(true, true, false);
}

void InitStudyGroupManageRequestJoin(UserListItem& cell, const MemberItemPtr& member) {
    cell.InitCommon(member);
    cell.HideButtons();
    cell.SetSecondLine({});
    cell.SetButtons(false, false, true, true);
}

} // namespace GroupUserCells
