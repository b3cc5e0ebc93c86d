/*
 * Sends the answers of a beta survey to analytics and the server, then asks for the reward chest
 * after a short wait. Init opens the form for one submit, and OnSubmit uses that up before it
 * starts the waiting routine. The chest is handed the callback that closes this popup.
 */
#include "lab/Popup_Survey_QELPT.h"

#include "core/Format.h"
#include "events/attendance/Popup_UGUI_TreasureChest.h"
#include "operations/User.h"
#include "protocol/Enum.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/dialogs/Popup_ToastMessage.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

QString jsonOf(const QJsonValue& value) {
    return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact)).sliced(1).chopped(1);
}

} // namespace

void Popup_Survey_QELPT::Init(BetaExperience::Type type) {
    m_Type = type;
    m_Interactable = true;
    m_isTouched = false;
    emit changed();
}

void Popup_Survey_QELPT::OnTouched() {
    // Later touches return early, so the change that enables the submit button is signalled once
    // for each Init.
    if (m_isTouched)
        return;
    m_isTouched = true;
    emit changed();
}

QString Popup_Survey_QELPT::answersJson() const {
    // Each value passes through jsonOf, so a quote in the feedback is escaped, and 3.0 stars are
    // written as 3.
    return format(R"({"feedback":{0},"stars1":{1},"stars2":{2},"stars3":{3}})", jsonOf(m_feedback), jsonOf(m_stars1),
                  jsonOf(m_stars2), jsonOf(m_stars3));
}

void Popup_Survey_QELPT::OnSubmit() {
    // Reads the flag and clears it in one step: a second tap, or a call before Init, finds false
    // and sends nothing.
    if (!std::exchange(m_Interactable, false))
        return;
    auto& analytics = AnalyticsManager::Instance();
    analytics.SetLogEventParameter("feedback", m_feedback);
    analytics.SetLogEventParameter("stars1", m_stars1);
    analytics.SetLogEventParameter("stars2", m_stars2);
    analytics.SetLogEventParameter("stars3", m_stars3);
    const QString answers = answersJson();
    analytics.SetLogEventParameter("type", enumName(m_Type));
    analytics.LogEvent("BetaFeedback", true, false, true, true);
    Packet::User::UserDataCollectionNtf2("FeedbackChallengeCourse", answers);
    Popup_ToastMessage::showString("beta_feedback_submit");
    m_isAwaitingChest = true;
    WaitForToastMessage();
}

Routine Popup_Survey_QELPT::WaitForToastMessage() {
    co_await seconds(ToastWait);
    m_isAwaitingChest = false; // the game takes no key while it waits for the chest
    Popup_UGUI_TreasureChest::OpenFromServer(TreasureChestType::LaboratoryEventReward, this,
                                             {this, [this] { close(); }});
}
