/*
 * Gives unit games their shared pause and keeps a paid try on the device until its result is
 * taken. m_try is the try in hand: keepTry fills it, keepScore writes changed scores through to
 * storage, and letTryGo empties it and clears the stored copy. While it is empty, as in the
 * tutorial, keepScore and letTryGo do nothing. A retry is paid for from the result screen, so it
 * uses the static keepPaidTry and leaves m_try to the game that starts next.
 */
#include "games/pause/UnitGame.h"

#include "games/pause/Popup_QuizPause.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "operations/Quiz.h"
#include "shop/ShopExtensions.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/AndroidBackButton.h"
#include "ui/popup/PopupCreator.h"

void UnitGame::pause(bool withPenalty) {
    // The pause button and the app going out of sight can both ask; the second call stops here, so
    // there is one box and one penalty.
    if (isPaused() || !isRunning())
        return;
    // The back key has taken the entry already; the button leaves it, and the box gives it back once.
    AndroidBackButton::RemoveAction(pauseAction());
    if (withPenalty)
        PausePenalty();
    SetPause(true);
    PopupCreator::CreatePopup<Popup_QuizPause>();
}

void UnitGame::pauseIfAway() {
    if (Engine::instance().isPaused())
        pause(false);
}

bool UnitGame::refusesOverKeptQuiz(int unit) {
    if (!OpenUnitTry::holdsQuizOf(unit))
        return Packet::Quiz::refusesTryWhileHandingIn(unit);
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(StringTable::GetString("quiz_unit_quiz_kept"), {}, Popup_UGUI_MessageBox::Type::Confirm);
    return true;
}

void UnitGame::retry(QObject* owner, OpenUnitTry::Kind kind, int unit, int price, NotEnoughType type,
                     const std::function<void()>& started) {
    // Refusals come before the purse check, so a learner who may not play the unit is not told to
    // get more keys.
    if (refusesOverKeptQuiz(unit))
        return;
    if (!ShopExtensions::CanPurchaseByGoldkey(MyAccount::GoldKey(), price)) {
        ShopExtensions::ShowNotEnoughPricePopup(PriceType::GoldKey, type);
        return;
    }
    Packet::Quiz::QuizInfoReq(unit, price,
                              {owner,
                               [started, kind, unit] {
                                   // Saved before `started` loads the scene, so a kill during
                                   // loading does not lose the payment. The result's back entry
                                   // goes next, as that screen is being left.
                                   keepPaidTry(kind, unit);
                                   AndroidBackButton::RemoveAction(AndroidBackButton::Type::InOXRoomResult);
                                   started();
                               }},
                              ShopExtensions::GoldKeysRefusal(owner, type));
}

std::optional<OpenUnitTry> UnitGame::keepPaidTry(OpenUnitTry::Kind kind, int unit) {
    if (isTutorial())
        return std::nullopt;
    // Built from the quiz info ack held at this moment, so it must run after the server's answer
    // for this try has arrived.
    OpenUnitTry paid =
        OpenUnitTry::paidFor(kind, int(MyAccount::CurrentContentsType()), unit, Packet::Quiz::quizInfoAck().get());
    paid.save();
    return paid;
}

void UnitGame::keepTry(OpenUnitTry::Kind kind, int unit) {
    m_try = keepPaidTry(kind, unit);
}

// Writes only when the score differs, which spares storage an answer that changes nothing.
void UnitGame::keepScore(int score) {
    if (!m_try || m_try->score == score)
        return;
    m_try->score = score;
    m_try->save();
}

void UnitGame::offerResultAgain(QObject* owner, const Callback<>& askAgain, const Callback<>& wayOut) const {
    // The back key and a tap beside it take the way out as well, never back to the finished game. A box that goes
    // with the screen unanswered leaves the kept try for the home that comes next.
    Popup_UGUI_MessageBox::OfferToTryAgain(
        StringTable::GetString("game_result_failed"),
        StringTable::GetString(m_try ? "game_result_handed_in_at_home" : "game_result_not_counted"),
        StringTable::GetString("game_result_try_again"), StringTable::GetString("game_result_home"),
        {owner, [askAgain] { askAgain(); }}, wayOut);
}

void UnitGame::letTryGo() {
    // m_try is emptied in the same step as it is read, so a second call finds nothing to clear.
    if (const auto kept = std::exchange(m_try, std::nullopt))
        OpenUnitTry::clear(OpenUnitTry::Slot::Game, kept->course);
}

void UnitGame::letUnplayedTryGo(OpenUnitTry::Kind kind, int unit) {
    m_try.reset();
    if (isTutorial())
        return;
    // Looks in storage, because a retry saved its try before this game existed. Kind, unit and a
    // score of 0 must all match: a stored try with 10 points was played, and stays to be handed
    // in.
    if (const auto kept = OpenUnitTry::load(OpenUnitTry::Slot::Game);
        kept && kept->kind == kind && kept->unit == unit && kept->score == 0)
        OpenUnitTry::clear(OpenUnitTry::Slot::Game, kept->course);
}
