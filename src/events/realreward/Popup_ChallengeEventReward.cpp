#include "events/realreward/Popup_ChallengeEventReward.h"

#include "content/HTTPDownloader.h"
#include "events/realreward/Popup_ChallengeEventSurvey.h"
#include "operations/Etc.h"
#include "protocol/Etc.h"
#include "ui/dialogs/Popup_UGUI_Spinner.h"
#include "ui/popup/AskedFrom.h"
#include "ui/popup/PopupCreator.h"

namespace {

/// The queue goes on past a notice that has no prize to tell of.
void giveUp() {
    Popup_UGUI_Spinner::Delete();
    PopupCreator::DropSequencePopup<Popup_ChallengeEventReward>();
}

void start() {
    Popup_UGUI_Spinner::Create(false, 0);
    // The busy sign goes with the answer of any call that showed it, as friends' news asked on the same arrival: what
    // is asked here answers to the home it was asked on, so that the queue always goes on past it, and an answer that
    // comes once the learner has left that home, whose queue has been emptied, does nothing.
    auto* const manager = &PopupBaseManager::Instance();
    Packet::Etc::RealRewardEventRewardInfoReq(
        {manager,
         [manager, asked = AskedFrom()](const std::shared_ptr<ThPacket::Etc::RealRewardEventRewardInfoAck>& ack) {
             if (asked.isSceneLeft())
                 return;
             const QString url = ack->popupImageUrl;
             if (url.isEmpty())
                 return giveUp();
             HTTPDownloader::Instance().RequestImage(
                 url, nullptr, {manager, [asked, url](const QImage& picture) {
                                    if (asked.isSceneLeft())
                                        return;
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
