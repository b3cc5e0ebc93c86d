#include "events/realreward/Popup_ChallengeEventReward.h"

#include "content/HTTPDownloader.h"
#include "events/realreward/Popup_ChallengeEventSurvey.h"
#include "operations/Etc.h"
#include "protocol/Etc.h"
#include "ui/dialogs/Popup_UGUI_Spinner.h"
#include "ui/popup/PopupCreator.h"

namespace {

/// The queue goes on past a notice that has no prize to tell of.
void giveUp() {
    Popup_UGUI_Spinner::Delete();
    PopupCreator::DropSequencePopup<Popup_ChallengeEventReward>();
}

void start() {
    Popup_UGUI_Spinner* spinner = Popup_UGUI_Spinner::Create(false, 0);
    Packet::Etc::RealRewardEventRewardInfoReq(
        {spinner, [spinner](const std::shared_ptr<ThPacket::Etc::RealRewardEventRewardInfoAck>& ack) {
             const QString url = ack->popupImageUrl;
             if (url.isEmpty())
                 return giveUp();
             HTTPDownloader::Instance().RequestImage(
                 url, nullptr, {spinner, [url](const QImage& picture) {
                                    // The server tells of a prize only once: a notice whose picture cannot come
                                    // still opens, and says so where the picture would be.
                                    Popup_UGUI_Spinner::Delete();
                                    if (auto* popup = PopupCreator::CreatePopup<Popup_ChallengeEventReward>())
                                        popup->Init(picture.isNull() ? QString() : url);
                                }});
         }});
}

} // namespace

void Popup_ChallengeEventReward::Create() {
    PopupCreator::CreateSequencePopup<Popup_ChallengeEventReward>({}, {&PopupBaseManager::Instance(), &start});
}

void Popup_ChallengeEventReward::Init(const QString& imageUrl) {
    m_hasFailed = imageUrl.isEmpty();
    emit failedChanged();
    if (!m_hasFailed)
        HTTPDownloader::Instance().RequestImage(imageUrl, &m_picture);
}

void Popup_ChallengeEventReward::OnClickReward() {
    if (isClosing())
        return;
    Popup_ChallengeEventSurvey::Create();
    close();
}
