/*
 * Keeps one filtered, sorted list of the learner's cards and lets the tabs of a popup work from
 * it. A change of filters or bookmarks runs FilterCardList first, which rebuilds CardList and its
 * copy in MyAccount, and only then tells the pages. A page is set up when its tab is first opened
 * and refreshed on later visits. The player gets the same list, with a flag for bookmarks.
 */
#include "collection/Popup_UGUI_MyCard.h"

#include "collection/Popup_UGUI_MyCardDetail.h"
#include "collection/player/Popup_UGUI_MyCardPlayer.h"
#include "content/HTTPDownloader.h"
#include "courses/catalogue/Popup_UGUI_MyCardFilter.h"
#include "model/AccountEvents.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "model/UserCardProcessor.h"
#include "operations/Quest.h"
#include "protocol/Common.h"
#include "protocol/User.h"
#include "tables/ContentsTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/popup/PopupCreator.h"

#include <set>

namespace {

std::optional<int> levelOf(ContentsType course) {
    if (const CourseInfoPtr info = ContentsTable::GetContentsInfo(course))
        return info->courseLevel;
    return std::nullopt;
}

} // namespace

void Popup_UGUI_MyCard::Create(int tabIndex) {
    PopupCreator::CreatePopup<Popup_UGUI_MyCard>()->Init(tabIndex);
}

void Popup_UGUI_MyCard::InitInstance() {
    top()->Init(false, false, true);
    TutorialController::Instance().StartGuide(TutorialController::Guide::MyCard);
    Packet::Quest::UpdateQuestProgressValueNtf(QuestCompleteType::Guide_MyCardVisit);
    connect(&AccountEvents::Instance(), &AccountEvents::bookmarkChanged, this,
            &Popup_UGUI_MyCard::OnChangeBookmarkCards);
}

void Popup_UGUI_MyCard::OnDestroy() {
    MyAccount::NewOtainedCardItemList().clear();
    HTTPDownloader::Instance().ClearCardTextures();
}

// The filters must be set up before the list is built from them, and the list before the tab opens
// a page that shows it.
void Popup_UGUI_MyCard::Init(int index) {
    Filtering.InitMyCard({this, &Popup_UGUI_MyCard::OnChangeFiltering},
                         MyCardFilterCourse::Instance().s_CurrentContentsType);
    FilterCardList();
    OnClickTab(index);
}

QList<BasicCardInfoPtr> Popup_UGUI_MyCard::filteredCards(const FilteringControl& filtering) {
    QList<BasicCardInfoPtr> cards;
    for (const UserCardItemPtr& record : MyAccount::UserCardItemList())
        cards.append(record->baseCardInfo);

    // A course is dropped when either filter hides it: with level 2 switched off, a level 2 course
    // goes even if its own switch is on.
    std::set<ContentsType> removed;
    for (const auto& [key, isShown] : filtering.CourseFilter.asKeyValueRange()) {
        if (const auto course = enumFromName<ContentsType>(key); course && !isShown)
            removed.insert(*course);
    }
    for (const auto& [key, isShown] : filtering.DifficultyFilter.asKeyValueRange()) {
        if (isShown)
            continue;
        for (const CourseInfoPtr& course : ContentsTable::GetContentsInfoList()) {
            // The difficulty keys are levels written as text, so level 2 matches the key "2".
            if (QString::number(course->courseLevel) == key)
                removed.insert(course->contentsType);
        }
    }
    cards.removeIf([&removed](const BasicCardInfoPtr& card) { return removed.contains(card->contentsType); });

    // One card without a known level stops the sort for the whole list, which then keeps the order
    // of the learner's records. The check also lets the sort key below read the level without
    // testing it again.
    const bool canSort = std::ranges::all_of(
        cards, [](const BasicCardInfoPtr& card) { return levelOf(card->contentsType).has_value(); });
    if (canSort) {
        // Tuples compare from the left: level 1, course 4, card 9 comes before level 2, course 3,
        // card 1. Equal cards keep their record order.
        std::ranges::stable_sort(cards, {}, [](const BasicCardInfoPtr& card) {
            return std::tuple(*levelOf(card->contentsType), int(*card->contentsType), *card->cardIndex);
        });
    }
    return cards;
}

void Popup_UGUI_MyCard::FilterCardList() {
    CardList = filteredCards(Filtering);
    std::set<ContentsType> courses;
    for (const BasicCardInfoPtr& card : CardList)
        courses.insert(card->contentsType);
    TwoOrMoreContentsType = courses.size() >= 2;
    MyAccount::FilteredStudyCardItemList() = CardList;
}

void Popup_UGUI_MyCard::OnChangeFiltering() {
    FilterCardList();
    // A page not opened yet is skipped, as its first visit runs Init after the list has been
    // rebuilt.
    for (MyCardPage* page : std::initializer_list<MyCardPage*>{&m_allCards, &m_bookmarks}) {
        if (page->isInit())
            page->OnChangeFiltering();
    }
}

void Popup_UGUI_MyCard::OnChangeBookmarkCards() {
    FilterCardList();
    m_allCards.OnChangeBookmarkCards();
    m_bookmarks.OnChangeBookmarkCards();
    m_myStudy.OnChangeBookmarkCards();
}

void Popup_UGUI_MyCard::OnClickTab(int index) {
    // The index starts at -1, so the first call for tab 0 gets through. A tap on the open tab or
    // an index outside 0 to 2 changes nothing and sends no signal.
    if (index == m_CurrentTabIndex || index < AllCards || index > MyStudy)
        return;
    m_CurrentTabIndex = index;
    if (index == MyStudy) {
        // Opened with the study figures, the page takes them; else it asks for them.
        if (const auto info = ThPacket::messageCast<ThPacket::User::DashboardPageInfoAck>(InitialResource);
            !m_myStudy.IsInit && info)
            m_myStudy.Init(info.get());
        else if (!m_myStudy.IsInit)
            m_myStudy.load();
        m_myStudy.Refresh();
        emit tabChanged();
        return;
    }
    MyCardPage* page = currentPage();
    if (!page->isInit())
        page->Init();
    else
        page->Refresh();
    emit tabChanged();
}

// Never null: the study tab, and the time before a tab is chosen, also give the page of all cards.
MyCardPage* Popup_UGUI_MyCard::currentPage() {
    if (m_CurrentTabIndex == Bookmarks)
        return &m_bookmarks;
    return &m_allCards;
}

void Popup_UGUI_MyCard::OnClickFilter() {
    Popup_UGUI_MyCardFilter::Create(Filtering, Popup_UGUI_MyCardFilter::Type::MyCard);
    MyAccount::NewOtainedCardItemList().clear();
}

void Popup_UGUI_MyCard::OnClickPlayer() {
    const bool isBookmark = m_CurrentTabIndex == Bookmarks;
    // The whole filtered list goes to the player even from the bookmark tab; the flag makes the
    // player pick out the marked cards, so it can go back to all of them.
    const QList<BasicCardInfoPtr> cards = CardList;
    const bool hasBookmark = std::ranges::any_of(cards, [](const BasicCardInfoPtr& card) {
        return UserCardProcessor::GetCardAttributeFlag(card, CardAttributeFlag::Bookmark);
    });
    if (cards.isEmpty() || (isBookmark && !hasBookmark)) {
        Popup_ToastMessage::showString(isBookmark ? "bookmarkempty" : "lms_notice");
        return;
    }
    PopupCreator::CreatePopup<Popup_UGUI_MyCardPlayer>()->Init(cards, isBookmark);
}

std::pair<BasicCardInfoPtr, int> Popup_UGUI_MyCard::GetNextBasicCardInfo(const BasicCardInfo& shown, int index,
                                                                         bool next) {
    return currentPage()->GetNextBasicCardInfo(shown, index, next);
}
