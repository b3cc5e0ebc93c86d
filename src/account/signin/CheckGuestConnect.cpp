/*
 * Asks the server for the links of a guest's account and offers the account settings if there are
 * none that count. Check sends the request only under its conditions, while
 * ShowLinkAccountMessagePopup sends it at once.
 */
#include "account/signin/CheckGuestConnect.h"

#include "account/signin/LoginManager.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "operations/Login.h"
#include "protocol/Login.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"

namespace {

void remindUnlessLinked(const std::shared_ptr<ThPacket::Login::AccountSocialLoginInfoAck>& links) {
    auto& manager = LoginManager::Instance();
    manager.SetLinkPlatforms(*links);
    // Game Center is masked out: a guest linked to it alone is still reminded.
    if (manager.IsLinkedPlatform.testAnyFlags(~QFlags(LinkedPlatformType::GameCenter)))
        return;
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(StringTable::GetString("noti_28016"), {}, Popup_UGUI_MessageBox::Type::Choice);
    box->OnYesCallBack = {box, [] { AccountSettingsEntry::get().open(); }};
}

} // namespace

void CheckGuestConnect::Check() {
    bool& isFirstLoad = HomeFlags::Instance().s_FirstLoadBuildingScene;
    const bool isGuest = LoginManager::Instance().LoginType == LoginType::Guest;
    if (!isFirstLoad || !isGuest || isTutorial() || MyAccount::HasFlag(UserInfoExFlag::NeedGenderNickname))
        return;
    // Cleared only after every condition has passed, so a guest who is still in the tutorial can
    // be reminded on a later call.
    isFirstLoad = false;
    ShowLinkAccountMessagePopup();
}

void CheckGuestConnect::ShowLinkAccountMessagePopup() {
    Packet::Login::AccountSocialLoginInfoReq({&LoginManager::Instance(), &remindUnlessLinked});
}
