/*
 * Binds the general permission service to the microphone, so that callers need to know neither the
 * permission's identifier nor the text that explains the request.
 */
#include "speech/recording/MicrophonePermission.h"

#include "services/device/PermissionPrompt.h"
#include "tables/StringTable.h"

namespace MicrophonePermission {
namespace {

constexpr auto RecordAudio = PermissionRequester::AndroidPermissions::RECORD_AUDIO;

} // namespace

bool isGranted() {
    return PermissionRequester::Instance().HasPermission(RecordAudio);
}

void ask(const Callback<bool>& onAnswer, bool leadsToSettings) {
    PermissionPrompt::ask(RecordAudio, StringTable::GetString("noti_28719"), onAnswer, leadsToSettings);
}

} // namespace MicrophonePermission
