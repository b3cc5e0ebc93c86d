/*
 * Carries out the main tutorial's own steps and moves it on by sending named events such as NEXT,
 * JUMP or "0", from which its graph takes the way on. Several steps cannot answer at once: they
 * start a download, a request, a popup or a routine, return from enter(), and send their event
 * from a callback later. The branch step leads a returning learner either to a lesson card, handed
 * to the tutorial before NEXT, or past the lesson by stored progress. The challenge steps choose
 * the card whose quiz opens, and the payback steps lead through the promotion up to the request
 * that finishes the tutorial.
 */
#include "tutorial/actions/TutorialStepActions.h"

#include "content/HTTPDownloader.h"
#include "engine/UtilPlayerPrefs.h"
#include "events/payback/Popup_Payback.h"
#include "home/BuildingManager.h"
#include "home/guide/Popup_UGUI_TutorialTemplate.h"
#include "lesson/engine/LearningBase.h"
#include "lesson/engine/LearningInfo.h"
#include "lesson/engine/LearningManager.h"
#include "model/HomeState.h"
#include "model/ItemUtil.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "model/UserCardProcessor.h"
#include "model/VersionInfo.h"
#include "net/PacketFeedback.h"
#include "operations/InRoom.h"
#include "operations/Log.h"
#include "operations/Login.h"
#include "operations/Store.h"
#include "protocol/InRoom.h"
#include "protocol/Log.h"
#include "protocol/Login.h"
#include "protocol/Store.h"
#include "protocol/StudyBuilding.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/remote/RemoteConfigManager.h"
#include "services/store/Popup_PremiumWebView.h"
#include "services/web/Popup_WebView.h"
#include "speech/conversation/ConversationItemControl.h"
#include "speech/conversation/Popup_ChallengePreview.h"
#include "speech/conversation/Popup_UGUI_Challenge.h"
#include "tables/Card.h"
#include "tables/ContentsTable.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"
#include "tutorial/actions/ActionSupport.h"
#include "tutorial/onboarding/Popup_AppGuide.h"
#include "tutorial/onboarding/TutorialSurveyManager.h"
#include "tutorial/runners/TutorialPlayMaker.h"
#include "tutorial/runtime/GuideActions.h"
#include "tutorial/runtime/GuideGlobals.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/PopupCreator.h"
#include "ui/sound/SoundController.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

using Tutorial = TutorialPlayMaker;
using Talk = Popup_UGUI_TutorialTemplate;
using Prefs = UtilPlayerPrefs::Type;

/// The challenge course that the tutorial falls back on.
constexpr auto FallbackChallenge = ContentsType(88);
// Used when the table gives no quiz count for the fallback course.
constexpr int FallbackQuizCount = 12;
/// More avatar parts than this were chosen in a survey that offered extra ones.
constexpr int BasicAvatarParts = 7;

using ActionSupport::owner;

void openChallenge(ContentsType course, int cardIndex) {
    Popup_UGUI_Challenge::Create(course, cardIndex, {.isTest = true, .isStart = true, .tryQuiz = true});
}

// The quiz count doubles as the card index, since the quiz falls due at that card: a count of 10
// opens card 10, and a count of 0 opens card 12.
void openFallbackChallenge() {
    const int quizCount = ContentsTable::GetQuizCardCount(FallbackChallenge);
    openChallenge(FallbackChallenge, quizCount > 0 ? quizCount : FallbackQuizCount);
}

// Only reports; its callers go on to open a challenge all the same.
void logError(const QString& message) {
    Packet::Log::ClientLog(message, {}, ThPacket::Log::ClientLogType::Error);
}

/// The lesson goes on only once its card is in; a download that fails offers to try again.
void fetchLessonCard(const BasicCardInfoPtr& info) {
    // A retry calls this function again with the same info, so the images are asked for again too.
    // The callbacks hold the shared pointer and thereby keep the info alive until the download
    // answers.
    HTTPDownloader& downloads = HTTPDownloader::Instance();
    downloads.RequestCard(info->cardDBUrl,
                          {owner(), [info](const HTTPDownloader::CardPtr& card) {
                               // The tutorial may have ended during the download; the card is of
                               // no use then, and no retry is offered either.
                               if (!Tutorial::IsRunning())
                                   return;
                               if (!card) {
                                   PacketFeedback::get().openReconnectBox({owner(), [info] { fetchLessonCard(info); }});
                                   return;
                               }
                               // The card has to be in place before NEXT, as the state that
                               // follows may read it at once.
                               Tutorial::Instance().SetInfo(info, card, AnswerLevel::Level1);
                               Tutorial::Send("NEXT");
                           }});
    // The images load alongside; NEXT depends on the card alone.
    downloads.RequestImagesAsync(HTTPDownloader::CardInfos{info});
}

/// To the exam or the tour of home, by what the learner has done.
void goOnWithoutLesson() {
    // The order decides: a learner without the exam gets "0" whatever else is stored, and one who
    // has seen the premium page gets JUMP. For the rest the avatar parts count: 8 parts send "1",
    // 7 or fewer send "2". The exam mark is read per account, the premium mark is not.
    if (UtilPlayerPrefs::GetIntWithAccount(Prefs::PlayedExam) == 0)
        Tutorial::Send("0");
    else if (UtilPlayerPrefs::GetInt(Prefs::SawPremiumWebview) != 0)
        Tutorial::Send("JUMP");
    else
        Tutorial::Send(TutorialBranchAction::chosenAvatarParts().size() > BasicAvatarParts ? "1" : "2");
}

} // namespace

void TutorialAppGuideAction::enter() {
    // With the guide switched off remotely, the step shows nothing and moves the main tutorial
    // straight on, provided that it is the one playing.
    if (!RemoteConfigManager::Instance().GetBoolValue(RemoteConfigManager::KeyType::TUTORIAL_APPGUIDE)) {
        if (TutorialController::Instance().playTutorial)
            Tutorial::Send("NEXT");
        return;
    }
    auto* guide = PopupCreator::CreatePopup<Popup_AppGuide>();
    // Its start button moves the tutorial on itself; this event then comes too late to count, as it lapses with
    // the state.
    guide->OnDestroyCallback = {this, [this] {
                                    if (TutorialController::Instance().playTutorial)
                                        send("NEXT");
                                }};
    ActionSupport::logState(*this);
}

void TutorialAppGuideAction::exit() {
    // The step can be left without a guide on screen, as when it was switched off remotely.
    if (Popup_AppGuide::Exists())
        Popup_AppGuide::Instance()->setActive(false);
}

void TutorialBranchAction::enter() {
    branch();
}

// The survey's own list wins while it has entries. Stored text that is empty or not valid JSON
// parses to an empty array, so the result is then an empty list, which goOnWithoutLesson() counts
// as 0 parts.
QList<int> TutorialBranchAction::chosenAvatarParts() {
    const QList<int>& chosen = TutorialSurveyManager::Instance().AvatarPartsItems;
    if (!chosen.isEmpty())
        return chosen;
    QList<int> parts;
    const QJsonArray stored =
        QJsonDocument::fromJson(UtilPlayerPrefs::GetString(Prefs::TutoSelectAvatar).toUtf8()).array();
    for (const QJsonValue part : stored)
        parts.append(part.toInt());
    return parts;
}

Routine TutorialBranchAction::branch() {
    // The step may be entered before home is built, so everything below waits for the building.
    co_await until([] { return BuildingManager::Exists(); });
    const auto info = BuildingManager::Instance().Info;
    TutorialController& guides = TutorialController::Instance();
    const bool hasCard = info && info->classroomCardInfo.isSet();
    // In a challenge course the learner may obtain cards up to the quiz; in other courses the
    // limit stays as it was. This has to come before the comparison below, which reads it.
    if (hasCard && UtilContents::IsChallenge(info->classroomCardInfo->contentsType))
        guides.ObtainableCount = ContentsTable::GetQuizCardCount(info->classroomCardInfo->contentsType);
    // The classroom is for a card within the limit and with no quiz quest pending. At a limit of
    // 12, card 12 still leads to the classroom, while card 13 goes on without a lesson.
    if (hasCard && info->classroomCardInfo->cardIndex <= guides.ObtainableCount && !info->quizQuestInfo.isSet()) {
        BuildingInfo::Instance().LastEnterRoomType = RoomType::Classroom;
        Packet::InRoom::ClassRoomInfoReq({owner(), [](const auto& ack) {
                                              if (ack && ack->cardInfo && !ack->cardInfo->cardDBUrl->isEmpty()) {
                                                  // A copy of its own, because the card info belongs
                                                  // to the answer, while the download and its retries
                                                  // go on after this callback returns.
                                                  fetchLessonCard(std::make_shared<BasicCardInfo>(*ack->cardInfo));
                                                  return;
                                              }
                                              if (ack && ack->cardInfo) // the server is told of a card without file
                                                  HTTPDownloader::Instance().CheckURL(*ack->cardInfo->cardDBUrl);
                                              goOnWithoutLesson(); // the classroom has nothing to teach
                                          }});
        co_return;
    }
    goOnWithoutLesson();
}

void TutorialChallengePreviewAction::enter() {
    // Create opens the preview once the lesson is far enough and sends no event itself; Play
    // starts the timer of a preview that is open and sends NEXT whether there is one or not.
    if (enumeration("type", Type::Create) == Type::Create) {
        openAtTheSentence();
        return;
    }
    if (Popup_ChallengePreview* preview = Popup_ChallengePreview::Instance())
        preview->StartTimer();
    Tutorial::Send("NEXT");
}

Routine TutorialChallengePreviewAction::openAtTheSentence() {
    // The lesson may not exist yet, or may have no current step; both simply mean waiting on. The
    // preview opens when the sentence step is the current one.
    co_await until([] {
        if (!LearningManager::Exists())
            return false;
        const LearningBase* step = LearningManager::Instance().CurrentLearning();
        return step && step->Step == StudyStepType::Sentence;
    });
    const LearningInfo& lesson = LearningInfo::Instance();
    // Without a card in the lesson, the learner's current course takes its place.
    Popup_ChallengePreview::Create(lesson.Card ? lesson.Card->contentsType : MyAccount::CurrentContentsType(),
                                   lesson.cardIndex());
}

void TutorialChallengeQuizAction::enter() {
    // Set ahead of the branches, so it holds whichever challenge opens below.
    TutorialController::Instance().IsChallengeQuiz = true;
    // In this version the current course does not matter: the first challenge card in the
    // learner's list is opened, and the fallback only if there is none.
    if (globals().integer("Version") == 2) {
        for (const auto& card : MyAccount::UserCardItemList()) {
            if (card->baseCardInfo && UtilContents::IsChallenge(card->baseCardInfo->contentsType)) {
                openChallenge(card->baseCardInfo->contentsType, card->baseCardInfo->cardIndex);
                return;
            }
        }
        openFallbackChallenge();
        return;
    }
    const ContentsType course = MyAccount::CurrentContentsType();
    if (!UtilContents::IsChallenge(course)) {
        logError(QString("챌린지코스가 아닌데 챌린지 시도 : %1").arg(UtilContents::GetContentsName(course)));
        openFallbackChallenge();
        return;
    }
    const int obtained = UserCardProcessor::GetObtainCardCount(course, CardAttributeFlag::Study);
    const int quizCount = ContentsTable::GetQuizCardCount(course);
    // The quiz is due when the obtained cards are a multiple of the quiz count: with a count of
    // 12, 24 cards open the challenge at card 24. The test for a count above zero must stay first,
    // as it keeps the remainder from dividing by zero.
    if (quizCount > 0 && obtained % quizCount == 0) {
        openChallenge(course, obtained);
        return;
    }
    logError(QString("챌린지코스 퀴즈시점인데 획득카드랑 퀴즈카운트랑 안맞음. %1, %2").arg(obtained).arg(quizCount));
    // When the numbers do not fit, the course's first quiz is opened: 13 cards at a count of 12
    // open card 12.
    openChallenge(course, quizCount);
}

void TutorialChangeHighlightAction::enter() {
    Talk* talk = Talk::Instance();
    Popup_UGUI_Challenge* challenge = Popup_UGUI_Challenge::Instance();
    // The frame belongs to the talk and the items it surrounds to the challenge, so both must be
    // open.
    if (!talk || !challenge)
        return;
    // The frame stands 25 units clear of what it shows on every side.
    constexpr int Margin = 50;
    switch (talk->highlightType) {
    case Talk::Highlight::ChallengeStartButton: talk->fitFrameTo("bt_Retry", Margin); break;
    case Talk::Highlight::ChallengeMyTurn:
    case Talk::Highlight::ChallengeMyResult: {
        const auto& lines = challenge->lines()->items();
        // The position in the list makes the item's name: if the learner's first line is at index
        // 2, the frame goes round "Line2/go_My". While the learner has no line yet, the frame
        // stays where it is.
        const auto mine = std::ranges::find_if(lines, &ConversationItemControl::isMine);
        // The frame goes round the learner's own bubble of that line, not round the whole line.
        if (mine != lines.end())
            talk->fitFrameTo(QString("Line%1/go_My").arg(mine - lines.begin()), Margin);
        break;
    }
    default: break;
    }
}

void PaybackCheckAction::enter() {
    // During an app review the promotion counts as closed, so even a learner who has joined it
    // gets JUMP rather than JUMP2.
    const bool isOpen = MyAccount::IsPaybackActivate() && !VersionInfo::Instance().inProgressReview;
    if (isOpen && !MyAccount::IsPaybackJoined())
        Tutorial::Send("NEXT");
    else if (isOpen)
        Tutorial::Send("JUMP2");
    else
        Tutorial::Send("JUMP");
}

void PaybackTutorialStartAction::enter() {
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(StringTable::GetString("payback_tutorial_start"),
              StringTable::GetString("payback_tutorial_start_description"), Popup_UGUI_MessageBox::Type::Confirm);
    // Tied to the box going away rather than to a button, so the tutorial goes on however the box
    // is closed.
    box->OnDestroyCallback = {owner(), [] { Tutorial::Send("NEXT"); }};
    AnalyticsManager::Instance().LogEvent("PaybackTutorialStart", true, true, true, true);
}

void PaybackAction::enter() {
    ActionSupport::closeTutorialPopups();
    Popup_PremiumWebView::Create(Popup_PremiumWebView::FunnelType::Payback);
    auto& analytics = AnalyticsManager::Instance();
    analytics.LogEvent("PaybackAction", true, true, true, true);
    analytics.LogEvent("Payback_WebView", true, true, true, true);
    // The music comes back in the page's closing callback, set by followThePage(); the two fades
    // belong together.
    SoundController::Instance().BgmSoundFade(SoundController::FadeType::FadeOut);
    followThePage();
}

Routine PaybackAction::followThePage() {
    // The page opens behind its spinner, once its address is known.
    co_await until([] { return Popup_WebView::Exists(); });
    Popup_WebView* page = Popup_WebView::Instance();
    // The page may already have a callback of its own. It is copied and called first, because
    // assigning the new one replaces it.
    const Callback<> before = page->OnDestroyCallback;
    page->OnDestroyCallback = {owner(), [before] {
                                   before();
                                   AnalyticsManager::Instance().SetUserProperty("IsPaybackPromoUser", true);
                                   Tutorial::Send("NEXT");
                                   SoundController::Instance().BgmSoundFade(SoundController::FadeType::FadeIn);
                               }};
}

void PaybackPopupAction::enter() {
    ActionSupport::closeTutorialPopups();
    // The avatar is requested only from the answer to the finish request, which keeps the two in
    // order, and the chosen parts are read at that moment. The promotion below waits for neither
    // request.
    Packet::Login::TutorialFinishReq({owner(), [](const auto&) {
                                          Packet::Store::CreatePartsAvatarReq(
                                              TutorialBranchAction::chosenAvatarParts(),
                                              {owner(), [](const auto& ack) {
                                                   MyAccount::SetEquipItems(*ack->equipItems);
                                                   for (const auto& item : *ack->updateItemInfos)
                                                       MyAccount::ItemUtil::UpdateItem(item);
                                               }});
                                      }});
    // There may be no promotion to show; NEXT then goes out at once, since no popup would close to
    // send it.
    if (Popup_Payback* promotion = Popup_Payback::Create())
        promotion->OnDestroyCallback = {owner(), [] { Tutorial::Send("NEXT"); }};
    else
        Tutorial::Send("NEXT");
    AnalyticsManager::Instance().LogEvent("PaybackPopupAction", true, true, true, true);
}

void registerTutorialStepActions(GuideActions& actions) {
    actions.put<TutorialAppGuideAction>("TutorialAppGuideAction");
    actions.put<TutorialBranchAction>("TutorialBranchAction");
    actions.put<TutorialChallengePreviewAction>("TutorialChallengePreviewAction");
    actions.put<TutorialChallengeQuizAction>("TutorialChallengeQuizAction");
    actions.put<TutorialChangeHighlightAction>("TutorialChangeHighlightAction");
    actions.put<TutorialLevelTestAction>("TutorialLevelTestAction");
    actions.put<TutorialExamAction>("TutorialExamAction");
    actions.put<PaybackCheckAction>("PaybackCheckAction");
    actions.put<PaybackTutorialStartAction>("PaybackTutorialStartAction");
    actions.put<PaybackAction>("PaybackAction");
    actions.put<PaybackPopupAction>("PaybackPopupAction");
}
