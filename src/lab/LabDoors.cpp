#include "lab/LabDoors.h"

#include "lab/Popup_BetaExperience.h"
#include "lab/Popup_Survey.h"
#include "lab/Popup_Survey_QELPT.h"
#include "model/MyAccount.h"
#include "model/UserCardProcessor.h"
#include "navigation/SceneController.h"
#include "operations/Etc.h"
#include "protocol/Etc.h"
#include "services/remote/RemoteConfigManager.h"
#include "ui/popup/AskedFrom.h"
#include "ui/popup/PopupCreator.h"

namespace {

/// The server's flag that the learning survey has been offered to this account.
constexpr auto SurveyOffered = "LearningFeedbackOffered";

} // namespace

void BetaSurveyDoors::openBetaSurvey() {
    PopupCreator::CreatePopup<Popup_Survey_QELPT>()->Init(BetaExperience::Type::ChallengeCourse);
}

LabDoors::LabDoors() {
    QObject::connect(&SceneController::Instance(), &SceneController::lessonLeft, &m_connections,
                     [this] { m_isBackFromLesson = true; });
}

void LabDoors::openBetaPage() {
    Popup_BetaExperience::Create();
}

void LabDoors::offerLearningSurvey() {
    using Key = RemoteConfigManager::KeyType;
    if (!std::exchange(m_isBackFromLesson, false) ||
        !RemoteConfigManager::Instance().GetBoolValue(Key::ENABLE_LEARNING_FEEDBACK) ||
        UserCardProcessor::GetObtainCardCount(MyAccount::CurrentContentsType(), CardAttributeFlag::Study) == 0)
        return;
    using Ack = ThPacket::Etc::CommonFlagValueAck;
    // An answer that comes once the learner has gone on from this home, as into the next lesson, opens nothing there:
    // the offer waits for the next arrival.
    Packet::Etc::CommonFlagValueReq(SurveyOffered,
                                    {&m_connections, [asked = AskedFrom()](const std::shared_ptr<Ack>& ack) {
                                         // Every return home sets the flag anew, so the offer is asked for again.
                                         if (asked.isSceneLeft() || *ack->value || Popup_Survey::Exists())
                                             return;
                                         Packet::Etc::CommonFlagUpdateNtf(SurveyOffered, true);
                                         PopupCreator::CreatePopup<Popup_Survey>();
                                     }});
}
