/*
 * Runs the five-tab study popup for one card. Init decides which tabs show and opens the first
 * through OnClickTab, which every later switch passes through too, and openPage fills a page when
 * its tab is first opened. The view addresses tabs by their place among the shown ones, while the
 * code works with Tab values. Memo and question counts come from the server and are read again
 * whenever one of those two pages reports a change.
 */
#include "collection/study/Popup_UGUI_Study.h"

#include "core/Format.h"
#include "operations/UserCard.h"
#include "protocol/UserCard.h"
#include "services/analytics/AnalyticsManager.h"
#include "tables/Card.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"

namespace {

// These lists are indexed by enum value, the first and third by Tab and the second by WhereType,
// so their order must follow the enums.
const QStringList TabNames{"Preview", "Explanation", "Memo", "Q&A", "Dictionary"};
const QStringList WhereNames{"MyCard", "UIChecking", "UIResult"};
const QStringList ObjectNames{"tg_Preview", "tg_Tip", "tg_Memo", "tg_QnA", "tg_Dictionary"};

} // namespace

void Popup_UGUI_Study::InitInstance() {
    top()->Init(true, false, true);
    connect(&m_memos, &StudyMemoPage::countChanged, this, &Popup_UGUI_Study::refreshCounts);
    connect(&m_questions, &StudyQnAPage::countChanged, this, &Popup_UGUI_Study::refreshCounts);
}

/// A card without explanations, or of a course of words alone, opens on its memos where its preview or its
/// explanation was asked for.
void Popup_UGUI_Study::Init(int tabIndex, const CardPtr& card, const BasicCardInfoPtr& cardInfo, WhereType whereType) {
    // Without a card nothing changes and no tab opens.
    if (!card)
        return;
    m_Card = card;
    m_CardInfo = cardInfo;
    m_WhereType = whereType;
    m_tabsShown = {true, true, true, true, true};
    // The preview is settled before the explanation, because its fallback, Tips, may be hidden as
    // well. A card with neither, asked for Preview, goes from 0 to 1 here and from 1 to 2 (Memo)
    // below.
    if (card->previews.isEmpty()) {
        m_tabsShown[Preview] = false;
        if (tabIndex == Preview)
            tabIndex = Tips;
    }
    if (card->explanations.isEmpty() || UtilContents::IsOnlyVoca(card->contentsType)) {
        m_tabsShown[Tips] = false;
        if (tabIndex <= Memo)
            tabIndex = Memo;
    }
    refreshCounts();
    // The tab titles are re-read on this signal, and the hidden tabs must drop out before the
    // server's counts arrive.
    emit countsChanged();
    // A number past the end is pulled into range, so 7 opens Dictionary (4).
    OnClickTab(std::clamp(tabIndex, int(Preview), int(Dictionary)));
}

void Popup_UGUI_Study::OnClickTab(int index) {
    // The range tests stand before the lookup in m_tabsShown, which would otherwise be indexed out
    // of bounds.
    if (index == m_TabIndex || index < Preview || index > Dictionary || !m_tabsShown[index])
        return;
    // The index is -1 until the first tab opens, so the opening made by Init is not logged. Going
    // from Preview to Memo logs "Memo" and then "MemoByTab" with "Preview" as the previous tab.
    if (m_TabIndex >= 0) {
        auto& analytics = AnalyticsManager::Instance();
        const QString where = WhereNames[int(m_WhereType)];
        analytics.logUserAction(TabNames[index], {{"Where", where}});
        analytics.logUserAction(TabNames[index] + "ByTab", {{"Previous", TabNames[m_TabIndex]}, {"Where", where}});
    }
    m_TabIndex = index;
    openPage(Tab(index));
    emit tabChanged();
}

void Popup_UGUI_Study::OnClickShownTab(int place) {
    // With the preview hidden the shown tabs are 1, 2, 3, 4, so place 0 means Tips. A place
    // outside the list becomes -1, which OnClickTab ignores.
    OnClickTab(shownTabs().value(place, -1));
}

QList<int> Popup_UGUI_Study::shownTabs() const {
    QList<int> tabs;
    for (int tab = Preview; tab <= Dictionary; ++tab) {
        if (m_tabsShown[tab])
            tabs.append(tab);
    }
    return tabs;
}

/// The memo and question tabs count what the card has.
QStringList Popup_UGUI_Study::tabTitles() const {
    const auto counted = [](const char* key, int count) {
        return format(StringTable::GetString("study_tab_count"), StringTable::GetString(key), count);
    };
    // Titles for all five tabs stand in Tab order, so that a shown tab's value picks its own.
    const QStringList titles{StringTable::GetString("preview"), StringTable::GetString("tab_tip"),
                             counted("3299", m_memoCount), counted("3298", m_questionCount),
                             StringTable::GetString("3370")};
    QStringList shown;
    for (const int tab : shownTabs())
        shown.append(titles[tab]);
    return shown;
}

QStringList Popup_UGUI_Study::tabNames() const {
    QStringList names;
    for (const int tab : shownTabs())
        names.append(ObjectNames[tab]);
    return names;
}

void Popup_UGUI_Study::openPage(Tab tab) {
    switch (tab) {
    case Preview:
        if (!m_preview.IsInit)
            m_preview.Init(*m_Card);
        break;
    case Tips:
        if (!m_tips.IsInit)
            m_tips.Init(*m_Card);
        break;
    // The list pages set IsInit only when their first rows arrive. Coming back to the tab before
    // then asks again, and the earlier answer is dropped.
    case Memo:
        if (!m_memos.IsInit)
            m_memos.Init(m_Card);
        break;
    case QnA:
        if (!m_questions.IsInit)
            m_questions.Init(m_Card);
        break;
    case Dictionary:
        if (!m_dictionary.IsInit)
            m_dictionary.Init(*m_Card);
        break;
    }
}

void Popup_UGUI_Study::OnClickChunkExample(const QString& example) {
    // The tab is switched first: opening the dictionary for the first time resets its address,
    // which would wipe out a lookup made before.
    OnClickTab(Dictionary);
    m_dictionary.OnClickExample(example);
}

void Popup_UGUI_Study::OnClickSound() {
    PlayCardSound();
}

void Popup_UGUI_Study::refreshCounts() {
    // The server is asked because the pages hold just the rows loaded so far.
    Packet::UserCard::CardDetailInfoReq(m_Card->cardIndex, m_Card->contentsType,
                                        {this, [this](const auto& answer) {
                                             m_memoCount = *answer->memoCount;
                                             m_questionCount = *answer->questionCount;
                                             emit countsChanged();
                                             CountsChanged(m_memoCount, m_questionCount);
                                         }});
}
