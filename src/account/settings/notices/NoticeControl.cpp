#include "account/settings/notices/NoticeControl.h"

#include "account/settings/notices/Popup_UGUI_InAppNotice.h"
#include "core/Singleton.h"
#include "engine/Routine.h"
#include "engine/UtilPlayerPrefs.h"
#include "model/TutorialController.h"
#include "operations/Etc.h"
#include "protocol/Etc.h"
#include "ui/popup/PopupCreator.h"

namespace {

using Notices = Popup_UGUI_InAppNotice::Notices;

struct NoticeStore : NonMonoSingletonBase<NoticeStore> {
    bool s_IsResponsed = false;
    Notices s_NoticeList;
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
    if (NoticeStore::Instance().s_IsResponsed) {
        emit changed();
        return;
    }
    const auto take = [this](const std::shared_ptr<ThPacket::Etc::NoticeInfoAck>& ack) {
        auto& store = NoticeStore::Instance();
        // Two refreshes in quick succession ask twice.
        if (std::exchange(store.s_IsResponsed, true))
            return;
        store.s_NoticeList = *ack->noticeList;
        emit changed();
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
