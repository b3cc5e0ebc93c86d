/*
 * Takes the tutorial from choosing a card, through loading a scene, to marking the tutorial
 * finished, and can hold the screen until a study button is pressed. Steps start server requests
 * or waits bound to owner() and return at once; the events NEXT, JUMP and JUMP2 then choose the
 * next state, some sent straight away and some from a callback. The card is shared through
 * TutorialPlayMaker: TutorialGetCardAction clears the old info, loadClassroomCard sets the new,
 * and TutorialGoLearningAction waits until a card is there.
 */
#include "tutorial/actions/SceneActions.h"

#include "content/HTTPDownloader.h"
#include "engine/Engine.h"
#include "engine/UtilPlayerPrefs.h"
#include "home/BuildingManager.h"
#include "home/guide/Popup_UGUI_TutorialTemplate.h"
#include "lesson/helpers/Grades.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "model/UserCardProcessor.h"
#include "navigation/LoadLevelController.h"
#include "operations/InRoom.h"
#include "operations/Login.h"
#include "operations/Quiz.h"
#include "operations/User.h"
#include "protocol/InRoom.h"
#include "protocol/Login.h"
#include "protocol/Quiz.h"
#include "protocol/StudyBuilding.h"
#include "protocol/User.h"
#include "services/analytics/AnalyticsManager.h"
#include "tables/Card.h"
#include "tables/ContentsTable.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"
#include "tutorial/actions/AccountActions.h"
#include "tutorial/actions/ActionSupport.h"
#include "tutorial/onboarding/TutorialSurveyManager.h"
#include "tutorial/runners/FeatureGuides.h"
#include "tutorial/runners/TutorialPlayMaker.h"
#include "tutorial/runtime/GuideActions.h"
#include "tutorial/runtime/GuideFinder.h"
#include "ui/UICreator.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/popup/PopupBaseManager.h"
#include "ui/sound/SoundController.h"
#include "ui/video/Popup_Streaming.h"
#include "ui/widgets/motion/Fade.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

using Tutorial = TutorialPlayMaker;
using CardPtr = std::shared_ptr<Card>;

using ActionSupport::owner;

/// What the card's arrival also brings about.
struct OnCard {
    /// Given to a challenge card that has no preview video of its own.
    QString previewVideoUrl;
    /// Sent to the tutorial once the card is in.
    QString event;
};

/// Fetches the classroom's card and hands it to the tutorial.
void loadClassroomCard(const std::shared_ptr<ThPacket::InRoom::ClassRoomInfoAck>& ack, const OnCard& onCard = {}) {
    // Without card info nothing is fetched and onCard.event is not sent, so such an answer does
    // not move the tutorial.
    if (!ack || !ack->cardInfo)
        return;
    // A copy of its own, so the download's callback can still use the info after the answer is
    // gone.
    const BasicCardInfoPtr info = std::make_shared<BasicCardInfo>(*ack->cardInfo);
    HTTPDownloader& downloads = HTTPDownloader::Instance();
    downloads.CheckURL(info->cardDBUrl);
    downloads.RequestCard(info->cardDBUrl,
                          {owner(), [info, onCard](const CardPtr& card) {
                               if (!card)
                                   return;
                               // Done before SetInfo hands the card over, because
                               // TutorialGoLearningAction reads previewVideoUrl to decide whether
                               // a video comes before the lesson. A card with its own video keeps
                               // it.
                               if (UtilContents::IsChallenge(card->contentsType) && card->previewVideoUrl.isEmpty())
                                   card->previewVideoUrl = onCard.previewVideoUrl;
                               // The download may outlast the tutorial, so this is asked when the
                               // card arrives and not when it is requested.
                               if (Tutorial::IsRunning())
                                   Tutorial::Instance().SetInfo(info, card, AnswerLevel::Level1);
                               // Comes after SetInfo, so the state that the event enters finds the
                               // card in place.
                               if (!onCard.event.isEmpty())
                                   Tutorial::Send(onCard.event);
                           }});
    // Requested beside the card, not after it: the event above does not wait for the images.
    downloads.RequestImagesAsync(HTTPDownloader::CardInfos{info});
}

/// NEXT to the first of these guides that runs.
void nextOfFirstRunning() {
    // Only one guide gets the event. RecommendGuidePlayMaker is the fallback and is not asked
    // whether it runs.
    if (Tutorial::IsRunning())
        Tutorial::Send("NEXT");
    else if (ChangeContentsPlayMaker::IsRunning())
        ChangeContentsPlayMaker::Send("NEXT");
    else
        RecommendGuidePlayMaker::Send("NEXT");
}

/// Chooses the first lesson's card among the tutorial's cards that the learner has not studied.
void takeTutorialCards(const ThPacket::Login::TutorialUserCardInfoAck& ack, bool waitsForCard) {
    // Keeps the order of the answer, so among cards of one kind the earliest unstudied one is
    // chosen.
    QList<BasicCardInfoPtr> fresh;
    for (const auto& item : *ack.userCardItemList) {
        if (!item->baseCardInfo)
            continue;
        const BasicCardInfo& info = *item->baseCardInfo;
        if (!UserCardProcessor::IsObtainedCard(info.contentsType, info.cardIndex, CardAttributeFlag::Study))
            fresh.append(std::make_shared<BasicCardInfo>(info));
    }
    if (fresh.isEmpty()) {
        // With no card left to study, the machine is put straight into this state and no event is
        // sent.
        if (Tutorial::IsRunning())
            Tutorial::Instance().machine().jumpTo("CourseTypeChallengeQuiz");
        return;
    }
    // A sentence card first, then a word card, then a challenge.
    const auto kindOf = [](ContentsType course) {
        // Challenge is tested first, so a course that counted as both would be a challenge.
        // Whatever is neither falls to 0, the sentence kind.
        return UtilContents::IsChallenge(course) ? 2 : UtilContents::IsVoca(course) ? 1 : 0;
    };
    // The index is the number kindOf gives, so the two must change together. If fresh holds a
    // challenge and then a word card, kind 0 finds nothing, kind 1 finds the word card, and JUMP
    // is sent although the challenge came first in the list.
    const std::array<QString, 3> events{"NEXT", "JUMP", "JUMP2"};
    for (int kind = 0; kind < int(events.size()); ++kind) {
        const QString& event = events.at(kind);
        const auto chosen = std::ranges::find_if(
            fresh, [&](const BasicCardInfoPtr& info) { return kindOf(info->contentsType) == kind; });
        if (chosen == fresh.end())
            continue;
        const ContentsType course = (*chosen)->contentsType;
        // The event is left empty when the caller does not wait for the card. loadClassroomCard
        // then sends nothing and the line after the request sends it instead, so the event goes
        // out from one place or the other, not both.
        const OnCard onCard{.previewVideoUrl = ack.previewVideoUrls->value(course),
                            .event = waitsForCard ? event : QString()};
        // Only the course of the chosen card is used from here on; the card itself is the one in
        // the classroom's answer, which is asked for once the contents info has come.
        Packet::Login::ContentsInfoReq(
            course, {owner(), [onCard](const auto&) {
                         Packet::InRoom::ClassRoomInfoReq(
                             {owner(), [onCard](const auto& room) { loadClassroomCard(room, onCard); }});
                     }});
        if (!waitsForCard)
            Tutorial::Send(event);
        return;
    }
}

} // namespace

void TutorialDownloadContentsAction::enter() {
    // The answer's content is not looked at; its arrival alone sends NEXT, so the next state
    // starts after the contents info is in.
    Packet::Login::ContentsInfoReq(MyAccount::CurrentContentsType(),
                                   {owner(), [](const auto&) { Tutorial::Send("NEXT"); }});
    ActionSupport::logState(*this);
}

void TutorialGetCardAction::enter() {
    // Must come before the request: TutorialGoLearningAction stops waiting as soon as it sees a
    // card, and would otherwise take the one from an earlier lesson.
    if (Tutorial::IsRunning())
        Tutorial::Instance().ClearInfo();
    BuildingInfo::Instance().LastEnterRoomType = RoomType::Classroom;
    // Settled now and carried into the callback, since the scene may have changed by the time the
    // answer comes. When true, the event is held back until the card is in; otherwise it is sent
    // while the card is still being fetched.
    const bool waitsForCard = Engine::scenes().activeSceneName() == "Learning" ||
                              (Tutorial::IsRunning() && Tutorial::Instance().machine().startStateName() == "GetCard");
    Packet::Login::TutorialUserCardInfoReq(
        {owner(), [waitsForCard](const auto& ack) { takeTutorialCards(*ack, waitsForCard); }});
}

void TutorialGoLearningAction::enter() {
    // The wait runs on beyond this state, for as long as the tutorial does.
    [](QObject* /*host*/) -> Routine {
        co_await until([] { return Tutorial::IsRunning() && Tutorial::Instance().card(); });
        // Holds a share of the card, so it lives through the checks below even if the tutorial's
        // info is cleared.
        const CardPtr card = Tutorial::Instance().card();
        // Captures nothing, so the video popup can keep it and call it long after this routine has
        // ended. It serves three cases: no video to show, a video popup that could not be made,
        // and a video that has closed.
        const auto goLearning = [] {
            BuildingInfo::Instance().LastEnterRoomType = RoomType::Classroom;
            Popup_UGUI_TutorialTemplate::Delete();
            Fade::Instance(); // the scene's fade, made once
            LoadLevelController::LoadLevelLearning();
            SoundController::Instance().StopAllBGM();
        };
        // A card already studied goes straight to the lesson even if it has a preview video.
        if (UserCardProcessor::IsObtainedCard(card->contentsType, card->cardIndex, CardAttributeFlag::Study) ||
            card->previewVideoUrl.isEmpty()) {
            goLearning();
            co_return;
        }
        Popup_Streaming* video = Popup_Streaming::Create(card->previewVideoUrl);
        if (video)
            video->OnDestroyCallback = {&TutorialController::Instance(), goLearning};
        else
            goLearning();
    }(owner());
    // Does not depend on the wait above, so the states after this one may run before the lesson
    // scene loads.
    Tutorial::Send("NEXT");
    ActionSupport::logState(*this);
}

void TutorialLoadSceneAction::enter() {
    // Falls back to Splash, which like OXList loads nothing, though the events after the switch
    // are still sent.
    switch (enumeration("sceneName", SceneName::Splash)) {
    case SceneName::Start: LoadLevelController::LoadLevelStart(); break;
    case SceneName::Building:
        Packet::Login::ContentsInfoReq(MyAccount::CurrentContentsType(),
                                       {owner(), [](const auto&) { LoadLevelController::LoadLevelBuilding(); }});
        break;
    case SceneName::InBattleRoom: LoadLevelController::LoadLevelInBattle(); break;
    case SceneName::VocaTest:
        Packet::Quiz::QuizInfoReq(1, 0, {owner(), [](const auto&) { LoadLevelController::LoadLevelInVocaTest(1); }});
        break;
    case SceneName::InOXRoom:
        // Two waits in a row: the quiz cards are looked up only once the quiz info has answered,
        // and the scene loads only once those cards are downloaded, because it takes them as an
        // argument.
        Packet::Quiz::QuizInfoReq(1, 0,
                                  {owner(), [] {
                                       const QList<BasicCardInfoPtr> quizCards =
                                           LearningExtensions::GetQuizCardsByUnit(MyAccount::CurrentContentsType(), 1);
                                       HTTPDownloader::Instance().RequestCards(
                                           quizCards, {owner(), [](const QList<CardPtr>& cards) {
                                                           LoadLevelController::LoadLevelInOX(1, cards);
                                                       }});
                                   }});
        break;
    case SceneName::Learning: LoadLevelController::LoadLevelLearning(); break;
    case SceneName::Splash:
    case SceneName::OXList: break;
    }
    // Sent for whichever scene was named, including those whose load still waits for an answer, so
    // NEXT means that the step has run, not that the scene is showing.
    nextOfFirstRunning();
    ActionSupport::logState(*this);
    finish();
}

void TutorialSetChallengeInfoAction::enter() {
    const auto* info = BuildingManager::CurrentInfo();
    if (!info)
        return;
    auto& analytics = AnalyticsManager::Instance();
    // A waiting quiz takes the JUMP branch and returns here, so no classroom is asked for and
    // LastEnterRoomType stays as it was.
    if (info->quizQuestInfo) {
        Tutorial::Send("JUMP");
        analytics.SetLogEventParameter("type", "tutorial");
        analytics.LogEvent("Challenge_Quiz_Ready", true, false, true, true);
        return;
    }
    Packet::InRoom::ClassRoomInfoReq({owner(), [](const auto& ack) {
                                          if (!ack)
                                              return; // an answer of another kind
                                          // Passed without an OnCard, so no event follows the
                                          // card: this step sends its own NEXT below.
                                          loadClassroomCard(ack);
                                          auto& log = AnalyticsManager::Instance();
                                          if (ack->cardInfo)
                                              log.SetLogEventParameter(
                                                  "TutorialContentsType",
                                                  ContentsTable::GetContentsTypeString(ack->cardInfo->contentsType));
                                          log.LogEvent("Start_Challenge_Course", true, false, true, true);
                                      }});
    BuildingInfo::Instance().LastEnterRoomType = RoomType::Classroom;
    // Goes out without waiting for the classroom, so a later step that needs the card has to wait
    // for it, as TutorialGoLearningAction does.
    Tutorial::Send("NEXT");
}

void TutorialWaitForStartLearninButtonAction::enter() {
    // Nothing is pressed while the step lasts: a press on the study button moves the tutorial on instead.
    PopupBaseManager::Instance().SetActiveIgnoreScreen(true);
    // Remembers that this step turned the blocker on, so exit() lifts it once and leaves it alone
    // if the step never set it.
    m_blocks = true;
    QQuickItem* root = GuideFinder::root();
    m_window = root ? root->window() : nullptr;
    // A filter on the window sees a press before the window passes it to its items, so the press
    // is heard although the blocker covers the buttons.
    if (m_window)
        m_window->installEventFilter(this);
}

bool TutorialWaitForStartLearninButtonAction::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_window || (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::TouchBegin))
        return false;
    // The cast holds because only mouse presses and touch begins get this far, and both event
    // classes derive from QPointerEvent.
    const auto* pointer = static_cast<QPointerEvent*>(event);
    // A touch that nothing took comes again as a mouse press, and was heard already.
    const QPointingDevice* device = pointer->pointingDevice();
    if (event->type() == QEvent::MouseButtonPress && device && device->type() == QInputDevice::DeviceType::TouchScreen)
        return false;
    // With several fingers down only the first point counts.
    if (!pointer->points().isEmpty())
        onPress(pointer->points().first().scenePosition());
    return false; // the blocker over the screen takes it
}

bool TutorialWaitForStartLearninButtonAction::onPress(QPointF point) {
    const QList<QQuickItem*> hits = GuideFinder::itemsAt(point);
    // Walks from the hit item up through its parents, because the topmost hit is often a label or
    // picture inside the button and not the button itself.
    const auto within = [](const QQuickItem* hit, const auto& matches) {
        for (const QQuickItem* item = hit; item; item = item->parentItem()) {
            if (matches(item->objectName()))
                return true;
        }
        return false;
    };
    // BT_Study counts anywhere and in any letter case, but bt_Start needs that exact spelling and
    // Feed_Study among its parents, since other rows may have a button of that name. A press on a
    // label inside bt_Start in Feed_Study matches; the same label in another feed does not.
    const auto isStudyButton = [&within](const QQuickItem* hit) {
        const bool isInStudyRow = within(hit, [](const QString& name) { return name == "Feed_Study"; });
        return within(hit, [isInStudyRow](const QString& name) {
            return name.compare("BT_Study", Qt::CaseInsensitive) == 0 || (name == "bt_Start" && isInStudyRow);
        });
    };
    if (std::ranges::any_of(hits, isStudyButton)) {
        // One guide gets the event, in an order of its own that differs from nextOfFirstRunning:
        // here FirstLearningPlayMaker comes second, and DailyPlanGuidePlayMaker is the fallback
        // that is not asked.
        if (Tutorial::IsRunning())
            Tutorial::Send("NEXT");
        else if (FirstLearningPlayMaker::IsRunning())
            FirstLearningPlayMaker::Send("NEXT");
        else
            DailyPlanGuidePlayMaker::Send("NEXT");
        return true;
    }
    // A name starting with BT_, in any letter case, marks a button, so a bt_Start outside
    // Feed_Study brings the toast while a press on bare background brings nothing.
    const bool isAnotherButton = std::ranges::any_of(hits, [&within](const QQuickItem* hit) {
        return within(hit, [](const QString& name) { return name.startsWith("BT_", Qt::CaseInsensitive); });
    });
    if (isAnotherButton)
        Popup_ToastMessage::show(StringTable::GetString("please_complete_tutorial"));
    return false;
}

void TutorialWaitForStartLearninButtonAction::exit() {
    // Without this, presses after the step would still send NEXT.
    if (m_window)
        m_window->removeEventFilter(this);
    if (m_blocks) {
        m_blocks = false;
        PopupBaseManager::Instance().SetActiveIgnoreScreen(false);
    }
}

void TutorialFinishChallengeCourseAction::enter() {
    TutorialController& guides = TutorialController::Instance();
    // On unless the step says otherwise: finishing the tutorial then also closes both
    // first-learning guides, so they are marked complete along with it.
    if (boolean("finishFirstLearning", true)) {
        UtilPlayerPrefs::SetIntWithAccount(UtilPlayerPrefs::Type::FirstGuid, {}, 1, true);
        guides.playFirstLearning_FriendRoom = false;
        guides.playFirstLearning = false;
        guides.CompleteGuide(Guide::FirstLearning, runner());
        guides.CompleteGuide(Guide::FirstLearning_FriendRoom, runner());
    }
    // The answer may come once the tutorial is over.
    if (boolean("hasFinishReq", true))
        Packet::Login::TutorialFinishReq({&guides, [](const auto&) { saveChosenAvatarParts(); }});
    // From here on nothing depends on the request or its answer. With hasFinishReq false the
    // tutorial is still flagged as finished, but the chosen avatar parts are not saved by this
    // step.
    guides.IsChallengeQuiz = false;
    MyAccount::SetUserInfoExFlag(UserInfoExFlag::TutorialFinished, true);
    UtilPlayerPrefs::SetIntWithAccount(UtilPlayerPrefs::Type::PlayedExam, {}, 1);
    // Last, so the state it enters already sees the flags set above.
    Tutorial::Send("NEXT");
}

void TutorialFinishLevelTestAction::enter() {
    // The survey answers live in the running tutorial, so without one nothing is sent; the
    // analytics after this block are logged either way.
    if (Tutorial::IsRunning()) {
        const TutorialSurveyManager& onboarding = TutorialSurveyManager::Instance();
        // A reference, so the learner's answers are added to the tutorial's own map, and that has
        // to happen before the map is copied into JSON.
        QMap<QString, QString>& survey = Tutorial::Instance().userSurvey;
        onboarding.addLearnerAnswers(survey);
        QJsonObject sent;
        for (const auto& [key, value] : survey.asKeyValueRange())
            sent.insert(key, value);
        QJsonArray courses;
        for (const QMap<QString, QString>& course : onboarding.GetRecommendContentsForServer()) {
            QJsonObject fields;
            for (const auto& [key, value] : course.asKeyValueRange())
                fields.insert(key, value);
            courses.append(fields);
        }
        // Inserted after the answers, so it would replace a survey answer stored under the same
        // key.
        sent.insert("TutorialContentsInfos", courses);
        Packet::User::UserDataCollectionNtf(ThPacket::User::UserDataCollectionName::Survey, sent);
    }
    auto& analytics = AnalyticsManager::Instance();
    // isLogging only sets the last argument and defaults to true; the call itself is made whatever
    // its value.
    analytics.LogEvent("Surveyed", true, true, true, boolean("isLogging", true));
    analytics.SetUserProperty("Tutorial_states", "Surveyed");
    Packet::Login::MarkTutorialElapsedTime();
    finish();
}

// The keys repeat the class names letter for letter, "Learnin" included, so respelling a class
// must not alter the key that guides name it by.
void registerSceneActions(GuideActions& actions) {
    actions.put<TutorialDownloadContentsAction>("TutorialDownloadContentsAction");
    actions.put<TutorialGetCardAction>("TutorialGetCardAction");
    actions.put<TutorialGoLearningAction>("TutorialGoLearningAction");
    actions.put<TutorialLoadSceneAction>("TutorialLoadSceneAction");
    actions.put<TutorialSetChallengeInfoAction>("TutorialSetChallengeInfoAction");
    actions.put<TutorialWaitForStartLearninButtonAction>("TutorialWaitForStartLearninButtonAction");
    actions.put<TutorialFinishChallengeCourseAction>("TutorialFinishChallengeCourseAction");
    actions.put<TutorialFinishLevelTestAction>("TutorialFinishLevelTestAction");
}
