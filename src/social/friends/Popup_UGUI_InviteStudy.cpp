#include "social/friends/Popup_UGUI_InviteStudy.h"

#include "core/LatestAnswer.h"
#include "core/ObjectList.h"
#include "courses/start/InviteContentsItem.h"
#include "operations/Contents.h"
#include "protocol/Common.h"
#include "protocol/Contents.h"
#include "tables/UtilContents.h"
#include "ui/popup/AskedFrom.h"
#include "ui/popup/PopupCreator.h"

/// Only the learner asked about last is invited: the courses of one asked about before, answered late, would take
/// their place. No busy sign holds the screen meanwhile: the learner may have gone back, or on.
void Popup_UGUI_InviteStudy::Create(const QByteArray& guid, const PopupBaseImpl* from) {
    static LatestAnswer asked;
    Packet::Contents::LearningTogetherContentsListReq(
        guid, Callback<std::shared_ptr<ThPacket::Contents::LearningTogetherContentsListAck>>::permanent(
                  asked.latest([guid, from = AskedFrom(from)](const auto& ack) {
                      if (ack && !from.isLeft())
                          PopupCreator::CreatePopup<Popup_UGUI_InviteStudy>()->Init(ack->contentsInfoList, guid);
                  })));
}

void Popup_UGUI_InviteStudy::Init(const QList<LearningTogetherContentsInfoPtr>& data, const QByteArray& guid) {
    m_GUID = guid;
    qDeleteAll(m_rows);
    m_rows.clear();
    for (const LearningTogetherContentsInfoPtr& info : data) {
        if (!info || UtilContents::IsChallenge(info->contensType))
            continue;
        auto* row = new InviteContentsItem;
        row->setParent(this);
        row->Init(guid, *info);
        m_rows.append(row);
    }
    emit changed();
}

QVariantList Popup_UGUI_InviteStudy::rows() const {
    return ObjectList(m_rows);
}
