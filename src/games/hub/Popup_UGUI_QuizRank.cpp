#include "games/hub/Popup_UGUI_QuizRank.h"

#include "content/HTTPDownloader.h"
#include "core/Format.h"
#include "core/Random.h"
#include "games/hub/UnitTryPrice.h"
#include "games/jump/GameInfo.h"
#include "games/ox/OXQuizInfo.h"
#include "games/pause/UnitGame.h"
#include "lesson/helpers/Grades.h"
#include "model/MyAccount.h"
#include "model/OpenUnitTry.h"
#include "navigation/LoadLevelController.h"
#include "net/ClientLog.h"
#include "operations/Quiz.h"
#include "protocol/Quiz.h"
#include "shop/ShopExtensions.h"
#include "tables/Card.h"
#include "tables/CommonConfigTable.h"
#include "tables/ContentsTable.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/dialogs/Popup_UGUI_Spinner.h"
#include "ui/popup/PopupBaseManager.h"
#include "ui/popup/PopupCreator.h"
#include "ui/sound/SoundController.h"

QuizRankingRow::QuizRankingRow(const ThPacket::Quiz::QuizRankingItem& item, QObject* parent)
    : QObject(parent),
      m_rank(item.rank),
      m_nickname(item.memberItem->nickname),
      m_score(format("{0:N0}", *item.score)),
      m_isMe(*item.memberItem->userGUID == MyAccount::UserGUID()) {
    m_portrait.SetUserPortrait(item.memberItem.ptr());
}

void Popup_UGUI_QuizRank::Create(int unit) {
    using namespace ThPacket::Quiz;
    // The unit's own line of the list tells what its next try costs.
    const int course = int(MyAccount::CurrentContentsType());
    const auto withUnit = [unit, course](const std::shared_ptr<QuizChallengeInfoAck>& list) {
        const auto found =
            std::ranges::find(*list->infos, unit, [](const auto& info) { return *info->testReviewUnitIndex; });
        const QuizChallengeInfo mine = found != list->infos->end() ? **found : QuizChallengeInfo{};
        const int tries = mine.tryCount.isSet() ? *mine.tryCount : 0;
        const int best = mine.score.isSet() ? *mine.score : 0;
        const int price = UnitTryPrice::of(unit, tries, UnitTryPrice::isPassed(unit, tries, best));
        // A quiz try of the unit kept here that the server no longer holds open was finished on another device: it
        // holds the unit's game back no more. The learner is told, as the classroom would tell them, for the
        // classroom now offers the quiz as a new try.
        const auto kept = OpenUnitTry::load(OpenUnitTry::Slot::Quiz, course);
        const bool isLetGo = kept && kept->unit == unit && !Packet::Quiz::isOpenTry(mine, unit, kept->tries);
        if (isLetGo)
            OpenUnitTry::clear(OpenUnitTry::Slot::Quiz, course);
        const auto open = [unit, price, isLetGo](const std::shared_ptr<QuizRankingAck>& ack) {
            PopupCreator::CreatePopup<Popup_UGUI_QuizRank>()->Init(*ack->rankingItems, unit, price);
            if (isLetGo)
                Popup_ToastMessage::showString("exam_try_ended_elsewhere");
        };
        Packet::Quiz::QuizRankingReq(unit, {&PopupBaseManager::Instance(), open});
    };
    Packet::Quiz::QuizChallengeInfoReq({&PopupBaseManager::Instance(), withUnit});
}

void Popup_UGUI_QuizRank::Init(const QList<std::shared_ptr<ThPacket::Quiz::QuizRankingItem>>& items, int unit,
                               int price) {
    m_Unit = unit;
    m_price = price;
    const int size = ContentsTable::GetQuizCardCount(MyAccount::CurrentContentsType());
    m_range = format("{0} ~ {1}", unit * size - size + 1, unit * size);
    m_rows.clear();
    for (const auto& item : items)
        m_rows.append(QVariant::fromValue(new QuizRankingRow(*item, this)));
    emit changed();
}

void Popup_UGUI_QuizRank::setBusy(bool isBusy) {
    m_isBusy = isBusy;
    emit changed();
}

void Popup_UGUI_QuizRank::OnClickStart() {
    if (m_isBusy || UnitGame::refusesOverKeptQuiz(m_Unit))
        return;
    if (!ShopExtensions::CanPurchaseByGoldkey(MyAccount::GoldKey(), m_price)) {
        ShopExtensions::ShowNotEnoughPricePopup(
            PriceType::GoldKey, MyAccount::IsVoca() ? NotEnoughType::VocaJumpChallenge : NotEnoughType::OXChallenge);
        return;
    }
    StartInQuizRoom();
}

void Popup_UGUI_QuizRank::StartInQuizRoom() {
    const ContentsType course = MyAccount::CurrentContentsType();
    const QList<BasicCardInfoPtr> references = LearningExtensions::GetQuizCardsByUnit(course, m_Unit);
    if (references.isEmpty())
        return sayTooFewCards();

    // The cards come first: the try is paid for as it begins, and one that its cards cannot reach is never begun.
    setBusy(true);
    Popup_UGUI_Spinner::Create(false, 0);
    HTTPDownloader::Instance().RequestCards(references, {this, &Popup_UGUI_QuizRank::takeCards});
}

void Popup_UGUI_QuizRank::takeCards(const QList<CardPtr>& cards) {
    const bool hasCards = !cards.isEmpty();
    // A game plays only the cards that came with what it asks of them: with none of them it would have nothing to play.
    QList<CardPtr> present =
        MyAccount::IsVoca() ? GameInfo::playableOf(cards)
                            : OXQuizInfo::statableOf(cards, UtilContents::IsOnlyVoca(MyAccount::CurrentContentsType()));
    if (present.isEmpty()) {
        clientLog(hasCards ? "Quiz cards came without what the game asks of them"
                           : "Network Error - 퀴즈 카드요청에 문제가 있음 카드가 정보가 없음",
                  ClientLogType::Error);
        Popup_UGUI_Spinner::Delete();
        setBusy(false);
        Popup_ToastMessage::showString(hasCards ? "quiz_unit_cards_incomplete" : "quiz_unit_cards_failed");
        return;
    }
    Random::shuffle(present);
    // Home's music plays on until the server lets the try begin, so that a refused one leaves it playing.
    Packet::Quiz::QuizInfoReq(
        m_Unit, m_price,
        {this,
         [this, present] {
             const bool isVoca = MyAccount::IsVoca();
             UnitGame::keepPaidTry(isVoca ? OpenUnitTry::Kind::WordJump : OpenUnitTry::Kind::TrueOrFalse, m_Unit);
             SoundController::Instance().StopAllBGM();
             if (isVoca) {
                 GameInfo::Setup::Instance().CardList = present;
                 LoadLevelController::LoadLevelInVocaTest(m_Unit);
             } else {
                 LoadLevelController::LoadLevelInOX(m_Unit, present);
             }
         }},
        ShopExtensions::GoldKeysRefusal(
            this, MyAccount::IsVoca() ? NotEnoughType::VocaJumpChallenge : NotEnoughType::OXChallenge, [this] {
                Popup_UGUI_Spinner::Delete();
                setBusy(false);
            }));
}

void Popup_UGUI_QuizRank::sayTooFewCards() {
    setBusy(false);
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(StringTable::GetString("quiz_unit_too_few_cards"), {}, Popup_UGUI_MessageBox::Type::Confirm);
}
