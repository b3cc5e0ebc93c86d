/*
 * Checks a search text, sends it to the server and fills the list with the groups from the answer
 * to the latest search.
 */
#include "social/groups/Popup_UGUI_GroupSearch.h"

#include "operations/StudyGroup.h"
#include "protocol/StudyGroup.h"
#include "social/friends/Popup_UGUI_FriendsSearch.h"

bool Popup_UGUI_GroupSearch::IsValidNickname(const QString& value) {
    return Popup_UGUI_FriendsSearch::IsValidNickname(value);
}

void Popup_UGUI_GroupSearch::OnSubmitSearch(const QString& text) {
    if (!IsValidNickname(text))
        return;
    m_list.clear();
    m_showsNotice = false; // the last search's, until this one is answered
    emit changed();
    Packet::StudyGroup::SearchStudyGroupReq(
        true, text,
        {this, m_searches.latest([this](const std::shared_ptr<ThPacket::StudyGroup::SearchStudyGroupAck>& ack) {
             // Without an answer the list stays empty and the notice hidden, as the submit left
             // them: the notice stands for an answer that held no groups.
             if (!ack)
                 return;
             m_showsNotice = ack->studyGroupList->isEmpty();
             m_list.clear();
             for (const auto& group : *ack->studyGroupList)
                 m_list.add().InitRecommendGroup(group);
             emit changed();
         })});
}
