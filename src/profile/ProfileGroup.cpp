/*
 * Fills the header from one member; each setter stores its value and emits changed.
 */
#include "profile/ProfileGroup.h"

#include "protocol/Common.h"
#include "tables/LevelUpTable.h"

void ProfileGroup::Init(const MemberItemPtr& member) {
    m_portrait.SetUserPortrait(member);
    // Set before the setters below, whose changed signal announces the nickname too.
    m_nickname = member->nickname;
    SetLevel(LevelUpTable::GetLevel(member->exp));
    SetGroup(member->groupName);
}

void ProfileGroup::SetLevel(int level) {
    m_level = level;
    emit changed();
}

void ProfileGroup::SetGroup(const QString& groupName) {
    m_group = groupName.isEmpty() ? QString() : '[' + groupName + ']';
    emit changed();
}
