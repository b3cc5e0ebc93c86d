/*
 * Translates the configured Android store into StoreType, with None for all but Google Play, and
 * tests a study state for Answering.
 */
#include "protocol/UtilAppProtocol.h"

#include "core/AppConfig.h"

StoreType UtilApp::GetStoreType() {
    const bool isGooglePlay = AppConfig::Instance().AndroidStoreType == AndroidStoreType::GooglePlay;
    return isGooglePlay ? StoreType::GooglePlay : StoreType::None;
}

bool UtilApp::IsEnableRoom(StudyState studyState) {
    return studyState == StudyState::Answering;
}
