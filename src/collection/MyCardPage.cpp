/*
 * Lays the learner's cards out as a list model of rows, each row a list of reusable cells, and
 * opens a card's details on a tap. The two concrete pages take their cards from the owner's
 * CardList, sort or filter them and hand them to show(), which rebuilds the rows within a model
 * reset and then tells the view where to put its list. Init() comes first: until it has run,
 * bookmark changes and Refresh() do nothing, while a filter change loads at once.
 */
#include "collection/MyCardPage.h"

#include "collection/Popup_UGUI_MyCard.h"
#include "collection/Popup_UGUI_MyCardDetail.h"
#include "content/HTTPDownloader.h"
#include "courses/start/Popup_LibrarySettings.h"
#include "model/MyAccount.h"
#include "model/UserCardProcessor.h"
#include "operations/InRoom.h"
#include "protocol/Common.h"
#include "protocol/InRoom.h"
#include "tables/ContentsTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/popup/PopupCreator.h"

namespace {

bool isSameCard(const BasicCardInfo& a, const BasicCardInfo& b) {
    return a.contentsType == b.contentsType && a.cardIndex == b.cardIndex;
}

} // namespace

MyCardListItem::MyCardListItem(const BasicCardInfoPtr& card, QObject* parent) : QObject(parent), m_card(card) {
    m_isImageCard = ContentsTable::GetCardType(card->contentsType) == CardType::Image;
    m_vocabulary = card->vocabulary;
}

// Runs again for a kept cell whenever show() lists its card, so what can change, such as the
// position, the new mark, the bookmark and the medals, is read here and not in the constructor.
void MyCardListItem::Init(int dataIndex, bool numberByPosition) {
    m_dataIndex = dataIndex;
    m_number = numberByPosition ? dataIndex : *m_card->cardIndex;
    m_isNew = std::ranges::any_of(MyAccount::NewOtainedCardItemList(),
                                  [this](const BasicCardInfoPtr& added) { return isSameCard(*added, *m_card); });
    m_bookmark.Init(m_card->contentsType, m_card->cardIndex);
    if (const UserCardItemPtr record = UserCardProcessor::GetCardItem(m_card->contentsType, m_card->cardIndex))
        m_badges.Init(record->basicStars, record->listeningStars, record->passedSpeaking);
    emit changed();
}

void MyCardListItem::OnShown() {
    if (m_isImageCard)
        m_image.Init(m_card, true);
}

void MyCardListItem::OnClickCard() {
    // Card and position are copied at the tap, since a reload may move this cell before the answer
    // arrives. The cell counts from 1, the popup's position from 0.
    const BasicCardInfoPtr info = m_card;
    const int position = m_dataIndex - 1;
    HTTPDownloader::Instance().RequestCard(
        info->cardDBUrl,
        {this, Popup_UGUI_MyCardDetail::cardsAsked().latest([info, position](const std::shared_ptr<Card>& card) {
             // The collection may have been closed while the card was on its way.
             if (!Popup_UGUI_MyCard::Exists())
                 return;
             if (!card)
                 return Popup_ToastMessage::showString("mycard_card_failed");
             Popup_UGUI_MyCardDetail::Create(info, card, true, position);
         })});
}

MyCardPage::MyCardPage(Popup_UGUI_MyCard& owner) : QAbstractListModel(&owner), m_owner(owner) {}

void MyCardPage::SetWidth(qreal width) {
    // At 1200 a row takes four cards and at 1500 five; anything narrower than 1200 gets three.
    const int perRow = width >= 5 * CellWidth ? 5 : width >= 4 * CellWidth ? 4 : 3;
    if (perRow == m_perRow)
        return;
    beginResetModel();
    m_perRow = perRow;
    endResetModel();
    emit rowsChanged();
}

std::pair<BasicCardInfoPtr, int> MyCardPage::GetNextBasicCardInfo(int index, bool next) const {
    const auto count = int(m_datas.size());
    if (count == 0)
        return {nullptr, -1};
    // The remainder of a negative number is negative or zero in C++, hence the second one: of five
    // cards, the one before 0 is ((-1) % 5 + 5) % 5 = 4.
    const int position = ((index + (next ? 1 : -1)) % count + count) % count;
    return {m_datas[position], position};
}

std::pair<BasicCardInfoPtr, int> MyCardPage::GetNextBasicCardInfo(const BasicCardInfo& shown, int index,
                                                                  bool next) const {
    const auto found =
        std::ranges::find_if(m_datas, [&shown](const BasicCardInfoPtr& card) { return isSameCard(*card, shown); });
    if (found != m_datas.end())
        return GetNextBasicCardInfo(int(found - m_datas.begin()), next);
    // The card has left the page, so its follower now stands at its old index: from 2, next starts
    // at 1 and lands on 2, while previous starts at 2 and lands on 1.
    return GetNextBasicCardInfo(next ? index - 1 : index, next);
}

int MyCardPage::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    // Rounds up and adds the spacer: seven cards in rows of three make 3 + 1 rows, and an empty
    // page still has its spacer.
    return int((m_datas.size() + m_perRow - 1) / m_perRow) + 1;
}

QVariant MyCardPage::data(const QModelIndex& index, int role) const {
    // With seven cards in rows of three on a page that opens at its end, model row 0 is the
    // spacer, row 3, and model row 1 is row 2 with the last card.
    const int row = fromEnd() ? rowCount() - 1 - index.row() : index.row();
    const int firstCell = row * m_perRow;
    const bool isSpacer = firstCell >= m_datas.size();
    if (role == Spacer)
        return isSpacer;
    QVariantList cells;
    for (int cell = firstCell; !isSpacer && cell < std::min(firstCell + m_perRow, int(m_cells.size())); ++cell)
        cells.append(QVariant::fromValue(m_cells[cell]));
    return cells;
}

/// Only the rows in view are made in the frame that shows the page, and at the place where it shows: a list fills
/// from its top first, so a page shown at its end would otherwise make the cards of its top rows for nothing.
void MyCardPage::show(QList<BasicCardInfoPtr> datas, Position position) {
    m_placing = true;
    emit placingChanged();
    m_settled = false;
    emit settledChanged();
    beginResetModel();
    m_cells.clear();
    m_datas = std::move(datas);
    for (int index = 0; index < m_datas.size(); ++index) {
        const BasicCardInfoPtr& card = m_datas[index];
        // Taken by reference, so that a new cell is stored in m_made at once. The page owns it as
        // its parent and uses it again in later loads.
        MyCardListItem*& cell = m_made[{int(*card->contentsType), *card->cardIndex}];
        if (!cell)
            cell = new MyCardListItem(card, this);
        cell->Init(index + 1, m_owner.TwoOrMoreContentsType);
        m_cells.append(cell);
    }
    endResetModel();
    emit rowsChanged();
    emit reloaded(position);
    m_placing = false;
    emit placingChanged();
    // A second show() during the wait must stop the first routine, or that one would settle the
    // page too early.
    m_settling.stop();
    m_settling = settle();
}

/// A tap's page is made before the frame that first draws it, which is the frame that the routine wakes in first.
Routine MyCardPage::settle() {
    co_await frames(2);
    m_settled = true;
    emit settledChanged();
}

void MyCardListPage::Init() {
    m_totalCardCount = int(MyAccount::UserCardItemList().size());
    m_tier.Init(MyAccount::Member() ? int(*MyAccount::Member()->tierIndex) : 1, true);
    load(End);
    m_isInit = true;
    emit rowsChanged();
}

void MyCardListPage::OnChangeFiltering() {
    load(End);
}

void MyCardListPage::OnChangeBookmarkCards() {
    if (m_isInit)
        load(Kept);
}

void MyCardListPage::Refresh() {
    if (m_isInit)
        load(Kept);
}

/// Cards of one course go by their numbers; cards of several keep the collection's order.
void MyCardListPage::load(Position position) {
    QList<BasicCardInfoPtr> cards = m_owner.CardList;
    if (!m_owner.TwoOrMoreContentsType)
        std::ranges::stable_sort(cards, {}, [](const BasicCardInfoPtr& card) { return *card->cardIndex; });
    show(std::move(cards), position);
}

void MyCardBookmarkListPage::Init() {
    m_totalBookmarkCount = int(UserCardProcessor::GetObtainCardListAll(CardAttributeFlag::Bookmark).size());
    load();
    m_isInit = true;
    emit rowsChanged();
}

void MyCardBookmarkListPage::OnChangeFiltering() {
    load();
}

void MyCardBookmarkListPage::OnChangeBookmarkCards() {
    if (!m_isInit)
        return;
    // Counted before load(), whose rowsChanged also announces the total.
    m_totalBookmarkCount = int(UserCardProcessor::GetObtainCardListAll(CardAttributeFlag::Bookmark).size());
    load(Kept);
}

void MyCardBookmarkListPage::Refresh() {
    if (m_isInit)
        load(Kept);
}

/// Word-only courses are listed too, whichever way the page comes to load.
void MyCardBookmarkListPage::load(Position position) {
    QList<BasicCardInfoPtr> cards;
    for (const BasicCardInfoPtr& card : m_owner.CardList) {
        if (UserCardProcessor::GetCardAttributeFlag(card, CardAttributeFlag::Bookmark))
            cards.append(card);
    }
    show(std::move(cards), position);
}

void MyCardBookmarkListPage::OnClickLearningBookmark() {
    if (m_totalBookmarkCount < 1) {
        Popup_ToastMessage::showString("bookmarkempty");
        return;
    }
    // Bookmarks exist but none passes the filters, which calls for another message than having
    // none at all.
    if (datas().isEmpty()) {
        Popup_ToastMessage::showString("bookmarklistempty");
        return;
    }
    Packet::InRoom::ReviewRoomInfoReq({this, [](const auto&) {
                                           PopupCreator::CreatePopup<Popup_LibrarySettings>()->Init(
                                               true, MyAccount::CurrentContentsType(), nullptr, true);
                                       }});
}
