#pragma once

#include "collection/MyCardPage.h"
#include "collection/MyStudyPage.h"
#include "core/Singleton.h"
#include "courses/catalogue/FilteringControl.h"
#include "ui/popup/PopupBase.h"

/// The course for which the collection's filters were last set up. When the learner's course has changed since, the
/// filters narrow to the new one.
struct MyCardFilterCourse : NonMonoSingletonBase<MyCardFilterCourse> {
    ContentsType s_CurrentContentsType{};
};

/// Home's card tab: every card studied so far, and the bookmarked ones, under one filter; and the study dashboard.
class Popup_UGUI_MyCard : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_MyCard> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int tab MEMBER m_CurrentTabIndex NOTIFY tabChanged)
    Q_PROPERTY(MyCardListPage* allCards READ allCards CONSTANT)
    Q_PROPERTY(MyCardBookmarkListPage* bookmarks READ bookmarks CONSTANT)
    Q_PROPERTY(MyStudyPage* myStudy READ myStudy CONSTANT)
public:
    enum Tab { AllCards, Bookmarks, MyStudy };
    Q_ENUM(Tab)

    static void Create(int tabIndex);

    /// What the pages show, sorted by course level, course and card index.
    QList<BasicCardInfoPtr> CardList;
    /// The list holds cards of two or more courses, which are then numbered by position.
    bool TwoOrMoreContentsType = false;
    FilteringControl Filtering;

    /// The learner's cards that the filters let through, sorted by course level, course and card index.
    static QList<BasicCardInfoPtr> filteredCards(const FilteringControl& filtering);

    void Init(int index);
    void FilterCardList();
    void OnChangeFiltering();
    void OnChangeBookmarkCards();

    Q_INVOKABLE void OnClickTab(int index);
    Q_INVOKABLE void OnClickFilter();
    /// Plays the cards that show.
    Q_INVOKABLE void OnClickPlayer();

    /// Of the page that shows.
    std::pair<BasicCardInfoPtr, int> GetNextBasicCardInfo(const BasicCardInfo& shown, int index, bool next);
    MyCardPage* currentPage();

    MyCardListPage* allCards() { return &m_allCards; }
    MyCardBookmarkListPage* bookmarks() { return &m_bookmarks; }
    MyStudyPage* myStudy() { return &m_myStudy; }

signals:
    void tabChanged();

private:
    void InitInstance() override;
    void OnDestroy() override;

    MyCardListPage m_allCards{*this};
    MyCardBookmarkListPage m_bookmarks{*this};
    MyStudyPage m_myStudy{this};
    int m_CurrentTabIndex = -1;
};
