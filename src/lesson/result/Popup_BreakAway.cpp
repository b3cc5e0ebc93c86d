/*
 * Runs the popup in one of two modes, which m_choosesCourseType tells apart: leaving a lesson, or
 * picking a course type. The same two buttons serve both modes and branch on that flag. When the
 * popup opens for leaving, its verdict on the difficulty is noted in HomeFlags. Continuing or
 * stopping takes the note back, while changing the course lets it stand.
 */
#include "lesson/result/Popup_BreakAway.h"

#include "core/AppConfig.h"
#include "core/Random.h"
#include "engine/UtilPlayerPrefs.h"
#include "lesson/engine/LessonPorts.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "services/analytics/AnalyticsManager.h"
#include "tables/ContentsTable.h"
#include "ui/popup/AndroidBackButton.h"
#include "ui/popup/PopupCreator.h"

namespace {

// The first level that no longer gets the popup: level 4 still does.
constexpr int SettledLevel = 5;
/// With fewer cards than this the difficulty is a guess.
constexpr int CardsToJudgeBy = 5;
// One to three mistakes count as fair; the fourth makes the course too hard.
constexpr int MostMistakesOfAFairCourse = 3;

// Shared by the opening and the selection event, so both carry the same fields.
QVariantMap describeLearner() {
    return {{"ContentsType", ContentsTable::GetContentsTypeString(MyAccount::CurrentContentsType())},
            {"CardCount", MyAccount::UserCardItemList().size()}};
}

void logSelection(const QString& button) {
    QVariantMap parameters = describeLearner();
    parameters["BtnType"] = button;
    AnalyticsManager::Instance().logUserAction("attempt_to_exit_popup_selection", parameters);
}

} // namespace

bool Popup_BreakAway::EnableBreakAwayPopup() {
    const auto& config = AppConfig::Instance();
    return config.CountryType == CountryType::Korea && !AppConfig::isKoreanEdition() &&
           GuideRunners::get().isRunning(Guide::FirstLearning) && MyAccount::Level() < SettledLevel;
}

void Popup_BreakAway::Create(ShowType type, Callback<> onContinue, Callback<> onStop) {
    PopupCreator::CreatePopup<Popup_BreakAway>()->Init(type, std::move(onContinue), std::move(onStop));
}

void Popup_BreakAway::CreateSelectCourseType() {
    PopupCreator::CreatePopup<Popup_BreakAway>()->InitSelectCourseType();
}

void Popup_BreakAway::Init(ShowType type, Callback<> onContinue, Callback<> onStop) {
    // The back button counts as going on with the lesson, not as leaving it.
    AndroidBackButton::PushCloseInfo({this, &Popup_BreakAway::OnClickContinue});
    m_ShowType = type;
    OnContinue = std::move(onContinue);
    OnStop = std::move(onStop);
    m_choosesCourseType = false;
    emit changed();

    // The flag records that there is a verdict, not which one. With fewer than five cards the
    // verdict is drawn at random, so a second call to CheckDifficulty may differ from this one.
    if (CheckDifficulty() != DifficultyType::None)
        HomeFlags::Instance().isDifficultyReported = true;
    AnalyticsManager::Instance().logUserAction("attempt_to_exit_popup", describeLearner());
}

// Sets neither callback. The first and second buttons return early in this mode, before they could
// reach one.
void Popup_BreakAway::InitSelectCourseType() {
    AndroidBackButton::ClearCloseInfos();
    m_choosesCourseType = true;
    emit changed();
}

// With enough cards, 0 mistakes give Easy, 1 to 3 give None, and 4 or more give Difficulty. None
// is never returned while the cards are too few.
Popup_BreakAway::DifficultyType Popup_BreakAway::CheckDifficulty() {
    if (MyAccount::UserCardItemList().size() < CardsToJudgeBy)
        return Random::index(2) == 0 ? DifficultyType::Easy : DifficultyType::Difficulty;

    const int mistakes = UtilPlayerPrefs::GetInt(UtilPlayerPrefs::Type::TotalIncorrectCount);
    if (mistakes > MostMistakesOfAFairCourse)
        return DifficultyType::Difficulty;
    return mistakes == 0 ? DifficultyType::Easy : DifficultyType::None;
}

void Popup_BreakAway::OnClickFirst() {
    if (m_choosesCourseType)
        return LessonGuides::get().chooseCourseType(false);
    OnClickChangeContents();
    logSelection("Change");
}

void Popup_BreakAway::OnClickSecond() {
    if (m_choosesCourseType)
        return LessonGuides::get().chooseCourseType(true);
    // The popup is already closed when the choice is logged, which works because logSelection uses
    // no member.
    OnClickContinue();
    logSelection("Continue");
}

// Leaves isDifficultyReported as it is, so that the course screens still find it.
void Popup_BreakAway::OnClickChangeContents() {
    TutorialController::Instance().StartGuide(Guide::Recommned);
}

void Popup_BreakAway::OnClickContinue() {
    // A popup that came up after failed speaking doesn't log this event.
    if (m_ShowType != ShowType::SpeakingIncorrect)
        AnalyticsManager::Instance().logUserAction("pop_up_ReadyToLeave_close", {{"ButtonType", "Continue"}});
    HomeFlags::Instance().isDifficultyReported = false;
    // The callback belongs to the popup, so it runs before the popup closes.
    OnContinue();
    OnClickClose();
}

void Popup_BreakAway::OnClickStop() {
    // Logged first, because the stop action changes the scene.
    logSelection("Exit");
    HomeFlags::Instance().isDifficultyReported = false;
    OnStop();
}
