#pragma once

#include "support/Printers.h"
#include "support/Stepper.h"
#include "support/TestServer.h"

#include <QPointF>
#include <QStringList>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <memory>

class Game;
namespace Server {
class Database;
}
class PopupBaseImpl;
class QQuickItem;
class QQuickWindow;

/// Plays the real game offscreen, as a learner would: by touch, reading the screen, on a stepped clock.
///
/// Items are named by `objectName`; "Popup_Notice/bt_Ok" is a bt_Ok inside a Popup_Notice (a popup's view bears its
/// class name). Of several the topmost counts. Whatever waits steps the clock, and ends the test with a screenshot in
/// build/screens/failed/ when it waits in vain, or when the test has run so long in real time that ctest would soon
/// stop it without a word (LUMORA_TEST_SECONDS, which ./test sets, gives ctest's limit). A QML warning, a raw string
/// key on screen or a text wider than its box fails the test too. The window is 540 by 960 logical pixels;
/// LUMORA_WINDOW_SIZE=360x640 plays on another phone's, and keeps its screenshots and data in build/screens/360x640/
/// and build/journey-data/360x640/.
class JourneyDriver : public Stepper {
public:
    static constexpr double Patience = 30;

    /// The game's own server, which runs from the start. The argument --server puts another in its place.
    TestServer server;
    /// Whether the window draws, as it does for a learner. Journeys save the time, and draw only their screenshots.
    bool draws = false;
    /// Whether later launches run the game on the real clock, as for a learner, to see what it does untouched. Waits
    /// then take real time.
    bool runsInRealTime = false;
    /// When set, each later launch has the game's exchanges give up after this much silence, in real time.
    std::chrono::milliseconds httpPatience{};

    JourneyDriver();
    /// Plays against another process's server instead of one of its own.
    explicit JourneyDriver(const TestServer::Running& otherServer);
    ~JourneyDriver() override;

    /// Starts the game with these command-line arguments. After quit() it finds its data folder as it left it.
    void launch(const QStringList& arguments = {});
    /// The same with an empty stage and no start-up, for trying a popup or a widget by itself.
    void launchBare(const QStringList& arguments = {});
    /// Launches, and waits until the learner is signed in and home is showing, with the day's attendance closed. The
    /// guest reminder stays away, and a learner without an avatar is given one.
    void signIn(const QStringList& arguments = {});
    /// The same, but the day's attendance, which the arrival may open, is left as it is.
    void arriveHome(const QStringList& arguments = {});
    /// Waits until the launched game has signed its account in.
    void waitForAccount();
    void waitForHome();
    /// Presses back until no popup is left, and waits for home.
    void backToHome();
    /// Loads home again, as an arrival does, and waits for the new one.
    void reloadHome();
    /// Closes the attendance that the day's first arrival at home shows.
    void closeAttendance();
    /// Taps on through the guide character's lines, each once it is said, until the talk has gone.
    void listenToGuide();
    /// A loading screen, spinner or input block keeps touches away while the game waits.
    bool isWaiting() const;
    /// What the server holds back: the request, which it handles only once let through, or its answer alone.
    enum class Held { Request, Answer };
    /// Runs `act` while the server holds back the next request to that operation, or its answer, or the next `times`
    /// of them, with no wait for background work, and then lets them through. The game's clock keeps to real time
    /// meanwhile: the other answers come in real time, and a clock that outran them would make a slow machine look like
    /// a lost connection.
    void whileHeld(const QString& operation, const std::function<void()>& act, Held held = Held::Request,
                   int times = 1);
    /// Runs `act` as whileHeld() does, while the server holds back what faults set otherwise tell it to, as those
    /// that it is revived with, and then lets all through.
    void whileServerHolds(const std::function<void()>& act);
    /// Runs `act` with the game's clock kept to real time, as while an answer that the server holds for a while, in
    /// real time, is awaited.
    void inRealTime(const std::function<void()>& act);
    /// Home is shown and takes touches.
    bool isHomeUsable() const;
    /// Puts back the notices that the server starts with, which journeys otherwise go without.
    void bringBackNotices();
    /// The gold keys that the server holds for the learner signed in.
    int goldKeysOnServer();
    /// Sets them there, as if spent or earned elsewhere; the game hears of it when it next asks.
    void setGoldKeysOnServer(int keys);
    /// Waits for the game to say that the learner has too few keys and to take the server's count of them into the
    /// purse, takes the screenshot if one is named, and expects the game not to have said so with the box that closes
    /// the game.
    void expectToldTooFewKeys(int keysLeft, const QString& screenshotName = {});
    /// Gives the learner a whole avatar in that server's database.
    static void equipAvatar(Server::Database& db, const QByteArray& guid);
    /// Marks the feedback after the first lessons as asked of that learner already, so that it covers nothing a journey
    /// looks at next.
    void spareTheFeedback(const QByteArray& guid);
    void quit();
    void restart();
    /// Quits, and signs in again with the screens in that language.
    void relaunchIn(LanguageType language, const QStringList& arguments = {});
    /// The server forgets the game's session, and the next call of the game's meets that: waits for the sign-in again.
    void lapseSession();

    /// Quits, and keeps the game's data folder and the server's under that name, for a later test to go on from.
    void keepData(const QString& name);
    /// Puts the data kept under that name in place of the game's and the server's; the next launch goes on there.
    void takeData(const QString& name);

    QString dataFolder() const { return m_dataFolder.path(); }
    QQuickWindow& window() const;
    /// The item that holds the scene and the popups above it, each as a child.
    QQuickItem* stage() const;

    /// The visible item of that name, or null.
    QQuickItem* find(const QString& name) const;
    /// All the visible items of that name, in the order in which they are drawn.
    QList<QQuickItem*> findAll(const QString& name) const;
    /// The text of the row-th of the items of that name, as a list shows them, or nothing if there are fewer.
    QString textOf(const QString& name, int row) const { return textOf(findAll(name).value(row)); }
    bool isShown(const QString& name) const;
    /// Whether an item of that name is shown, enabled and uncovered, so that a tap would reach it now.
    bool canTap(const QString& name) const { return hindrance(name).isEmpty(); }
    /// Why a tap would not reach an item of that name now; empty if it would.
    QString hindrance(const QString& name) const;
    /// Whether some visible text contains this.
    bool showsText(const QString& text) const;
    /// An item's text without markup; for one that has none, the texts inside it, joined by blanks.
    static QString textOf(const QQuickItem* item);
    /// The first visible item of that name whose text contains this, as a list's row by what it shows; or null.
    QQuickItem* findShowing(const QString& name, const QString& text) const;

    void waitUntil(const std::function<bool()>& test, const QString& what, double timeout = Patience);
    /// Ends the test with what went wrong, a screenshot and the text on screen.
    [[noreturn]] void fail(const QString& what);
    QQuickItem* waitFor(const QString& name, double timeout = Patience);
    void waitUntilGone(const QString& name, double timeout = Patience);
    /// Waits for the item and gives its text.
    QString waitForText(const QString& name, double timeout = Patience);
    void waitUntilTextShows(const QString& text, double timeout = Patience);
    /// Waits for a visible item of that name whose text contains this, and gives it.
    QQuickItem* waitForShowing(const QString& name, const QString& text, double timeout = Patience);
    /// Waits until `finder` gives an item, and gives it.
    QQuickItem* waitForFound(const std::function<QQuickItem*()>& finder, const QString& what,
                             double timeout = Patience);
    /// Waits for the first visible item of that name, in the order in which they are drawn, such as a list's first
    /// row, and gives it; `what` says what it is if it never comes.
    QQuickItem* waitForFirst(const QString& name, const QString& what, double timeout = Patience);
    /// The popup whose view has that name, made ahead and kept hidden for its next opening; null while there is none.
    PopupBaseImpl* spare(const QString& name) const;

    /// Waits until the list shows rows, since the server holds `what` for it, and fails if it stays empty.
    void expectRows(const QString& list, const QString& what, double timeout = Patience);
    /// Closes the popup by the back key once the game no longer waits, and fails if it stays.
    void closeByBack(const QString& popup);
    /// Closes the popup by a tap on one of its buttons, and fails if it stays.
    void closeByTap(const QString& popup, const QString& button);
    /// Closes the friends' news by the back key if it shows, as it may over home on the day's first arrival.
    void closeFriendsNews();
    /// Waits for the report card of the week just past, which the first arrival of a new week opens, closing the
    /// friends' news of the same arrival if it comes first.
    void waitForWeeklyReport();
    /// Waits for the week's report card and closes it, with the friends' news, whichever of them comes first.
    void closeWeeklyReport();

    /// Waits until the item is visible, enabled, uncovered and at rest, scrolling to it if need be, and taps it.
    void tap(const QString& name);
    void tap(QQuickItem* item);
    /// Taps an item that shows exactly this text.
    void tapText(const QString& text);
    /// Taps a point of the canvas, whatever lies there.
    void tapAt(QPointF point);
    /// Taps the middle of the item as it shows on the window, whatever lies over it there.
    void tapAtCentreOf(const QQuickItem* item);
    /// Holds a finger on the item. One held past the press-and-hold interval is also held past it in real time, by
    /// which buttons tell it.
    void longPress(const QString& name, double seconds);
    /// Holds a finger on a point of the canvas, whatever lies there.
    void longPressAt(QPointF point, double seconds);
    /// Drags from the middle of the item, by canvas units.
    void drag(const QString& name, QPointF distance, double seconds = 0.3);
    /// Presses a slider in its middle and drags it to where it stands for that share of its range.
    void slide(const QString& name, double share);
    /// Drags from a point of the canvas, whatever lies there.
    void dragAt(QPointF point, QPointF distance, double seconds = 0.3);
    /// Taps a text field and replaces its text, key by key.
    void type(const QString& name, const QString& text);
    /// Sends the focused field, tapping this one first if it has no focus, what a composing keyboard sends: `held` is
    /// the syllable that it keeps as pre-edit text, outside the field's text, and `committed` what it lets go into it.
    void compose(const QString& name, const QString& held, const QString& committed = {});
    /// Presses the back key, once the game has stopped waiting.
    void back();
    /// Presses it at once, even while the game waits.
    void backAtOnce();

    /// Lets opening animations finish, then saves build/screens/<name>.png. Each scene and popup is also saved
    /// under its own name before the first tap on it.
    void screenshot(const QString& name, double settleSeconds = 0.5);

private:
    void prepare();
    void afterFrame() override;
    void giveAvatar();
    QQuickItem* reach(const std::function<QList<QQuickItem*>()>& candidates, const QString& what);
    void touch(QPointF windowPoint, double seconds);
    void touchOnce(QPointF windowPoint, double seconds);
    void checkScreen() const;
    void save(const QString& name) const;

    QTemporaryDir m_dataFolder;
    QStringList m_arguments;
    std::unique_ptr<Game> m_game;
    /// What the test waits for now, to tell if the time runs out.
    QString m_awaited;
};

class Journey : public testing::Test {
protected:
    JourneyDriver app;
};
