#include "social/friends/Popup_UGUI_Ranking.h"

#include "core/AppConfig.h"
#include "courses/start/LessonStart.h"
#include "operations/Ranking.h"
#include "protocol/Ranking.h"
#include "services/web/WebPageManager.h"
#include "social/RankingWeek.h"
#include "social/friends/Popup_UGUI_Friends.h"
#include "tables/StringTable.h"
#include "ui/popup/AskedFrom.h"
#include "ui/popup/PopupCreator.h"

namespace {

constexpr std::array<RankingKind, Popup_UGUI_Ranking::TabCount> TabKinds{RankingKind::LibraryFriendScore,
                                                                         RankingKind::ProficiencyTest,
                                                                         RankingKind::QuizQuiz,
                                                                         RankingKind::LibraryFriendCombo,
                                                                         RankingKind::BattleScore,
                                                                         RankingKind::OXQuiz,
                                                                         RankingKind::JumpQuiz};

} // namespace

RankingKind Popup_UGUI_Ranking::kindOf(int tab) {
    return tab >= 0 && tab < TabCount ? TabKinds[size_t(tab)] : RankingKind::None;
}

QStringList Popup_UGUI_Ranking::tabTitles() const {
    const bool isKorean = AppConfig::isKoreanEdition();
    return {StringTable::GetString("tab_overallscore"),
            StringTable::GetString(isKorean ? "tab_jyrpt" : "tab_qelpt"),
            StringTable::GetString(isKorean ? "tab_zentor" : "quizquiz_small_title"),
            StringTable::GetString(3115),
            StringTable::GetString("tab_battle"),
            StringTable::GetString(3068),
            StringTable::GetString(3771)};
}

void Popup_UGUI_Ranking::InitInstance() {
    top()->Init(true, true, true);
    countDown();
}

/// The time left is read again as each hour of it passes, and as each minute of the last hour. Past the week's end the
/// tabs hold last week's ranks: they go, and the tab shown asks for the new week's.
void Popup_UGUI_Ranking::countDown() {
    const RankingWeekReading week = readRankingWeek(this, m_weekEnd, [this] { countDown(); });
    m_remainTime = week.remainText;
    if (week.hasTurned)
        startTheWeek();
    emit changed();
}

void Popup_UGUI_Ranking::startTheWeek() {
    for (const auto& list : m_lists) {
        if (list)
            list->clear();
    }
    m_myRankings = {};
    ChangeMyRanking(nullptr);
    if (m_IsInit)
        RequestData();
}

void Popup_UGUI_Ranking::OnClickGuide() {
    WebPageManager::OpenFAQ(WebPageManager::FAQType::Ranking);
}

void Popup_UGUI_Ranking::Init(int index) {
    if (!m_lists[0]) {
        for (auto& list : m_lists)
            list = std::make_unique<UserList>(this);
    }
    OnClickTab(index);
    LoadData(m_CurrentIndex, ThPacket::messageCast<ThPacket::Ranking::RankingAck>(InitialResource));
    m_IsInit = true;
}

/// A tab keeps what it has loaded while the popup is open; one that came back empty asks again.
void Popup_UGUI_Ranking::OnClickTab(int index) {
    if (index == m_CurrentIndex || index < 0 || index >= TabCount)
        return;
    m_CurrentIndex = index;
    emit changed();
    if (list()->size() > 0) {
        ChangeMyRanking(m_myRankings[size_t(index)]);
        return;
    }
    // Until its answer is in, the tab shows neither the last tab's place nor that nobody has scored.
    ChangeMyRanking(nullptr);
    if (m_IsInit)
        RequestData();
}

void Popup_UGUI_Ranking::RequestData() {
    const int tab = m_CurrentIndex;
    m_loading[size_t(tab)] = true;
    emit changed();
    Packet::Ranking::RankingReq(kindOf(tab), RankingSpan::Overall, RankingRange::Top100,
                                {this, [this, tab](const auto& ack) {
                                     m_loading[size_t(tab)] = false;
                                     emit changed();
                                     LoadData(tab, ack);
                                 }});
}

/// An answer goes to the tab that asked for it, whichever tab shows when it comes.
void Popup_UGUI_Ranking::LoadData(int tab, const std::shared_ptr<ThPacket::Ranking::RankingAck>& ack) {
    if (!ack || tab < 0 || tab >= TabCount)
        return;
    m_myRankings[size_t(tab)] = ack->myRanking.ptr();
    const bool isBattle = kindOf(tab) == RankingKind::BattleScore;
    UserList& rows = *m_lists[size_t(tab)];
    const UserList::Refill refill(rows);
    for (const RankingItemPtr& item : *ack->rankingItems)
        rows.add().InitRanking(*item, isBattle);
    if (tab == m_CurrentIndex)
        ChangeMyRanking(ack->myRanking.ptr());
    emit changed();
}

void Popup_UGUI_Ranking::ChangeMyRanking(const RankingItemPtr& item) {
    m_showsMyRank = item != nullptr;
    if (item) {
        m_myRank.InitRanking(*item, kindOf(m_CurrentIndex) == RankingKind::BattleScore);
        if (*item->rank == 0)
            m_myRank.SetRank("-");
    }
    emit changed();
}

void Popup_UGUI_FriendsRanking::Create() {
    Packet::Ranking::RankingReq(RankingKind::LibraryFriendScore, RankingSpan::Overall, RankingRange::Memebers,
                                Callback<std::shared_ptr<ThPacket::Ranking::RankingAck>>::permanent(
                                    [asked = AskedFrom(Popup_UGUI_Friends::Instance())](const auto& ack) {
                                        if (ack && !asked.isLeft())
                                            PopupCreator::CreatePopup<Popup_UGUI_FriendsRanking>(ack);
                                    }));
}

void Popup_UGUI_FriendsRanking::InitInstance() {
    top()->Init(true, false, true);
    m_remainTime = weeklyRemainText();
    if (const auto ack = ThPacket::messageCast<ThPacket::Ranking::RankingAck>(InitialResource))
        for (const RankingItemPtr& item : *ack->rankingItems) {
            UserListItem& cell = m_list.add();
            cell.InitFriendsRanking(*item);
            // Over a lesson's result a profile would open in the middle of the lesson.
            cell.portrait()->SetCanClick(!LessonStart::isInLessonScene());
        }
}
