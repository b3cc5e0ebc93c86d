/*
 * Moves the game between scenes. LoadLevel refuses an unknown scene or hands over to the coroutine
 * `load`, which announces the load, may cover it with the loading popup and then swaps the scene.
 * The road home is a chain of callbacks: the building request, the friend room request, then
 * enterHome, which calls LoadLevel unless the first lesson's guide takes over.
 */
#include "navigation/LoadLevelController.h"

#include "engine/Engine.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "navigation/Popup_Loading.h"
#include "navigation/SceneController.h"
#include "operations/Building.h"
#include "operations/Room.h"
#include "ui/dialogs/Popup_UGUI_Spinner.h"
#include "ui/popup/PopupCreator.h"
#include "ui/sound/SoundController.h"

namespace {

constexpr double LoadingScreenLead = 0.1;

// Takes the name by value because the coroutine can outlive its caller, and a reference could
// dangle after the first wait.
Routine load(SceneController& controller, QString sceneName, bool popupWord, bool additive) {
    // Read before the load, while the scene being left is still the active one.
    controller.CanShowEventPopup = Engine::scenes().activeSceneName() != "EventPopup";
    Engine::scenes().markLoadStarted();
    emit controller.loadStarted();
    PopupBaseManager::clearSequencePopupSchedule();

    if (popupWord && !isTutorial()) {
        // With a word time of 0 the popup still covers the load, but shows no word.
        PopupCreator::CreatePopup<Popup_Loading>()->Init(MyAccount::GetPopupWordTime() > 0);
        co_await Engine::moments().prescribedWait("loading_screen_lead", LoadingScreenLead);
    }
    co_await nextFrame();
    if (additive)
        Engine::scenes().LoadSceneAdditive(sceneName);
    else
        Engine::scenes().LoadScene(sceneName);
    co_await nextFrame();
    Popup_UGUI_Spinner::Delete();
}

void enterHome() {
    const auto& tutorial = TutorialController::Instance();
    // The guide is asked only while the first lesson plays. If it leads on, home is not loaded and
    // the music stays as it is.
    if (tutorial.playFirstLearning && FirstLessonGuide::get().next())
        return;
    LoadLevelController::LoadLevel("Building", !isTutorial());
    emit SceneController::Instance().lessonLeft();
    SoundController::Instance().StopAllBGM();
    SoundController::Instance().PlaySoundBGM(BGMType::StudyBuilding);
}

void requestFriendRooms() {
    Packet::Room::FriendRoomListReq({&SceneController::Instance(), &enterHome});
}

} // namespace

void LoadLevelController::LoadLevel(const QString& sceneName, bool popupWord, bool additive) {
    if (!Engine::scenes().contains(sceneName)) {
        // `load` does not run on this path, so its removal of the spinner at the end has to happen
        // here instead.
        Popup_UGUI_Spinner::Delete();
        UnavailableNotice::get().show();
        return;
    }
    load(SceneController::Instance(), sceneName, popupWord, additive);
}

void LoadLevelController::LoadLevelNoticeQuick(const QString& sceneName) {
    // Home needs its requests first; a plain load of "Building" would skip them and the change of
    // music.
    if (sceneName == "Building")
        LoadLevelBuilding();
    else
        LoadLevel(sceneName);
}

void LoadLevelController::LoadLevelBuilding() {
    Packet::Building::BuildingInfoReq({&SceneController::Instance(), &requestFriendRooms});
}

void LoadLevelController::LoadLevelBuilding(ContentsType contentsType) {
    // Set before the road home starts, because the loading popup draws its word from the current
    // course.
    MyAccount::SetCurrentContentsType(contentsType);
    LoadLevelBuilding();
}

void LoadLevelController::LoadLevelStart() {
    PopupBaseManager::ClearAll();
    emit SceneController::Instance().sessionEnded();
    emit SceneController::Instance().lessonLeft();
    LoadLevel("Start");
}

void LoadLevelController::LoadLevelLearning() {
    SoundController::Instance().StopAllBGM();
    LoadLevel("Learning");
}

void LoadLevelController::LoadLevelInOX(int unit, const QList<std::shared_ptr<Card>>& cardList) {
    MiniGameSetup::get().prepareOXQuiz(unit, cardList);
    LoadLevel("OXQuiz");
}

void LoadLevelController::LoadLevelInBattle() {
    LoadLevel("Battle");
}

void LoadLevelController::LoadLevelInVocaTest(int reviewUnitIndex) {
    MiniGameSetup::get().prepareVocaJump(reviewUnitIndex);
    LoadLevel("VocaJump");
}

void LoadLevelController::LoadLevelInQuizQuiz() {
    LoadLevel("QuizQuiz");
}

bool LoadLevelController::CanShowEventPopup() {
    return SceneController::Instance().CanShowEventPopup;
}
