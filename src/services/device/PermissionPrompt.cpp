/*
 * Shows the reason for a permission in a message box, requests the permission when the box is
 * left, and passes the answer to the caller.
 */
#include "services/device/PermissionPrompt.h"

#include "tables/StringTable.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"

namespace {

using Permission = PermissionRequester::AndroidPermissions;

void request(Permission permission, const Callback<bool>& onAnswer, bool leadsToSettings) {
    auto& requester = PermissionRequester::Instance();
    // Connected before the request goes out, so the answer cannot be missed. The connection ends
    // with its first answer, or earlier with the callback's owner; without an owner the requester
    // stands in.
    QObject::connect(
        &requester, &PermissionRequester::OnResultPermissionRequest, onAnswer.owner() ? onAnswer.owner() : &requester,
        [permission, onAnswer, leadsToSettings](Permission, bool granted) {
            auto& requester = PermissionRequester::Instance();
            if (!granted && leadsToSettings && requester.HasNeverAsk(permission))
                requester.GoApplicationDetail();
            onAnswer(granted);
        },
        Qt::SingleShotConnection);
    requester.RequestPermission(permission);
}

} // namespace

void PermissionPrompt::ask(Permission permission, const QString& reason, const Callback<bool>& onAnswer,
                           bool leadsToSettings) {
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(StringTable::GetString("noti_18712"), reason, {}, Popup_UGUI_MessageBox::Type::Confirm, false);
    // However the box is closed, the request follows.
    box->confirmOnEveryExit();
    box->OnYesCallBack = {box, [=] { request(permission, onAnswer, leadsToSettings); }};
}
