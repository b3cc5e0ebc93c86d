#include "lab/Popup_BetaExperience.h"

#include "core/Format.h"
#include "core/WallClock.h"
#include "courses/catalogue/Popup_Courses.h"
#include "engine/Engine.h"
#include "engine/UtilPlayerPrefs.h"
#include "events/attendance/Popup_UGUI_TreasureChest.h"
#include "exam/Popup_Exam.h"
#include "games/quizquiz/ContestDoors.h"
#include "model/BetaCourses.h"
#include "operations/Contents.h"
#include "operations/Etc.h"
#include "operations/Quiz.h"
#include "operations/UserCard.h"
#include "protocol/Contents.h"
#include "protocol/Enum.h"
#include "protocol/Etc.h"
#include "protocol/Quiz.h"
#include "protocol/UserCard.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/remote/RemoteConfigManager.h"
#include "services/web/WebPageManager.h"
#include "tables/StringTable.h"
#include "tables/aids/LearningAidTables.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_Spinner.h"
#include "ui/popup/PopupCreator.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

namespace {

using Key = RemoteConfigManager::KeyType;
using Type = BetaExperience::Type;

/// The stand-in page's buttons, as the page's own buttons send them.
struct StubChoice {
    const char* textKey;
    const char* message;
};
// The news message needs its availableButton: without it the news branch never enables Play.
constexpr StubChoice StubChoices[] = {
    {"beta_experience_exam", R"({"message":"exam"})"},
    {"beta_experience_quiz", R"({"message":"quizquiz"})"},
    {"beta_experience_news", R"({"message":"news","availableButton":true})"},
    {"beta_experience_courses", R"({"message":"challengeCourse","contents":["SmallTalk"]})"},
};

// The key of a day's plays. It is the UTC date, so the count turns over at the same midnight that
// watchTodaysPlays waits for, whatever the device's time zone.
QString today() {
    return WallClock::utcNow().date().toString(Qt::ISODate);
}

// An object that maps a date to its number of plays. Missing or unreadable text gives an empty
// object, which counts as no plays.
QJsonObject storedPlays() {
    return QJsonDocument::fromJson(
               UtilPlayerPrefs::GetStringWithAccount(UtilPlayerPrefs::Type::BetaExpPlayableCount).toUtf8())
        .object();
}

void logBeta(const QString& action) {
    AnalyticsManager::Instance().LogEvent(action, true, false, true, true);
}

} // namespace

Popup_BetaExperience* Popup_BetaExperience::Create() {
    return PopupCreator::CreatePopup<Popup_BetaExperience>();
}

void Popup_BetaExperience::InitInstance() {
    top()->Init(true, false, true);
    m_titleText = StringTable::GetString("lab_title");
    // The handlers are in place before LoadURL, so that no early message, error or load is missed.
    m_WebView.OnCallFromJS = {this, &Popup_BetaExperience::OnCallFromJS};
    m_WebView.OnError = {this, [this] { OnErrorWebView(); }};
    m_WebView.OnLoaded = {this, [this] { OnLoadedWebView(); }};
    m_WebView.SetVisibility(false);
    // The page speaks the interface's language when it knows it.
    QUrl address(RemoteConfigManager::Instance().GetStringValue(Key::BETA_EXP_URL));
    // Starts from the address's own query, so parameters that the configured address already has
    // are kept and the language is added to them.
    QUrlQuery query(address);
    query.addQueryItem("language", WebPageManager::GetCountry());
    address.setQuery(query);
    const QString url = address.toString();
    m_WebView.LoadURL(url);
    Popup_UGUI_Spinner::Create(true, 0);
    AnalyticsManager::Instance().SetLogEventParameter("page", url);
    logBeta("beta_experience");
}

// A popup closed before its page has loaded must take the spinner along, as OnLoadedWebView will
// not come to do it.
void Popup_BetaExperience::OnDestroy() {
    if (!m_WebView.GetVisibility())
        Popup_UGUI_Spinner::Delete();
}

void Popup_BetaExperience::OnLoadedWebView() {
    m_WebView.SetVisibility(true);
    Popup_UGUI_Spinner::Delete();
}

// Only the spinner goes: the web view stays hidden and the popup open.
void Popup_BetaExperience::OnErrorWebView() {
    Popup_UGUI_Spinner::Delete();
}

void Popup_BetaExperience::enablePlay() {
    m_canPlay = true;
    emit changed();
}

// Text that does not parse, or has no string under "message", resets the type and returns before
// anything is announced. A well-formed message with an unknown name also gives None, but enables
// Play, so that the tap can tell the learner that an update is needed.
void Popup_BetaExperience::OnCallFromJS(const QString& json) {
    QJsonParseError error{};
    const QJsonObject message = QJsonDocument::fromJson(json.toUtf8(), &error).object();
    const QJsonValue name = message.value("message");
    if (error.error != QJsonParseError::NoError || !name.isString()) {
        m_Type = Type::None;
        return;
    }
    const QString play = StringTable::GetString("beta_experience_play");
    const QString kind = name.toString();
    if (kind == "exam") {
        m_Type = Type::Exam;
        m_canPlay = true;
        m_playText = play;
    } else if (kind == "quizquiz") {
        m_Type = Type::QuizQuiz;
        m_canPlay = true;
        m_LimitPlayableCount = RemoteConfigManager::Instance().GetBoolValue(Key::BETA_EXP_LIMIT);
        m_titleText = StringTable::GetString("beta_experience_title");
        if (m_LimitPlayableCount) {
            readTodaysPlays();
            // The page may send this message again. One watch is enough, because it looks at the
            // type and the limit anew each time it wakes.
            if (!m_countWatch.isRunning())
                m_countWatch = watchTodaysPlays();
        } else
            m_playText = play;
    } else if (kind == "news") {
        m_Type = Type::News;
        m_playText = StringTable::GetString("get_reward");
        // Asked once per popup, however often the news message comes. Until the answer is there
        // m_CompletedEvent is empty, which means not known yet, as opposed to false.
        if (!std::exchange(m_SendedPacket, true)) {
            using Ack = ThPacket::Etc::LaboratoryEventInfoAck;
            Packet::Etc::LaboratoryEventInfoReq(
                {this, [this](const std::shared_ptr<Ack>& ack) { m_CompletedEvent = *ack->completed; }});
        }
    } else if (kind == "challengeCourse") {
        m_Type = Type::ChallengeCourse;
        m_playText = StringTable::GetString("try_challenge");
        m_canPlay = true;
    } else {
        m_Type = Type::None;
        m_canPlay = true;
    }
    emit changed();

    if (m_Type == Type::News && message.contains("availableButton")) {
        const QJsonValue available = message.value("availableButton");
        if (!available.isBool()) {
            m_Type = Type::None;
            return;
        }
        if (!available.toBool())
            return;
        // Without an answer yet, one wait is started and later messages join it. An answer of
        // false enables Play at once, and true does not.
        if (!m_CompletedEvent) {
            if (!std::exchange(m_isWaitingForEvent, true))
                WaitForEventInfo();
        } else if (!*m_CompletedEvent) {
            enablePlay();
        }
    }
    if (m_Type == Type::ChallengeCourse && message.contains("contents")) {
        // The list is shared through BetaCourses and replaced by each such message. Reading stops
        // at the first entry that is no known name: of three entries with an unknown second, only
        // the first is kept, even if the third is known.
        auto& courses = BetaCourses::Instance().ContentsTypes;
        courses.clear();
        for (const QJsonValue entry : message.value("contents").toArray()) {
            const auto course = entry.isString() ? enumFromName<ContentsType>(entry.toString()) : std::nullopt;
            if (!course)
                break;
            courses.append(*course);
        }
    }
}

// Carries a news message that came before the server's answer over to that answer. The flag is
// cleared only after the wait, so no second wait runs beside this one.
Routine Popup_BetaExperience::WaitForEventInfo() {
    co_await until([this] { return m_CompletedEvent.has_value(); });
    m_isWaitingForEvent = false;
    if (!*m_CompletedEvent)
        enablePlay();
}

// Shows the plays that are left, not those made: if PlaysADay were 5, two plays would read "3 /
// 5". The old text is swapped out and compared, so an unchanged count announces nothing.
void Popup_BetaExperience::readTodaysPlays() {
    m_PlayableCount = GetTodayPlayableCount();
    const QString text = format("{0} {1}", StringTable::GetString("beta_experience_play"),
                                format("{0} / {1}", PlaysADay - m_PlayableCount, PlaysADay));
    if (text != std::exchange(m_playText, text))
        emit changed();
}

Routine Popup_BetaExperience::watchTodaysPlays() {
    // The page may stay open over midnight, when the new day's count begins. It sleeps until then, and looks again
    // when the game comes back: the game's timers stand still while the device sleeps.
    for (;;) {
        // The midnight is fixed before the wait. Worked out again after waking, it would lie ahead
        // once more and the check below would never pass.
        const QDateTime dayTurn = QDateTime(WallClock::utcNow().date().addDays(1), QTime(0, 0), QTimeZone::utc());
        // Milliseconds become seconds: ten minutes before midnight gives 600.
        const double untilTurn = double(WallClock::utcNow().msecsTo(dayTurn)) / 1000;
        co_await emitted(&Engine::instance(), &Engine::resumed, untilTurn);
        // A resume before midnight fails this check, and the loop goes back to sleep for the time
        // that is left.
        if (WallClock::utcNow() >= dayTurn && m_Type == Type::QuizQuiz && m_LimitPlayableCount)
            readTodaysPlays();
    }
}

// A date without an entry reads as zero, so a new day needs no reset.
int Popup_BetaExperience::GetTodayPlayableCount() {
    return storedPlays().value(today()).toInt(0);
}

// Adds one to today's plays. The whole object is read and written back, so the entries of other
// days stay.
void Popup_BetaExperience::SetTodayPlayableCount() {
    QJsonObject plays = storedPlays();
    plays.insert(today(), plays.value(today()).toInt(0) + 1);
    UtilPlayerPrefs::SetStringWithAccount(UtilPlayerPrefs::Type::BetaExpPlayableCount,
                                          QString::fromUtf8(QJsonDocument(plays).toJson(QJsonDocument::Compact)), true);
}

QStringList Popup_BetaExperience::stubMessages() {
    QStringList messages;
    for (const StubChoice& choice : StubChoices)
        messages.append(QString::fromLatin1(choice.message));
    return messages;
}

// Empty where the web view uses a browser, as the real page then has the buttons. The keys keep
// the order of StubChoices, like stubMessages, because OnClickStubChoice finds the message by the
// button's index.
QStringList Popup_BetaExperience::stubChoices() const {
    if (WebViewObject::usesBrowser())
        return {};
    QStringList keys;
    for (const StubChoice& choice : StubChoices)
        keys.append(QString::fromLatin1(choice.textKey));
    return keys;
}

void Popup_BetaExperience::OnClickStubChoice(int index) {
    // With four choices, 0 to 3 are taken, while -1 or 4 does nothing.
    if (index >= 0 && index < stubMessages().size())
        OnCallFromJS(stubMessages()[index]);
}

void Popup_BetaExperience::OnClickPlay() {
    // The first accepted tap spends the button, so a double tap cannot start a feature or count a
    // play twice. The order matters: while Play is disabled the test ends before the exchange, and
    // the button stays usable.
    if (!m_canPlay || !std::exchange(m_InteractableButton, false))
        return;
    if (m_Type == Type::QuizQuiz && m_LimitPlayableCount) {
        // The page may have been open since a play elsewhere, or since the day began again.
        readTodaysPlays();
        if (m_PlayableCount >= PlaysADay) {
            Popup_ToastMessage::showString("warning_limit_number_of_play_quizquiz");
            close();
            return;
        }
        // The play is counted before the practice opens, and read again so that the button shows
        // one fewer left.
        SetTodayPlayableCount();
        readTodaysPlays();
    }
    m_WebView.SetVisibility(false);
    switch (m_Type) {
    case Type::Exam: openExam(); break;
    case Type::QuizQuiz:
        AnalyticsManager::Instance().SetUserProperty("quizquiz_playable", true);
        ContestDoors::openPractice();
        break;
    case Type::News:
        Popup_UGUI_TreasureChest::OpenFromServer(TreasureChestType::LaboratoryEventReward, this,
                                                 {this, [this] { close(); }});
        break;
    case Type::ChallengeCourse: openCourses(); break;
    case Type::None:
        Popup_ToastMessage::showString("beta_experience_need_update");
        close();
        break;
    }
    // Reached for each type, None included, but not by a tap that the daily limit turned away.
    logBeta("beta_experience_play");
}

/// The week's best is asked for first, as home asks for it before its exam: that starts the exam, whose result alone
/// the server then takes for the week's ranking, and its start screen shows it.
void Popup_BetaExperience::openExam() {
    // The table is loaded first, since the card indexes are read from it.
    ExplanationTableInfo::LoadLocalData();
    QList<int> indexes = ExplanationTableInfo::GetCardIndexes(ContentsType::EverydayLife);
    using Ack = ThPacket::UserCard::BasicCardInfoListAck;
    using Info = ThPacket::Quiz::ProficiencyTestInfoAck;
    // The cards are asked for only inside the answer with the score. The indexes and the score are
    // captured by value, because openExam has long returned when they are used. The popup stays
    // open meanwhile, and onExamOpened decides whether it closes.
    Packet::Quiz::ProficiencyTestInfoReq({this, [this, indexes](const std::shared_ptr<Info>& info) mutable {
                                              const int best = info->weeklyBestScore;
                                              Packet::UserCard::BasicCardInfoListReq(
                                                  ContentsType::EverydayLife, indexes,
                                                  {this, [this, best](const std::shared_ptr<Ack>& ack) {
                                                       Popup_Exam::Create(ContentsType::EverydayLife, *ack->cardInfos,
                                                                          {this, &Popup_BetaExperience::onExamOpened},
                                                                          best);
                                                   }});
                                          }});
}

/// Without its cards there is no exam: the page shows again, to be played once they can come.
void Popup_BetaExperience::onExamOpened(Popup_Exam* exam) {
    if (exam) {
        close();
        return;
    }
    Popup_ToastMessage::showString("exam_cards_failed");
    // Takes back what OnClickPlay did, which hid the view and spent the button. m_canPlay is still
    // true, so the next tap starts the requests again.
    m_WebView.SetVisibility(true);
    m_InteractableButton = true;
}

void Popup_BetaExperience::openCourses() {
    using Ack = ThPacket::Contents::ServiceContentsInfoListAck;
    Packet::Contents::ServiceContentsInfoRequest(
        {this, [this](const std::shared_ptr<Ack>& ack) {
             // A reference, so the two fallback courses go into the shared list as well. They are
             // used when the page sent no contents, or when its first entry was no known course.
             auto& courses = BetaCourses::Instance().ContentsTypes;
             if (courses.isEmpty())
                 courses = {ContentsType::LoveExpert21, ContentsType::Waiter21};
             PopupCreator::CreatePopup<Popup_Courses>(ack)->Init(
                 courses, true, StringTable::GetString("beta_experience_course_selection"));
             close();
         }});
}
