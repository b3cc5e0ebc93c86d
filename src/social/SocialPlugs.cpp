#include "social/SocialPlugs.h"

#include "model/MyAccount.h"
#include "social/info/Popup_UGUI_MyInfo.h"

using Tab = Popup_UGUI_MyInfo::TabType;

void UserInfoPopups::openUserInfo(const MemberItemPtr& member) {
    Popup_UGUI_MyInfo::Create(member, member && MyAccount::Util::IsMe(member->userGUID) ? Tab::Info : Tab::Guestbook);
}

QList<QByteArray> UserInfoPopups::openUsers() const {
    QList<QByteArray> users;
    for (const Popup_UGUI_MyInfo* popup : Popup_UGUI_MyInfo::GetMyInfoPopup())
        users.append(popup->UserGUID());
    return users;
}

void ProfileLanding::openMyProfile(ProfileTab tab) {
    Popup_UGUI_MyInfo::Create(MyAccount::UserGUID(), tab == ProfileTab::Guestbook ? Tab::Guestbook : Tab::Info);
}

void ProfileLanding::openProfile(const QByteArray& userGUID) {
    Popup_UGUI_MyInfo::Create(userGUID, Tab::Guestbook);
}
