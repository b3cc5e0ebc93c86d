#include "speech/recording/MicrophonePermission.h"

#include "services/device/PermissionRequester.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"

namespace MicrophonePermission {
namespace {

constexpr auto RecordAudio = PermissionRequester::AndroidPermissions::RECORD_AUDIO;

void request(const Callback<bool>& onAnswer) {
    auto& requester = PermissionRequester::Instance();
    QObject::connect(
        &requester, &PermissionRequester::OnResultPermissionRequest, onAnswer.owner(),
        [onAnswer](PermissionRequester::AndroidPermissions, bool granted) { onAnswer(granted); },
        Qt::SingleShotConnection);
    requester.RequestPermission(RecordAudio);
}

} // namespace

bool isGranted() {
    return PermissionRequester::Instance().HasPermission(RecordAudio);
}

void ask(const Callback<bool>& onAnswer) {
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(StringTable::GetString("noti_18712"), StringTable::GetString("noti_28719"), {},
              Popup_UGUI_MessageBox::Type::Confirm, false);
    box->confirmOnEveryExit();
    box->OnYesCallBack = {onAnswer.owner(), [onAnswer] { request(onAnswer); }};
}

} // namespace MicrophonePermission
