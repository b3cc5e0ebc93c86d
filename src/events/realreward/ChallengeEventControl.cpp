/*
 * Decides whether the challenge's icon shows, which needs both the caller's flag and Korea, and
 * opens its popup on a click.
 */
#include "events/realreward/ChallengeEventControl.h"

#include "core/AppConfig.h"
#include "events/realreward/Popup_ChallengeEventProgress.h"

void ChallengeEventControl::Init(bool on) {
    m_isShown = on && AppConfig::Instance().CountryType == CountryType::Korea;
    emit changed();
}

void ChallengeEventControl::OnClickChallengeEvent() {
    Popup_ChallengeEventProgress::Create();
}
