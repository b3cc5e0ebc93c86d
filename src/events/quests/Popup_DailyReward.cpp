/*
 * Shows a completed mission of the seven-day plan with a sound, and leads from there to the plan.
 * The server's answer is handed over at the creation, at once or through the popup queue, and
 * InitInstance casts it back from InitialResource to fill the quest row.
 */
#include "events/quests/Popup_DailyReward.h"

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "navigation/LoadLevelController.h"
#include "profile/plan/Popup_DailyPlan.h"
#include "protocol/Quest.h"
#include "ui/popup/PopupCreator.h"
#include "ui/sound/SoundManager.h"

Popup_DailyReward::Popup_DailyReward() {
    AllowCancelClose = true;
}

Popup_DailyReward* Popup_DailyReward::Create(const Answer& answer) {
    return PopupCreator::CreatePopup<Popup_DailyReward>(answer);
}

void Popup_DailyReward::Queue(const Answer& answer) {
    PopupCreator::CreateSequencePopup<Popup_DailyReward>(answer);
}

void Popup_DailyReward::InitInstance() {
    top()->Init(false, false, true);
    top()->RemoveBackgroundCallBack();
    SoundManager::Instance().PlaySFX("SE_5_ Celebreate");
    const auto answer = ThPacket::messageCast<ThPacket::Quest::SevenDaysPlanQuestCompleteCheckAck>(InitialResource);
    if (answer && answer->questInfo) {
        // The row tells what was done, not that there is a reward to collect here, nor a way to do it again.
        auto info = std::make_shared<QuestInfo>(*answer->questInfo);
        // Changed on a copy, so the answer's own quest info keeps its state.
        info->state = QuestState::InProgress;
        m_quest.Init(info);
        m_quest.hideGo();
    }
}

void Popup_DailyReward::OnClickGoToPlan() {
    // Outside this scene the plan cannot open at once: the flag is set before the scene loads, so
    // that it is already there when the scene comes up.
    if (Engine::instance().scenes().activeSceneName() != "Building") {
        HomeFlags::Instance().s_ShowDailyPlanPopup = true;
        close();
        LoadLevelController::LoadLevelBuilding();
        return;
    }
    close();
    // The other popups are cleared before the plan is created, so the clearing does not meet the
    // new popup.
    PopupBaseManager::ClearAll();
    Popup_DailyPlan::Create(MyAccount::EquipItems(), false);
}

void QueuedDailyReward::queue(const std::shared_ptr<ThPacket::Quest::SevenDaysPlanQuestCompleteCheckAck>& answer) {
    Popup_DailyReward::Queue(answer);
}
