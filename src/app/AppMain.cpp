#include "app/AppMain.h"

#include "account/signin/LoginManager.h"
#include "content/DownloadRawTexture.h"
#include "content/tables/TableManager.h"
#include "core/AppConfig.h"
#include "core/Rounding.h"
#include "core/WallClock.h"
#include "engine/Engine.h"
#include "engine/UtilAppEngine.h"
#include "lesson/engine/LearningInfo.h"
#include "lesson/engine/LearningTest.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "navigation/LoadLevelController.h"
#include "navigation/Popup_Loading.h"
#include "navigation/SceneController.h"
#include "net/ClientLog.h"
#include "operations/Etc.h"
#include "protocol/Login.h"
#include "services/FirebaseManager.h"
#include "services/remote/GeolocationGetter.h"
#include "speech/grading/SpeakingSentenceExtensionsInfo.h"
#include "tables/NationInfo.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/dialogs/Popup_UGUI_Spinner.h"
#include "ui/popup/PopupBaseManager.h"

namespace {

constexpr qint64 SecondsPerHour = 3600;
constexpr qint64 LongestAbsence = 4 * SecondsPerHour;
constexpr int ServiceUtcOffsetHours = 9;

bool isInSession() {
    return UtilApp::CanConnect() && MyAccount::AccountData() && !LearningTest::IsTest();
}

void giveEmptyAccount() {
    const auto account = std::make_shared<ThPacket::Login::AccountDataAck>();
    account->memberItem = MemberItem{};
    MyAccount::SetAccountData(account);
    MyAccount::SetContentsInfo(std::make_shared<ThPacket::Login::ContentsInfoAck>());
}

void forgetChallenge() {
    auto& lesson = LearningInfo::Instance();
    lesson.ChallengeDifficulty = 0;
    lesson.IsChallenge = false;
    lesson.IsChallengeTest = false;
    lesson.IsChallengeTryBooked = false;
}

} // namespace

void AppMain::InitInstance() {
    Random::seed(static_cast<quint32>(WallClock::unixSeconds()));
    AppConfig::Instance().CountryType = CountryType::Korea;
    m_pauseDate = WallClock::now();

    if (!UtilApp::CanConnect())
        giveEmptyAccount();
    followGame();
    markHomeWhenUsable();
    FirebaseManager::Instance().Start();
}

void AppMain::loadTables() {
    TableManager::ReadAllTables(false);
    NationInfo::LoadCSV();
    TableManager::GetBootcampCardInfo(this);
    TableManager::GetPlacementLearningInfo(this);
    if (AppConfig::isKoreanEdition())
        SpeakingSentenceExtensionsInfo::GetSpeakingExceptionInfo();
}

void AppMain::followGame() {
    connect(&Engine::instance(), &Engine::paused, this, &AppMain::onPaused);
    connect(&Engine::instance(), &Engine::resumed, this, &AppMain::onResumed);
    connect(&Engine::scenes(), &SceneManager::sceneLoaded, this, &AppMain::OnSceneLoaded);
    connect(&Scheduler::instance(), &Scheduler::routineFailed, this,
            [](const QString& message) { clientLog(message, ClientLogType::Error); });

    const auto* roads = &SceneController::Instance();
    connect(roads, &SceneController::loadStarted, this, [] { HomeFlags::Instance().s_WaitForNextInit = true; });
    connect(roads, &SceneController::lessonLeft, this, &forgetChallenge);
    connect(roads, &SceneController::sessionEnded, this, &GeolocationGetter::Destroy);
}

/// For a measuring run: home is usable once it is showing and neither the loading screen, a spinner nor a block of
/// input stands in the way.
void AppMain::markHomeWhenUsable() {
    if (!Engine::moments().isOn())
        return;
    const auto check = [this] {
        const bool isUsable = Engine::scenes().activeSceneName() == "Building" && !Popup_Loading::Exists() &&
                              !Popup_UGUI_Spinner::Exists() && PopupBaseManager::Instance().isInputEnabled();
        if (isUsable && !m_isHomeUsable)
            Engine::moments().mark("home");
        m_isHomeUsable = isUsable;
    };
    connect(&GameClock::instance(), &GameClock::frameEnding, this, check);
    connect(&PopupBaseManager::Instance(), &PopupBaseManager::popupsChanged, this, check);
}

void AppMain::OnSceneLoaded(const QString& name) {
    auto& history = SceneController::Instance();
    history.AddSceneName(name);
    if (name == "Building" && history.GetLastSceneName() != "Building") {
        SharedTextureController::DestroyAll();
        // Once home stands, so that the cache keeps what home's rows have just been built from: trimmed before, those
        // files would be compiled again at each return home. Back from a lesson or a game, what the scene graph kept
        // for its screens goes too; on the way in from the start it stays, since home draws with much the same.
        const bool isReturn = std::exchange(Instance().m_hasBeenHome, true);
        const auto unload = [isReturn] { UtilApp::UnloadMemory(isReturn); };
        connect(&Engine::scenes(), &SceneManager::sceneStarted, &Engine::scenes(), unload, Qt::SingleShotConnection);
    }
    // A scene change frees much in two steps: the old scene's views as the new one is made, and what they were drawn
    // with as the new scene's first frame is drawn. The pages of each go back, at the end of this frame and the next.
    const auto giveBack = [] {
        UtilApp::GiveBackFreedPages();
        after(&Engine::scenes(), 0, &UtilApp::GiveBackFreedPages);
    };
    connect(&Engine::scenes(), &SceneManager::sceneStarted, &Engine::scenes(), giveBack, Qt::SingleShotConnection);
}

void AppMain::NativeErrorLog(const QString& errorMessage) {
    clientLog("NativeErrorLog : " + errorMessage, ClientLogType::Error);
}

void AppMain::keepAlive(double delay) {
    after(this, delay, &Packet::Etc::ServerAliveTest);
}

void AppMain::onPaused() {
    if (isInSession())
        Packet::Etc::ApplicationPauseReq(true);
    m_pauseDate = WallClock::now();
    m_absence.begin();
}

void AppMain::onResumed() {
    const int stoodStill = m_absence.end();
    if (!isInSession())
        return;
    Packet::Etc::ApplicationPauseReq(false);

    const QDateTime now = WallClock::now();
    if (!needsRestart(m_pauseDate, now))
        PausedWordQuiz::get().Pause(stoodStill); // where the quiz's clock went on, its rounds already did
    else if (!IsShowRestartPopup())
        ShowRestartPopup();
}

bool AppMain::needsRestart(const QDateTime& pausedAt, const QDateTime& now) {
    // The service's day, reckoned from the device's offset in whole hours.
    const int offsetHours = roundToInt(static_cast<double>(now.offsetFromUtc()) / SecondsPerHour);
    const qint64 shift = (ServiceUtcOffsetHours - offsetHours) * SecondsPerHour;
    return pausedAt.secsTo(now) >= LongestAbsence || pausedAt.addSecs(shift).date() != now.addSecs(shift).date();
}

bool AppMain::IsShowRestartPopup() const {
    return m_restartBox && !m_restartBox->isClosing();
}

void AppMain::ShowRestartPopup() {
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(StringTable::GetString("noti_18720"), StringTable::GetString("noti_28046"), {},
              Popup_UGUI_MessageBox::Type::Confirm, true);
    box->confirmOnEveryExit();
    box->top()->RemoveBackgroundCallBack();
    box->top()->RemoveBackButtonAction();
    box->top()->SetClickClose({box, [] {}}, true); // Keeps the back key from what lies below.
    box->OnYesCallBack = {this, [] {
                              LoginManager::s_FastLogin() = true;
                              LoadLevelController::LoadLevelStart();
                          }};
    m_restartBox = box;
}
