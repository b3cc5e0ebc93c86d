/*
 * Fills the preview popup with a card's pages and its course's cover, and sends each page change
 * through one range check.
 */
#include "courses/start/Popup_UGUI_Preview.h"

#include "tables/ContentsTable.h"
#include "ui/popup/PopupCreator.h"

Popup_UGUI_Preview* Popup_UGUI_Preview::Create(const Card& card) {
    auto* popup = PopupCreator::CreatePopup<Popup_UGUI_Preview>();
    popup->Init(card.previews, ContentsTable::GetCoverImageUrl(card.contentsType));
    return popup;
}

void Popup_UGUI_Preview::Init(const QList<Card::PreviewInfo>& infos, const QString& coverImageUrl) {
    top()->Init(true, false, true);
    m_PreviewInfos = infos;
    m_coverImageUrl = coverImageUrl;
    showPage(0);
}

void Popup_UGUI_Preview::showPage(int page) {
    // With 3 pages, 0 to 2 pass; a step to -1 or 3 changes nothing.
    if (page < 0 || page >= pageCount())
        return;
    m_PreviewCount = page;
    emit changed();
}
