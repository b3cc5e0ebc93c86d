#include "services/device/PermissionPrompt.h"

#include "tables/StringTable.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"

namespace {

using Permission = PermissionRequester::AndroidPermissions;

void request(Permission permission, const Callback<bool>& onAnswer) {
    auto& requester = PermissionRequester::Instance();
    QObject::connect(
        &requester, &PermissionRequester::OnResultPermissionRequest, onAnswer.owner() ? onAnswer.owner() : &requester,
        [onAnswer](Permission, bool granted) { onAnswer(granted); }, Qt::SingleShotConnection);
    requester.RequestPermission(permission);
}

} // namespace

void PermissionPrompt::ask(Permission permission, const QString& reason, const Callback<bool>& onAnswer) {
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(StringTable::GetString("noti_18712"), reason, {}, Popup_UGUI_MessageBox::Type::Confirm, false);
    box->confirmOnEveryExit();
    box->OnYesCallBack = {box, [permission, onAnswer] { request(permission, onAnswer); }};
}
