/*
 * Opens learners' profiles and runs their tabs. A member or GUID leads to a request, whose answer
 * fills a shared UserInfoData; the last Create then makes the popup, and Init keeps that data and
 * picks the first tab. Each tab is loaded when it is switched to, not when the popup opens. The
 * set of open profiles is not stored but read from the popup list on each call, and it decides
 * about duplicates, the limit of two and whose avatar moves.
 */
#include "social/info/Popup_UGUI_MyInfo.h"

#include "avatar/rig/AvatarFigure.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "operations/User.h"
#include "protocol/Enum.h"
#include "protocol/User.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/popup/AskedFrom.h"
#include "ui/popup/PopupBaseManager.h"
#include "ui/popup/PopupCreator.h"

void Popup_UGUI_MyInfo::Create(const MemberItemPtr& member, TabType tab) {
    if (member && !ContainsGUID(member->userGUID))
        Create(QByteArray(member->userGUID), tab);
}

void Popup_UGUI_MyInfo::Create(const QByteArray& userGUID, TabType tab) {
    // A learner whose profile is open already gets no second one, and no request goes out.
    if (ContainsGUID(userGUID))
        return;
    auto info =
        std::make_shared<UserInfoData>(UserInfoData{.UserGUID = userGUID, .IsMe = MyAccount::Util::IsMe(userGUID)});
    if (info->IsMe) {
        Packet::User::MyUserInfoReq(Callback<std::shared_ptr<ThPacket::User::MyUserInfoAck>>::permanent(
            [info, tab, asked = AskedFrom()](const auto& ack) {
                if (!ack || asked.isLeft())
                    return;
                // The learner's own member data comes from the account, not from the answer.
                // FriendState, Reported and ContentsInfos keep their defaults here, as only the
                // answer for another learner sets them.
                info->MemberItem = MyAccount::Member();
                info->TodayVisit = ack->todayVisit;
                info->TotalVisit = ack->totalVisit;
                info->Mention = ack->mention;
                info->ChattingNewCount = ack->chattingNewCount;
                info->ServerTime = ack->serverTime;
                info->AttendanceDays = ack->attendanceDays;
                info->LearningGoalCompleteDays = ack->learningGoalCompleteDays;
                Create(info, tab);
            }));
        return;
    }
    // A failed try lets touches through while it goes again: the answer may find the learner gone on.
    const auto open = [info, tab, asked = AskedFrom()](const std::shared_ptr<ThPacket::User::OtherUserInfoAck>& ack) {
        // No answer, or a learner who has moved on, ends this silently; only an answer without a
        // member shows the toast.
        if (!ack || asked.isLeft())
            return;
        // The learner has left since their name was shown, or the id that a link or a push named is nobody's.
        if (!ack->memberItem.ptr()) {
            Popup_ToastMessage::showString("profile_gone");
            return;
        }
        info->MemberItem = ack->memberItem.ptr();
        info->TodayVisit = ack->todayVisit;
        info->TotalVisit = ack->totalVisit;
        info->LatestLoginTime = ack->latestLoginTime;
        info->FriendState = ack->friendState;
        info->OnlyFriendGuestBook = ack->onlyFriendGuestBook;
        info->Mention = ack->mention;
        info->ChattingNewCount = ack->chattingNewCount;
        info->OpenGuestBook = ack->openGuestBook;
        info->GroupGUID = ack->groupGUID;
        info->ContentsInfos = ack->contentsInfoList;
        info->Reported = ack->reported;
        Create(info, tab);
    };
    Packet::User::OtherUserInfoReq(userGUID,
                                   Callback<std::shared_ptr<ThPacket::User::OtherUserInfoAck>>::permanent(open));
}

void Popup_UGUI_MyInfo::Create(const UserInfoDataPtr& userInfo, TabType tab) {
    AnalyticsManager::Instance().logUserAction(
        "User Info",
        {{"Is Me", userInfo->IsMe},
         {"User Name", userInfo->MemberItem ? QString(userInfo->MemberItem->nickname) : QString()},
         {"Is Friend", enumName(userInfo->FriendState)}},
        false);
    const QList<Popup_UGUI_MyInfo*> open = GetMyInfoPopup();
    // The list is oldest first, so index 1 is the newer of two. With A and B open, opening C
    // closes B and leaves A and C.
    if (open.size() > 1)
        open.at(1)->closeImmediately();
    PopupCreator::CreateNonSinglePopup<Popup_UGUI_MyInfo>()->Init(userInfo, userInfo->IsMe ? tab : TabType::Guestbook);
}

QList<Popup_UGUI_MyInfo*> Popup_UGUI_MyInfo::GetMyInfoPopup() {
    QList<Popup_UGUI_MyInfo*> open;
    // A popup that is closing may still be in the list. Skipping it keeps it from counting towards
    // the limit or blocking the same learner's profile from opening again.
    for (PopupBaseImpl* popup : PopupBaseManager::PopupList())
        if (auto* info = qobject_cast<Popup_UGUI_MyInfo*>(popup); info && !info->isClosing())
            open.append(info);
    return open;
}

bool Popup_UGUI_MyInfo::ContainsGUID(const QByteArray& guid) {
    return std::ranges::any_of(GetMyInfoPopup(),
                               [&guid](const Popup_UGUI_MyInfo* popup) { return popup->UserGUID() == guid; });
}

void Popup_UGUI_MyInfo::Delete() {
    // The loop runs over a list of its own, so closing popups does not change what it walks
    // through.
    for (Popup_UGUI_MyInfo* popup : GetMyInfoPopup())
        popup->close();
}

void Popup_UGUI_MyInfo::Init(const UserInfoDataPtr& userInfo, TabType tab) {
    m_userInfo = userInfo;
    emit changed();
    if (!userInfo->IsMe)
        tab = TabType::Guestbook;
    else if (tab == TabType::None)
        tab = TabType::Info;
    // Needs m_userInfo set first: without it OnToggleTab returns and no tab loads.
    OnToggleTab(tab);
    keepOthersStill();
    if (userInfo->IsMe) {
        if (!GuideRunners::get().ownPageOpened())
            TutorialController::Instance().StartGuide(TutorialController::Guide::MyInfo);
        m_chatList.InitChattingBadge(userInfo->ChattingNewCount);
    }
}

/// The avatars of the pages that a profile opens on are made ahead, dressed as the learner: opening one only dresses it
/// again.
void Popup_UGUI_MyInfo::prepareSpare() {
    if (const MemberItemPtr me = MyAccount::Member()) {
        for (MixAvatarController* avatar : {m_infoPage.avatar(), m_guestbook.avatar()}) {
            avatar->SetAvatar(*me);
            avatar->SetScaleAndDirection(75, true);
        }
    }
}

void Popup_UGUI_MyInfo::OnDestroy() {
    keepOthersStill();
}

void Popup_UGUI_MyInfo::keepOthersStill() {
    const QList<Popup_UGUI_MyInfo*> open = GetMyInfoPopup();
    if (open.isEmpty()) {
        AvatarStillness::Instance().release();
        return;
    }
    Popup_UGUI_MyInfo* newest = open.last();
    // Takes the avatar of the page the profile opens on: info for the learner's own, guestbook for
    // another's. It stays that one when the tab changes.
    AvatarFigure* own = (newest->isMe() ? newest->m_infoPage.avatar() : newest->m_guestbook.avatar())->figure();
    AvatarStillness::Instance().holdAllBut(own ? own->animator() : nullptr);
}

void Popup_UGUI_MyInfo::OnToggleTab(TabType tab) {
    // Choosing the tab that is already shown does not load it again.
    if (m_CurrentTabType == tab || !m_userInfo)
        return;
    // Info and chat belong to the learner's own profile only. None is just the state before the
    // first tab, so it is refused as a target.
    if (((tab == TabType::Info || tab == TabType::Chat) && !isMe()) || tab == TabType::None)
        return;
    m_CurrentTabType = tab;
    // Runs on every switch, so the chat list is stopped when its tab is left; the chat branch
    // below starts it again with Init.
    m_chatList.Stop();
    if (tab == TabType::Info)
        m_infoPage.Init(m_userInfo);
    else if (tab == TabType::Guestbook)
        m_guestbook.Init(m_userInfo);
    else if (tab == TabType::Chat)
        m_chatList.Init();
    else
        m_study.Init(isMe(), m_userInfo->UserGUID);
    emit changed();
}
