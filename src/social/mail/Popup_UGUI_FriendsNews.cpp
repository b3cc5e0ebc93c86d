#include "social/mail/Popup_UGUI_FriendsNews.h"

#include "engine/UtilPlayerPrefs.h"
#include "model/MyAccount.h"
#include "operations/Board.h"
#include "operations/User.h"
#include "protocol/Board.h"
#include "protocol/Common.h"
#include "ui/popup/AskedFrom.h"
#include "ui/popup/PopupBaseManager.h"
#include "ui/popup/PopupCreator.h"

#include <QDataStream>

#include <algorithm>

bool Popup_UGUI_FriendsNews::OpensByItself() {
    return MyAccount::HasFlag(UserOptionFlag::FriendNewsAtLogin);
}

/// The popup's switch was once kept on the device alone, and whichever switch was touched last wrote it: it is the
/// learner's latest choice, which the account takes over once.
void Popup_UGUI_FriendsNews::TakeOverDeviceChoice() {
    using UtilPlayerPrefs::Type;
    const QString kept = UtilPlayerPrefs::GetStringWithAccount(Type::PopupFriendsNews);
    if (kept.isEmpty())
        return;
    if (const bool isOn = kept.compare("False", Qt::CaseInsensitive) != 0; isOn != OpensByItself())
        Packet::User::ChangeUserOptionNtf(UserOptionFlag::FriendNewsAtLogin, isOn);
    UtilPlayerPrefs::DeleteKeyWithAccount(Type::PopupFriendsNews);
}

void Popup_UGUI_FriendsNews::OfferOnArrival() {
    TakeOverDeviceChoice();
    if (!MyAccount::HasFlag(ContentsNoticeFlag::NewFriendNews) || !OpensByItself())
        return;
    // The news waits for home: an answer that comes once the learner has gone on, to a lesson or a game, or by signing
    // out, opens nothing there. The bit stays set until the popup opens, also while the queue waits for what the
    // learner is doing on home, as an exam whose end makes home anew, so that the next arrival asks again. The server
    // keeps the news of that showing for it.
    Packet::Board::FriendNewsReq(
        1, true,
        Callback<std::shared_ptr<ThPacket::Board::FriendNewsAck>>::permanent([asked = AskedFrom()](const auto& ack) {
            // Home's notices may have asked twice, as when a guide ended: an answer that comes once the news has
            // opened opens it no second time.
            if (asked.isSceneLeft() || !MyAccount::HasFlag(ContentsNoticeFlag::NewFriendNews))
                return;
            if (!ack || ack->newsList->isEmpty()) {
                MyAccount::SetContentsNoticeFlag(ContentsNoticeFlag::NewFriendNews, false);
                return;
            }
            PopupCreator::CreateSequencePopup<Popup_UGUI_FriendsNews>(
                ack, {&PopupBaseManager::Instance(), [ack] {
                          PopupCreator::CreatePopup<Popup_UGUI_FriendsNews>(ack)->Init();
                          MyAccount::SetContentsNoticeFlag(ContentsNoticeFlag::NewFriendNews, false);
                      }});
        }));
}

/// The switch shows the account's choice without sending it again.
void Popup_UGUI_FriendsNews::InitInstance() {
    top()->Init(true, false, true);
    m_alwaysOpen = OpensByItself();
}

void Popup_UGUI_FriendsNews::Init() {
    LoadData(ThPacket::messageCast<ThPacket::Board::FriendNewsAck>(InitialResource));
}

Popup_UGUI_FriendsNews::Arrived
Popup_UGUI_FriendsNews::AppendNews(const NewsRows& rows, const std::shared_ptr<ThPacket::Board::FriendNewsAck>& page) {
    if (!page)
        return {};
    using Item = std::shared_ptr<ThPacket::Board::FriendNewsItem>;
    const QList<Item>& news = *page->newsList;
    const auto sameNews = [](const Item& one, const Item& other) {
        return one && other && keyOf(*one) == keyOf(*other);
    };
    // News without an id of its own is told from news that says the same only by where it stands: what came in above
    // since the last page pushed that page's last rows, in their order, to the top of this one. Further down the
    // same words are news again, as when a friend studies a card twice.
    qsizetype pushed = std::min(news.size(), rows.records.size());
    while (pushed > 0 && !std::equal(news.begin(), news.begin() + pushed, rows.records.end() - pushed, sameNews))
        --pushed;
    // News with an id among those pushed matched a row shown on its id, which the shown ids hold already.
    const QList<Item> added = rows.shown.fresh(news.sliced(pushed), [](const Item& item) {
        return item && item->newsId.isSet() ? std::optional(keyOf(*item)) : std::nullopt;
    });
    for (const Item& item : added) {
        rows.records.append(item);
        rows.cells.add().InitNews(*item);
    }
    return {.count = int(page->newsList->size()), .added = int(added.size())};
}

/// Without an id, the same friend's same news about the same course is the same, however long ago the server says
/// it came, which changes from page to page.
QByteArray Popup_UGUI_FriendsNews::keyOf(const ThPacket::Board::FriendNewsItem& news) {
    QByteArray key;
    QDataStream out(&key, QIODevice::WriteOnly);
    if (news.newsId.isSet()) {
        out << quint8(1) << qint64(*news.newsId);
        return key;
    }
    const MemberItemPtr& member = news.memberItem.ptr();
    out << quint8(0) << (member ? QByteArray(*member->userGUID) : QByteArray()) << QString(*news.message)
        << qint32(*news.contentsType) << QString(*news.strIndex) << QList<QString>(*news.argList);
    return key;
}

void Popup_UGUI_FriendsNews::LoadData(const std::shared_ptr<ThPacket::Board::FriendNewsAck>& ack) {
    m_IsLoading = false;
    const Arrived arrived = AppendNews({m_news, m_Datas, m_shown}, ack);
    m_ItemCount = arrived.count;
    emit changed();
    if (arrived.wantsNext())
        OnScrolledToEnd();
}

void Popup_UGUI_FriendsNews::OnScrolledToEnd() {
    if (m_IsLoading || m_ItemCount == 0)
        return;
    m_IsLoading = true;
    ++m_Page;
    emit changed();
    Packet::Board::FriendNewsReq(m_Page, true, {this, &Popup_UGUI_FriendsNews::LoadData});
}

void Popup_UGUI_FriendsNews::OnToggleAlwaysOpen(bool isOn) {
    m_alwaysOpen = isOn;
    Packet::User::ChangeUserOptionNtf(UserOptionFlag::FriendNewsAtLogin, isOn);
    emit changed();
}
