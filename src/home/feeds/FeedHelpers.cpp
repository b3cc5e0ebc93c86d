#include "home/feeds/FeedHelpers.h"

#include "content/HTTPDownloader.h"
#include "engine/Device.h"
#include "home/guide/Popup_UGUI_TutorialTemplate.h"
#include "model/MyAccount.h"
#include "model/UserCardProcessor.h"
#include "net/ClientLog.h"
#include "protocol/Common.h"
#include "protocol/Log.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/dialogs/Popup_UGUI_Spinner.h"
#include "ui/popup/PopupCreator.h"

namespace FeedHelpers {

int studiedCardCount() {
    return UserCardProcessor::GetObtainCardCount(MyAccount::CurrentContentsType(), CardAttributeFlag::Study);
}

void showGuideTalk(const QString& text) {
    PopupCreator::CreatePopup<Popup_UGUI_TutorialTemplate>()->InitSimpleTalk({text}, true, false);
}

void quitOverBrokenAnswer(const QString& logMessage) {
    clientLog(logMessage, ClientLogType::Warning);
    auto* box = Popup_UGUI_MessageBox::Create();
    box->ErrorToQuit();
    box->OnYesCallBack = Callback<>::permanent([] { Device::Instance().quit(); });
}

void showClearSpinner() {
    Popup_UGUI_Spinner::Create(false, 1);
}

void openExam(const QObject* owner, const QList<BasicCardInfoPtr>& cards, ExamEntry::Exam exam) {
    const auto open = [exam](const QList<HTTPDownloader::CardPtr>& downloaded) mutable {
        Popup_UGUI_Spinner::Delete();
        if (downloaded.isEmpty()) {
            clientLog("Network Error - 스터디방에서 퀴즈 카드요청 문제가 있음 카드가 정보가 없음",
                      ClientLogType::Error);
            return;
        }
        exam.course = MyAccount::CurrentContentsType();
        exam.cards = downloaded;
        ExamEntry::get().openExam(exam);
    };
    HTTPDownloader::Instance().RequestCards(cards, {owner, open});
}

void setRange(ExamEntry::Exam& exam, const QList<BasicCardInfoPtr>& cards) {
    if (cards.isEmpty())
        return;
    const auto [first, last] =
        std::ranges::minmax(cards, {}, [](const BasicCardInfoPtr& card) { return *card->cardIndex; });
    exam.minCardIndex = first->cardIndex;
    exam.maxCardIndex = last->cardIndex;
}

} // namespace FeedHelpers
