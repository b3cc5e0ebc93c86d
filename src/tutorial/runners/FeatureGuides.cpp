#include "tutorial/runners/FeatureGuides.h"

#include "courses/start/Popup_ReadyLearning1.h"
#include "engine/Engine.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/UtilPlayerPrefs.h"
#include "home/BuildingManager.h"
#include "home/guide/Popup_UGUI_TutorialTemplate.h"
#include "model/TutorialController.h"
#include "operations/UserCard.h"
#include "protocol/StudyBuilding.h"
#include "protocol/UserCard.h"
#include "services/remote/GroupTestManager.h"
#include "services/remote/RemoteConfigManager.h"
#include "social/info/Popup_UGUI_MyInfo.h"
#include "tutorial/runners/EveryGuide.h"
#include "tutorial/runtime/GuideGraph.h"
#include "ui/popup/PopupBase.h"
#include "ui/popup/PopupBaseManager.h"

#include <QPointer>

QString MyInfoGuidePlayMaker::jumpState() const {
    return Popup_UGUI_MyInfo::GetMyInfoPopup().isEmpty() ? QString() : QStringLiteral("내 정보 소개글 안내");
}

namespace {

bool isHomeClear() {
    if (Engine::scenes().activeSceneName() != "Building" || !BuildingManager::Exists())
        return false;
    const QList<PopupBaseImpl*> popups = PopupBaseManager::PopupList();
    return std::ranges::none_of(popups, [](const PopupBaseImpl* popup) { return popup->isActive(); });
}

/// How long home must stay clear before an owed guide starts: what the learner chose as the challenges' guide ended,
/// such as the classroom, opens once the server has answered.
constexpr double SettleTime = 1;

/// Wakes when a popup opens, closes, comes to the front, shows or hides, or when a scene has loaded: what may clear
/// home. Past the timeout it wakes all the same.
Wait homeChanged(double timeout = Wait::Never) {
    const auto connect = [](const QObject* context, const std::function<void()>& wake) {
        QObject::connect(&PopupBaseManager::Instance(), &PopupBaseManager::popupsChanged, context, wake);
        QObject::connect(&Engine::scenes(), &SceneManager::sceneLoaded, context, wake);
        for (const PopupBaseImpl* popup : PopupBaseManager::PopupList())
            QObject::connect(popup, &PopupBaseImpl::activeChanged, context, wake);
    };
    return detail::waitForSignal(&PopupBaseManager::Instance(), connect, timeout);
}

using HandedOverGuides::Owed;

constexpr auto StoredOwed = UtilPlayerPrefs::Type::HandedOverGuide;

void owe(Owed guide) {
    UtilPlayerPrefs::SetIntWithAccount(StoredOwed, {}, int(guide), true);
}

/// Starts the owed guide now. Challenges that have gone from home pass the learner on to the plan's guide, where the
/// plan's test has one; a plan that home does not show yet leaves its guide owed, while the learner is in the test.
void startOwedNow() {
    const Owed guide = HandedOverGuides::owed();
    if (guide == Owed::None)
        return;
    if (guide == Owed::Challenges && NewChallengeGuidePlayMaker::IsDue()) {
        NewChallengeGuidePlayMaker::Instance().Init();
        return;
    }
    // Outside the plan's test, or once the learner has left it, nothing more is owed.
    if (!GroupTestManager::Instance().isInSevenDayPlanTrial()) {
        HandedOverGuides::settle();
        return;
    }
    if (guide == Owed::Challenges)
        owe(Owed::Plan);
    if (DailyPlanGuidePlayMaker::IsDue())
        DailyPlanGuidePlayMaker::Instance().Init();
}

/// Owns the one wait for an owed guide; it goes with the account at sign-out.
QPointer<QObject>& owedWaiter() {
    static QPointer<QObject> waiter;
    return waiter;
}

/// The guides point at home's rows, so an owed one waits until the learner is back at home with nothing over it and
/// no other guide plays: the challenges' guide ends as the learner goes to study for a challenge, and the new start
/// that cut a guide off may bring home's own guides. Away from home, or under a screen, the wait sleeps between
/// changes, so that a still screen draws nothing however long the learner studies; at a clear home where another guide
/// plays, which may end without a change to home, it looks again every second.
Routine waitForHomeThenStartOwedGuide(const QObject& /*owner*/) {
    const auto isFree = [] { return isHomeClear() && !isAnyTutorialOrGuideRunning(); };
    do {
        // A guide may end without a change to home; it is looked for again now and then.
        while (!isFree())
            co_await homeChanged(isHomeClear() ? SettleTime : Wait::Never);
        co_await seconds(SettleTime);
    } while (!isFree());
    startOwedNow();
    if (QObject* waiter = owedWaiter())
        destroyAtFrameEnd(waiter);
}

} // namespace

namespace HandedOverGuides {

Owed owed() {
    const int stored = UtilPlayerPrefs::GetIntWithAccount(StoredOwed);
    return stored == int(Owed::Challenges) || stored == int(Owed::Plan) ? Owed(stored) : Owed::None;
}

void start(Owed guide) {
    owe(guide);
    startOwedNow();
}

void startAtHome(Owed guide) {
    owe(guide);
    resumeAtHome();
}

void settle() {
    UtilPlayerPrefs::DeleteKeyWithAccount(StoredOwed);
}

void resumeAtHome() {
    if (owed() == Owed::None || owedWaiter())
        return;
    TutorialController& guides = TutorialController::Instance();
    auto* waiter = new QObject(&guides);
    owedWaiter() = waiter;
    QObject::connect(&guides, &TutorialController::guideDataCleared, waiter, [waiter] {
        stopRoutines(waiter);
        waiter->deleteLater();
    });
    waitForHomeThenStartOwedGuide(*waiter);
}

} // namespace HandedOverGuides

bool NewChallengeGuidePlayMaker::IsDue() {
    return GuidedRows::get().hasChallengeRow();
}

void NewChallengeGuidePlayMaker::Finish() {
    if (!IsRunning())
        return;
    Popup_UGUI_TutorialTemplate::CloseAsGuideEnds(&Instance());
    End();
    // A plan that home does not show yet, as away from home, keeps its guide owed until it does.
    if (GroupTestManager::Instance().isInSevenDayPlanTrial())
        HandedOverGuides::startAtHome(HandedOverGuides::Owed::Plan);
    else
        HandedOverGuides::settle();
}

bool DailyPlanGuidePlayMaker::IsDue() {
    const auto* info = BuildingManager::CurrentInfo();
    return info && info->sevenDaysPlanInfo.isSet();
}

void ChangeContentsPlayMaker::Init() {
    if (isPlaying() || isEnding())
        return;
    FeatureGuide::Init();
    if (!isPlaying())
        return;
    GuideMachine& graph = machine();
    const auto endAtTheLast = [this, &graph](const QString& state) {
        if (!graph.leadsNowhere(state) || !graph.actions().isEmpty())
            return;
        if (Engine::scenes().activeSceneName() == "Building")
            PopupBaseManager::Instance().setEventSystemEnabled(true);
        end();
    };
    connect(&graph, &GuideMachine::stateEntered, this, endAtTheLast);
    endAtTheLast(graph.activeStateName());
}

QString LibraryGuidePlayMaker::jumpState() const {
    return Popup_ReadyLearning1::Exists() ? QStringLiteral("자율 복습 안내") : QString();
}

void RecommendGuidePlayMaker::Init() {
    Packet::UserCard::TutorialCorrectAnswerRateReq({this, [this](const auto& ack) {
                                                        CorrectRate = ack->correctAnswerRate;
                                                        StartFsm();
                                                    }});
}

void RecommendGuidePlayMaker::StartFsm() {
    if (isPlaying() || isEnding())
        return;
    // The first lesson's guide makes way before this one says its first line, as completing a guide puts Nilo's talk
    // away. A graph that cannot start leaves the first lesson's guide as it is.
    auto graph = GuideGraph::builtIn(QString::fromLatin1(m_LocalDefalutName));
    if (FirstLearningPlayMaker::IsRunning() && graph) {
        auto& guides = TutorialController::Instance();
        guides.playFirstLearning = false;
        guides.playFirstLearning_FriendRoom = false;
        const FirstLearningPlayMaker* firstLesson = &FirstLearningPlayMaker::Instance();
        guides.CompleteGuide(Guide::FirstLearning, firstLesson);
        guides.CompleteGuide(Guide::FirstLearning_FriendRoom, firstLesson);
        FirstLearningPlayMaker::End();
    }
    FeatureGuide::Init(std::move(graph));
}

void FirstLearningPlayMaker::goOnFromItsLostLine() {
    if (!hasLostItsTalk())
        return;
    if (stepScene() != "Building") {
        SendEvent("NEXT");
        return;
    }
    const QString step = machine().activeStateName();
    machine().jumpTo(step == "FirstLearning_InviteSendTalk" ? QStringLiteral("FirstLearning_InviteOpen") : step);
}

QString RecommendGuidePlayMaker::Type() const {
    if (CorrectRate == 100)
        return "Easy";
    return CorrectRate <= 50 ? "Hard" : "Nomal";
}

FirstLearningPlayMaker::FirstLearningPlayMaker() {
    TutorialController& guides = TutorialController::Instance();
    QObject::connect(&guides, &TutorialController::guideDataCleared, this, [this, &guides] {
        guides.playFirstLearning = false;
        guides.playFirstLearning_FriendRoom = false;
        end();
    });
}

void FirstLearningPlayMaker::Init() {
    const int limit =
        RemoteConfigManager::Instance().GetIntValue(RemoteConfigManager::KeyType::FIRST_LEARNING_LIMIT_CARD_COUNT);
    m_ContinuousCount = limit < 0 ? -1 : limit;
    if (isPlaying() || isEnding())
        return;
    const bool isLessonPartSeen = TutorialController::Instance().CheckGuide(Guide::FirstLearning);
    // The flag says that the guide runs, so it waits until the graph does.
    if (play(QString::fromLatin1(m_LocalDefalutName),
             isLessonPartSeen ? QString::fromUtf8(m_JumpStateName) : QString()))
        TutorialController::Instance().playFirstLearning = true;
}
