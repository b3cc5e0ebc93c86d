/*
 * Puts interruptions between a learner and a step: taps that land wherever an item is drawn, back
 * keys, a spell in the background, a relaunch, and answers that come late or turn a purchase down.
 * Taps by position share whereDrawn, which goes by the item's place on the stage and not by
 * whether it takes touches. interrupt picks among the interruptions that need no knowledge of the
 * step.
 */
#include "support/JourneyInterruptions.h"

#include "model/MyAccount.h"
#include "protocol/Store.h"
#include "server/Database.h"
#include "support/Journey.h"
#include "tables/StringTable.h"

#include <QGuiApplication>
#include <QQuickItem>

const char* nameOf(Interruption by) {
    switch (by) {
    case Interruption::Relaunch: return "Relaunch";
    case Interruption::Back: return "Back";
    case Interruption::Background: return "Background";
    case Interruption::Refused: return "Refused";
    case Interruption::DoubleTap: return "DoubleTap";
    }
    // Reached only by a value outside the enum; with no default case, compilers can warn of an
    // enumerator left out.
    return "?";
}

// GoogleTest finds this by the argument's type and prints the name in place of a bare value.
void PrintTo(Interruption by, std::ostream* out) {
    *out << nameOf(by);
}

namespace {

/// The middle of the item, on the stage.
QPointF whereDrawn(const JourneyDriver& app, const QQuickItem* item) {
    // The centre is mapped through all parents, so scrolling and scaling are accounted for: an
    // item of 200 by 80 gives its own point (100, 40), as the stage sees it.
    return item->mapToItem(app.stage(), QPointF(item->width() / 2, item->height() / 2));
}

} // namespace

void tapWhereDrawn(JourneyDriver& app, const QString& name) {
    app.tapAt(whereDrawn(app, app.waitFor(name)));
}

void tapTwice(JourneyDriver& app, const QString& name) {
    tapTwice(app, app.waitFor(name));
}

void tapTwice(JourneyDriver& app, const QQuickItem* item) {
    // Worked out once, because the first tap may move or destroy the item, which is not touched
    // again.
    const QPointF point = whereDrawn(app, item);
    app.tapAt(point);
    app.tapAt(point);
}

void pressBackThrice(JourneyDriver& app) {
    app.backAtOnce();
    app.step(0.1);
    app.backAtOnce();
    app.step(1);
    app.backAtOnce();
}

void tapAndLeaveBeforeTheAnswer(JourneyDriver& app, const QString& operation, const QString& button,
                                const QString& screen) {
    const int before = app.server.count(operation);
    app.whileHeld(operation, [&] {
        app.tap(button);
        // The request must have arrived before going back, or leaving might keep it from being
        // sent at all. Its answer is held until the block ends.
        app.waitUntil([&] { return app.server.count(operation) == before + 1; }, operation + " asked for");
        app.back();
        app.waitUntilGone(screen);
    });
    app.step(2);
}

void buyAfterTheSaleEnded(JourneyDriver& app, const QString& box, const QString& button, const QString& screenshot) {
    // The row is read unchecked, so the learner must be signed in and known to the server.
    const auto [rubies, keys] =
        *app.server.db().row<int, int>("SELECT rubies, gold_keys FROM learners WHERE guid = ?", MyAccount::UserGUID());
    using ThPacket::PacketResult::ShopPurchase;
    // Set before the tap, so that the purchase meets this answer. It repeats the current balances,
    // so the refusal changes neither.
    app.server.answer<ThPacket::Store::StoreItemPurchaseReq>(
        {.result = ShopPurchase::NotExistProductId, .itemList = {}, .coin = rubies, .goldKey = keys});
    app.tap(box + "/" + button);
    app.waitUntilTextShows(StringTable::GetString("shop_sale_over"));
    app.screenshot(screenshot);
    app.waitUntilGone(box);
}

void visitBackground(JourneyDriver& app) {
    // Only the signal is sent: its listeners react, while Qt's own applicationState() stays as it
    // was.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationSuspended);
    app.step(2);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
}

void interrupt(JourneyDriver& app, Interruption by) {
    switch (by) {
    case Interruption::Relaunch:
        app.quit();
        app.signIn();
        break;
    case Interruption::Back: pressBackThrice(app); break;
    case Interruption::Background: visitBackground(app); break;
    case Interruption::Refused:
    case Interruption::DoubleTap: break;
    }
}
