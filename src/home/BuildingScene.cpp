#include "home/BuildingScene.h"

#include "courses/catalogue/Popup_UGUI_Course.h"
#include "courses/start/Popup_ReadyLearning1.h"
#include "home/BuildingManager.h"
#include "social/info/Popup_UGUI_MyInfo.h"
#include "ui/popup/PopupCreator.h"
#include "ui/sound/SoundController.h"

BuildingManager* BuildingScene::manager() const {
    return &BuildingManager::Instance();
}

void BuildingScene::Start() {
    SoundController::Instance().PlaySoundBGM(BGMType::StudyBuilding);
    manager()->Start();
    // Made ahead while home is still: a card's start, home's commonest tap, and the popups whose own view takes so
    // long to make that a tap would come near a frame's time without a spare, the catalogue and a profile. Each spare
    // holds its memory for as long as home stands, more than the tap that it shortens is worth for the others:
    // friends, about 8 ms to make, the board and the challenges, each about 10 ms, a notice, the spinner, rankings,
    // friend rooms, groups, mail and the shop are made as they open.
    PopupCreator::KeepSpare<Popup_ReadyLearning1>();
    PopupCreator::KeepSpare<Popup_UGUI_Course>();
    PopupCreator::KeepSpare<Popup_UGUI_MyInfo>();
}
