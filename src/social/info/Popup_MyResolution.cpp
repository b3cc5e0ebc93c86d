/*
 * Counts the characters as the learner types and, on submit, sends the text, cut to its first 100
 * characters, as a mention and records it as a user property; text that comes out empty sends
 * nothing, and the popup closes either way.
 */
#include "social/info/Popup_MyResolution.h"

#include "core/Format.h"
#include "core/StringExtension.h"
#include "operations/User.h"
#include "services/analytics/AnalyticsManager.h"

void Popup_MyResolution::InitInstance() {
    top()->Init(true, false, true);
    OnChangeInput({});
    m_canSubmit = false;
}

void Popup_MyResolution::OnChangeInput(const QString& text) {
    m_count = format("{0}/{1}", text.size(), MAX_FEEDBACK_COUNT);
    m_canSubmit = true;
    emit changed();
}

void Popup_MyResolution::OnClickSubmit(const QString& text) {
    const QString resolution = StringExtension::TypedText(text.left(MAX_FEEDBACK_COUNT));
    if (!resolution.isEmpty()) {
        Packet::User::ChangeMentionNtf(resolution, true);
        AnalyticsManager::Instance().SetUserProperty("user_my_promise", resolution, false);
    }
    close();
}
