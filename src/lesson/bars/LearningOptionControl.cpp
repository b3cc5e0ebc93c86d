/*
 * Shows and hides the help buttons under a question and carries out their clicks. A paid help
 * takes the same path each time: work out the price, compare it with the learner's gold keys, ask
 * LearningManager for the help, then play the price animation. Deleting and starting over have no
 * price.
 */
#include "lesson/bars/LearningOptionControl.h"

#include "lesson/engine/LearningInfo.h"
#include "lesson/engine/LearningManager.h"
#include "lesson/engine/LessonPorts.h"
#include "lesson/questions/effects/HintTextBoxTimer.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "shop/ConsumeEffect.h"
#include "shop/ShopExtensions.h"
#include "tables/CommonConfigTable.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"

namespace {

constexpr double RepeatLockTime = 1;

// In a tutorial, or up to FreeHintLevel, the price is 0: level 2 pays nothing and level 3 pays the
// table's price.
int priceOf(GoldKeyUseType help) {
    const bool isFree = isTutorial() || MyAccount::Level() <= LearningOptionControl::FreeHintLevel;
    return isFree ? 0 : CommonConfigTable::GetNeedGoldKey(help);
}

// The plain price only tells whether hints are free; the amount comes from the help table. At
// Level3 it follows the hints already used on this step, so after two hints the price of the third
// is asked for. At other levels the price of the first is asked for each time.
int hintPrice(const LearningBase& step) {
    const auto& info = LearningInfo::Instance();
    if (info.IsChallenge)
        return 0;
    const bool risesWithUse = info.SentenceAnswerLevel == AnswerLevel::Level3;
    const bool isFree = priceOf(GoldKeyUseType::Hint) == 0;
    return isFree ? 0 : CommonConfigTable::GetHelpGoldKey(GoldKeyUseType::Hint, risesWithUse ? step.HintCount + 1 : 1);
}

} // namespace

LearningOptionControl::LearningOptionControl(QObject* parent)
    : QObject(parent),
      hintTextBoxTimer(new HintTextBoxTimer(this)),
      m_hintSpend(new ConsumeEffect(this)),
      m_repeatSpend(new ConsumeEffect(this)) {}

// setResetShown comes last because it emits the changed signal that covers the flags set above it.
void LearningOptionControl::Show(bool hint, bool del, bool repeat, bool reset) {
    m_isShown = true;
    m_isHintShown = hint;
    m_isDelShown = del;
    m_isRepeatShown = repeat;
    hintTextBoxTimer->setButtonVisible(hint);
    setResetShown(reset);
}

// The flags of the single buttons keep their values; only the bar and the timer's button go.
void LearningOptionControl::Hide() {
    m_isShown = false;
    hintTextBoxTimer->setButtonVisible(false);
    emit changed();
}

void LearningOptionControl::setResetShown(bool isShown) {
    m_isResetShown = isShown;
    emit changed();
}

void LearningOptionControl::setRecordingShown(bool isShown) {
    m_isRecordingShown = isShown;
    emit changed();
}

void LearningOptionControl::playSpend(ConsumeEffect& effect, int price) {
    constexpr int Rise = 50;
    // A free help shows no rising price.
    if (price >= 1)
        effect.Play(RewardType::GoldKey, price, false, Rise, 1);
}

void LearningOptionControl::OnClickHint() {
    auto& manager = LearningManager::Instance();
    const LearningBase* step = manager.CurrentLearning();
    if (!step)
        return;

    const int price = hintPrice(*step);
    if (!ShopExtensions::CanPurchaseByGoldkey(MyAccount::GoldKey(), price)) {
        ShopExtensions::ShowNotEnoughPricePopup(PriceType::GoldKey, NotEnoughType::Hint);
    } else if (step->EnableHint()) {
        // Reached only when the step allows a hint, so a refused hint costs nothing. The timer
        // below restarts in either case, and after the popup for too few keys as well.
        manager.Hint(price);
        playSpend(*m_hintSpend, price);
        emit hintUsed();
    }
    hintTextBoxTimer->StartTimer();
}

void LearningOptionControl::OnClickDel() {
    if (LearningBase* step = LearningManager::Instance().CurrentLearning())
        step->Undo();
}

void LearningOptionControl::OnClickRepeat() {
    if (m_isRepeatLocked)
        return;
    const int price = priceOf(GoldKeyUseType::ListenRepeat);
    if (!ShopExtensions::CanPurchaseByGoldkey(MyAccount::GoldKey(), price))
        return ShopExtensions::ShowNotEnoughPricePopup(PriceType::GoldKey, NotEnoughType::Repeat);

    auto& manager = LearningManager::Instance();
    LearningBase* step = manager.CurrentLearning();
    if (!step)
        return;
    if (manager.ListeningRepeat(price)) {
        playSpend(*m_repeatSpend, price);
        // Counts only the repeats that LearningManager accepted; CheckingReport sends this number
        // to the server. The lock, the timer and the signal follow an unaccepted press too.
        ++step->RepeatSoundCount;
    }
    m_isRepeatLocked = true;
    after(this, RepeatLockTime, [this] { m_isRepeatLocked = false; });
    hintTextBoxTimer->StartTimer();
    emit repeatPressed();
}

void LearningOptionControl::OnClickReset() {
    // Hidden before the step changes, so that a Show() made during PreviousStep would not be
    // undone.
    Hide();
    LearningManager::Instance().PreviousStep();
}

void LearningOptionControl::OnClickRecording() {
    LearningManager::Instance().UISpeaking->playRecording();
}
