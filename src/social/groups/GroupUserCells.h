#pragma once

#include "protocol/Forward.h"

class UserListItem;

namespace ThPacket::StudyGroup {
struct StudyGroupNewsItem;
}

/// The modes of the user cell in a study group's lists. Each fills the whole cell; the lists bind its buttons.
namespace GroupUserCells {

/// A member with "this week[in all]": the learner's own row, unless they lead, has the button to leave; the others'
/// say when the member was last seen.
void InitStudyGroupMemberRanking(UserListItem& cell, const StudyGroupMemberItem& item);
/// A line of news, with its member's portrait.
void InitSutdyGroupNews(UserListItem& cell, const ThPacket::StudyGroup::StudyGroupNewsItem& item);
/// A member as the leader manages them: to expel, or to hand the group over to.
void InitStudyGroupManageMembers(UserListItem& cell, const StudyGroupMemberItem& item);
/// A learner whose request waits: to accept or refuse.
void InitStudyGroupManageRequestJoin(UserListItem& cell, const MemberItemPtr& member);

} // namespace GroupUserCells
