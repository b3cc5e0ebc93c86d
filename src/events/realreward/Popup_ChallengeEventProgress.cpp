/*
 * Opens the challenge's progress popup and runs its quest rows, prize picture and reward button.
 * Create() puts up a spinner, asks the server for the progress, and makes the popup only when both
 * pictures have come. Init() then fills the rows and ends in showReward(), which sets the prize
 * and its button from the reward state. When a row reports a paid claim and no shown quest is left
 * open, the server is asked again and showReward() runs with the new state.
 */
#include "events/realreward/Popup_ChallengeEventProgress.h"

#include "content/HTTPDownloader.h"
#include "core/Format.h"
#include "events/realreward/Popup_ChallengeEventSurvey.h"
#include "operations/Etc.h"
#include "protocol/Etc.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_Spinner.h"
#include "ui/popup/PopupCreator.h"

namespace {

using Info = std::shared_ptr<ThPacket::Etc::RealRewardEventProgressInfoAck>;

/// Fetches both pictures, one after the other, into the downloader's memory, then opens the popup. A picture that
/// cannot come leaves the popup closed, takes the spinner away and tells the learner.
void fetchPicturesAndOpen(Popup_UGUI_Spinner* spinner, const Info& info) {
    const auto giveUp = [] {
        Popup_UGUI_Spinner::Delete();
        Popup_ToastMessage::showString("challenge_event_open_failed");
    };
    // An event that lacks either address is given up before anything is requested.
    if (info->bannerImageUrl->isEmpty() || info->iconImageUrl->isEmpty())
        return giveUp();
    // No target is passed, since the popup that will show the picture does not exist yet; Init()
    // and showReward() request the pictures again with their targets.
    HTTPDownloader::Instance().RequestImage(
        info->bannerImageUrl, nullptr,
        {spinner, [spinner, info, giveUp](const QImage& banner) {
             if (banner.isNull())
                 return giveUp();
             HTTPDownloader::Instance().RequestImage(
                 info->iconImageUrl, nullptr,
                 {spinner, [info, giveUp](const QImage& prize) {
                      if (prize.isNull())
                          return giveUp();
                      Popup_UGUI_Spinner::Delete();
                      if (auto* popup = PopupCreator::CreatePopup<Popup_ChallengeEventProgress>())
                          popup->Init(info);
                  }});
         }});
}

} // namespace

void Popup_ChallengeEventProgress::Create() {
    Popup_UGUI_Spinner* spinner = Popup_UGUI_Spinner::Create(false, 0);
    // Without an answer the spinner just goes away; the toast is kept for pictures that fail.
    Packet::Etc::RealRewardEventProgressInfoReq({spinner, [spinner](const Info& info) {
                                                     if (info)
                                                         fetchPicturesAndOpen(spinner, info);
                                                     else
                                                         Popup_UGUI_Spinner::Delete();
                                                 }});
}

Popup_ChallengeEventProgress::RewardButton Popup_ChallengeEventProgress::rewardButtonFor(int state) {
    switch (static_cast<RealRewardEventState>(state)) {
    case RealRewardEventState::NeedPrivacyInfo: return {"challenge_event_reward_btn_01", true};
    case RealRewardEventState::ModifyPrivacyInfo: return {"challenge_event_reward_btn_02", true};
    case RealRewardEventState::WaitingForReward: return {"challenge_event_reward_btn_03", false};
    case RealRewardEventState::RewardComplete: return {"challenge_event_reward_btn_04", false};
    // An unlisted state shows the first label, but the button cannot be pressed.
    default: return {"challenge_event_reward_btn_01", false};
    }
}

QImage Popup_ChallengeEventProgress::greyed(const QImage& picture) {
    // This format holds each pixel as one 32-bit QRgb, which the cast below relies on. Its colours
    // are not multiplied by alpha, so they can be replaced while alpha stays as it was.
    QImage grey = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        // The non-const scanLine() detaches the image, so the caller's picture keeps its colours.
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            // qGray() weighs red, green and blue 11, 16 and 5 out of 32, so pure red (255, 0, 0)
            // becomes 2805 / 32 = 87 in all three channels.
            const int level = qGray(line[x]);
            line[x] = qRgba(level, level, level, qAlpha(line[x]));
        }
    }
    return grey;
}

void Popup_ChallengeEventProgress::Init(const Info& info) {
    m_info = info;
    // Null info leaves the rows, notice and button as they were.
    if (!info)
        return;
    m_NeedSurvey = *info->rewardType == QLatin1String("Survey");

    // The rows are made once; those that the event has no quest for stay hidden.
    if (m_items.empty()) {
        // A later Init() reuses these rows, so each stays connected to onQuestClaimed() only once.
        for (int cell = 0; cell < QuestCells; ++cell) {
            auto* item = new QuestItem(this);
            connect(item, &QuestItem::claimed, this, &Popup_ChallengeEventProgress::onQuestClaimed);
            m_items.push_back(item);
        }
    }
    // Quests beyond QuestCells are left out. item() and onQuestClaimed() stop at this count too,
    // so rows that were not filled are never offered or counted.
    m_shownItems = int(std::min<qsizetype>(info->questList->size(), QuestCells));
    for (int cell = 0; cell < m_shownItems; ++cell) {
        const auto& quest = info->questList->at(cell);
        m_items[size_t(cell)]->Init(quest->questInfo.ptr(), quest->rewardItemIndex, quest->rewardItemCount);
    }

    HTTPDownloader::Instance().RequestImage(info->bannerImageUrl, &m_banner);
    m_notice = format(StringTable::GetString("challenge_event_target_info"),
                      UtilContents::GetContentsShortName(info->targetCourse));
    // This comes last because it emits changed(), which must find the notice and the rows already
    // set.
    showReward(int(*info->rewardState));
}

/// The prize's picture, in colour only while it can be claimed, and the button that claims it.
void Popup_ChallengeEventProgress::showReward(int state) {
    // Set before the request, because OnLoadedReward() reads it when the picture arrives.
    m_isPrizeGrey = !takesDetails(state);
    // The picture is requested afresh for each state: a greyed prize has lost its colours, and
    // only the original brings them back.
    HTTPDownloader::Instance().RequestImage(m_info->iconImageUrl, &m_prize,
                                            {this, &Popup_ChallengeEventProgress::OnLoadedReward});
    const RewardButton button = rewardButtonFor(state);
    m_rewardLabel = StringTable::GetString(button.labelKey);
    m_canReward = button.canPress;
    emit changed();
}

/// The claim of the last quest wins the prize: the server is asked what the prize's button may do now.
void Popup_ChallengeEventProgress::onQuestClaimed() {
    // Only the shown rows count, and a row without a record counts as not claimed.
    const bool isAllClaimed = std::all_of(m_items.begin(), m_items.begin() + m_shownItems, [](const QuestItem* item) {
        return item->info() && item->info()->state == QuestState::Closed;
    });
    // When the button can already be pressed there is nothing new to ask.
    if (!isAllClaimed || m_canReward || isClosing())
        return;
    Packet::Etc::RealRewardEventProgressInfoReq({this, [this](const Info& info) {
                                                     // Closing may have begun while the answer was on its
                                                     // way, so it is checked again. Only the reward state
                                                     // is taken from the answer; m_info stays that of
                                                     // Init().
                                                     if (info && !isClosing())
                                                         showReward(int(*info->rewardState));
                                                 }});
}

QuestItem* Popup_ChallengeEventProgress::item(int row) const {
    return row >= 0 && row < m_shownItems ? m_items[size_t(row)] : nullptr;
}

void Popup_ChallengeEventProgress::OnLoadedReward(const QImage& picture) {
    // The request's own target is m_prize, so a picture in colour needs nothing more here, and a
    // grey one replaces it.
    if (!picture.isNull() && m_isPrizeGrey)
        m_prize.setTexture(greyed(picture));
}

void Popup_ChallengeEventProgress::OnClickReward() {
    if (!m_canReward || isClosing())
        return;
    // The survey opens only for an event whose reward type is "Survey"; otherwise a toast is
    // shown. The popup closes in both cases.
    if (m_NeedSurvey)
        Popup_ChallengeEventSurvey::Create();
    else
        Popup_ToastMessage::showString("challenge_event_reward_get");
    close();
}
