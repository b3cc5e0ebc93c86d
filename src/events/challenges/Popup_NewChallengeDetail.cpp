#include "events/challenges/Popup_NewChallengeDetail.h"

#include "engine/UtilPlayerPrefs.h"
#include "events/challenges/Popup_NewChallenge.h"
#include "events/challenges/Popup_NewChallengeInvite.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "operations/Challenge.h"
#include "protocol/Enum.h"
#include "ui/popup/PopupCreator.h"

#include <algorithm>

using namespace ThPacket::Challenge;

namespace {

constexpr int ShownRows = 20;
constexpr int HintLevelMax = 4;
constexpr int HintFriendsBelow = 10;
/// Until the learner closes it, whoever they are on the phone.
constexpr auto HintClosed = UtilPlayerPrefs::Type::ChallengeFriendsHint;

} // namespace

NewChallengeRankPage::NewChallengeRankPage(QObject* parent) : QObject(parent) {
    connect(&m_builtTotalRows, &MadeCount::changed, this, &NewChallengeRankPage::builtTotalRowsChanged);
}

void NewChallengeRankPage::Init(ChallengeType type, const std::shared_ptr<ChallengeTopRankingAck>& info) {
    // Both are set before showTab, since buildTotal() reads the ranking and the friends tab's
    // request needs the type.
    m_Info = info;
    m_ChallengeType = type;
    m_isInviteNoticeShown = false;
    showTab(0); // even when the stand-ins show it already: the ranking fills it now
}

// Leaves m_InitializedTotal false, so that the first showTab(0) from Init still runs buildTotal()
// over these rows.
void NewChallengeRankPage::InitStandIns() {
    m_myTotalRank = row();
    m_myTotalRank->InitRankedStandIn();
    for (int slot = 0; slot < ShownRows; ++slot) {
        auto* cell = row();
        cell->InitRankedStandIn();
        m_totalRows.append(cell);
    }
    m_builtTotalRows.reset(ShownRows);
    m_tab = 0;
    emit changed();
}

void NewChallengeRankPage::OnToggleTab(int tab) {
    if (tab != m_tab)
        showTab(tab);
}

void NewChallengeRankPage::showTab(int tab) {
    if (tab == 1) {
        m_tab = 1;
        // The tab changes before its data is there; buildFriends() emits again once the answer has
        // come.
        emit changed();
        if (m_InitializedFriends)
            return;
        m_InitializedFriends = true; // asked for once, whatever comes back
        Packet::Challenge::GetChallengeFriendPageInfoReq(
            m_ChallengeType,
            {this, [this](const std::shared_ptr<ChallengeFriendPageInfoAck>& ack) { buildFriends(*ack); }});
        return;
    }
    // Built once: coming back from the friends tab only switches the view.
    if (!m_InitializedTotal)
        buildTotal();
    m_tab = 0;
    emit changed();
}

void NewChallengeRankPage::buildTotal() {
    m_InitializedTotal = true;
    if (!m_myTotalRank)
        m_myTotalRank = row();
    m_myTotalRank->InitMyRanking(m_Info->myRanking.ptr());
    const QList<QByteArray>& asked = *m_Info->friendRequestUsers;
    const QList<RankingItemPtr> entries = m_Info->rankingItems->mid(0, ShownRows);
    for (int at = 0; at < entries.size(); ++at) {
        const RankingItemPtr& entry = entries[at];
        if (at == m_totalRows.size())
            m_totalRows.append(row());
        // Someone the learner has asked already gets no add button.
        m_totalRows[at]->InitTotalChallengerRanking(entry, !asked.contains(entry->memberItem->userGUID));
    }
    // Stand-ins made for rows that the ranking does not have go from the view; those it fills stay made.
    m_builtTotalRows.limit(int(entries.size()));
    m_builtTotalRows.raise(m_rowsInView);
    m_builtTotalRows.makeOverFrames();
}

void NewChallengeRankPage::BuildTotalRowsInView(int rows) {
    // Only ever grows: a view that reports 6 rows and then 4 leaves it at 6. buildTotal() reads
    // the kept value.
    m_rowsInView = std::max(m_rowsInView, rows); // the view may be laid out before the ranking comes
    m_builtTotalRows.raise(m_rowsInView);
}

// Adds to the row lists without clearing them, so they must be empty: on the first visit they are,
// and RebuildFriends empties them beforehand.
void NewChallengeRankPage::buildFriends(const ChallengeFriendPageInfoAck& info) {
    m_myFriendsRank = row();
    m_myFriendsRank->InitMyRanking(info.myRanking.ptr());
    m_isRequestShown = !info.friendRequestUsers->isEmpty();
    // Each new row goes straight under its header, so the last comes first.
    for (const MemberItemPtr& member : *info.friendRequestUsers) {
        auto* cell = row();
        cell->InitAcceptFriend(member);
        m_RequestItems.prepend(cell);
    }
    m_isRecommendShown = !info.recommendedUsers->isEmpty();
    for (const ChallengeRecommendUserItemPtr& user : *info.recommendedUsers) {
        auto* cell = row();
        cell->InitRecommendedFriend(user);
        m_RecommendItems.prepend(cell);
    }
    const QList<RankingItemPtr>& ranking = *info.friendRankingItems;
    // The size is tested first, so first() is not called on an empty list. A ranking that holds
    // just the learner counts as empty, though their row is still added below.
    const bool onlyMe = ranking.size() == 1 && *ranking.first()->memberItem->nickname == MyAccount::NickName();
    m_isEmptyShown = ranking.isEmpty() || onlyMe;
    const QList<QByteArray>& sleepers = *info.wakeUpUsers;
    for (const RankingItemPtr& entry : ranking.mid(0, ShownRows)) {
        const QByteArray guid = entry->memberItem->userGUID;
        auto* cell = row();
        // An entry without a GUID cannot be nudged, even if the list of sleepers held an empty
        // one.
        cell->InitFriendsChallengerRanking(entry, m_ChallengeType, !guid.isEmpty() && sleepers.contains(guid));
        m_friendRows.append(cell);
    }
    // The hint needs all three: at level 4 with 9 entries it shows unless closed before, while
    // level 5 or a tenth entry keeps it away.
    m_isInviteNoticeShown = MyAccount::Level() <= HintLevelMax && UtilPlayerPrefs::GetIntWithAccount(HintClosed) == 0 &&
                            ranking.size() < HintFriendsBelow;
    emit changed();
}

void NewChallengeRankPage::RebuildFriends(const ChallengeFriendPageInfoAck& info) {
    // The old rows are gathered before the lists are cleared and deleted only after buildFriends()
    // has announced the new ones. The row whose click led here may be among them.
    QList<NewChallengerListItem*> old = m_friendRows + m_RequestItems + m_RecommendItems;
    if (m_myFriendsRank)
        old.append(m_myFriendsRank);
    m_friendRows.clear();
    m_RequestItems.clear();
    m_RecommendItems.clear();
    m_myFriendsRank = nullptr;
    buildFriends(info);
    for (NewChallengerListItem* cell : old)
        cell->deleteLater(); // once the view has let go of it, and the handler that asked has returned
}

void NewChallengeRankPage::OnClickInviteFriendsNotice() {
    UtilPlayerPrefs::SetIntWithAccount(HintClosed, {}, 1);
    m_isInviteNoticeShown = false;
    emit changed();
}

void NewChallengeRankPage::DeleteScrollItem(bool recommend, NewChallengerListItem* item) {
    QList<NewChallengerListItem*>& rows = recommend ? m_RecommendItems : m_RequestItems;
    // A row that is not in the chosen list is left alive, since it belongs to someone else or has
    // been let go of already.
    const bool wasThere = rows.removeOne(item);
    // The section's heading goes with its last row.
    if (rows.isEmpty())
        (recommend ? m_isRecommendShown : m_isRequestShown) = false;
    emit changed();
    if (wasThere)
        item->deleteLater(); // once the view has let go of it
}

void Popup_NewChallengeDetail::prepareSpare() {
    m_card.InitDetailStandIn();
    m_rankPage.InitStandIns();
}

void Popup_NewChallengeDetail::Create(const ChallengeInfo& info) {
    // The answer may come after the caller's info is gone, so the callback holds a copy. Whether a
    // popup exists is tested when the answer arrives: of two quick calls both ask, but the second
    // answer finds the popup open and does nothing.
    Packet::Challenge::GetChallengeTopRankingReq(
        info.challengeType, Callback<std::shared_ptr<ChallengeTopRankingAck>>::permanent([info](const auto& ack) {
            if (!Exists())
                PopupCreator::CreatePopup<Popup_NewChallengeDetail>()->Init(info, ack);
        }));
}

void Popup_NewChallengeDetail::Init(const ChallengeInfo& info,
                                    const std::shared_ptr<ChallengeTopRankingAck>& rankInfo) {
    m_Info = info;
    m_card.InitDetail(info);
    m_rankPage.Init(info.challengeType, rankInfo);
    emit changed();
}

QString Popup_NewChallengeDetail::kind() const {
    return enumName(*m_Info.challengeType);
}

void Popup_NewChallengeDetail::OnClickClose() {
    PopupBaseImpl::OnClickClose();
    // While the guide runs, closing the details closes the list behind them too, and the list's
    // OnDestroy ends the guide.
    if (GuideRunners::get().isChallengeGuideRunning())
        Popup_NewChallenge::Delete();
}

void Popup_NewChallengeDetail::OnClickInviteFriends() {
    Popup_NewChallengeInvite::Create(m_Info.challengeType);
}
