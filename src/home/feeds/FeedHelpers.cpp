/*
 * Rows share these steps for messages from the guide, broken answers and exams. An exam passes
 * from fetchCards, which downloads and checks the cards, to openExamOn, which removes the spinner
 * and opens the exam. openExam joins the two, while a row with other plans for the cards can call
 * fetchCards with its own function.
 */
#include "home/feeds/FeedHelpers.h"

#include "content/HTTPDownloader.h"
#include "engine/Device.h"
#include "exam/ExamQuestionUI.h"
#include "home/guide/Popup_UGUI_TutorialTemplate.h"
#include "model/MyAccount.h"
#include "model/UserCardProcessor.h"
#include "net/ClientLog.h"
#include "protocol/Common.h"
#include "protocol/Log.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/dialogs/Popup_UGUI_Spinner.h"

namespace FeedHelpers {

int studiedCardCount() {
    return UserCardProcessor::GetObtainCardCount(MyAccount::CurrentContentsType(), CardAttributeFlag::Study);
}

void showGuideTalk(const QObject* owner, const QString& text) {
    Popup_UGUI_TutorialTemplate::OpenFor(owner)->InitSimpleTalk({text}, true, false);
}

// The quit action is a permanent callback with no owner, so it does not depend on the row that
// reported the answer.
void quitOverBrokenAnswer(const QString& logMessage) {
    clientLog(logMessage, ClientLogType::Warning);
    auto* box = Popup_UGUI_MessageBox::Create();
    box->ErrorToQuit();
    box->OnYesCallBack = Callback<>::permanent([] { Device::Instance().quit(); });
}

void showClearSpinner() {
    Popup_UGUI_Spinner::Create(false, 1);
}

// On success the spinner stays up, and removing it falls to `use`, as openExamOn does. On failure
// `use` is never called, so nothing that must happen either way belongs in it.
void fetchCards(const QObject* owner, const QList<BasicCardInfoPtr>& cards,
                const std::function<void(const QList<std::shared_ptr<Card>>&)>& use) {
    const auto take = [use](const QList<HTTPDownloader::CardPtr>& downloaded) {
        // Cards that came without what the paper asks of them would make a paper without a question.
        if (!ExamQuestionUI::canAskAny(downloaded)) {
            clientLog("Network Error - 스터디방에서 퀴즈 카드요청 문제가 있음 카드가 정보가 없음",
                      ClientLogType::Error);
            Popup_UGUI_Spinner::Delete();
            Popup_ToastMessage::showString("exam_cards_failed");
            return;
        }
        use(downloaded);
    };
    HTTPDownloader::Instance().RequestCards(cards, {owner, take});
}

// `exam` is a copy, so the caller's own stays unchanged. Any course or cards already set in it are
// overwritten here.
void openExamOn(const QList<std::shared_ptr<Card>>& cards, ExamEntry::Exam exam) {
    Popup_UGUI_Spinner::Delete();
    exam.course = MyAccount::CurrentContentsType();
    exam.cards = cards;
    ExamEntry::get().openExam(exam);
}

void openExam(const QObject* owner, const QList<BasicCardInfoPtr>& cards, const ExamEntry::Exam& exam) {
    fetchCards(owner, cards, [exam](const QList<std::shared_ptr<Card>>& downloaded) { openExamOn(downloaded, exam); });
}

// Cards with the indices 12, 3 and 7 give a range from 3 to 12, whatever their order. An empty
// list leaves the range as it was, and the check must come first because minmax needs at least one
// element.
void setRange(ExamEntry::Exam& exam, const QList<BasicCardInfoPtr>& cards) {
    if (cards.isEmpty())
        return;
    const auto [first, last] =
        std::ranges::minmax(cards, {}, [](const BasicCardInfoPtr& card) { return *card->cardIndex; });
    exam.minCardIndex = first->cardIndex;
    exam.maxCardIndex = last->cardIndex;
}

} // namespace FeedHelpers
