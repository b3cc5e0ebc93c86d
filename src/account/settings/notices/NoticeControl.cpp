#include "account/settings/notices/NoticeControl.h"

#include "account/settings/notices/Popup_UGUI_InAppNotice.h"
#include "core/AppConfig.h"
#include "core/Singleton.h"
#include "engine/Routine.h"
#include "engine/UtilPlayerPrefs.h"
#include "model/AccountEvents.h"
#include "model/TutorialController.h"
#include "operations/Etc.h"
#include "protocol/Etc.h"
#include "ui/popup/PopupCreator.h"

namespace {

using Notices = Popup_UGUI_InAppNotice::Notices;

/// The notices of the run, in the screen language that they were asked for in, for the learner signed in then.
struct NoticeStore : NonMonoSingletonBase<NoticeStore> {
    std::optional<LanguageType> language;
    Notices s_NoticeList;
    /// They open by themselves only on the learner's first arrival; those in another language replace them quietly.
    bool hasArrived = false;
    /// Another learner who signs in on the phone arrives for the first time, as at a new start.
    const OnAccountChange forgetting{[this] {
        language.reset();
        s_NoticeList.clear();
        hasArrived = false;
    }};
};

void show(const Notices& notices) {
    if (!notices.isEmpty())
        PopupCreator::CreatePopup<Popup_UGUI_InAppNotice>()->Init(notices);
}

/// Waits for its turn behind whatever else greets the learner, such as the avatar maker.
Routine showUnlessHidden(NoticeControl*, Notices notices) {
    while (PopupBaseManager::FrontPopup())
        co_await emitted(&PopupBaseManager::Instance(), &PopupBaseManager::popupsChanged);

    const auto& tutorial = TutorialController::Instance();
    if (isTutorial() || tutorial.IsGuideStarting())
        co_return;
    notices.removeIf([](const auto& notice) { return !NoticeControl::CheckShow(notice->index); });
    show(notices);
}

} // namespace

bool NoticeControl::CheckShow(qint64 index) {
    return !UtilPlayerPrefs::isNoticeHidden(index);
}

void NoticeControl::Init() {
    const LanguageType language = AppConfig::Instance().UILanguageType;
    auto& rows = NoticeStore::Instance();
    if (rows.language == language) {
        emit changed();
        return;
    }
    rows.s_NoticeList.clear(); // those in another language
    const auto take = [this, language](const std::shared_ptr<ThPacket::Etc::NoticeInfoAck>& ack) {
        auto& store = NoticeStore::Instance();
        // Two refreshes in quick succession ask twice, and an answer in the language left behind comes too late.
        if (store.language == language || language != AppConfig::Instance().UILanguageType)
            return;
        store.language = language;
        store.s_NoticeList = *ack->noticeList;
        emit changed();
        if (!std::exchange(store.hasArrived, true))
            showUnlessHidden(this, store.s_NoticeList);
    };
    Packet::Etc::NoticeInfoReq({this, take});
}

bool NoticeControl::isShown() const {
    return !NoticeStore::Instance().s_NoticeList.isEmpty();
}

void NoticeControl::OnClickNotice() {
    show(NoticeStore::Instance().s_NoticeList);
}
