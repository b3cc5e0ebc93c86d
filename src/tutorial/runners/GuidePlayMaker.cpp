#include "tutorial/runners/GuidePlayMaker.h"

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "home/guide/Popup_UGUI_TutorialTemplate.h"
#include "operations/Quest.h"
#include "protocol/Enum.h"
#include "ui/popup/PopupBaseManager.h"

bool GuidePlayMaker::Init(GuideType type) {
    if (type == GuideType::None || IsRunning())
        return false;
    auto graph = GuideGraph::builtIn(enumName(type));
    if (!graph)
        return false;
    GuidePlayMaker& runner = Instance();
    runner.CurrentGuide = type;
    return runner.play(std::move(graph));
}

bool GuidePlayMaker::IsPlaying(GuideType type) {
    return IsRunning() && Instance().CurrentGuide == type;
}

void GuidePlayMaker::Completed() {
    if (CurrentGuide == GuideType::VRRoom || CurrentGuide == GuideType::DailyPlanCloseButton ||
        CurrentGuide == GuideType::DailyPlanAttendance) {
        End();
        return;
    }
    Packet::Quest::CheckSevenDaysPlanQuestCompleteReq({this, &GuidePlayMaker::End});
}

void GuidePlayMaker::End() {
    // Input that another guide's talk has taken stays with it.
    if (Popup_UGUI_TutorialTemplate::DeleteIfOpenedBy(this) && Engine::scenes().activeSceneName() == "Building")
        PopupBaseManager::Instance().setEventSystemEnabled(true);
    end();
}
