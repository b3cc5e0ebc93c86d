#include "social/mail/Popup_UGUI_MailBox.h"

#include "model/MyAccount.h"
#include "operations/Board.h"
#include "operations/MailBox.h"
#include "protocol/Board.h"
#include "protocol/MailBox.h"
#include "social/mail/MailPorts.h"
#include "social/mail/Popup_UGUI_FriendsNews.h"
#include "ui/popup/PopupCreator.h"

void Popup_UGUI_MailBox::Open(int tab, const std::shared_ptr<ThPacket::MailBox::MailListAck>& mails,
                              const MailTally& asked) {
    Popup_UGUI_MailBox* popup = PopupCreator::CreatePopup<Popup_UGUI_MailBox>(mails);
    popup->m_mail.InitialTally = asked;
    popup->Init(tab);
}

void Popup_UGUI_MailBox::InitInstance() {
    top()->Init(true, false, true);
    m_noticeBadge.Init(HomeMailBadges::get().hasNewNotice());
}

MailBoxPage* Popup_UGUI_MailBox::page(int index) {
    switch (index) {
    case Mail: return &m_mail;
    case FriendNews: return &m_news;
    case Notice: return &m_notice;
    default: return nullptr;
    }
}

void Popup_UGUI_MailBox::Init(int index) {
    if (MailBoxPage* opening = page(index))
        opening->InitialResource = InitialResource;
    OnClickTab(page(index) ? index : Mail);
}

/// A page is set up the first time it shows; later it shows as it was left.
void Popup_UGUI_MailBox::OnClickTab(int index) {
    MailBoxPage* chosen = page(index);
    if (!chosen || index == m_CurrentIndex)
        return;
    m_CurrentIndex = index;
    emit changed();
    if (!chosen->IsInit)
        chosen->Init();
}

void MailBoxMailPage::Init() {
    SetRuby(MyAccount::Ruby(), false);
    SetGoldkey(MyAccount::GoldKey(), false);
    if (const auto mails = ThPacket::messageCast<ThPacket::MailBox::MailListAck>(InitialResource)) {
        LoadData(mails, InitialTally);
        return;
    }
    askForMails();
}

void MailBoxMailPage::askForMails() {
    m_loading = true;
    emit changed();
    const MailTally asked = HomeMailBadges::get().tally();
    Packet::MailBox::MailListReq({this, m_answers.latest([this, asked](const auto& ack) { LoadData(ack, asked); })});
}

void MailBoxMailPage::LoadData(const std::shared_ptr<ThPacket::MailBox::MailListAck>& ack, const MailTally& asked) {
    m_loading = false;
    QList<ThPacket::MailBox::MailItemPtr> mails = ack ? *ack->mailList : QList<ThPacket::MailBox::MailItemPtr>();
    m_isListFull = mails.size() >= MailsListed;
    // A claim still on its way when the next list was asked for may be in it.
    mails.removeIf([this](const auto& mail) { return mail && m_taken.contains(*mail->mailGUID); });
    m_mails.reset(mails, this);
    // The list holds only live mail; one short of a full page is all there is, and home counts that.
    if (ack && ack->mailList->size() < MailsListed)
        HomeMailBadges::get().mailCounted(int(ack->mailList->size()), asked);
    IsInit = true;
    emit changed();
}

void MailBoxMailPage::DeleteMail(const ThPacket::MailBox::MailItemPtr& mail) {
    if (mail)
        m_taken.insert(*mail->mailGUID);
    m_mails.remove(mail);
    emit changed();
    // A full list may have left mail out: once the learner has taken all of it, the next comes.
    if (m_mails.size() == 0 && m_isListFull && !m_loading)
        askForMails();
}

/// The view learns whether to count before the count changes.
void MailBoxMailPage::SetRuby(int count, bool tween) {
    m_counting = tween;
    emit changed();
    m_rubies = count;
    emit changed();
}

void MailBoxMailPage::SetGoldkey(int count, bool tween) {
    m_counting = tween;
    emit changed();
    m_goldKeys = count;
    emit changed();
}

void MailBoxFriendsNewsPage::Init() {
    if (const auto news = ThPacket::messageCast<ThPacket::Board::FriendNewsAck>(InitialResource))
        LoadData(news);
    else
        RequestData();
}

void MailBoxFriendsNewsPage::RequestData() {
    m_loading = true;
    emit changed();
    Packet::Board::FriendNewsReq(m_Page, false, {this, m_answers.latest([this](const auto& ack) { LoadData(ack); })});
}

void MailBoxFriendsNewsPage::LoadData(const std::shared_ptr<ThPacket::Board::FriendNewsAck>& ack) {
    m_loading = false;
    IsInit = true;
    const Popup_UGUI_FriendsNews::Arrived arrived = Popup_UGUI_FriendsNews::AppendNews({m_news, m_Datas, m_shown}, ack);
    m_ItemCountInCurPage = arrived.count;
    emit changed();
    if (arrived.wantsNext())
        OnScrolledToEnd();
}

/// Only while the last page held news.
void MailBoxFriendsNewsPage::OnScrolledToEnd() {
    if (!IsInit || m_loading || m_ItemCountInCurPage == 0)
        return;
    ++m_Page;
    RequestData();
}

/// A page still on its way holds news that is gone now. Once the server has deleted it all, the list starts again
/// from its first page, which holds what came since.
void MailBoxFriendsNewsPage::OnClickDeleteAll() {
    if (m_Datas.isEmpty())
        return;
    m_Datas.clear();
    m_shown.clear();
    m_news.clear();
    m_Page = 1;
    m_ItemCountInCurPage = 0;
    m_loading = true;
    emit changed();
    Packet::Board::FriendNewsDeleteNtf({this, m_answers.latest([this] { RequestData(); })});
}

void MailBoxGMMessagePage::Init() {
    HomeMailBadges::get().noticeSeen();
    if (Popup_UGUI_MailBox* box = Popup_UGUI_MailBox::Instance())
        box->SetNoticeBadge(false);
    if (const auto posts = ThPacket::messageCast<ThPacket::Board::PushMessageListAck>(InitialResource))
        LoadData(posts);
    else
        RequestData();
}

void MailBoxGMMessagePage::RequestData() {
    m_loading = true;
    emit changed();
    Packet::Board::PushMessageListReq(m_Page, {this, m_answers.latest([this](const auto& ack) { LoadData(ack); })});
}

/// Each announcement is a post of the team's, to like and comment on.
void MailBoxGMMessagePage::LoadData(const std::shared_ptr<ThPacket::Board::PushMessageListAck>& ack) {
    m_loading = false;
    IsInit = true;
    m_ItemCountInCurPage = ack ? int(ack->messageItems->size()) : 0;
    if (ack) {
        // An announcement posted since the last page pushes that page's last one into this.
        const auto fresh = m_shown.fresh(*ack->messageItems, [](const auto& message) {
            return message->messageGUID.isSet() ? std::optional<QByteArray>(*message->messageGUID) : std::nullopt;
        });
        for (const auto& message : fresh) {
            auto post = std::make_shared<PostItem>(PostItem{.kind = PostKind::Notice,
                                                            .GUID = message->messageGUID,
                                                            .member = message->memberItem.ptr(),
                                                            .message = message->message,
                                                            .commentCount = message->commentCount,
                                                            .likeCount = message->likeCount,
                                                            .liked = message->liked,
                                                            .writeTime = message->elapseWriteTime,
                                                            .isGM = true});
            m_posts.add(post);
        }
    }
    emit changed();
}

void MailBoxGMMessagePage::OnScrolledToEnd() {
    if (!IsInit || m_loading || m_ItemCountInCurPage == 0)
        return;
    ++m_Page;
    RequestData();
}
