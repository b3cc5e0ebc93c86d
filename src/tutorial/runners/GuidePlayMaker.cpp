/*
 * Plays small guides one at a time on a shared runner, each from the built-in graph named after
 * its type, and ends them at once or on the server's answer.
 */
#include "tutorial/runners/GuidePlayMaker.h"

#include "home/guide/Popup_UGUI_TutorialTemplate.h"
#include "operations/Quest.h"
#include "protocol/Enum.h"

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
    // The type alone is not enough, since End leaves CurrentGuide at the guide that played last.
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
    Popup_UGUI_TutorialTemplate::CloseAsGuideEnds(this);
    end();
}
