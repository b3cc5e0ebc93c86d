#include "support/Journey.h"

#include "app/Game.h"
#include "avatar/creation/Popup_AvatarCreation.h"
#include "engine/Http.h"
#include "engine/UtilPlayerPrefs.h"
#include "events/attendance/Popup_UGUI_Attendance.h"
#include "events/attendance/Popup_VIP.h"
#include "home/BuildingManager.h"
#include "home/guide/Popup_UGUI_TutorialTemplate.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "navigation/LoadLevelController.h"
#include "operations/Login.h"
#include "protocol/Common.h"
#include "server/Database.h"
#include "support/JourneyItems.h"
#include "tables/StringTable.h"
#include "ui/popup/PopupBase.h"
#include "ui/popup/PopupBaseManager.h"
#include "ui/widgets/layout/UGUIExtensions.h"

#include <QDir>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QPointer>
#include <QQuickItem>
#include <QSaveFile>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QStyleHints>
#include <QTest>

#include <utility>

using namespace JourneyItems;

namespace {

/// The window's size in logical pixels: a phone's of middling size, or the one that LUMORA_WINDOW_SIZE gives, such
/// as "360x640".
QSize windowSize() {
    static const QSize size = [] {
        static const QRegularExpression Size(R"(^(\d+)x(\d+)$)");
        const QRegularExpressionMatch given = Size.match(qEnvironmentVariable("LUMORA_WINDOW_SIZE"));
        return given.hasMatch() ? QSize(given.captured(1).toInt(), given.captured(2).toInt()) : QSize(540, 960);
    }();
    return size;
}

/// Where the screenshots and kept data of a run at another window size than the usual go, apart from the usual's.
QString sizeFolder() {
    return qEnvironmentVariableIsSet("LUMORA_WINDOW_SIZE")
               ? QString("%1x%2/").arg(windowSize().width()).arg(windowSize().height())
               : QString();
}

constexpr double TapLength = 0.03;

QtMessageHandler s_printMessage = nullptr;

void failOnQmlWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool isAboutViews = QLatin1String(context.file).endsWith(QLatin1String(".qml")) ||
                              message.contains(QRegularExpression(R"(qrc:/|\bQML |no (view|scene) named|^A routine)"));
    if (type != QtDebugMsg && type != QtInfoMsg && isAboutViews)
        ADD_FAILURE() << "Warning: " << message;
    else
        s_printMessage(type, context, message);
}

/// Drawing is most of a frame's cost, and only screenshots need it.
class SkipDrawing : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }
};

QPointingDevice* touchScreen() {
    static QPointingDevice* const device = QTest::createTouchDevice();
    return device;
}

QString screenshotPath(const QString& name) {
    return QCoreApplication::applicationDirPath() + "/../screens/" + sizeFolder() + name + ".png";
}

/// Drawing a screen can take longer than playing it, so the first journey to pass one saves it for all.
bool isSavedSinceLastBuild(const QString& name) {
    const QFileInfo picture(screenshotPath(name));
    return picture.exists() &&
           picture.lastModified() > QFileInfo(QCoreApplication::applicationFilePath()).lastModified();
}

/// The real time that the test has been running for, from its first driver on.
qint64 testMilliseconds() {
    static const testing::TestInfo* s_test = nullptr;
    static QElapsedTimer s_since;
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    if (!s_since.isValid() || test != s_test) {
        s_test = test;
        s_since.start();
    }
    return s_since.elapsed();
}

/// How long in real time a test may wait before it fails: ctest's limit, less the time to save a screenshot and to
/// end the test, so that a slow test tells what it waited for rather than being stopped without a word.
qint64 testTimeLimitMilliseconds() {
    constexpr int CtestsLimit = 300; // the test presets' own
    constexpr int TimeToEnd = 20;
    const int seconds = qEnvironmentVariableIsSet("LUMORA_TEST_SECONDS")
                            ? qEnvironmentVariableIntValue("LUMORA_TEST_SECONDS")
                            : CtestsLimit;
    return qint64(seconds - std::min(TimeToEnd, seconds / 2)) * 1000;
}

bool hasName(const QQuickItem* item, const QStringList& path) {
    qsizetype part = path.size() - 1;
    if (item->objectName() != path[part])
        return false;
    for (item = item->parentItem(); item && part > 0; item = item->parentItem()) {
        if (item->objectName() == path[part - 1])
            --part;
    }
    return part == 0;
}

/// The words that the courses teach, which lessons, games and cards show as they stand.
const QSet<QString>& courseWords() {
    static const QSet<QString> words = [] {
        static const QRegularExpression Word(R"([A-Za-z]+)");
        QSet<QString> found;
        for (const QFileInfo& file : QDir(LUMORA_SAMPLE_COURSES).entryInfoList({"*.txt"}, QDir::Files)) {
            QFile course(file.filePath());
            if (!course.open(QIODevice::ReadOnly))
                continue;
            for (const QRegularExpressionMatch& match : Word.globalMatch(QString::fromUtf8(course.readAll())))
                found.insert(match.captured());
        }
        return found;
    }();
    return words;
}

/// Whether the item holds words by its name: a title, a description or a message. Elsewhere a number is a count, a
/// price, a day or a score, whatever key of the table it equals.
bool holdsWords(const QQuickItem* item) {
    static const QRegularExpression Wordy(R"(title|desc|message|msg|notice|guide|explain)",
                                          QRegularExpression::CaseInsensitiveOption);
    return Wordy.match(item->objectName()).hasMatch();
}

/// Whether the text is a key of the string table in place of the key's text. A key that the table lacks is shown as
/// "STR(key)", but a view or a controller that forgets to look one up shows the key itself: words joined by
/// underscores, whether the table has them or not, a single word that the table has and no course teaches, or a
/// number that the table has where words belong.
bool isShownKey(const QQuickItem* item, const QString& text) {
    static const QRegularExpression Key(R"(^[A-Za-z][A-Za-z0-9]*(_[A-Za-z0-9]+)+_?$)");
    if (text.contains('_'))
        return StringTable::IsExist(text) || Key.match(text).hasMatch();
    if (!StringTable::IsExist(text) || StringTable::GetString(text) == text)
        return false;
    bool isNumber = false;
    text.toLongLong(&isNumber);
    return isNumber ? holdsWords(item) : !courseWords().contains(text);
}

/// A placeholder such as "{0}" or "{1:N0}" stays in a text whose argument never came.
bool hasUnfilledPlaceholder(const QString& text) {
    static const QRegularExpression Placeholder(R"(\{\d+(,-?\d+)?(:[^{}]*)?\})");
    return Placeholder.match(text).hasMatch();
}

/// Where the item is in the tree, by the names on the way to it.
QString pathOf(const QQuickItem* item) {
    QStringList names;
    for (const QQuickItem* each = item; each; each = each->parentItem()) {
        if (!each->objectName().isEmpty())
            names.prepend(each->objectName());
    }
    return names.join('/') + " (" + item->metaObject()->className() + ")";
}

/// Whether QML has finished making the item: a list view that makes a row over several frames puts it in its tree
/// before it is whole.
bool isMade(const QQuickItem* item) {
    struct Maker : QQuickItem {
        static bool hasMade(const QQuickItem* item) { return (item->*&Maker::isComponentComplete)(); }
    };
    return Maker::hasMade(item);
}

/// Whether a text's longest line is wider than the box that it is laid out in: one that neither wraps nor ends in
/// dots there, or a word too long for its line. A text that shrinks to fit, ends in dots or wraps stays inside.
bool runsOutOfItsBox(const QQuickItem* item) {
    constexpr qreal Rounding = 1;
    return item->inherits("QQuickText") && isMade(item) && item->width() > 0 && !item->property("truncated").toBool() &&
           item->property("contentWidth").toReal() > item->width() + Rounding;
}

/// What is wrong with the item as the learner sees it: a raw key, an unfilled placeholder, a text wider than its box
/// or a missing picture.
QString screenFault(const QQuickItem* item) {
    if (const QString text = drawnText(item); !text.isEmpty()) {
        if (text.contains("STR("))
            return "A raw string key is on screen: " + text;
        // Icons are drawn as the names of their glyphs, and what the learner types is their own.
        const bool isIcon = item->property("font").value<QFont>().family() == "Material Icons";
        const bool isTyped = item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
        if (!isIcon && !isTyped && isShownKey(item, text.trimmed()))
            return "A string key is on screen in place of its text: " + text + " at " + pathOf(item);
        if (hasUnfilledPlaceholder(text))
            return "A text on screen has a placeholder that was never filled: " + text + " at " + pathOf(item);
        if (runsOutOfItsBox(item))
            return "A text is wider than its box, which cuts it or lets it spill: " + text + " at " + pathOf(item);
        return {};
    }
    // Image, AnimatedImage and BorderImage.
    if (!item->inherits("QQuickImageBase"))
        return {};
    enum Status { Null, Ready, Loading, Error };
    const int status = item->property("status").toInt();
    const QUrl source = item->property("source").toUrl();
    // A picture in a row still being made begins to load once the row is whole.
    if (status == Null && !isMade(item))
        return {};
    if (status == Error || (status == Null && !source.isEmpty()))
        return "A picture is missing: " + source.toString() + " at " + pathOf(item);
    return {};
}

} // namespace

JourneyDriver::JourneyDriver() {
    prepare();
}

JourneyDriver::JourneyDriver(const TestServer::Running& otherServer) : server(otherServer) {
    prepare();
}

void JourneyDriver::prepare() {
    testMilliseconds(); // The first driver of a test starts its clock.
    s_printMessage = qInstallMessageHandler(failOnQmlWarning);
    // Taps that are far apart on the game clock follow each other at once in real time.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
    // The welcome notice would stand in the way of every journey that passes home; they are kept aside.
    server.db().run("CREATE TABLE IF NOT EXISTS notices_kept_aside AS SELECT * FROM notices");
    server.db().run("DELETE FROM notices");
}

void JourneyDriver::bringBackNotices() {
    server.db().run("INSERT OR IGNORE INTO notices SELECT * FROM notices_kept_aside");
}

JourneyDriver::~JourneyDriver() {
    quit();
    qInstallMessageHandler(s_printMessage);
}

void JourneyDriver::launch(const QStringList& arguments) {
    launchBare(arguments);
    m_game->start();
    step();
}

void JourneyDriver::launchBare(const QStringList& arguments) {
    quit();
    m_arguments = arguments;
    const Options options =
        Options::parse(QStringList{"lumora", "--data", dataFolder(), "--server", server.url()} + arguments);
    if (options.config.edition)
        server.setEdition(*options.config.edition);
    QString error = options.message;
    if (error.isEmpty())
        m_game = Game::create(options, runsInRealTime ? GameClock::Mode::RealTime : GameClock::Mode::Stepped, error);
    if (!m_game)
        throw std::runtime_error("The game does not start: " + error.toStdString());
    Http::limitPatience(httpPatience);
    if (!draws)
        window().installEventFilter(new SkipDrawing(&window()));
    window().resize(windowSize());
    window().requestActivate();
    step();
}

void JourneyDriver::waitForAccount() {
    waitUntil([] { return MyAccount::Member() && !MyAccount::Member()->userGUID->isEmpty(); }, "the account");
}

void JourneyDriver::signIn(const QStringList& arguments) {
    arriveHome(arguments);
    closeAttendance();
}

void JourneyDriver::arriveHome(const QStringList& arguments) {
    launch(arguments);
    HomeFlags::Instance().s_FirstLoadBuildingScene = false;
    waitForAccount();
    spareTheFeedback(MyAccount::UserGUID()); // the lab's own journeys ask for it
    if (Popup_AvatarCreation::isNeeded())
        giveAvatar();
    waitForHome();
}

void JourneyDriver::reloadHome() {
    const QPointer<QObject> before = &BuildingManager::Instance();
    LoadLevelController::LoadLevelBuilding();
    waitUntil([&] { return !before; }, "another home");
    waitForHome();
}

void JourneyDriver::listenToGuide() {
    const auto talk = [] {
        const Popup_UGUI_TutorialTemplate* popup = Popup_UGUI_TutorialTemplate::Instance();
        return popup && popup->isActive() ? popup : nullptr;
    };
    waitFor("Popup_UGUI_TutorialTemplate");
    for (int line = 0; line < 20 && talk(); ++line) {
        waitUntil([&] { return !talk() || (talk()->property("tapsAccepted").toBool() && canTap("bt_Next")); },
                  "the guide's line to be said");
        if (talk())
            tap("Popup_UGUI_TutorialTemplate/bt_Next");
    }
    waitUntil([&] { return !talk(); }, "the guide's talk to go");
}

void JourneyDriver::closeAttendance() {
    step(0.5);
    // The day's first arrival at home stamps the attendance, which may be closed once its stamp is down; a loyalty
    // level that it brings is celebrated over it.
    waitUntil(
        [this] {
            if (!Popup_UGUI_Attendance::Exists() && !Popup_VIPLevelUp::Exists())
                return true;
            for (const char* button :
                 {"Popup_VIPLevelUp/bt_Ok", "Popup_UGUI_TreasureChest/bt_Ok", "Popup_UGUI_Attendance/bt_Close"}) {
                if (canTap(button)) {
                    tap(button);
                    break;
                }
            }
            return false;
        },
        "the attendance to close");
}

namespace {
const QList<int> AvatarParts{10000001, 10010001, 10020003, 10030001, 10040001, 10060002};
}

void JourneyDriver::equipAvatar(Server::Database& db, const QByteArray& guid) {
    for (const int part : AvatarParts) {
        db.run("INSERT OR REPLACE INTO items (learner_id, item_index, count, is_equipped) "
               "SELECT id, ?, 1, 1 FROM learners WHERE guid = ?",
               part, guid);
    }
}

void JourneyDriver::spareTheFeedback(const QByteArray& guid) {
    server.db().run("INSERT OR IGNORE INTO common_flags SELECT id, 'LearningFeedbackOffered', 1 FROM learners "
                    "WHERE guid = ?",
                    guid);
}

void JourneyDriver::giveAvatar() {
    equipAvatar(server.db(), *MyAccount::Member()->userGUID);
    MyAccount::SetEquipItems(MyAccount::EquipItems() + AvatarParts);
}

void JourneyDriver::whileHeld(const QString& operation, const std::function<void()>& act, Held held, int times) {
    constexpr int HeldMs = 60'000; // in real time, or until heal()
    server.inject(operation, held == Held::Request ? TestServer::Fault{.times = times, .delayMs = HeldMs}
                                                   : TestServer::Fault{.times = times, .answerDelayMs = HeldMs});
    whileServerHolds(act);
}

void JourneyDriver::whileServerHolds(const std::function<void()>& act) {
    // A failed wait throws: the pace, the background waits and the server come back as they were all the same.
    const QScopedValueRollback noBackgroundWaits(waitsForBackgroundWork, false);
    const auto healed = qScopeGuard([this] { server.heal(); });
    inRealTime(act);
}

void JourneyDriver::inRealTime(const std::function<void()>& act) {
    const QScopedValueRollback realTime(speedLimit, 1.0);
    act();
}

int JourneyDriver::goldKeysOnServer() {
    return *server.db().value<int>("SELECT gold_keys FROM learners WHERE guid = ?", MyAccount::UserGUID());
}

void JourneyDriver::setGoldKeysOnServer(int keys) {
    server.db().run("UPDATE learners SET gold_keys = ? WHERE guid = ?", keys, MyAccount::UserGUID());
}

void JourneyDriver::expectToldTooFewKeys(int keysLeft, const QString& screenshotName) {
    waitUntilTextShows(StringTable::GetString("noti_23000"));
    waitUntil([keysLeft] { return MyAccount::GoldKey() == keysLeft; }, "the server's count in the purse");
    if (!screenshotName.isEmpty())
        screenshot(screenshotName);
    EXPECT_FALSE(showsText(StringTable::GetString("noti_21052"))) << "the box that closes the game";
}

bool JourneyDriver::isWaiting() const {
    return isShown("Popup_Loading") || isShown("Popup_UGUI_Spinner") || isShown("InputBlock");
}

bool JourneyDriver::isHomeUsable() const {
    return isShown("Building") && !isWaiting();
}

void JourneyDriver::waitForHome() {
    waitUntil([this] { return isHomeUsable(); }, "home");
}

void JourneyDriver::backToHome() {
    waitUntil(
        [this] {
            if (!PopupBaseManager::PopupList().isEmpty())
                back();
            return PopupBaseManager::PopupList().isEmpty();
        },
        "home again");
    waitForHome();
}

namespace {

/// Whether the QML engine has started its own thread for loading pictures, as a picture loaded asynchronously does:
/// its stop could still be under way as the engine goes, and bring the game down. The game paints its pictures on its
/// own pool instead.
bool hasEnginesPictureThread() {
    for (const QFileInfo& thread : QDir("/proc/self/task").entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(thread.filePath() + "/comm");
        if (name.open(QIODevice::ReadOnly) && name.readAll().startsWith("QQuickPixmapRea"))
            return true;
    }
    return false;
}

} // namespace

void JourneyDriver::quit() {
    if (m_game && hasEnginesPictureThread())
        ADD_FAILURE() << "The QML engine started its own thread for loading pictures";
    m_game.reset();
}

void JourneyDriver::restart() {
    launch(QStringList(m_arguments));
}

void JourneyDriver::relaunchIn(LanguageType language, const QStringList& arguments) {
    UtilPlayerPrefs::SetUILanguageType(language);
    quit();
    signIn(arguments);
}

void JourneyDriver::lapseSession() {
    Http::clearCookies();
    server.forgetRequests();
    Packet::Login::EmailAddressReq({});
    waitUntil([&] { return server.count("AuthenticationReq") == 1; }, "the sign-in again");
}

namespace {
QString keptDataPath(const QString& name) {
    return QCoreApplication::applicationDirPath() + "/../journey-data/" + sizeFolder() + name;
}
} // namespace

void JourneyDriver::keepData(const QString& name) {
    quit();
    replaceFolder(keptDataPath(name) + "/game", dataFolder());
    server.keepData(keptDataPath(name) + "/server");
}

void JourneyDriver::takeData(const QString& name) {
    quit();
    if (!QFileInfo::exists(keptDataPath(name) + "/game"))
        throw std::runtime_error("no test has kept its data as " + name.toStdString() + " yet");
    replaceFolder(dataFolder(), keptDataPath(name) + "/game");
    server.takeData(keptDataPath(name) + "/server");
}

QQuickWindow& JourneyDriver::window() const {
    return m_game->window();
}

QQuickItem* JourneyDriver::stage() const {
    return window().contentItem()->findChild<QQuickItem*>("Stage", Qt::FindDirectChildrenOnly);
}

void JourneyDriver::afterFrame() {
    if (m_game)
        UGUIExtensions::ForceRebuildLayoutImmediate(stage()); // Qt leaves this until it draws.
    if (const qint64 spent = testMilliseconds(); m_game && spent > testTimeLimitMilliseconds()) {
        fail(QString("The test has run for %1 s of real time, close to ctest's limit; at %2 s of game time it was %3")
                 .arg(spent / 1000)
                 .arg(GameClock::now(), 0, 'f', 1)
                 .arg(m_awaited.isEmpty() ? "stepping the clock" : "waiting for " + m_awaited));
    }
}

QQuickItem* JourneyDriver::find(const QString& name) const {
    const auto items = findAll(name);
    return items.isEmpty() ? nullptr : items.last();
}

bool JourneyDriver::isShown(const QString& name) const {
    return anyVisible(stage(), [path = name.split('/')](const QQuickItem* item) { return hasName(item, path); });
}

QList<QQuickItem*> JourneyDriver::findAll(const QString& name) const {
    auto items = visibleItems(stage());
    items.removeIf([path = name.split('/')](const QQuickItem* item) { return !hasName(item, path); });
    return items;
}

QString JourneyDriver::hindrance(const QString& name) const {
    QString reason = "it is not shown";
    for (QQuickItem* item : findAll(name)) {
        reason = obstacle(item, stage());
        if (reason.isEmpty())
            break;
    }
    return reason;
}

bool JourneyDriver::showsText(const QString& text) const {
    return anyVisible(stage(), [&](const QQuickItem* item) { return drawnText(item).contains(text); });
}

QString JourneyDriver::textOf(const QQuickItem* item) {
    if (const QString own = drawnText(item); !own.isEmpty() || item->inherits("QQuickTextInput"))
        return own;
    QStringList texts;
    for (const QQuickItem* inner : visibleItems(item)) {
        if (inner->property("font").value<QFont>().family() != "Material Icons")
            texts << drawnText(inner);
    }
    texts.removeAll(QString());
    return texts.join(' ');
}

QQuickItem* JourneyDriver::findShowing(const QString& name, const QString& text) const {
    const QList<QQuickItem*> items = findAll(name);
    const auto found = std::ranges::find_if(items, [&](const QQuickItem* item) { return textOf(item).contains(text); });
    return found == items.end() ? nullptr : *found;
}

void JourneyDriver::waitUntil(const std::function<bool()>& test, const QString& what, double timeout) {
    const QScopedValueRollback awaited(m_awaited, what);
    if (stepUntil(test, timeout))
        return checkScreen();
    fail("Waited in vain for " + what);
}

void JourneyDriver::fail(const QString& what) {
    const QString picture = QString("failed/") + testing::UnitTest::GetInstance()->current_test_info()->name();
    save(picture);
    throw std::runtime_error(QString("%1. See build/screens/%2%3.png, which reads: %4")
                                 .arg(what, sizeFolder(), picture, textOf(stage()).right(600))
                                 .toStdString());
}

QQuickItem* JourneyDriver::waitFor(const QString& name, double timeout) {
    waitUntil([&] { return isShown(name); }, name, timeout);
    return find(name);
}

void JourneyDriver::waitUntilGone(const QString& name, double timeout) {
    waitUntil([&] { return !isShown(name); }, name + " to go", timeout);
}

QString JourneyDriver::waitForText(const QString& name, double timeout) {
    return textOf(waitFor(name, timeout));
}

void JourneyDriver::waitUntilTextShows(const QString& text, double timeout) {
    waitUntil([&] { return showsText(text); }, '"' + text + '"', timeout);
}

QQuickItem* JourneyDriver::waitForShowing(const QString& name, const QString& text, double timeout) {
    return waitForFound([&] { return findShowing(name, text); }, QString("%1 that shows \"%2\"").arg(name, text),
                        timeout);
}

QQuickItem* JourneyDriver::waitForFound(const std::function<QQuickItem*()>& finder, const QString& what,
                                        double timeout) {
    QQuickItem* found = nullptr;
    waitUntil([&] { return (found = finder()) != nullptr; }, what, timeout);
    return found;
}

QQuickItem* JourneyDriver::waitForFirst(const QString& name, const QString& what, double timeout) {
    return waitForFound([&] { return findAll(name).value(0); }, what, timeout);
}

PopupBaseImpl* JourneyDriver::spare(const QString& name) const {
    for (const QQuickItem* view : stage()->findChildren<QQuickItem*>(name))
        if (auto* popup = qobject_cast<PopupBaseImpl*>(view->property("popup").value<QObject*>());
            popup && popup->isSpare())
            return popup;
    return nullptr;
}

void JourneyDriver::expectRows(const QString& list, const QString& what, double timeout) {
    const auto rows = [&] {
        const QQuickItem* shown = find(list);
        return shown ? shown->property("count").toInt() : 0;
    };
    waitUntil([&] { return rows() > 0 && !isWaiting(); },
              QString("rows in %1, since the server holds %2; it is empty").arg(list, what), timeout);
}

namespace {
/// How long a popup may take to close.
constexpr double ClosingTime = 5;
} // namespace

void JourneyDriver::closeByBack(const QString& popup) {
    waitFor(popup);
    // While the game waits, its spinner keeps the back key from the popups, and the learner waits too.
    waitUntil([this] { return !isWaiting(); }, "the game to stop waiting");
    back();
    waitUntil([&] { return !isShown(popup); }, popup + " to close by the back key; it cannot be closed", ClosingTime);
}

void JourneyDriver::closeFriendsNews() {
    if (isShown("Popup_UGUI_FriendsNews"))
        closeByBack("Popup_UGUI_FriendsNews");
}

void JourneyDriver::waitForWeeklyReport() {
    // The friends' news, asked for on the same arrival, opens before the card or after it, as their answers came.
    while (!isShown("Popup_UGUI_ReportCard")) {
        waitUntil([this] { return isShown("Popup_UGUI_ReportCard") || isShown("Popup_UGUI_FriendsNews"); },
                  "the week's report card");
        closeFriendsNews();
    }
}

void JourneyDriver::closeWeeklyReport() {
    waitForWeeklyReport();
    closeByTap("Popup_UGUI_ReportCard", "bt_Close");
    while (stepUntil([this] { return isShown("Popup_UGUI_FriendsNews"); }, 1))
        closeFriendsNews();
}

void JourneyDriver::closeByTap(const QString& popup, const QString& button) {
    tap(popup + "/" + button);
    waitUntil([&] { return !isShown(popup); }, popup + " to close by its " + button + "; it cannot be closed",
              ClosingTime);
}

QQuickItem* JourneyDriver::reach(const std::function<QList<QQuickItem*>()>& candidates, const QString& what) {
    QQuickItem* target = nullptr;
    std::optional<QPointF> lastCentre;
    QString hindrance;
    const auto isAtRest = [&] {
        const QList<QQuickItem*> items = candidates();
        const auto free = std::find_if(items.rbegin(), items.rend(),
                                       [this](QQuickItem* item) { return obstacle(item, stage()).isEmpty(); });
        if (free == items.rend()) {
            hindrance = items.isEmpty() ? "it is not shown" : obstacle(items.last(), stage());
            if (!items.isEmpty()) {
                scrollTo(items.last());
                scrollFromUnderBars(items.last(), stage());
            }
            lastCentre.reset();
            return false;
        }
        target = *free;
        hindrance = "it keeps moving";
        const auto previous = std::exchange(lastCentre, windowCentre(target));
        return previous && (*previous - *lastCentre).manhattanLength() < 1;
    };
    const QScopedValueRollback awaited(m_awaited, "a tap on " + what);
    if (!stepUntil(isAtRest, Patience))
        waitUntil([] { return false; }, "a tap on " + what + ": " + hindrance, 0);
    checkScreen();

    const QQuickItem* view = viewOf(target, stage());
    const QString screen = QString(view->metaObject()->className()).section("View_QML", 0, 0);
    if (view->opacity() == 1 && !isSavedSinceLastBuild(screen))
        save(screen);
    return target;
}

void JourneyDriver::tap(const QString& name) {
    touch(windowCentre(reach([&] { return findAll(name); }, name)), TapLength);
}

void JourneyDriver::tap(QQuickItem* item) {
    const auto ifShown = [item = QPointer(item)] {
        return item && item->isVisible() ? QList{item.data()} : QList<QQuickItem*>();
    };
    touch(windowCentre(reach(ifShown, item ? item->objectName() + " \"" + textOf(item) + '"' : "null")), TapLength);
}

void JourneyDriver::tapText(const QString& text) {
    const auto candidates = [&] {
        auto items = visibleItems(stage());
        items.removeIf([&](const QQuickItem* item) { return drawnText(item) != text; });
        // A text on a button goes before the same text that merely stands somewhere.
        std::ranges::stable_partition(items, [](const QQuickItem* item) {
            while (item && !item->inherits("TapControl"))
                item = item->parentItem();
            return !item;
        });
        return items;
    };
    touch(windowCentre(reach(candidates, '"' + text + '"')), TapLength);
}

void JourneyDriver::tapAt(QPointF point) {
    touch(stage()->mapToScene(point), TapLength);
}

void JourneyDriver::tapAtCentreOf(const QQuickItem* item) {
    tapAt(stage()->mapFromScene(windowCentre(item)));
}

void JourneyDriver::longPress(const QString& name, double seconds) {
    touch(windowCentre(reach([&] { return findAll(name); }, name)), seconds);
}

void JourneyDriver::longPressAt(QPointF point, double seconds) {
    touch(stage()->mapToScene(point), seconds);
}

void JourneyDriver::touch(QPointF windowPoint, double seconds) {
    // A game that loses the focus while a finger is down lets go of the touch, which then does nothing, as on a phone
    // when a call comes in. On a shared display another program may take the focus at any time, and the longer the
    // frames take, the likelier it falls within a touch: the window takes the focus back and the touch is made again.
    constexpr int Touches = 3;
    constexpr int RefocusMilliseconds = 2000;
    for (int made = 1;; ++made) {
        bool isLetGo = false;
        bool isFocusLost = false;
        const QMetaObject::Connection letGo = QObject::connect(
            touchScreen(), &QPointingDevice::grabChanged, touchScreen(),
            [&](QObject*, QPointingDevice::GrabTransition transition, const QPointerEvent* event, const QEventPoint&) {
                isLetGo |= !event && (transition == QPointingDevice::UngrabExclusive ||
                                      transition == QPointingDevice::CancelGrabExclusive);
            });
        const QMetaObject::Connection focusLost =
            QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, touchScreen(),
                             [&](Qt::ApplicationState state) { isFocusLost |= state != Qt::ApplicationActive; });
        touchOnce(windowPoint, seconds);
        QObject::disconnect(letGo);
        QObject::disconnect(focusLost);
        if (!isLetGo || !isFocusLost || made == Touches)
            return;
        window().requestActivate();
        std::ignore = QTest::qWaitFor([&] { return window().isActive(); }, RefocusMilliseconds);
    }
}

void JourneyDriver::touchOnce(QPointF windowPoint, double seconds) {
    QElapsedTimer held;
    held.start();
    QTest::touchEvent(&window(), touchScreen()).press(0, windowPoint.toPoint());
    step(seconds);
    // Buttons tell a press and hold on the real clock, which the stepped one outruns: a press that outlasts their
    // interval in game time also does in real time, by a little, however quickly the frames went.
    const int holdInterval = QGuiApplication::styleHints()->mousePressAndHoldInterval();
    constexpr int HoldMargin = 150; // milliseconds
    if (seconds * 1000 > holdInterval) {
        const qint64 left = std::min<qint64>(qRound64(seconds * 1000), holdInterval + HoldMargin) - held.elapsed();
        if (left > 0)
            QTest::qWait(int(left));
    }
    QTest::touchEvent(&window(), touchScreen()).release(0, windowPoint.toPoint());
    step();
}

void JourneyDriver::drag(const QString& name, QPointF distance, double seconds) {
    dragAt(stage()->mapFromScene(windowCentre(reach([&] { return findAll(name); }, name))), distance, seconds);
}

void JourneyDriver::slide(const QString& name, double share) {
    const QQuickItem* slider = waitFor(name);
    const auto* handle = slider->property("handle").value<QQuickItem*>();
    drag(name, {(share - 0.5) * (slider->width() - handle->width()), 0});
}

void JourneyDriver::dragAt(QPointF point, QPointF distance, double seconds) {
    const QPointF from = stage()->mapToScene(point);
    const QPointF way = distance * stage()->scale();
    const int frames = std::max(2, qRound(seconds / GameClock::FrameLength));
    const int frameMilliseconds = qRound(GameClock::FrameLength * 1000);

    // Mouse events, because they carry the given pace; touch events would be stamped with real time.
    QTest::mousePress(&window(), Qt::LeftButton, {}, from.toPoint());
    for (int frame = 1; frame <= frames; ++frame) {
        step();
        QTest::mouseMove(&window(), (from + way * frame / frames).toPoint(), frameMilliseconds);
    }
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, (from + way).toPoint(), frameMilliseconds);
    step();
}

void JourneyDriver::type(const QString& name, const QString& text) {
    tap(name);
    QTest::keySequence(&window(), QKeySequence::SelectAll);
    QTest::keyClick(&window(), Qt::Key_Backspace);
    for (const char32_t character : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, &window(), Qt::Key_unknown, QString::fromUcs4(&character, 1), {});
    step();
}

void JourneyDriver::compose(const QString& name, const QString& held, const QString& committed) {
    if (!waitFor(name)->hasActiveFocus())
        tap(name);
    QInputMethodEvent event(held, {{QInputMethodEvent::Cursor, int(held.size()), 1}});
    event.setCommitString(committed);
    QCoreApplication::sendEvent(window().activeFocusItem(), &event);
    step();
}

void JourneyDriver::back() {
    // The game takes no key while it waits, so a learner presses back once it has stopped.
    waitUntil([this] { return !isWaiting(); }, "the game to stop waiting for the back key");
    backAtOnce();
}

void JourneyDriver::backAtOnce() {
    QTest::keyClick(&window(), Qt::Key_Escape);
    step();
}

void JourneyDriver::screenshot(const QString& name, double settleSeconds) {
    if (settleSeconds > 0)
        step(settleSeconds);
    checkScreen();
    save(name);
}

void JourneyDriver::checkScreen() const {
    for (const QQuickItem* item : visibleItems(stage())) {
        if (const QString fault = screenFault(item); !fault.isEmpty())
            throw std::runtime_error(fault.toStdString());
    }
}

void JourneyDriver::save(const QString& name) const {
    QSaveFile file(screenshotPath(name));
    QFileInfo(file.fileName()).dir().mkpath(".");
    constexpr int QuickCompression = 80;
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && window().grabWindow().save(&file, "PNG", QuickCompression) &&
                file.commit());
}
