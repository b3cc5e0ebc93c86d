#include "home/BuildingScene.h"

#include "courses/catalogue/Popup_UGUI_Course.h"
#include "courses/start/Popup_ReadyLearning1.h"
#include "home/BuildingManager.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/dialogs/Popup_UGUI_Spinner.h"
#include "ui/popup/PopupCreator.h"
#include "ui/sound/SoundController.h"

BuildingManager* BuildingScene::manager() const {
    return &BuildingManager::Instance();
}

void BuildingScene::Start() {
    SoundController::Instance().PlaySoundBGM(BGMType::StudyBuilding);
    manager()->Start();
    // What home's taps open most, made ahead while home is still: a card's start, the catalogue, a notice, and the
    // spinner of the requests that come before them.
    PopupCreator::KeepSpare<Popup_UGUI_Spinner>();
    PopupCreator::KeepSpare<Popup_ReadyLearning1>();
    PopupCreator::KeepSpare<Popup_UGUI_Course>();
    PopupCreator::KeepSpare<Popup_UGUI_MessageBox>();
}
