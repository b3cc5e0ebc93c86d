/*
 * Carries out the steps of a tutorial graph that offer guides, play the opening movie, ask
 * questions and open the onboarding's pages. A step reads its settings by key in enter, does its
 * work, and then moves the graph by sending an event such as NEXT to a runner, or leaves that to a
 * popup or talk that it opened. Guide steps share one block on touches, which whoever sets it must
 * lift again. Survey answers gather in TutorialSurveyManager, where the research talk adds its
 * own, until the finishing step sends them. Marks kept as properties on the GuideMachine, not on
 * the step, stop a guide or page from opening twice in one state.
 */
#include "tutorial/actions/SurveyActions.h"

#include "avatar/creation/Popup_SelectAvatar.h"
#include "core/AppConfig.h"
#include "core/Language.h"
#include "engine/Engine.h"
#include "engine/UtilPlayerPrefs.h"
#include "home/guide/Popup_UGUI_TutorialTemplate.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "operations/Log.h"
#include "operations/Login.h"
#include "operations/User.h"
#include "protocol/Enum.h"
#include "protocol/Log.h"
#include "protocol/Login.h"
#include "protocol/User.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/remote/RemoteConfigManager.h"
#include "tables/Card.h"
#include "tables/ContentsTable.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"
#include "tutorial/actions/AccountActions.h"
#include "tutorial/actions/ActionSupport.h"
#include "tutorial/onboarding/Popup_InitialUX.h"
#include "tutorial/onboarding/TutorialSurveyManager.h"
#include "tutorial/runners/FeatureGuides.h"
#include "tutorial/runners/GuidePlayMaker.h"
#include "tutorial/runners/TutorialPlayMaker.h"
#include "tutorial/runtime/GuideActions.h"
#include "tutorial/runtime/GuideFinder.h"
#include "tutorial/runtime/GuideMachine.h"
#include "ui/UICreator.h"
#include "ui/popup/PopupBaseManager.h"
#include "ui/popup/PopupCreator.h"
#include "ui/video/Popup_Movie.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QUrl>

namespace {

constexpr auto Next = "NEXT";
constexpr auto Back = "BACK";
constexpr auto GuideEvent = "GUIDE";
constexpr auto GuideCanvas = "GuideCanvas";
// Choices are counted from 0, so 1 is the second button.
constexpr auto QuizTry = 1;

/// The popup of a tutorial page that the step before may have left open, or a new one.
template <class Popup>
Popup* openedOrNew() {
    // Reusing the open popup lets consecutive pages refill one window instead of stacking a second
    // over it.
    return Popup::Exists() ? Popup::Instance() : PopupCreator::CreatePopup<Popup>();
}

/// The machine whose guide a step offers: that of the first runner of these that runs.
GuideMachine* guideMachine() {
    // The order decides when several runners are active at once: the learning tutorial wins over
    // the recommend guide, then the daily plan, then the main tutorial. GuidePlayMaker is not
    // asked here, though sendGuideNext does ask it.
    if (LearningTutorialPlayMaker::IsRunning())
        return &LearningTutorialPlayMaker::Instance().machine();
    if (RecommendGuidePlayMaker::IsRunning())
        return &RecommendGuidePlayMaker::Instance().machine();
    if (DailyPlanGuidePlayMaker::IsRunning())
        return &DailyPlanGuidePlayMaker::Instance().machine();
    if (TutorialPlayMaker::IsRunning())
        return &TutorialPlayMaker::Instance().machine();
    // Callers must allow for null, which means that none of the four runs.
    return nullptr;
}

/// NEXT to the first runner of these that runs, for a guide laid over an item.
void sendGuideNext() {
    // Keep this order in step with guideMachine, or a guide could be offered by one runner and its
    // tap reported to another. The last branch sends to the main tutorial without asking whether
    // it runs.
    if (LearningTutorialPlayMaker::IsRunning())
        LearningTutorialPlayMaker::Send(Next);
    else if (RecommendGuidePlayMaker::IsRunning())
        RecommendGuidePlayMaker::Send(Next);
    else if (DailyPlanGuidePlayMaker::IsRunning())
        DailyPlanGuidePlayMaker::Send(Next);
    else if (GuidePlayMaker::IsRunning())
        GuidePlayMaker::Send(Next);
    else
        TutorialPlayMaker::Send(Next);
}

// A true passed here needs a matching false. TutorialCheckGuideAction pays it back from its timer,
// TutorialGuideAction through m_blocks.
void setIgnoreScreen(bool active) {
    PopupBaseManager::Instance().SetActiveIgnoreScreen(active);
}

/// A state is offered its guide once for as long as its graph is loaded, which the machine outlives with.
QByteArray offeredMark(const QString& state) {
    return "guideOffered:" + state.toUtf8();
}

// Checks that the popup exists before the name, so callers may use Popup_InitialUX::Instance()
// straight after a true without creating a popup by accident.
bool isOnboardingCanvas(const QString& target) {
    return Popup_InitialUX::Exists() && target == GuideCanvas;
}

QString countryName() {
    return Language::name(AppConfig::Instance().CountryType);
}

/// The answers, as the server keeps them: an object of texts.
QJsonObject answersObject(const QMap<QString, QString>& answers) {
    // An empty map gives an empty object; the finishing step checks for that before it sends
    // anything.
    QJsonObject report;
    for (auto answer = answers.begin(); answer != answers.end(); ++answer)
        report.insert(answer.key(), answer.value());
    return report;
}

} // namespace

// Offering a step's guide

void TutorialCheckGuideAction::enter() {
    // With no runner active the step neither finishes nor sends anything.
    GuideMachine* guides = guideMachine();
    if (!guides)
        return;
    const QString state = guides->activeStateName();
    // A state entered again after its guide was offered ends here, before the touch filter is
    // installed, so DetectTouch has no effect on that later visit.
    if (guides->property(offeredMark(state)).toBool()) {
        finish();
        return;
    }
    // A tap on a control moves the guide on while the step lasts, whether or not it offers a guide.
    const bool watchesTouches = boolean("DetectTouch");
    // The window is remembered so that exit takes the filter off the same object, even if the root
    // item has moved or gone by then.
    if (QQuickItem* root = GuideFinder::root(); watchesTouches && root && root->window()) {
        m_watched = root->window();
        m_watched->installEventFilter(this);
    }
    // Without a GUIDE transition the step stays unfinished and leaves no mark. A touch filter
    // installed above goes on working until exit.
    if (!guides->transitionEvents(state).contains(GuideEvent))
        return; // Checked again at the next entry.
    // Marked before the event goes out, and before any delay: if the guide leads back to this
    // state, the next entry finds the mark and finishes instead of offering the guide again.
    guides->setProperty(offeredMark(state), true);

    const qreal delay = number("Delay");
    const bool ignoresTouches = boolean("IgnoreEvent");
    if (delay > 0) {
        if (ignoresTouches)
            setIgnoreScreen(true);
        // The wait outlives the state and the guide alike: touches must come back even once the guide is over.
        after(&Engine::instance(), delay, [guides = QPointer(guides), state, ignoresTouches] {
            // The block is lifted before the check on the guide, since that check may fail while
            // the touches must return in either case.
            if (ignoresTouches)
                setIgnoreScreen(false);
            // A learner who has moved on during the delay gets no guide: GUIDE is sent only if the
            // state noted at the start is still the active one.
            if (guides && guides->activeStateName() == state)
                guides->sendEvent(GuideEvent);
        });
    } else {
        guides->sendEvent(GuideEvent);
    }
    // A step that watches touches has to remain unfinished, so that a tap can still move the guide
    // on; exit then ends the watch.
    if (!watchesTouches)
        finish();
}

// m_watched is a QPointer, so a window destroyed in the meantime reads as null and is skipped.
void TutorialCheckGuideAction::exit() {
    if (m_watched)
        m_watched->removeEventFilter(this);
}

// Watches without consuming: the base class's answer lets the press travel on, so the control
// under the finger still reacts while the graph gets its NEXT.
bool TutorialCheckGuideAction::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin) {
        // Both event types tested above derive from QPointerEvent, which is what makes this cast
        // valid. Adding another type to the test must keep that true.
        const auto* pointer = static_cast<QPointerEvent*>(event);
        const QPointF where = pointer->points().isEmpty() ? QPointF() : pointer->points().first().scenePosition();
        // Only a tap that lands on something that takes touches counts.
        if (GuideFinder::itemAt(where)) {
            if (GuideMachine* guides = guideMachine())
                guides->sendEvent(Next);
        }
    }
    return QObject::eventFilter(watched, event);
}

// A guide over one item

QString TutorialGuideAction::overlayName(Guide guide) {
    // Several guides have an overlay named differently from their enumerator, and the speaking
    // check also depends on the edition. The rest use the enumerator's own name. The result
    // matters twice, as the overlay's kind and as the source of hintKey.
    switch (guide) {
    case Guide::None: return {};
    case Guide::Guide_Study_Answer: return "Guide_Study_01";
    case Guide::Guide_Study_BottomMenu: return "Guide_Study_02";
    case Guide::Guide_Study_Hint: return "Guide_Study_03";
    case Guide::Guide_Study_Check: return "Guide_Check";
    case Guide::Guide_Study_Speaking: return "Guide_SpeakingStart";
    case Guide::Guide_SpeakingCheck:
        return AppConfig::isKoreanEdition() ? "Guide_SpeakingCheck_Jyr" : "Guide_SpeakingCheck";
    case Guide::Guide_Study_Answer_NoCount: return "Guide_Study_01_NoCount";
    default: return enumName(guide);
    }
}

QString TutorialGuideAction::hintKey(Guide guide) {
    static const QRegularExpression prefix("^guide_");
    const QString name = overlayName(guide);
    // Lower-cased first because the pattern is lower case. Guide_Study_Answer becomes
    // "Guide_Study_01", then "guide_study_01", then "study_01", and ends as "guide_tap_study_01";
    // Guide_Study_Check ends as "guide_tap_check".
    return name.isEmpty() ? QString() : "guide_tap_" + name.toLower().remove(prefix);
}

// Lays the overlay, blocks touches and starts the frame updates that will later let it be tapped.
// Whenever the overlay cannot be made, because the guide, target, item or component is lacking,
// NEXT is sent instead, so that the graph does not wait for a tap that can never come.
void TutorialGuideAction::enter() {
    // Reset here so that a second entry starts its wait from nothing and does not inherit the last
    // visit's touchable state.
    m_time = 0;
    m_isTouchable = false;
    const auto guide = enumeration("GuideType", Guide::None);
    const QString target = string("Target");
    if (guide == Guide::None || target.isEmpty()) {
        sendGuideNext();
        ActionSupport::logState(*this);
        return;
    }
    // Done before the lookup and undone in exit by the same test on the target, so the canvas is
    // hidden again even when no overlay was laid.
    if (isOnboardingCanvas(target))
        Popup_InitialUX::Instance()->setGuideCanvasShown(true);
    QQuickItem* parent = findItem(target);
    if (!parent) {
        sendGuideNext();
        ActionSupport::logState(*this);
        return;
    }
    // Anchors and pivot fall back to the middle of the parent, (0.5, 0.5), when the graph leaves
    // them out; position and size are passed on as read.
    const QPointF size = point("Size");
    m_overlay = UICreator::Create(parent, "GuideTapOverlay",
                                  {{"kind", overlayName(guide)},
                                   {"hintKey", hintKey(guide)},
                                   {"anchorsMin", has("AnchorsMin") ? point("AnchorsMin") : QPointF(0.5, 0.5)},
                                   {"anchorsMax", has("AnchorsMax") ? point("AnchorsMax") : QPointF(0.5, 0.5)},
                                   {"pivot", has("Pivot") ? point("Pivot") : QPointF(0.5, 0.5)},
                                   {"position", point("Position")},
                                   {"size", size}});
    if (!m_overlay) {
        sendGuideNext();
        ActionSupport::logState(*this);
        return;
    }
    m_overlay->setObjectName(overlayName(guide));
    // Connected by signature because the overlay is held as a plain QQuickItem, whose C++ type has
    // no clicked signal. The slot must therefore stay declared as a slot under this exact name.
    connect(m_overlay, SIGNAL(clicked()), this, SLOT(onOverlayClicked()));
    setIgnoreScreen(true);
    // Records that this step owes the lifting of the block, which becomeTouchable or exit pays,
    // whichever comes first.
    m_blocks = true;
    ActionSupport::logState(*this);
    everyFrame();
}

// Adds up frame times until the wait is over. With a duration of 1.5 and frames of 0.5, the first
// two return at 0.5 and 1.0, and the third reaches 1.5 and opens the overlay to taps. A duration
// of zero or less opens it at the first update.
void TutorialGuideAction::update(qreal dt) {
    const qreal duration = number("Durantion");
    if (duration > 0) {
        m_time += dt;
        if (m_time < duration)
            return;
    }
    becomeTouchable();
}

// Stops the frame updates as well, so this runs once per entry. The flag is cleared along with the
// block, so exit does not lift it a second time.
void TutorialGuideAction::becomeTouchable() {
    m_isTouchable = true;
    everyFrame(false);
    if (m_blocks) {
        m_blocks = false;
        setIgnoreScreen(false);
    }
}

// Clicks before the wait is over are dropped. The overlay goes before NEXT is sent, because that
// event may leave the state and run exit, whose own removeOverlay then finds nothing to do.
void TutorialGuideAction::onOverlayClicked() {
    if (!m_isTouchable || !m_overlay)
        return;
    removeOverlay();
    sendGuideNext();
}

void TutorialGuideAction::removeOverlay() {
    if (!m_overlay)
        return;
    // Gone from the screen at once, so that it takes no more touches before it is deleted.
    m_overlay->setVisible(false);
    m_overlay->setParentItem(nullptr);
    // Deletion is deferred because this can run inside the overlay's own clicked signal, where
    // deleting the sender at once would crash. Clearing the pointer makes a repeated call
    // harmless.
    m_overlay->deleteLater();
    m_overlay.clear();
}

void TutorialGuideAction::exit() {
    // A state left before its guide could be tapped must not leave every touch blocked, nor its ring over the screen.
    removeOverlay();
    if (m_blocks) {
        m_blocks = false;
        setIgnoreScreen(false);
    }
    const QString target = string("Target");
    if (isOnboardingCanvas(target))
        Popup_InitialUX::Instance()->setGuideCanvasShown(false);
    // ShowText is left until the overlay and the canvas are out of the way, and is asked for only
    // where the graph sets StartText.
    if (Popup_InitialUX::Exists() && boolean("StartText"))
        Popup_InitialUX::Instance()->ShowText();
}

// Videos

bool TutorialCheckStreamingAction::hasVideo(ContentsType course, Type type) {
    // Looks through the course's entries for the app's country and stops at the first usable
    // address. An entry whose address is empty, malformed or relative does not end the search, as
    // a later one for the same country may still serve. "intro.mp4" alone is relative and does not
    // count.
    const CountryType country = AppConfig::Instance().CountryType;
    for (const ContentsVideoInfo& video : MyAccount::ContentsVideoInfo().value(course)) {
        if (video.country != country)
            continue;
        const QString address = type == Type::Tutorial ? video.tutorialVideoUrl
                                : type == Type::Guide  ? video.courseVideoUrl
                                                       : video.tutorialLearningResultVideoUrl;
        const QUrl url(address, QUrl::StrictMode);
        if (!address.isEmpty() && url.isValid() && !url.isRelative())
            return true;
    }
    return false;
}

// Preview sends no event from here. The answer for Guide goes to the first-learning runner, that
// for the other kinds to the main tutorial.
void TutorialCheckStreamingAction::enter() {
    const auto type = enumeration("type", Type::Tutorial);
    if (type == Type::Preview)
        return;
    const QString event = hasVideo(MyAccount::CurrentContentsType(), type) ? Next : "FINISHED";
    if (type == Type::Guide)
        FirstLearningPlayMaker::Send(event);
    else
        TutorialPlayMaker::Send(event);
}

void TutorialStreamingAction::enter() {
    // Guide prefers the first-learning runner and falls back to the main tutorial when that one is
    // not running; Preview again sends nothing.
    switch (enumeration("type", TutorialCheckStreamingAction::Type::Tutorial)) {
    case TutorialCheckStreamingAction::Type::Guide:
        if (FirstLearningPlayMaker::IsRunning())
            FirstLearningPlayMaker::Send(Next);
        else
            TutorialPlayMaker::Send(Next);
        break;
    case TutorialCheckStreamingAction::Type::Preview: break;
    default: TutorialPlayMaker::Send(Next);
    }
}

QString TutorialMovieAction::videoKey() {
    // Descends through the setting by edition, then country, then the entry "-1". Broken JSON or a
    // missing level gives an empty object on the way down, and so an empty key at the end, which
    // enter treats as no movie.
    const QJsonDocument setting = QJsonDocument::fromJson(
        RemoteConfigManager::Instance().GetStringValue(RemoteConfigManager::KeyType::SURVEY_VEDIO_INFO).toUtf8());
    const QString edition = Language::name(AppConfig::Instance().AppType);
    const QJsonValue key = setting.object().value(edition).toObject().value(countryName()).toObject().value("-1");
    return key.isString() ? key.toString() : QString();
}

void TutorialMovieAction::enter() {
    const QString key = videoKey();
    if (key.isEmpty())
        TutorialPlayMaker::Send(Next);
    else
        PopupCreator::CreatePopup<Popup_Movie>()->Init(key); // It moves the tutorial on when it closes.
    ActionSupport::logState(*this);
}

// Covers a state left while the movie is still open; one that has already gone is not created anew
// just to be closed.
void TutorialMovieAction::exit() {
    if (Popup_Movie::Exists())
        Popup_Movie::Instance()->close();
}

// The survey's end

void TutorialFinishSurveyAction::enter() {
    // Reports the survey in a fixed order: answers to the server, properties and the event to
    // analytics, then the choices into the player's preferences, and last the request for the
    // course's contents.
    TutorialSurveyManager& survey = TutorialSurveyManager::Instance();
    const ContentsType course = MyAccount::CurrentContentsType();
    const QString courseText = ContentsTable::GetContentsTypeString(course);
    askGroupTests(course);

    // A reference to the survey's own map, so the learner's answers and the course added below
    // stay in it after the packet is sent. With no answers at all, no packet goes out.
    QMap<QString, QString>& answers = survey.userSurvey();
    if (!answers.isEmpty()) {
        survey.addLearnerAnswers(answers);
        answers.insert("ContentsType", courseText);
        Packet::User::UserDataCollectionNtf(ThPacket::User::UserDataCollectionName::Survey, answersObject(answers));
    }

    AnalyticsManager& analytics = AnalyticsManager::Instance();
    // A missing response is logged as an error but does not stop the step: the course, the avatar
    // and the remaining reports still go through.
    if (survey.SurveyResponse.isEmpty()) {
        Packet::Log::ClientLog("Error Tutorial Survey Response NULL", {}, ThPacket::Log::ClientLogType::Error);
    } else {
        analytics.SetUserProperty("Tutorial Survey Response", survey.SurveyResponse);
        analytics.SetUserProperty("Tutorial Survey Response With Content", survey.SurveyResponse + "_" + courseText);
    }
    analytics.SetUserProperty("Tutorial ContentsType", courseText);
    analytics.SetUserProperty("CourseType", UtilContents::IsChallenge(course) ? "ChallengeCourse" : "BasicCourse");
    analytics.SetLogEventParameter("ContentsType", UtilContents::GetContentsName(course));
    analytics.LogEvent("Surveyed", true, true, true, boolean("isLogging", true));
    analytics.SetUserProperty("Tutorial_states", "Surveyed");

    // Without an explicit choice, a record built from the current course is stored, so the
    // preference is written in either case.
    const std::optional<RecommendContentsInfo> chosen = survey.ChosenCourse;
    UtilPlayerPrefs::SetString(UtilPlayerPrefs::Type::RecommendContentsInfo,
                               chosen ? chosen->toJson() : RecommendContentsInfo{course}.toJson());
    // Kept as a compact JSON array: parts 3 and 7 are stored as "[3,7]", and no parts as "[]".
    QJsonArray parts;
    for (const int part : survey.AvatarPartsItems)
        parts.append(part);
    UtilPlayerPrefs::SetString(UtilPlayerPrefs::Type::TutoSelectAvatar,
                               QString::fromUtf8(QJsonDocument(parts).toJson(QJsonDocument::Compact)));
    saveChosenAvatarParts();
    Packet::Login::ContentsInfoReq(course, {});
    Packet::Login::MarkTutorialElapsedTime();
    finish();
}

// Questions in Nilo's talk

void TutorialQuizQuizTalkAction::enter() {
    // With the quiz switched off remotely, "0" is sent, the same event as declining it, so the
    // graph needs no branch of its own for this. Nothing is logged and PlayedQuizQuiz is not set.
    if (!RemoteConfigManager::Instance().GetBoolValue(RemoteConfigManager::KeyType::ENABLE_QUIZQUIZ_IN_BOOTCAMP)) {
        TutorialPlayMaker::Send("0");
        return;
    }
    const QStringList choices = texts("exampleStringIndex");
    AnalyticsManager::Instance().LogEvent("quizquiz_ready_to_select", true, true, true, boolean("isLogging", true));
    Popup_UGUI_TutorialTemplate* talk = ActionSupport::openTalk(runner());
    talk->SetInfo(Popup_UGUI_TutorialTemplate::Info::None);
    talk->SetResearchButtons(choices, text("stringIndex"));
    // The step sends no event itself after this; it waits until a button calls choose with its
    // index.
    talk->OnButton = {this, &TutorialQuizQuizTalkAction::choose};
}

// Index 1 logs "Try" and starts the practice quiz with "1"; index 0 logs "Pass" and sends "0" to
// the tutorial. When the quiz starts, no event is sent from here.
void TutorialQuizQuizTalkAction::choose(int index) {
    ActionSupport::hideTalk();
    // The second choice is the one that plays.
    const bool plays = index == QuizTry;
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.SetLogEventParameter("selectionType", plays ? "Try" : "Pass");
    analytics.LogEvent("Tutorial_QuizQuiz_selection", true, true, true, boolean("isLogging", true));
    analytics.SetUserProperty("Tutorial_Zentor_Play", plays ? "TRUE" : "FALSE");
    // Set for both choices, so the value tells that the question was answered, not that the quiz
    // was played.
    UtilPlayerPrefs::SetInt(UtilPlayerPrefs::Type::PlayedQuizQuiz, 1);
    if (plays)
        Popup_InitialUX::startPracticeQuiz(QString::number(index));
    else
        TutorialPlayMaker::Send(QString::number(index));
}

void TutorialResearchTalkAction::enter() {
    Popup_UGUI_TutorialTemplate* talk = ActionSupport::openTalk(runner());
    talk->SetInfo(Popup_UGUI_TutorialTemplate::Info::None);
    talk->SetResearchButtons(texts("exampleStringIndex"), {});
    talk->OnButton = {this, &TutorialResearchTalkAction::choose};
}

// The third button, index 2, gives the answer "2", which serves as the analytics value, the
// survey's entry and the event for the graph. The graph therefore needs a transition named for
// each choice's number.
void TutorialResearchTalkAction::choose(int index) {
    ActionSupport::hideTalk();
    const QString logKey = string("logKey");
    const QString answer = QString::number(index);
    const bool isLogging = boolean("isLogging", true);
    if (isLogging && !logKey.isEmpty()) {
        AnalyticsManager& analytics = AnalyticsManager::Instance();
        analytics.SetLogEventParameter("FeedBackSelection", answer);
        analytics.LogEvent(logKey, true, true, true, isLogging);
        analytics.SetUserProperty(logKey, answer);
    }
    // Kept even when isLogging is off: that setting silences analytics only, while the finishing
    // step still sends this answer with the survey. Without a logKey there is nothing to file it
    // under.
    if (!logKey.isEmpty())
        TutorialSurveyManager::Instance().userSurvey().insert(logKey, answer);
    TutorialPlayMaker::Send(answer);
}

// The onboarding's pages

void InitialTutorialNormalAction::enter() {
    using Type = Popup_InitialUX::PopupType;
    using Background = Popup_InitialUX::BackgroundType;
    using Arg = Popup_InitialUX::TextArgType;
    // The recommend guide comes first when it runs. The page marks below live on this machine, so
    // they outlast the single step.
    GuideMachine& target = RecommendGuidePlayMaker::IsRunning() ? RecommendGuidePlayMaker::Instance().machine()
                                                                : TutorialPlayMaker::Instance().machine();
    // A page opens once in a state, but for those whose screens are filled afresh: entered again, the state keeps
    // the page that it shows and waits on it.
    static constexpr auto OpenedIn = "onboardingPageState";
    const auto type = enumeration("Type", Type::Initial);
    const bool reopens = type == Type::Survey || type == Type::SelectCourse || type == Type::Interest ||
                         type == Type::CourseIntro || type == Type::SelectRandomCourse || type == Type::LevelTest;
    const QString state = target.activeStateName();
    if (!reopens && target.property(OpenedIn).toString() == state)
        return;
    // The mark lasts only while the tutorial stays in that state: one that comes round again by way of others shows
    // its page again, or it would wait on a page that nobody sees.
    static constexpr auto Watched = "onboardingPageWatched";
    // The second property keeps the connection to one per machine, however many pages open. The
    // machine is also the connection's context, so the handler goes when it does.
    if (!target.property(Watched).toBool()) {
        target.setProperty(Watched, true);
        // With a page opened in state A, entering A again keeps the mark, while entering B clears
        // it, so a later return to A opens the page afresh.
        QObject::connect(&target, &GuideMachine::stateEntered, &target, [&target](const QString& entered) {
            if (entered != target.property(OpenedIn).toString())
                target.setProperty(OpenedIn, QVariant());
        });
    }

    TutorialSurveyManager& survey = TutorialSurveyManager::Instance();
    // Tested before the popup is fetched, so that passing by does not open an empty window.
    if (type == Type::Interest && survey.GetInterests().isEmpty()) {
        passBy();
        return;
    }
    auto* popup = openedOrNew<Popup_InitialUX>();
    const auto background = static_cast<Background>(integer("BGType", int(Background::Playground)));
    const int step = integer("Step", 1);
    if (type == Type::Survey) {
        // A false result means that the survey has no page to show. Passing by returns before the
        // mark is set, so this state does not count as having shown one.
        if (!popup->InitSurvey(type, background, step)) {
            passBy();
            return;
        }
    } else {
        const bool korean = AppConfig::isKoreanEdition();
        const QString koreanLine = string("NpcMessage_kr");
        const QStringList examples = strings("Examples");
        const QStringList koreanExamples = strings("Examples_kr");
        QVariant argument;
        switch (enumeration("ArgType", Arg::None)) {
        case Arg::ContentsType: argument = QVariant::fromValue(MyAccount::CurrentContentsType()); break;
        // Handed over as the text that the graph holds, without conversion to a number.
        case Arg::Number: argument = string("ArgData"); break;
        case Arg::TutorialCardVoca:
        case Arg::TutorialCardSentence:
            // Exists is asked first so that Instance is not called for a tutorial that is not
            // there. Without a card the argument stays an invalid QVariant.
            if (TutorialPlayMaker::Exists() && TutorialPlayMaker::Instance().card()) {
                const Card& card = *TutorialPlayMaker::Instance().card();
                argument = enumeration("ArgType", Arg::None) == Arg::TutorialCardVoca ? card.vocabulary : card.sentence;
            }
            break;
        case Arg::None: break;
        }
        // The Korean examples replace the others only when both lists are equally long: three
        // examples with two Korean ones show the three as they are. The Korean line needs only to
        // be non-empty.
        popup->Init({
            .type = type,
            .bgType = background,
            .step = step,
            .npc = boolean("Npc"),
            .npcMessage = korean && !koreanLine.isEmpty() ? koreanLine : string("NpcMessage"),
            .argData = argument,
            .portrait = boolean("Portrait"),
            .isRight = boolean("IsRight", true),
            .pc = boolean("Pc"),
            .pcMessage = string("PcMessage"),
            .examples = korean && koreanExamples.size() == examples.size() ? koreanExamples : examples,
            .isShowButtonsUI = boolean("IsShowButtonsUI", true),
            .isShowTagsUI = boolean("IsShowTagsUI"),
            // Without a survey and its interests, nothing before the course choice can be shown again; without a
            // survey, nothing before the interests either, since its page would only pass on back to them.
            .previous = boolean("IsPrevious") &&
                        (type != Type::SelectCourse || survey.isInitialized() || !survey.GetInterests().isEmpty()) &&
                        (type != Type::Interest || survey.isInitialized()),
            .next = boolean("IsNext"),
            .rewardItemIndex = integer("RewardItemIndex"),
            .showChest = boolean("ShowChest"),
            .textOff = boolean("TextOff"),
        });
    }
    // Tied to TutorialController and not to this step, which finishes just below, so the wait does
    // not depend on the step.
    if (boolean("TypingDelay"))
        after(&TutorialController::Instance(), 2, [] { TutorialPlayMaker::Send(Next); });
    finish();
    // Marked only once the page has been filled, under the state read at the start.
    target.setProperty(OpenedIn, state);
    ActionSupport::logState(*this);
}

// Keeps the learner's direction. Entered by BACK with a BACK transition, it sends BACK. Otherwise
// it sends NEXT, unless the state has exactly one transition under another name: with only "SKIP"
// it sends "SKIP", while with two others and no NEXT it still sends NEXT.
void InitialTutorialNormalAction::passBy() {
    const QStringList events = machine().transitionEvents(stateName());
    const bool isBack = machine().enteredBy() == Back && events.contains(Back);
    send(isBack ? Back : events.contains(Next) || events.size() != 1 ? Next : events.first());
    finish();
    ActionSupport::logState(*this);
}

void TutorialSelectAvatarAction::enter() {
    // Remembered so that exit closes this popup, whether it was opened here or found open.
    m_popup = openedOrNew<Popup_SelectAvatar>();
    m_popup->Init(boolean("showNextButton", true), boolean("showPreviousButton"), integer("step"));
    ActionSupport::logState(*this);
}

void TutorialSelectAvatarAction::exit() {
    // The choice may already be closing by its own button, or be deleted, in which case the
    // QPointer is null; neither is closed a second time.
    if (m_popup && !m_popup->isClosing())
        m_popup->close();
}

// The names are written out as text, so renaming a class does not change the name that it is
// registered under. A new step in these sources needs its own line here.
void registerSurveyActions(GuideActions& actions) {
    actions.put<TutorialCheckGuideAction>("TutorialCheckGuideAction");
    actions.put<TutorialGuideAction>("TutorialGuideAction");
    actions.put<TutorialCheckStreamingAction>("TutorialCheckStreamingAction");
    actions.put<TutorialStreamingAction>("TutorialStreamingAction");
    actions.put<TutorialMovieAction>("TutorialMovieAction");
    actions.put<TutorialFinishSurveyAction>("TutorialFinishSurveyAction");
    actions.put<TutorialQuizQuizTalkAction>("TutorialQuizQuizTalkAction");
    actions.put<TutorialResearchTalkAction>("TutorialResearchTalkAction");
    actions.put<InitialTutorialNormalAction>("InitialTutorialNormalAction");
    actions.put<TutorialSelectAvatarAction>("TutorialSelectAvatarAction");
}
