#include "home/BuildingScene.h"

#include "home/BuildingManager.h"
#include "ui/sound/SoundController.h"

BuildingManager* BuildingScene::manager() const {
    return &BuildingManager::Instance();
}

void BuildingScene::Start() {
    SoundController::Instance().PlaySoundBGM(BGMType::StudyBuilding);
    manager()->Start();
}
