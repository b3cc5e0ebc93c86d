#include "home/BuildingScene.h"

#include "courses/catalogue/Popup_UGUI_Course.h"
#include "courses/start/Popup_ReadyLearning1.h"
#include "events/challenges/Popup_NewChallenge.h"
#include "home/BuildingManager.h"
#include "shop/Popup_UGUI_Shop.h"
#include "social/board/Popup_UGUI_Board.h"
#include "social/friends/Popup_UGUI_Friends.h"
#include "social/friends/Popup_UGUI_Ranking.h"
#include "social/groups/Popup_UGUI_Group.h"
#include "social/info/Popup_UGUI_MyInfo.h"
#include "social/mail/Popup_UGUI_MailBox.h"
#include "social/rooms/Popup_UGUI_BuildingFriends.h"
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
    // What home's taps open most, made ahead while home is still, in that order: a card's start, the catalogue, a
    // notice, the spinner of the requests that come before them, and those of home's buttons and menu whose own view
    // takes longest to make. Each spare holds its memory for as long as home stands, so a view that is made within a
    // few milliseconds, such as the quest list, is made as it opens instead.
    PopupCreator::KeepSpare<Popup_UGUI_Spinner>();
    PopupCreator::KeepSpare<Popup_ReadyLearning1>();
    PopupCreator::KeepSpare<Popup_UGUI_Course>();
    PopupCreator::KeepSpare<Popup_UGUI_MessageBox>();
    PopupCreator::KeepSpare<Popup_UGUI_Friends>();
    PopupCreator::KeepSpare<Popup_UGUI_MyInfo>();
    PopupCreator::KeepSpare<Popup_UGUI_Ranking>();
    PopupCreator::KeepSpare<Popup_UGUI_BuildingFriends>();
    PopupCreator::KeepSpare<Popup_UGUI_Board>();
    PopupCreator::KeepSpare<Popup_UGUI_Group>();
    PopupCreator::KeepSpare<Popup_UGUI_MailBox>();
    PopupCreator::KeepSpare<Popup_NewChallenge>();
    PopupCreator::KeepSpare<Popup_UGUI_Shop>();
}
