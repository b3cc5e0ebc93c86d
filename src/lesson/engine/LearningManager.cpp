// Moving through a lesson's steps, its paid helps, and leaving it. LearningManagerSetup.cpp builds the lesson.

#include "lesson/engine/LearningManager.h"

#include "content/HTTPDownloader.h"
#include "core/AppConfig.h"
#include "engine/Device.h"
#include "engine/speech/TextToSpeech.h"
#include "lesson/bars/LearningStepControl.h"
#include "lesson/checking/AnswerCombo.h"
#include "lesson/checking/UIChecking.h"
#include "lesson/engine/LearningInfo.h"
#include "lesson/engine/LearningTest.h"
#include "lesson/engine/LessonHeader.h"
#include "lesson/engine/LessonPorts.h"
#include "lesson/questions/LessonQuestions.h"
#include "lesson/result/Popup_BreakAway.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "model/ReadyLearningInfo.h"
#include "model/TutorialController.h"
#include "navigation/LoadLevelController.h"
#include "operations/Etc.h"
#include "protocol/Etc.h"
#include "services/analytics/AnalyticsManager.h"
#include "shop/ShopExtensions.h"
#include "tables/CommonConfigTable.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/AndroidBackButton.h"
#include "ui/sound/SoundController.h"
#include "ui/sound/SoundManager.h"

namespace {

constexpr float KoreanSpeechRate = 0.7f;

bool areHelpsFree() {
    return isTutorial() || LearningTest::IsTest();
}

} // namespace

LearningManager::~LearningManager() {
    LessonGuides::get().endLessonGuides();
    // The lesson read its cards' pictures whole. They go before the next scene is made, beside which they would
    // otherwise stay in memory over the next few lessons; a screen that shows one again, as the ready popup or a
    // card's detail may, reads it from the disk once the server has said it has not changed.
    for (Routine& preload : m_picturePreloads)
        preload.stop();
    if (HTTPDownloader::Exists()) {
        for (const QString& picture : std::as_const(m_cardPictures))
            HTTPDownloader::Instance().ForgetPicture(picture);
    }
}

StudyStepType LearningManager::CurrentStep() const {
    return CurrentLearning() ? CurrentLearning()->Step : StudyStepType::None;
}

LearningBase* LearningManager::findStep(StudyStepType kind) const {
    const auto found = std::ranges::find(LearningList, kind, &LearningBase::Step);
    return found == LearningList.end() ? nullptr : *found;
}

float LearningManager::GetTotalLearningTime() const {
    float total = 0;
    for (const LearningBase* step : LearningList)
        total += step->LearningTime;
    return total;
}

bool LearningManager::IsPlusCombo() {
    const RoomType room = BuildingInfo::Instance().LastEnterRoomType;
    return room == RoomType::Classroom || room == RoomType::FriendRoom;
}

UIQuestionBase* LearningManager::questionCard() const {
    return &questions->card();
}

UILearningBase* LearningManager::speakingScreen() const {
    return UISpeaking;
}

// From step to step

void LearningManager::NextStep() {
    ++StepCount;
    if (LearningBase* step = CurrentLearning()) {
        if (step->IsStepFlag)
            StepBar->NextStep();
        step->Init();
    } else if (!LearningTest::IsTest()) {
        Init();
    }
}

void LearningManager::PreviousStep() {
    LearningBase* step = CurrentLearning();
    if (!step)
        return;
    CheckingPanel->SetActive(false);
    step->Previous();
    step->Init();
    questionCard()->EnableCollider(true);
}

bool LearningManager::leaveChecking() {
    const bool wasShowing = CheckingPanel->IsActive();
    CheckingPanel->SetActive(false);
    return wasShowing;
}

void LearningManager::onStepStarted(LearningBase& step) {
    Header->SetActiveGuideButton(step.HasGuide() && LessonGuides::get().offersStepGuides());
    step.SetTitle();
}

void LearningManager::onStepFinished(LearningBase&) {
    NextStep();
}

void LearningManager::SetTitle(const QString& title) {
    Header->setTitle(title);
}

void LearningManager::EnableUI(bool on) {
    questions->SetActive(on);
    CheckingPanel->SetActive(on);
    UIResult->SetActive(on);
    UISpeaking->SetActive(on);
}

void LearningManager::SetIgnoreUI(bool ignore) {
    if (std::exchange(m_ignoreUI, ignore) != ignore)
        emit ignoreUIChanged();
}

// Helps

void LearningManager::Hint(int price) {
    LearningBase* step = CurrentLearning();
    if (!step || !step->EnableHint())
        return;
    if (!areHelpsFree())
        UseGoldKey(GoldKeyUseType::Hint, price);
    step->Hint();
}

bool LearningManager::ListeningRepeat(int price) {
    UIQuestion& card = questions->card();
    if (!CurrentLearning() || card.CardUI->sounds().isPlaying())
        return false;
    card.PlaySound();
    if (price >= 1 && !areHelpsFree())
        UseGoldKey(GoldKeyUseType::ListenRepeat, CommonConfigTable::GetNeedGoldKey(GoldKeyUseType::ListenRepeat));
    return true;
}

void LearningManager::UseGoldKey(GoldKeyUseType type, int count) {
    if (type == GoldKeyUseType::ErrorCheck) {
        ++CheckIncorrectCount;
        ++CurrentLearning()->CheckIncorrectCount;
    }
    if (LearningTest::IsTest())
        return;
    const auto takeBalance =
        [type, learner = MyAccount::UserGUID()](const std::shared_ptr<ThPacket::Etc::GoldKeyUseAck>& answer) {
            // The help is paid for in the background: the learner may have signed out before the answer comes, and its
            // balance, or its word of too few keys, is not the next learner's.
            if (!answer || !MyAccount::Util::IsStillSignedIn(learner))
                return;
            // The server leaves the balance out when it found too few keys for the help.
            if (!answer->goldKey.isSet()) {
                ShopExtensions::ShowNotEnoughPricePopup(PriceType::GoldKey,
                                                        type == GoldKeyUseType::ErrorCheck ? NotEnoughType::CheckWrong
                                                        : type == GoldKeyUseType::ListenRepeat ? NotEnoughType::Repeat
                                                                                               : NotEnoughType::Hint);
                return;
            }
            MyAccount::SetGoldKey(answer->goldKey);
            AnalyticsManager::Instance().SetUserProperty("Gold Key", *answer->goldKey);
        };
    Packet::Etc::GoldKeyUseReq(type, count, Answer<ThPacket::Etc::GoldKeyUseAck>::permanent(takeBalance));
}

void LearningManager::PlayTTS(const QString& text) {
    if (!MyAccount::EnableTTS() || isTutorial() || text.isEmpty())
        return;
    const QString spoken = QString(text).replace('#', "pound") + '.';
    // The device's voice stands in for a native speaker's, and is as loud.
    const float volume = MyAccount::GetNativeVoice();
    if (AppConfig::isKoreanEdition())
        TextToSpeech::Instance().speak(spoken, "ko", KoreanSpeechRate, volume);
    else
        TextToSpeech::Instance().speak(spoken, "en", 1, volume);
}

void LearningManager::OnClickGuide() {
    LearningBase* step = CurrentLearning();
    if (!step)
        return;
    // The guide covers the step: what is said while the learner reads it is no answer.
    step->StopListening();
    (CheckingPanel->IsActive() ? step->Checking : step)->Guide();
}

// Leaving

void LearningManager::listenToBackKey() {
    const Callback<> action{this, &LearningManager::OnClickAndroidBackButton};
    AndroidBackButton::RemoveAction(action);
    if (!isTutorial() && !TutorialController::Instance().playFirstLearning_FriendRoom)
        AndroidBackButton::PushCloseInfo(action);
}

void LearningManager::OnClickAndroidBackButton() {
    listenToBackKey();
    // Like the close button, it waits while an answer is being checked.
    if (!m_ignoreUI)
        askToLeave(true);
}

void LearningManager::OnClickClose() {
    askToLeave(false);
}

void LearningManager::askToLeave(bool isByBackKey) {
    m_ShowType = isByBackKey ? Popup_BreakAway::ShowType::Close : Popup_BreakAway::ShowType::Leave;
    if (isTutorial())
        return;
    const bool isFinished = CurrentStep() == StudyStepType::Result;
    // The learner who is asked whether to leave is not speaking the answer.
    if (LearningBase* step = CurrentLearning(); step && !isFinished)
        step->StopListening();
    const bool leavesAtOnce = isFinished && (LearningInfo::Instance().IsChallenge ||
                                             BuildingInfo::Instance().LastEnterRoomType == RoomType::ReviewRoom);
    if (!leavesAtOnce && Popup_BreakAway::EnableBreakAwayPopup()) {
        return Popup_BreakAway::Create(m_ShowType, {}, {this, &LearningManager::leaveEarly});
    }
    if (isFinished)
        return leave();

    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(StringTable::GetString(4013), StringTable::GetString(4014), {}, Popup_UGUI_MessageBox::Type::Choice,
              false);
    box->OnYesCallBack = {this, &LearningManager::leaveEarly};
}

void LearningManager::leaveEarly() {
    // The lesson runs on under the question, and may have reached its result meanwhile.
    if (CurrentStep() != StudyStepType::Result) {
        stopRoutines(CurrentLearning());
        Combo->setCount(StartComboCount);
    }
    leave();
}

void LearningManager::reopenReviewStart() {
    const auto& settings = ReadyLearningInfo::Instance();
    if (settings.LearningContentsType != ReadyLearningInfo::LearningType::All)
        ReviewStarts::get().openReadyPopup();
    else if (settings.LearningMyInfo)
        ReviewStarts::get().openSettings(settings.LearningMyInfoCards, settings.LearningForgotten);
    else
        ReviewStarts::get().openSettings(LearningInfo::Instance().ContentsType);
}

void LearningManager::leave() {
    SoundManager::Instance().StopSFX();
    SoundController::Instance().AllStopDownloadAudio();
    // A developer's lesson on one card has no home or review behind it, and no learner whom the server knows.
    if (LearningTest::IsTest())
        return Device::Instance().quit();
    if (BuildingInfo::Instance().LastEnterRoomType == RoomType::ReviewRoom && !LearningInfo::Instance().IsChallenge)
        reopenReviewStart();
    else
        goHome();
}

void LearningManager::goHome() {
    // Home is asked for only once: a back key pressed again while its answers are on their way would build it anew.
    SetIgnoreUI(true);
    LoadLevelController::LoadLevelBuilding();
}
