/*
 * Shows a learner's details and guest book, and carries out what is tapped there, from writing a
 * post to friendship, blocking and reporting. Init has to come first: it stores the record that
 * the other methods read, sets the buttons from it and loads the first page. Pages go from
 * RequestData to LoadData, which adds the rows; reaching the end of the list asks for the next
 * one. A sent post starts the list again and has the first page checked for it. A change of
 * friendship is written into the record and goes through Init again, while a block changes the
 * buttons in place.
 */
#include "social/info/MyInfoGuestbook.h"

#include "content/TexturePathExtension.h"
#include "core/Format.h"
#include "core/Markup.h"
#include "model/MyAccount.h"
#include "model/UserExtensions.h"
#include "operations/Board.h"
#include "operations/StudyMember.h"
#include "protocol/Board.h"
#include "protocol/Login.h"
#include "protocol/StudyMember.h"
#include "social/chat/Popup_UGUI_Chatroom.h"
#include "social/friends/FriendDeletions.h"
#include "social/friends/FriendRequests.h"
#include "social/friends/Popup_UGUI_Friends.h"
#include "social/friends/Popup_UGUI_FriendsSearch.h"
#include "social/friends/Popup_UGUI_InviteStudy.h"
#include "social/groups/Popup_UGUI_GroupInfo.h"
#include "social/posts/Popup_UGUI_Report.h"
#include "social/rooms/Popup_UGUI_BuildingFriends.h"
#include "tables/ItemTable.h"
#include "tables/LevelUpTable.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/PopupCreator.h"

#include <cmath>

// The screen is also the QObject parent, so this object is deleted with it at the latest.
MyInfoGuestbook::MyInfoGuestbook(PopupBaseImpl* screen) : QObject(screen), m_screen(screen) {}

/// A float holds about seven digits: 0.7 is 0.699999988 once widened. The fraction is first taken to the millionth it
/// stands for, and then cut to the thousandth, so that 0.7 shows 70.0 and 0.99999 shows 99.9.
QString MyInfoGuestbook::percentText(float fraction) {
    // The clamp shows a fraction below 0 as 0.0% and one above 1 as 100.0%. For 0.7 the product is
    // 699999.988, which rounds to 700000.
    const qint64 millionths = std::llround(double(std::clamp(fraction, 0.0F, 1.0F)) * 1e6);
    // Whole-number division cuts: 700000 gives 700 and so 70.0, while 999990 gives 999 and so
    // 99.9, not 100.0.
    const qint64 tenths = millionths / 1000;
    return format("{0:N1}%", double(tenths) / 10.0);
}

QString MyInfoGuestbook::nickname() const {
    return m_userInfo && m_userInfo->MemberItem ? QString(m_userInfo->MemberItem->nickname) : QString();
}

QString MyInfoGuestbook::groupName() const {
    return m_userInfo && m_userInfo->MemberItem ? QString(m_userInfo->MemberItem->groupName) : QString();
}

// Asks the account each time instead of keeping a copy, so a block made on this page counts at the
// next call.
bool MyInfoGuestbook::isBlocked() const {
    return m_userInfo && MyAccount::HasBlocked(m_userInfo->UserGUID);
}

// On another's page the book has to be open and its owner not blocked; a book for friends also
// needs the friendship. An open book for friends thus refuses a stranger, and takes their writing
// once they are befriended.
bool MyInfoGuestbook::mayWrite() const {
    if (!m_userInfo)
        return false;
    if (m_userInfo->IsMe)
        return true;
    return !isBlocked() && m_userInfo->OpenGuestBook &&
           (!m_userInfo->OnlyFriendGuestBook || m_userInfo->FriendState == FriendState::Friend);
}

// Needs a record, and for another learner a record with its member. It may run again with the same
// record, as after a change of friendship, and then sets the buttons and loads the posts anew. The
// record is stored first because isBlocked and mayWrite read it.
void MyInfoGuestbook::Init(const UserInfoDataPtr& userInfo) {
    m_userInfo = userInfo;
    m_reported = userInfo->Reported;
    const MemberItemPtr& member = userInfo->MemberItem;
    // On the learner's own page the fields in this block are left as they were.
    if (!userInfo->IsMe) {
        const bool blocked = isBlocked();
        m_isFriend = userInfo->FriendState == FriendState::Friend;
        m_showsAddFriend = !blocked && !m_isFriend;
        m_showsBlock = !blocked && !m_isFriend;
        m_showsPost = !blocked;
        m_showsTogetherStudy = !blocked;
        // Joining is offered to a learner who is in no group and waits for none, and only where
        // the other's group has both a name and a GUID, which OnClickJoinGroup passes on.
        m_showsJoinGroup = !blocked && !MyAccount::HasFlag(UserInfoExFlag::StudyGroupJoined) &&
                           !MyAccount::HasFlag(UserInfoExFlag::StudyGroupJoinWait) && !member->groupName->isEmpty() &&
                           !userInfo->GroupGUID.isEmpty();
        float fraction = 0;
        const int level = LevelUpTable::GetLevel(member->exp, fraction);
        m_levelText = format("Lv.{0}", level);
        m_levelFraction = fraction;
        m_levelPercent = percentText(fraction);
        m_portrait.SetUserPortrait(member);
        m_mentionCount = format("{0}/{1}", userInfo->Mention.size(), MentionLimit);
        const ItemInfoPtr wallpaper = ItemTable::GetItem(UserExtensions::WallpaperIndex(*member));
        m_wallpaper = wallpaper ? TexturePathExtension::SpritePath(*wallpaper) : QString();
        m_avatar.SetAvatarWithItem(UserExtensions::EquipedCostumeIndex(*member), member->equipItems,
                                   member->avatarVFXIndex);
        m_avatar.SetScaleAndDirection(75, true);
    }
    m_posts.setMayWrite(mayWrite());
    emit changed();
    RefreshData();
}

// The rows, the page counter and the record of posts shown start again together. Were m_shown
// kept, the posts of the first page would pass for ones already listed and be left out.
void MyInfoGuestbook::RefreshData() {
    m_posts.clear();
    m_rows.restart();
    m_shown.clear();
    RequestData();
}

/// A page asked for before the list started again, or before the page turned to another learner, is dropped.
void MyInfoGuestbook::RequestData() {
    // Set before the request goes out, so that scrolling to the end meanwhile does not ask for a
    // further page.
    m_isLoading = true;
    emit changed();
    Packet::Board::GuestBookListReq(m_userInfo->UserGUID, m_rows.page(),
                                    {this, m_pages.latest([this](const auto& ack) { LoadData(ack); })});
}

void MyInfoGuestbook::LoadData(const std::shared_ptr<ThPacket::Board::GuestBookAck>& ack) {
    m_isLoading = false;
    // A failed page says nothing about whether the post was kept, so the pending check is dropped
    // without a message and the rows stay as they are.
    if (!ack) {
        m_checksPost = false;
        emit changed();
        return;
    }
    // A post written since the last page pushes that page's last one into this.
    const auto fresh = m_shown.fresh(ack->items->sliced(m_rows.arrived(int(ack->items->size()))), [](const auto& item) {
        // A post without a GUID gives no key to compare with those already shown.
        return item->guessBookGUID.isSet() ? std::optional<QByteArray>(*item->guessBookGUID) : std::nullopt;
    });
    // The check has to run before the loop below, which notes the learner's own posts as shown
    // before: the new post would be among them. It gets the whole page, not just the fresh rows,
    // and the flag is cleared so that later pages are not checked.
    if (m_checksPost) {
        m_checksPost = false;
        checkPosted(*ack->items);
    }
    for (const auto& item : fresh) {
        if (isOwn(*item))
            m_sent.shownBefore(*item->guessBookGUID);
        BoardListItem& cell = m_posts.add(PostItem::fromGuestbook(*item, m_userInfo->IsMe));
        // The row's address is what OnDelete later hands to the list to find the row to remove.
        cell.OnDelete = {this, [this, &cell] { OnDelete(&cell); }};
        if (m_userInfo->IsMe && isByMe(*item))
            cell.profile()->portrait()->SetCanClick(false);
    }
    emit changed();
}

// A post may come without its writer, so the pointer is tested before the GUID is read.
bool MyInfoGuestbook::isByMe(const ThPacket::Board::GuestBookItem& item) {
    return item.memberItem.ptr() && MyAccount::Util::IsMe(item.memberItem->userGUID);
}

// A true answer also promises that the post has a GUID, which LoadData and checkPosted then read
// without a test of their own.
bool MyInfoGuestbook::isOwn(const ThPacket::Board::GuestBookItem& item) {
    return isByMe(item) && item.guessBookGUID.isSet();
}

/// The server takes a post in silence and keeps it only where the owner still takes the learner's writing: one that
/// the first page does not show, new and written since the tap, was not posted, and its text stays in the box.
void MyInfoGuestbook::checkPosted(const QList<std::shared_ptr<ThPacket::Board::GuestBookItem>>& items) {
    const bool isShown = std::ranges::any_of(items, [this](const auto& item) {
        return isOwn(*item) && m_sent.isSent(*item->guessBookGUID, item->elapseWriteTime);
    });
    if (isShown)
        emit posted();
    else
        Popup_UGUI_MessageBox::Create()->Init(StringTable::GetString("comment_not_posted"), {},
                                              Popup_UGUI_MessageBox::Type::Confirm);
}

void MyInfoGuestbook::OnScrolledToEnd() {
    if (m_isLoading || m_rows.atEnd())
        return;
    // The counter moves on before the request, since RequestData reads the page number from it.
    m_rows.next();
    RequestData();
}

/// The posts after the deleted one move up in its place, here as on the server.
void MyInfoGuestbook::OnDelete(const BoardListItem* cell) {
    // The row counter hears of a deletion only if the list really held the row. It gets the number
    // of rows left, and its answer decides whether the list is loaded again.
    if (m_posts.remove(cell) && m_rows.removed(m_posts.size()))
        RefreshData();
}

// Only explains why writing is refused; where writing is allowed, nothing happens here.
void MyInfoGuestbook::OnClickPost() {
    if (!mayWrite())
        Popup_ToastMessage::show(StringTable::GetString("allowwrite_notice"));
}

void MyInfoGuestbook::OnClickPostWarning() {
    OnClickPost();
}

void MyInfoGuestbook::OnSubmitPost(const QString& text) {
    // Asked again at the sending, since a block or the end of a friendship may have come after the
    // learner began to write.
    if (!mayWrite()) {
        Popup_ToastMessage::show(StringTable::GetString("allowwrite_notice"));
        return;
    }
    PostItem::sendAfterWarning(text, PostLimit, "board_warning_description_comment_0",
                               {this, [this](const QString& post) {
                                    // The tap is noted before the post is sent, because
                                    // checkPosted takes only a post written since then for the new
                                    // one.
                                    m_sent.tapped();
                                    Packet::Board::GuestMessageNtf(m_userInfo->UserGUID, post, {this, [this] {
                                                                                                    // The flag is set before the list starts again, so
                                                                                                    // the first page of that new load is the one
                                                                                                    // checked. A page still on its way from before is
                                                                                                    // dropped and cannot use up the flag.
                                                                                                    m_checksPost = true;
                                                                                                    RefreshData();
                                                                                                }});
                                }});
}

void MyInfoGuestbook::OnClickChat() {
    Popup_UGUI_Chatroom::Create(m_userInfo->MemberItem, m_screen);
}

void MyInfoGuestbook::OnClickJoinGroup() {
    Popup_UGUI_GroupInfo::Create(m_userInfo->GroupGUID, m_screen);
}

void MyInfoGuestbook::OnClickTogetherStudy() {
    Popup_UGUI_InviteStudy::Create(m_userInfo->UserGUID, m_screen);
}

/// Where the other learner had asked already, the two are friends at once and the page shows them so.
void MyInfoGuestbook::OnClickAddFriend() {
    // A copy, because the page may hold another learner's record by the time the answer comes.
    const QByteArray asked = m_userInfo->UserGUID;
    // A second tap for the same learner does nothing while the first waits for its answer.
    if (m_askingFriend == asked)
        return;
    m_askingFriend = asked;
    FriendRequests::ask(asked, nickname(), {this, [this, asked](FriendRequests::Outcome outcome) {
                                                // Cleared only if it still names this learner: if
                                                // the page has turned to another and they were asked
                                                // too, the late answer for the first leaves the
                                                // second's wait in place.
                                                if (m_askingFriend == asked)
                                                    m_askingFriend.clear();
                                                // The page may show someone else by now.
                                                if (outcome != FriendRequests::Outcome::Befriended || !m_userInfo ||
                                                    m_userInfo->UserGUID != asked)
                                                    return;
                                                m_userInfo->FriendState = FriendState::Friend;
                                                // A whole Init, not just a change of buttons: a
                                                // guest book for friends may now take the learner's
                                                // writing.
                                                Init(m_userInfo);
                                            }});
}

/// The server keeps only so many blocks: one past them is refused in words before anything is asked.
void MyInfoGuestbook::OnClickBanFriend() {
    Packet::StudyMember::FriendBlockListReq(
        {this, [this](const std::shared_ptr<ThPacket::StudyMember::FriendBlockListAck>& list) {
             if (!list || !m_userInfo)
                 return;
             // The list holds those blocked already, so reaching the limit is enough to refuse.
             // With a limit of 50, 49 blocks still lead to the question and 50 do not.
             if (list->memberItems->size() >= *list->blockCountMax) {
                 Popup_UGUI_MessageBox::Create()->Init(
                     format(StringTable::GetString("friend_block_full"), *list->blockCountMax), {},
                     Popup_UGUI_MessageBox::Type::Confirm);
                 return;
             }
             askToBlock();
         }});
}

void MyInfoGuestbook::askToBlock() {
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(StringTable::GetString("noti_18720"), StringTable::GetString("friend_block"), {},
              Popup_UGUI_MessageBox::Type::Choice, StringTable::GetString(1066), StringTable::GetString(1067), false);
    box->OnYesCallBack = {this, [this] {
                              Packet::StudyMember::FriendBlockNtf(m_userInfo->UserGUID, false);
                              // The account is told at once, without waiting for an answer, and
                              // from here on isBlocked and mayWrite go by the block.
                              MyAccount::SetBlocked(m_userInfo->UserGUID, true);
                              if (Popup_UGUI_Friends* friends = Popup_UGUI_Friends::Instance())
                                  friends->dropBlocked(m_userInfo->UserGUID);
                              if (Popup_UGUI_BuildingFriends* rooms = Popup_UGUI_BuildingFriends::Instance();
                                  rooms && rooms->managePage()->IsInit)
                                  rooms->managePage()->RemoveBlocked(nickname());
                              // The buttons are hidden directly instead of through Init, so the
                              // posts already loaded stay on the page.
                              m_showsAddFriend = m_showsBlock = m_showsPost = m_showsTogetherStudy = false;
                              m_showsJoinGroup = false;
                              m_posts.setMayWrite(false);
                              emit changed();
                          }};
}

void MyInfoGuestbook::OnClickFriends() {
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(StringTable::GetString("noti_18720"), StringTable::GetString("warning_delete_friends"), {},
              Popup_UGUI_MessageBox::Type::Choice, false);
    box->OnYesCallBack = {this, [this] {
                              FriendDeletions::Instance().send(m_userInfo->UserGUID);
                              // Has to be set before Init below, which reads it to offer adding
                              // and blocking again and to decide anew whether the learner may
                              // write.
                              m_userInfo->FriendState = FriendState::None;
                              Popup_UGUI_Friends::Refresh();
                              if (Popup_UGUI_FriendsManage* manage = Popup_UGUI_FriendsManage::Instance())
                                  manage->RemoveFriend(m_userInfo->UserGUID);
                              // The rooms popup may be open without its manage page having been
                              // set up, so both are tested before a row is taken out.
                              if (Popup_UGUI_BuildingFriends* rooms = Popup_UGUI_BuildingFriends::Instance();
                                  rooms && rooms->managePage()->IsInit)
                                  rooms->managePage()->RemoveFriend(m_userInfo->UserGUID);
                              Init(m_userInfo);
                          }};
}

void MyInfoGuestbook::OnClickReport() {
    if (m_reported) {
        Popup_UGUI_MessageBox::Create()->Init(StringTable::GetString("ui_text_user_report_already_message"),
                                              StringTable::GetString("ui_text_user_report_already_description"),
                                              Popup_UGUI_MessageBox::Type::Confirm);
        return;
    }
    PopupCreator::CreatePopup<Popup_UGUI_Report>()->Init(Popup_UGUI_Report::ReportType::User, m_userInfo->UserGUID, {},
                                                         {}, {}, {this, [this] {
                                                                      m_reported = true;
                                                                      // Kept in the record as well, because Init takes
                                                                      // m_reported from there: a later Init with the same
                                                                      // record would else allow a second report.
                                                                      m_userInfo->Reported = true;
                                                                  }});
}
