/*
 * Goes through the checks in a fixed order and stops at the first that fails: the connection, a
 * pending password change, then changed policies. A run stopped by the password leaves the
 * policies for a later run, so the learner meets one question at a time. Only a run that passes
 * them all sets the analytics account.
 */
#include "account/signin/AccountCheck.h"

#include "account/settings/setup/Popup_Account.h"
#include "account/signin/Popup_CreateEmailAccount.h"
#include "core/AppConfig.h"
#include "core/UtilApp.h"
#include "model/MyAccount.h"
#include "model/VersionInfo.h"
#include "operations/Login.h"
#include "protocol/Login.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/popup/PopupCreator.h"

namespace {

using ThPacket::Login::EmailAddressAck;

void askForNewPassword(const std::shared_ptr<EmailAddressAck>& ack) {
    // The flag is cleared once the address has arrived, so a request without an answer leaves it
    // set for the next run.
    MyAccount::SetUserInfoExFlag(UserInfoExFlag::NeedChangePasword, false);
    PopupCreator::CreatePopup<Popup_CreateEmailAccount>()->SetPasswordReset(ack->email, {});
}

bool havePoliciesChanged() {
    return VersionInfo::Instance().PolicyUpdate.value(static_cast<int>(AppConfig::Instance().CountryType));
}

} // namespace

bool AccountCheck::run() {
    if (!UtilApp::CanConnect())
        return false;
    if (MyAccount::HasFlag(UserInfoExFlag::NeedChangePasword)) {
        Packet::Login::EmailAddressReq(Answer<EmailAddressAck>::permanent(&askForNewPassword));
        return false;
    }
    if (havePoliciesChanged()) {
        PopupCreator::CreatePopup<Popup_Account>()->Init(Popup_Account::Type::UpdatePolicy, true, false, false, false,
                                                         true, false);
        return false;
    }
    AnalyticsManager::Instance().SetUserAccount();
    return true;
}
