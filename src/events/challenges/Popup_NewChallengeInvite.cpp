/*
 * Fills the popup from the server's answer and keeps two lists in step: Data holds the entries and
 * m_rows the row objects, so that one index names the same person in both. Create asks, Init turns
 * the answer into Data, and reload makes the rows and hands them to m_shown, the list that the
 * view reads. After that removeEntry takes single entries out of all of them at once instead of
 * building the rows again. The ways to invite outside the game share one link call and do not
 * touch these lists.
 */
#include "events/challenges/Popup_NewChallengeInvite.h"

#include "core/AppConfig.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "operations/Challenge.h"
#include "protocol/Login.h"
#include "social/friends/Popup_UGUI_FriendsInvite.h"
#include "tables/LocalizedTexts.h"
#include "tables/StringTable.h"
#include "ui/popup/PopupCreator.h"

using namespace ThPacket::Challenge;

void Popup_NewChallengeInvite::Create(ChallengeType type) {
    Packet::Challenge::ChallengeFriendInvitePageInfoReq(
        type, Callback<std::shared_ptr<ChallengeFriendInvitePageInfoAck>>::permanent([type](const auto& ack) {
            // Two quick taps send two requests; the answer that finds the popup already open is
            // dropped.
            if (!Exists())
                PopupCreator::CreatePopup<Popup_NewChallengeInvite>()->Init(type, ack);
        }));
}

bool Popup_NewChallengeInvite::showsKakaoTalk() {
    return AppConfig::Instance().CountryType == CountryType::Korea;
}

void Popup_NewChallengeInvite::Init(ChallengeType type, const std::shared_ptr<ChallengeFriendInvitePageInfoAck>& info) {
    m_Type = type;
    m_isEmptyShown = false;
    top()->Init(true, false, true);
    // Without an answer the popup gets no rows and the empty notice stays hidden, since only an
    // answer's lists decide it.
    if (!info)
        return;
    m_ResponseInfo = info;
    Data.clear();
    if (!info->recommendedUsers->isEmpty()) {
        // During the first learning the recommended people come without a divider, so code that
        // reads Data cannot count on each section having one. Otherwise two recommended people and
        // one friend make five entries: divider, two people, divider, one friend.
        if (!TutorialController::Instance().playFirstLearning)
            Data.append({.type = DividerType::Recommend});
        for (const MemberItemPtr& member : *info->recommendedUsers)
            Data.append({.type = DividerType::Recommend, .info = member});
    }
    if (!info->friendItems->isEmpty()) {
        Data.append({.type = DividerType::MyFriend});
        for (const MemberItemPtr& member : *info->friendItems)
            Data.append({.type = DividerType::MyFriend, .info = member});
    }
    m_isEmptyShown = info->recommendedUsers->isEmpty() && info->friendItems->isEmpty();
    reload();
}

/// The old rows go once the view has let go of them.
void Popup_NewChallengeInvite::reload() {
    const QList<NewChallengerListItem*> old = std::exchange(m_rows, {});
    for (const Item& entry : Data) {
        auto* row = new NewChallengerListItem(this);
        // A divider carries its section's type as well, so the missing info has to be tested
        // before the type.
        if (!entry.info)
            row->InitDivider(entry.type == DividerType::Recommend ? StringTable::GetString("recomend_friend")
                                                                  : StringTable::GetString("1087"));
        else if (entry.type == DividerType::Recommend)
            row->InitRecommendedFriend(entry.info);
        else
            row->InitInviteNewChallenge(entry.info, m_Type);
        m_rows.append(row);
    }
    m_shown.reset({m_rows.begin(), m_rows.end()});
    emit changed();
    for (NewChallengerListItem* row : old)
        row->deleteLater();
}

/// The other rows stay as they are, and so does the view's place among them.
void Popup_NewChallengeInvite::removeEntry(NewChallengerListItem* row) {
    const qsizetype index = m_rows.indexOf(row);
    // A row that was already taken out is no longer in m_rows, so a second call for it does
    // nothing.
    if (index < 0 || index >= Data.size())
        return;
    // Read before the entry goes, as the index names another entry afterwards.
    const DividerType section = Data[index].type;
    const auto take = [this](qsizetype at) {
        Data.removeAt(at);
        // The row stays, a child of the popup, until the popup goes: the view's spare rows may still show it.
        m_shown.remove(m_rows.takeAt(at));
    };
    take(index);
    const bool othersLeft =
        std::ranges::any_of(Data, [&](const Item& entry) { return entry.info && entry.type == section; });
    if (!othersLeft) {
        // Searched only after the first removal, so the position is current. With divider, A,
        // divider, B, taking A at index 1 leaves no recommended person, and the divider at 0 goes
        // too.
        const auto divider =
            std::ranges::find_if(Data, [&](const Item& entry) { return !entry.info && entry.type == section; });
        if (divider != Data.end())
            take(divider - Data.begin());
    }
    emit changed();
}

void Popup_NewChallengeInvite::OnClickInviteKakaoTalk() {
    CreateLink(Popup_UGUI_FriendsInvite::Way::KakaoTalk);
}

void Popup_NewChallengeInvite::OnClickInviteLine() {
    CreateLink(Popup_UGUI_FriendsInvite::Way::Line);
}

void Popup_NewChallengeInvite::OnClickInviteSMS() {
    CreateLink(Popup_UGUI_FriendsInvite::Way::Sms);
}

void Popup_NewChallengeInvite::CreateLink(Popup_UGUI_FriendsInvite::Way way) {
    Popup_UGUI_FriendsInvite::Invite(way, this,
                                     {this, [] { InviteFriendEventLog("Event_Challenge_invitefriend_external"); }});
}
