#include "social/groups/Popup_UGUI_Group.h"

#include "core/Format.h"
#include "core/StringExtension.h"
#include "model/MyAccount.h"
#include "operations/StudyGroup.h"
#include "protocol/Common.h"
#include "protocol/StudyGroup.h"
#include "services/analytics/AnalyticsManager.h"
#include "social/groups/GroupUserCells.h"
#include "social/groups/Popup_UGUI_GroupCreate.h"
#include "social/groups/Popup_UGUI_GroupManage.h"
#include "social/groups/Popup_UGUI_GroupRank.h"
#include "social/groups/Popup_UGUI_GroupSearch.h"
#include "social/posts/PostItem.h"
#include "tables/BannedWordTable.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/AskedFrom.h"
#include "ui/popup/PopupBaseManager.h"
#include "ui/popup/PopupCreator.h"

#include <utility>

namespace {

using namespace Packet::StudyGroup;
namespace Result = ThPacket::PacketResult;

/// For a tab whose answer left out what only members are told: the learner is no longer in the group. The tab stops
/// loading before the popup turns to what is so now.
template <class Tab>
void showAnew(Tab* tab) {
    emit tab->changed();
    Popup_UGUI_Group::ShowAnew();
}

/// A typed notice or introduction as it is sent: within its length, its lines kept.
QString sentMessage(const QString& text) {
    return StringExtension::TypedText(text.left(MyStudyGroupMain::MessageLimit), true);
}

} // namespace

// The main tab.

MyStudyGroupMain::MyStudyGroupMain(PopupBaseImpl* screen) : QObject(screen) {}

/// The board's posts are offered with the tools of the learner's role: where it changes, the board is asked for anew.
void MyStudyGroupMain::setLeader(bool isLeader) {
    m_isLeader = isLeader;
    if (auto* popup = qobject_cast<Popup_UGUI_Group*>(parent()); popup && popup->board()->IsLeader != isLeader) {
        popup->board()->Forget();
        popup->board()->IsLeader = isLeader;
    }
}

void MyStudyGroupMain::Init(const MyStudyGroupInfoPtr& info) {
    if (!info)
        return;
    m_groupName = info->groupName;
    m_leaderName = info->leaderName;
    m_memberCount = Popup_UGUI_Group::countText(info);
    setLeader(info->leader);
    m_record = GroupRecord::of(*info);
    m_notice = m_noticeHeld = info->noticeMessage;
    m_introduction = m_introductionHeld = info->introduceMessage;
    SetPortrait(info);
    emit changed();
}

void MyStudyGroupMain::SetPortrait(const MyStudyGroupInfoPtr& info) {
    m_portrait.SetGroupPortrait(
        std::make_shared<BaseStudyGroupInfo>(BaseStudyGroupInfo{.groupGUID = info->groupGUID,
                                                                .groupName = info->groupName,
                                                                .leaderName = info->leaderName,
                                                                .photoVersion = info->photoVersion,
                                                                .memberCount = info->memberCount}));
    m_portrait.SetCanClick(false);
}

void MyStudyGroupMain::SetNotice(const QString& text) {
    m_notice = text;
    emit changed();
}

void MyStudyGroupMain::SetIntroduction(const QString& text) {
    m_introduction = text;
    emit changed();
}

void MyStudyGroupMain::SetMemberCount(const QString& text) {
    m_memberCount = text;
    emit changed();
}

void MyStudyGroupMain::OnSubmitNotice(const QString& text) {
    const QString notice = sentMessage(text);
    if (BannedWordTable::IsExistBannedWord(notice)) {
        Popup_UGUI_MessageBox::ShowBannedWords(notice);
        return;
    }
    sendMessage(notice, &MyStudyGroupMain::m_notice, &MyStudyGroupMain::m_noticeHeld, &EditStudyGroupNoticeMessageNtf);
}

void MyStudyGroupMain::OnSubmitIntroduction(const QString& text) {
    const QString introduction = sentMessage(text);
    if (BannedWordTable::IsExistBannedWord(introduction)) {
        Popup_UGUI_MessageBox::ShowBannedWords(introduction);
        return;
    }
    sendMessage(introduction, &MyStudyGroupMain::m_introduction, &MyStudyGroupMain::m_introductionHeld,
                &EditStudyGroupIntroduceMessageNtf);
}

/// The text shows at once. A leader who has handed the group on elsewhere is refused, hears why, and the tab shows
/// again what the server last took.
void MyStudyGroupMain::sendMessage(const QString& text, QString MyStudyGroupMain::* shown,
                                   QString MyStudyGroupMain::* held, MessageSender send) {
    const auto taken = [this, text, held] { this->*held = text; };
    const auto refused = [this, shown, held] {
        Popup_ToastMessage::showString("studygroup_not_leader");
        this->*shown = this->*held;
        setLeader(false); // the editors go with the lead
        emit changed();
    };
    send(text, {this, taken}, {this, refused});
    this->*shown = text;
    emit changed();
}

void MyStudyGroupMain::OnClickManage() {
    if (auto* popup = qobject_cast<Popup_UGUI_Group*>(parent()))
        popup->AskOver(&Popup_UGUI_GroupManage::Create);
}

void MyStudyGroupMain::OnClickLeave() {
    Leave();
}

void MyStudyGroupMain::Leave() {
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(StringTable::GetString("noti_23036"), {}, Popup_UGUI_MessageBox::Type::Choice);
    box->OnYesCallBack = Callback<>::permanent([] {
        StudyGroupLeaveReq(Callback<std::shared_ptr<Msg::StudyGroupLeaveAck>>::permanent([](const auto& ack) {
            if (!ack)
                return;
            if (ack->result != Result::StudyGroupLeave::Success) {
                Popup_UGUI_MessageBox::Create()->Init(StringTable::GetString("studygroup_leave_refused"),
                                                      StringTable::GetString("noti_31063"),
                                                      Popup_UGUI_MessageBox::Type::Confirm);
                return;
            }
            MyAccount::SetUserInfoExFlag(UserInfoExFlag::StudyGroupJoined, false);
            MyAccount::SetStudyGroupName({});
            PopupBaseManager::ClearAll();
        }));
    });
}

// The members tab.

void MyStudyGroupMember::Init() {
    m_isLoading = true;
    emit changed();
    StudyGroupMemberReq({this, m_answers.latest([this](const std::shared_ptr<Msg::StudyGroupMemberAck>& ack) {
                             m_isLoading = false;
                             if (!ack) { // No answer: keep the list as it was, only stop the spinner.
                                 emit changed();
                                 return;
                             }
                             if (!ack->memberItems.isSet())
                                 return showAnew(this);
                             m_list.clear();
                             for (const auto& item : *ack->memberItems)
                                 GroupUserCells::InitStudyGroupMemberRanking(m_list.add(), *item);
                             emit changed();
                         })});
}

// The board tab.

void MyStudyGroupBoard::Init() {
    if (m_isInit || m_isLoading)
        return;
    m_posts.clear();
    RequestData();
}

void MyStudyGroupBoard::RequestData() {
    m_isLoading = true;
    emit changed();
    StudyGroupGuestBookListReq(m_rows.page(), {this, m_answers.latest([this](const auto& ack) { LoadData(ack); })});
}

void MyStudyGroupBoard::LoadData(const std::shared_ptr<Msg::StudyGroupGuestBookListAck>& ack) {
    m_isLoading = false;
    if (ack && !ack->items.isSet())
        return showAnew(this);
    if (ack) {
        m_isInit = true;
        const auto fresh = m_shownIds.fresh(ack->items->sliced(m_rows.arrived(int(ack->items->size()))),
                                            [](const auto& item) { return item->guessBookGUID.ifSet(); });
        for (const auto& item : fresh) {
            BoardListItem& cell = m_posts.add(PostItem::fromStudyGroup(*item, IsLeader));
            cell.OnDelete = {this, [this, &cell] {
                                 if (m_posts.remove(&cell) && m_rows.removed(m_posts.size()))
                                     RefreshData();
                             }};
        }
    }
    emit changed();
}

void MyStudyGroupBoard::RefreshData() {
    m_posts.clear();
    m_rows.restart();
    m_shownIds.clear();
    RequestData();
}

void MyStudyGroupBoard::Forget() {
    m_answers.drop();
    m_posts.clear();
    m_rows.restart();
    m_shownIds.clear();
    m_isLoading = false;
    m_isInit = false;
}

void MyStudyGroupBoard::OnScrolledToEnd() {
    if (m_isLoading || m_rows.atEnd())
        return;
    m_rows.next();
    RequestData();
}

void MyStudyGroupBoard::OnSubmitWrite(const QString& text) {
    PostItem::sendAfterWarning(text, PostLimit, "board_warning_description",
                               {this, [this](const QString& post) {
                                    StudyGroupGuestMessageNtf(post, {this, [this] {
                                                                         emit posted();
                                                                         RefreshData();
                                                                         AnalyticsManager::Instance().logUserAction(
                                                                             "Post", {{"Board Type", "Study Group"}});
                                                                     }});
                                }});
}

// The news tab.

void MyStudyGroupNews::Init() {
    m_Page = 1;
    m_IsLastPage = false;
    m_showsNotice = false;
    m_list.clear();
    InitNewsPaket(1);
}

void MyStudyGroupNews::InitNewsPaket(int page) {
    m_isLoading = true;
    emit changed();
    StudyGroupNewsReq(page, {this, m_answers.latest([this](const std::shared_ptr<Msg::StudyGroupNewsAck>& ack) {
                                 m_isLoading = false;
                                 if (ack && !ack->newsList.isSet())
                                     return showAnew(this);
                                 if (ack)
                                     RecvStudyGroupNews(ack->newsList);
                                 emit changed();
                             })});
}

void MyStudyGroupNews::RecvStudyGroupNews(const QList<std::shared_ptr<Msg::StudyGroupNewsItem>>& items) {
    if (m_Page == 1)
        m_showsNotice = items.isEmpty();
    for (const auto& item : items)
        GroupUserCells::InitSutdyGroupNews(m_list.add(), *item);
    if (items.size() < NewsCountInPage)
        m_IsLastPage = true;
    emit changed();
}

void MyStudyGroupNews::OnScrolledToEnd() {
    if (m_IsLastPage || m_isLoading)
        return;
    InitNewsPaket(++m_Page);
}

// The popup.

namespace {

/// Once the answers are in, the popup opens with the one it shows, or the open one fills anew. An answer that comes
/// after the learner went on opens nothing over where they are; the state that it brought is kept.
auto opener(const Callback<>& dropped) {
    return [asked = AskedFrom(), dropped](const std::shared_ptr<ThPacket::Message>& resource, bool joined,
                                          const std::shared_ptr<Msg::JoinWaitStudyGroupInfoAck>& pending) {
        Popup_UGUI_Group* popup = Popup_UGUI_Group::Instance();
        if (popup) {
            popup->InitialResource = resource;
        } else if (asked.isLeft()) {
            dropped();
            return;
        } else {
            popup = PopupCreator::CreatePopup<Popup_UGUI_Group>(resource);
        }
        popup->Init(joined, pending);
    };
}

/// Asks for what the popup shows in the learner's state as the flags hold it.
template <class Open>
void openAsTheStateIs(const Open& open) {
    if (MyAccount::HasFlag(UserInfoExFlag::StudyGroupJoined)) {
        MyStudyGroupInfoReq(Callback<std::shared_ptr<Msg::MyStudyGroupInfoAck>>::permanent([open](const auto& mine) {
            if (mine)
                open(mine, true, nullptr);
        }));
        return;
    }
    RecommendStudyGroupReq(
        Callback<std::shared_ptr<Msg::RecommendStudyGroupAck>>::permanent([open](const auto& recommended) {
            if (!recommended)
                return;
            if (!MyAccount::HasFlag(UserInfoExFlag::StudyGroupJoinWait)) {
                open(recommended, false, nullptr);
                return;
            }
            JoinWaitStudyGroupInfoReq(Callback<std::shared_ptr<Msg::JoinWaitStudyGroupInfoAck>>::permanent(
                [open, recommended](const auto& wait) {
                    if (wait)
                        open(recommended, false, wait);
                }));
        }));
}

} // namespace

void Popup_UGUI_Group::Create(const Callback<>& dropped) {
    StudyGroupJoinStateReq(
        Callback<std::shared_ptr<Msg::StudyGroupJoinStateAck>>::permanent([open = opener(dropped)](const auto& state) {
            if (!state)
                return;
            MyAccount::SetUserInfoExFlag(*state->userInfoExFlag);
            openAsTheStateIs(open);
        }));
}

/// The learner's group has changed under the popup: they were expelled or left it on another device, or handed it over
/// there. The popup turns to what is so now, and the leader's console, opened for what was, closes.
void Popup_UGUI_Group::ShowAnew() {
    if (Popup_UGUI_GroupManage* manage = Popup_UGUI_GroupManage::Instance())
        manage->close();
    Create();
}

void Popup_UGUI_Group::ShowAnewAsKnown() {
    if (Popup_UGUI_GroupManage* manage = Popup_UGUI_GroupManage::Instance())
        manage->close();
    openAsTheStateIs(opener({}));
}

void Popup_UGUI_Group::LeadLost() {
    Popup_ToastMessage::showString("studygroup_not_leader");
    if (Instance())
        ShowAnew();
}

Popup_UGUI_Group::Popup_UGUI_Group() : m_joined(MyAccount::HasFlag(UserInfoExFlag::StudyGroupJoined)) {}

void Popup_UGUI_Group::InitInstance() {
    top()->Init(false, false, true);
}

void Popup_UGUI_Group::OnDestroy() {}

QString Popup_UGUI_Group::countText(const MyStudyGroupInfoPtr& info) {
    return info ? format("{0}/{1}", *info->memberCount, *info->totalMemberCount) : QString();
}

void Popup_UGUI_Group::Init(bool joinedStudyGroup, const std::shared_ptr<Msg::JoinWaitStudyGroupInfoAck>& pendingInfo) {
    // Shown anew, it takes a tap again at once, though an ask of its last showing may still wait to be sent again.
    m_askingOver = false;
    ++m_asks;
    if (m_joined && !joinedStudyGroup) { // out of the group while the popup showed it
        MyAccount::SetStudyGroupName({});
        m_board.Forget();
    }
    m_joined = joinedStudyGroup;
    if (joinedStudyGroup) {
        MyStudyGroupInfo = ThPacket::messageCast<Msg::MyStudyGroupInfoAck>(InitialResource);
        if (MyStudyGroupInfo && !MyStudyGroupInfo->groupGUID->isEmpty()) {
            MyAccount::SetStudyGroupName(MyStudyGroupInfo->groupName);
            m_main.Init(MyStudyGroupInfo);
        }
        m_tab = TabType::Main;
        emit changed();
        return;
    }
    m_showsPending = pendingInfo && pendingInfo->groupInfo;
    if (m_showsPending) {
        m_pendingGroupName = pendingInfo->groupInfo->groupName;
        m_pendingPortrait.SetGroupPortrait(pendingInfo->groupInfo.ptr());
    }
    m_recommended.clear();
    if (const auto recommended = ThPacket::messageCast<Msg::RecommendStudyGroupAck>(InitialResource))
        for (const auto& group : *recommended->studyGroupList)
            m_recommended.add().InitRecommendGroup(group);
    emit changed();
}

void Popup_UGUI_Group::OnToggleMain(bool value) {
    if (value) {
        m_tab = TabType::Main;
        emit changed();
    }
}

void Popup_UGUI_Group::OnToggleMembers(bool value) {
    if (!value)
        return;
    m_tab = TabType::Members;
    emit changed();
    m_members.Init();
}

void Popup_UGUI_Group::OnToggleBoard(bool value) {
    if (!value)
        return;
    m_tab = TabType::Board;
    emit changed();
    m_board.Init();
}

void Popup_UGUI_Group::OnToggleNews(bool value) {
    if (!value)
        return;
    m_tab = TabType::News;
    emit changed();
    m_news.Init();
}

void Popup_UGUI_Group::OnClickSearch() {
    PopupCreator::CreatePopup<Popup_UGUI_GroupSearch>();
}

void Popup_UGUI_Group::OnClickCreate() {
    PopupCreator::CreatePopup<Popup_UGUI_GroupCreate>();
}

void Popup_UGUI_Group::OnClickRanking() {
    AskOver(&Popup_UGUI_GroupRank::Create);
}

void Popup_UGUI_Group::AskOver(void (*create)(const PopupBaseImpl* from, const Callback<>& settled)) {
    if (m_askingOver)
        return;
    m_askingOver = true;
    create(this, {this, [this, ask = m_asks] {
                      if (ask == m_asks)
                          m_askingOver = false;
                  }});
}

/// A withdrawn request shows the recommended groups again as they came, without asking for them anew; so does one that
/// the leader refused, or that went with its group, meanwhile. One that the leader took in before the withdrawal came
/// has made the learner a member: the popup shows their group.
void Popup_UGUI_Group::OnClickCancel() {
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(StringTable::GetString("noti_23035"), {}, Popup_UGUI_MessageBox::Type::Choice);
    box->OnYesCallBack = {this, [this] {
                              StudyGroupJoinCancelReq(
                                  {this, [this](const auto& ack) {
                                       if (!ack)
                                           return;
                                       // The server's result, not the request as the popup last saw it, says what
                                       // follows: the leader may have answered it first.
                                       if (ack->result == Result::StudyGroupJoinCancel::JoinedStudyGroup) {
                                           Popup_ToastMessage::show(StringTable::GetString("studygroup_join_success"));
                                           ShowAnew();
                                           return;
                                       }
                                       MyAccount::SetUserInfoExFlag(UserInfoExFlag::StudyGroupJoinWait, false);
                                       Init(false, nullptr);
                                   }});
                          }};
}

void Popup_UGUI_Group::RefreshCount() {
    const QString text = countText(MyStudyGroupInfo);
    m_main.SetMemberCount(text);
    if (Popup_UGUI_GroupManage* manage = Popup_UGUI_GroupManage::Instance())
        manage->SetMemberCount(text);
}

Callback<> Popup_UGUI_Group::CountTapped(bool admission) {
    ++m_countTaps;
    ++m_countUnanswered;
    m_countAdmitted = m_countAdmitted || admission;
    return {this, [this] {
                if (--m_countUnanswered == 0)
                    countAsHeld();
            }};
}

// Unlike the tap's own guess, this follows what the server kept. A full group keeps the requests that it could not
// take in, so the console lists them again.
void Popup_UGUI_Group::countAsHeld() {
    MyStudyGroupInfoReq({this, [this, tap = m_countTaps](const auto& mine) {
                             if (tap != m_countTaps || m_countUnanswered > 0 || !mine || !MyStudyGroupInfo ||
                                 mine->groupGUID != MyStudyGroupInfo->groupGUID)
                                 return;
                             MyStudyGroupInfo->memberCount = *mine->memberCount;
                             MyStudyGroupInfo->totalMemberCount = *mine->totalMemberCount;
                             RefreshCount();
                             const bool admitted = std::exchange(m_countAdmitted, false);
                             if (Popup_UGUI_GroupManage* manage = Popup_UGUI_GroupManage::Instance();
                                 manage && admitted && *mine->memberCount >= *mine->totalMemberCount)
                                 manage->ReloadList();
                         }});
}

void Popup_UGUI_Group::RefreshPortrait() {
    if (MyStudyGroupInfo)
        m_main.SetPortrait(MyStudyGroupInfo);
}
