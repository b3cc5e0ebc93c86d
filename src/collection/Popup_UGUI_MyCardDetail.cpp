/*
 * Shows one card at a time in a popup that is reused, and steps to its neighbours on the
 * collection's page. A first opening and an arrow both end in Create and then Init, which replaces
 * the card, its text and its position together. While a download is under way, m_asked runs ahead
 * of the card on show. The study buttons hand the shown card on.
 */
#include "collection/Popup_UGUI_MyCardDetail.h"

#include "collection/Popup_UGUI_MyCard.h"
#include "content/HTTPDownloader.h"
#include "courses/start/Popup_LibrarySettings.h"
#include "lesson/engine/LessonPorts.h"
#include "model/HomeState.h"
#include "operations/InRoom.h"
#include "operations/Log.h"
#include "protocol/Common.h"
#include "protocol/InRoom.h"
#include "services/analytics/AnalyticsManager.h"
#include "tables/Card.h"
#include "tables/ContentsTable.h"
#include "tables/UtilContents.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/popup/PopupCreator.h"

void Popup_UGUI_MyCardDetail::Create(const BasicCardInfoPtr& cardInfo, const CardPtr& card, bool isObtain, int index) {
    Popup_UGUI_MyCardDetail* popup = Instance();
    if (popup)
        popup->ToFront();
    else
        popup = PopupCreator::CreatePopup<Popup_UGUI_MyCardDetail>();
    popup->Init(cardInfo, card, isObtain, index);
}

void Popup_UGUI_MyCardDetail::InitInstance() {
    top()->Init(true, false, true);
    m_cardControl.SetSoundEvent({this, &Popup_UGUI_MyCardDetail::PlaySound});
}

// OnClickStudy raises this flag; it is lowered here so that it doesn't outlive the popup.
void Popup_UGUI_MyCardDetail::OnDestroy() {
    HomeFlags::Instance().IsFromMyCard = false;
}

void Popup_UGUI_MyCardDetail::Init(const BasicCardInfoPtr& cardInfo, const CardPtr& card, bool isObtain, int index) {
    // Without a card nothing changes, so an open popup keeps the one it shows.
    if (!card)
        return;
    // The card left behind says no more under the one shown now.
    if (m_Card && (m_Card->contentsType != card->contentsType || m_Card->cardIndex != card->cardIndex))
        m_cardControl.sounds().Stop();
    m_CardInfo = cardInfo;
    m_Card = card;
    m_IsObtain = isObtain;
    m_Index = index;
    // Brings the arrows back to the shown card, also when the collection opened another one here.
    m_asked = {cardInfo, index};
    m_cardControl.Init(cardInfo, card, isObtain, true);
    m_description.Init(*card, !UtilContents::IsOnlyVoca(card->contentsType));
    // A card not obtained gets empty texts in place of those just set.
    if (!isObtain)
        m_description.Init(QString(), QString());
    emit changed();
}

int Popup_UGUI_MyCardDetail::CardIndex() const {
    return m_Card ? m_Card->cardIndex : 0;
}

void Popup_UGUI_MyCardDetail::PlaySound() {
    const bool isVoca = ContentsTable::GetAnsweringType(m_Card->contentsType) == AnsweringType::VOCA;
    m_cardControl.sounds().Play(isVoca, true, false, 0, true, true);
    Packet::Log::CountLogNtf("voicePlay", 1);
}

void Popup_UGUI_MyCardDetail::OnClickStudy() {
    AnalyticsManager::Instance().logUserAction(
        "My Cards - Study",
        {{"Contents Type", ContentsTable::GetContentsTypeString(m_Card->contentsType)}, {"Card No", CardIndex()}});
    if (!m_IsObtain)
        return;
    HomeFlags::Instance().IsFromMyCard = true;
    BuildingInfo::Instance().LastEnterRoomType = RoomType::ReviewRoom;
    // The reply may come after an arrow has replaced m_Card; the copy keeps the card that was
    // tapped.
    const CardPtr card = m_Card;
    Packet::InRoom::ReviewRoomInfoReq({this, [card](const auto&) {
                                           PopupCreator::CreatePopup<Popup_LibrarySettings>()->Init(
                                               true, card->contentsType, card, false);
                                       }});
}

// Of the four study tabs this is the one kept for obtained cards; the others open either way.
void Popup_UGUI_MyCardDetail::OnClickTip() {
    if (!m_IsObtain) {
        Popup_ToastMessage::showString("3970");
        return;
    }
    openStudy(int(CardStudyEntry::Tab::Explanation), "Explanation");
}

void Popup_UGUI_MyCardDetail::OnClickPreview() {
    openStudy(int(CardStudyEntry::Tab::Preview), "Preview");
}

void Popup_UGUI_MyCardDetail::OnClickMemo() {
    openStudy(int(CardStudyEntry::Tab::Memo), "Memo");
}

void Popup_UGUI_MyCardDetail::OnClickQuestion() {
    openStudy(int(CardStudyEntry::Tab::Questions), "Q&A");
}

void Popup_UGUI_MyCardDetail::openStudy(int tab, const QString& event) {
    AnalyticsManager::Instance().logUserAction(event, {{"Where", "MyCard"}});
    CardStudyEntry::get().open(m_Card, m_CardInfo, CardStudyEntry::Tab(tab));
}

/// Round the page that the collection shows, from where the card last asked for stands in it now.
void Popup_UGUI_MyCardDetail::step(bool next) {
    Popup_UGUI_MyCard* collection = Popup_UGUI_MyCard::Instance();
    if (!collection || !m_asked.first)
        return;
    const auto [info, position] = collection->GetNextBasicCardInfo(*m_asked.first, m_asked.second, next);
    if (!info)
        return;
    // Moved on before the download, so that quick taps add up: if the page gives position 5 and
    // then 6, the second tap starts from 5 although that card hasn't loaded. Only the answer for 6
    // is then shown.
    m_asked = {info, position};
    HTTPDownloader::Instance().RequestCard(info->cardDBUrl,
                                           {this, cardsAsked().latest([this, info, position](const CardPtr& card) {
                                                // This popup is open, so Create finds it and fills
                                                // it again instead of making another.
                                                if (card)
                                                    return Create(info, card, true, position);
                                                // After a failed download the arrows start again
                                                // from the card still on show; otherwise the next
                                                // tap would step on past the one that failed.
                                                m_asked = {m_CardInfo, m_Index};
                                                Popup_ToastMessage::showString("mycard_card_failed");
                                            })});
}
