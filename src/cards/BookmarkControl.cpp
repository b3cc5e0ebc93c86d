/*
 * Keeps a card's bookmark toggle in step with the account. Init() names the card and reads its
 * stored state; after that AccountEvents::bookmarkChanged drives the value, so several controls
 * for one card follow the same event. A click asks for the opposite value and leaves m_isOn to the
 * event handler.
 */
#include "cards/BookmarkControl.h"

#include "model/AccountEvents.h"
#include "model/UserCardProcessor.h"
#include "operations/UserCard.h"
#include "protocol/Common.h"
#include "services/analytics/AnalyticsManager.h"
#include "tables/ContentsTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"

BookmarkControl::BookmarkControl(QObject* parent) : QObject(parent) {
    connect(&AccountEvents::Instance(), &AccountEvents::bookmarkChanged, this,
            [this](ContentsType contentsType, int cardIndex, bool isMark) {
                if (contentsType == m_contentsType && cardIndex == m_cardIndex)
                    SetValue(isMark);
            });
}

void BookmarkControl::Init(ContentsType contentsType, int cardIndex) {
    m_contentsType = contentsType;
    m_cardIndex = cardIndex;
    // Assigned ahead of SetValue(), whose changed() signal tells QML to read both properties
    // again.
    m_isActive = UserCardProcessor::IsObtainedCard(contentsType, cardIndex, CardAttributeFlag::Study);
    SetValue(UserCardProcessor::GetCardAttributeFlag(contentsType, cardIndex, CardAttributeFlag::Bookmark));
}

void BookmarkControl::SetActive(bool value) {
    m_isActive = value;
    emit changed();
}

void BookmarkControl::SetValue(bool value) {
    m_isOn = value;
    emit changed();
}

void BookmarkControl::OnClickBookmark() {
    if (m_cardIndex == 0)
        return;
    // A refused request shows the toast, and the click is logged all the same.
    if (!Packet::UserCard::ChangeBookmarkRequest(m_contentsType, m_cardIndex, !m_isOn))
        Popup_ToastMessage::showString("card_bookmarks_full");

    AnalyticsManager::Instance().logUserAction("Bookmark",
                                               {{"Contents Type", ContentsTable::GetContentsTypeString(m_contentsType)},
                                                {"Card Index", m_cardIndex},
                                                {"Is Bookmark", m_isOn}});
}
