/*
 * Fills one row with a course's name, its room count and whether an invitation is possible, then
 * passes a tap to ContentsStartManager::Start with the learner's own course and the row's.
 */
#include "courses/start/InviteContentsItem.h"

#include "core/Format.h"
#include "courses/start/ContentsStartManager.h"
#include "model/MyAccount.h"
#include "protocol/Common.h"
#include "tables/UtilContents.h"

namespace {
constexpr int MaxRooms = 30;
}

void InviteContentsItem::Init(const QByteArray& userGUID, const LearningTogetherContentsInfo& info) {
    m_UserGUID = userGUID;
    m_contentsType = info.contensType;
    m_contentsName = UtilContents::GetContentsName(m_contentsType);
    // With 4 rooms the text is "4/30".
    m_roomCount = format("{0}/{1}", *info.learningRoomCount, MaxRooms);
    m_canInvite = !*info.studying;
    emit changed();
}

void InviteContentsItem::OnClickInvite() {
    ContentsStartManager::Start(m_UserGUID, MyAccount::CurrentContentsType(), m_contentsType);
}
