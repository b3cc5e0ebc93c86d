/*
 * Takes a finished answer from hand-in to verdict. Both ways of handing in meet in submit(), which
 * grades, reports and then leads to PlayDirection(); that coroutine waits for the card, then
 * accepts the answer, offers to revive the combo or offers a retry. m_state gates the clicks:
 * Submit lets an answer in, Checking holds both hand-in and retry back, and Retry lets the learner
 * go back a step. IsCheckCorrect carries the kind of check across the wait, and is cleared when
 * the panel becomes inactive.
 */
#include "lesson/checking/UIChecking.h"

#include "lesson/bars/LearningOptionControl.h"
#include "lesson/checking/AnswerCombo.h"
#include "lesson/checking/CheckingReport.h"
#include "lesson/checking/Popup_UGUI_ComboRevival.h"
#include "lesson/engine/LearningInfo.h"
#include "lesson/engine/LearningManager.h"
#include "lesson/engine/LessonPorts.h"
#include "lesson/questions/LessonQuestions.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "operations/InRoom.h"
#include "services/analytics/AnalyticsManager.h"
#include "shop/ShopExtensions.h"
#include "tables/CommonConfigTable.h"
#include "tables/ContentsTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/popup/PopupCreator.h"

namespace {

bool areErrorChecksFree() {
    return MyAccount::Level() <= LearningOptionControl::FreeHintLevel;
}

QVariantMap cardParameters() {
    const auto& info = LearningInfo::Instance();
    return {{"ContentsType", ContentsTable::GetContentsTypeString(info.ContentsType)}, {"CardNo", info.cardIndex()}};
}

} // namespace

UIChecking::UIChecking(LearningManager& manager) : UILearningBase(&manager), m_manager(manager) {
    connect(this, &UILearningBase::activeChanged, this, &UIChecking::onActiveChanged);
}

void UIChecking::Init(LearningBase* learning) {
    // The price is for the check about to be bought, hence the + 1: with none counted yet it is
    // looked up for check 1, and after two for check 3.
    m_errorCheckPrice = areErrorChecksFree() ? 0
                                             : CommonConfigTable::GetHelpGoldKey(GoldKeyUseType::ErrorCheck,
                                                                                 m_manager.CheckIncorrectCount + 1);
    m_state = State::Submit;
    m_isJudgedRight = false;
    // After a wrong answer the explanation leads on to the card's memos, questions and dictionary, once the first
    // lessons' tutorial is over.
    IncorrectExplanation->Init(LearningInfo::Instance().Card, !isTutorial());
    m_manager.Option->Show(false, false, false, true);
    UILearningBase::Init(learning);
    emit changed();
}

void UIChecking::onActiveChanged() {
    if (IsActive())
        return;
    IsCheckCorrect.reset();
    m_isExplanationOffered = m_answerTakesTaps = false;
    // ResetPosition() hides the sheet and no more. OnClickClose() could also step the lesson back,
    // which must not follow from the panel merely going inactive.
    IncorrectExplanation->ResetPosition();
    emit changed();
}

bool UIChecking::countsCombo() {
    return LearningManager::IsPlusCombo();
}

bool UIChecking::isErrorCheckOffered() const {
    return m_manager.CheckIncorrectCount < LearningManager::CheckIncorrectMaxCount;
}

// Handing in

void UIChecking::OnClickComplete() {
    if (m_state != State::Submit)
        return;
    LessonGuides::get().removeTutorialOverlays();
    submit(true);
}

void UIChecking::OnClickCheckWrong() {
    if (m_state != State::Submit || !isErrorCheckOffered())
        return;
    if (!areErrorChecksFree()) {
        // With too few keys the state stays Submit, so the learner can still hand the answer in
        // the plain way.
        if (!ShopExtensions::CanPurchaseByGoldkey(MyAccount::GoldKey(), m_errorCheckPrice))
            return ShopExtensions::ShowNotEnoughPricePopup(PriceType::GoldKey, NotEnoughType::CheckWrong);
        m_manager.UseGoldKey(GoldKeyUseType::ErrorCheck, m_errorCheckPrice);
        LearningOptionControl::playSpend(*m_spend, m_errorCheckPrice);
    }
    submit(false);
}

void UIChecking::submit(bool isPlainCheck) {
    IsCheckCorrect = isPlainCheck;
    // Leaving Submit before grading makes a further tap on either button return early, so one
    // answer is not graded or charged twice.
    m_state = State::Checking;
    m_manager.SetIgnoreUI(true);
    m_manager.Option->setResetShown(false);
    Learning->CheckCorrect(isPlainCheck);
    m_isJudgedRight = Learning->IsCorrect();
    emit changed();

    LearningBase& question = *m_manager.CurrentLearning();
    if (isTutorial() && question.Step == StudyStepType::Sentence && !question.IsCorrect())
        logTutorialMistake();

    // An error check that finds mistakes goes unreported. In the last study the verdict waits for
    // the report's callback; otherwise PlayDirection() starts without waiting for a reply.
    if (isPlainCheck || question.IsCorrect()) {
        const auto report = CheckingReport::of(question);
        if (m_manager.IsLastStudy())
            return CheckingReport::sendLast(report, false, {this, [this] { PlayDirection(); }});
        Packet::Answering::MidCheckingRequest(report, {});
    }
    PlayDirection();
}

void UIChecking::logTutorialMistake() {
    auto& analytics = AnalyticsManager::Instance();
    analytics.logUserAction("WrongAnswerInLearning", cardParameters());
    analytics.SetUserProperty("WrongAnswerCountInLearning", ++m_WrongAnswerCountInLearning);
}

// The verdict

Routine UIChecking::PlayDirection() {
    const UIQuestion& card = m_manager.questions->card();
    co_await until([&card] { return card.IsCompletedPlayDirection || card.pronunciation()->IsCompletedPlayDirection; });
    m_manager.SetIgnoreUI(false);
    // For a wrong answer, an error check has IsCheckCorrect false, so it passes by both the
    // revival and the reset of the combo and goes straight to the retry. An empty optional also
    // compares unequal to true.
    if (Learning->IsCorrect()) {
        acceptAnswer();
    } else if (IsCheckCorrect == true && AnswerCombo::isRevivable()) {
        offerRevival();
    } else {
        if (IsCheckCorrect == true && LearningManager::IsPlusCombo())
            m_manager.Combo->setCount(0);
        offerRetry();
    }
}

void UIChecking::acceptAnswer() {
    const LearningBase& question = *m_manager.CurrentLearning();
    // A right answer adds to the combo after an error check too, but a multiple-choice word leaves
    // the count alone here.
    const bool isWordChoice = question.Step == StudyStepType::Voca && question.InputType == InputType::MultipleChoice;
    if (!isWordChoice && LearningManager::IsPlusCombo())
        m_manager.Combo->setCount(AnswerCombo::count() + 1);
    m_manager.Option->Hide();
    Learning->Complete(true, 0);
}

void UIChecking::offerRevival() {
    const auto open = [this](const std::shared_ptr<ThPacket::InRoom::RevivalComboInfoAck>& offer) {
        auto* popup = PopupCreator::CreatePopup<Popup_UGUI_ComboRevival>(offer);
        // The combo is still untouched at this point: with a count of 12 the popup is given 13,
        // and the 12 stands unless comboGivenUp sets it to 0.
        popup->Init(AnswerCombo::count() + 1);
        connect(popup, &Popup_UGUI_ComboRevival::comboGivenUp, this, [this] { m_manager.Combo->setCount(0); });
        // Until the offer arrives the state remains Checking, so OnClickRetry() does nothing
        // before the popup exists.
        offerRetry();
    };
    Packet::InRoom::GetRevivalComboInfoRequest({this, open});
}

void UIChecking::offerRetry() {
    const auto& info = LearningInfo::Instance();
    m_state = State::Retry;
    m_manager.questionCard()->EnableCollider(false);
    if (m_manager.CurrentStep() == StudyStepType::Sentence && info.SentenceAnswerLevel == AnswerLevel::Level1) {
        explainFirstLevelSentence();
    } else {
        m_isExplanationOffered = !info.Card->explanations.isEmpty();
        m_answerTakesTaps = IsCheckCorrect == true;
    }
    emit changed();
}

/// By a hint on the first wrong word if the card has one for every word, and otherwise by the whole explanation.
void UIChecking::explainFirstLevelSentence() {
    UIQuestionBase& card = *m_manager.questionCard();
    const auto& words = card.QuestionWordControlList;
    // One hint per word is needed to match hints to words: five words with four hints get the
    // whole explanation. The empty test comes first because no words and no hints would count as a
    // match, and then nothing would be shown.
    if (words.isEmpty() || LearningInfo::Instance().Card->sentenceHints.hints.size() != words.size())
        return IncorrectExplanation->OnClickShow();

    // offerRetry() has just disabled the card's collider, so it is enabled again before the first
    // wrong word is clicked in the learner's place.
    card.EnableCollider(true);
    const auto wrong = std::ranges::find(words, false, &QuestionWordControl::IsCorrect);
    if (wrong != words.end())
        (*wrong)->OnClickQuestionWord();
}

// After a wrong answer

void UIChecking::OnClickRetry() {
    if (m_state == State::Retry && IsActive())
        m_manager.PreviousStep();
}

void UIChecking::OnClickExplanation() {
    QVariantMap parameters = cardParameters();
    // Logged before the tutorial test, so clicks that end in the toast are recorded too, told
    // apart by "Tuto".
    parameters.insert({{"Where", "UIChecking"}, {"Tuto", isTutorial()}});
    AnalyticsManager::Instance().logUserAction("Explanation", parameters);
    if (isTutorial())
        Popup_ToastMessage::showString("need_tuto_complete");
    else
        IncorrectExplanation->OnClickShow();
}

void UIChecking::OnClickCheckAnswer() {
    if (m_manager.CurrentStep() != StudyStepType::Listening && m_manager.CurrentStep() != StudyStepType::Sentence)
        return;
    for (QuestionWordControl* word : m_manager.questionCard()->QuestionWordControlList)
        word->Check(false);
}
