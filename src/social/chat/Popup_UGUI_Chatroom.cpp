#include "social/chat/Popup_UGUI_Chatroom.h"

#include "content/TexturePathExtension.h"
#include "core/Format.h"
#include "core/Markup.h"
#include "core/StringExtension.h"
#include "engine/InSight.h"
#include "model/MyAccount.h"
#include "model/UserExtensions.h"
#include "protocol/Common.h"
#include "protocol/Login.h"
#include "protocol/StudyMember.h"
#include "services/analytics/AnalyticsManager.h"
#include "social/LinkText.h"
#include "tables/BannedWordTable.h"
#include "tables/ItemTable.h"
#include "tables/LevelUpTable.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/AskedFrom.h"
#include "ui/popup/PopupCreator.h"
#include "ui/sound/SoundManager.h"

#include <QLocale>

namespace {

/// The lines of a page come newest first; the room shows them oldest first.
QList<Chatting::Item> oldestFirst(QList<Chatting::Item> page) {
    std::ranges::reverse(page);
    return page;
}

constexpr int WallpaperFirst = 10200000;
constexpr int WallpaperEnd = 10300000;
constexpr auto EmptyWall = "Shop/WallPaper/Building_Wall_Empty";

/// Each line's rich text is made once, as it arrives.
QStringList richTextsOf(const QList<Chatting::Item>& items) {
    QStringList rich;
    for (const Chatting::Item& item : items)
        rich.append(linksOnlyRichText(item.message));
    return rich;
}

bool sameLine(const Chatting::Item& one, const Chatting::Item& other) {
    return one.isMy == other.isMy && one.date == other.date && one.cardIndex == other.cardIndex &&
           one.message == other.message;
}

/// Where the written lines are among the items, the date lines left out.
QList<qsizetype> linesAmong(const QList<Chatting::Item>& items) {
    QList<qsizetype> at;
    for (qsizetype i = 0; i < items.size(); ++i)
        if (items.at(i).type == Chatting::Type::MESSAGE)
            at.append(i);
    return at;
}

/// How many lines the end of `earlier` and the start of `later` have in common, at most.
qsizetype sharedLines(const QList<Chatting::Item>& earlier, const QList<Chatting::Item>& later) {
    const QList<qsizetype> ends = linesAmong(earlier);
    const QList<qsizetype> starts = linesAmong(later);
    for (qsizetype shared = std::min(ends.size(), starts.size()); shared > 0; --shared) {
        bool meet = true;
        for (qsizetype i = 0; meet && i < shared; ++i)
            meet = sameLine(earlier.at(ends.at(ends.size() - shared + i)), later.at(starts.at(i)));
        if (meet)
            return shared;
    }
    return 0;
}

} // namespace

void ChatLines::reset(QList<Chatting::Item> items) {
    beginResetModel();
    m_items = std::move(items);
    m_rich = richTextsOf(m_items);
    endResetModel();
}

void ChatLines::prepend(const QList<Chatting::Item>& older) {
    if (older.isEmpty())
        return;
    beginInsertRows({}, 0, int(older.size()) - 1);
    m_items = older + m_items;
    m_rich = richTextsOf(older) + m_rich;
    endInsertRows();
}

bool ChatLines::addNewer(const QList<Chatting::Item>& newest) {
    const qsizetype shared = sharedLines(m_items, newest);
    if (shared == 0)
        return false;
    const QList<Chatting::Item> after = newest.mid(linesAmong(newest).at(shared - 1) + 1);
    if (!after.isEmpty()) {
        beginInsertRows({}, int(m_items.size()), int(m_items.size() + after.size()) - 1);
        m_items += after;
        m_rich += richTextsOf(after);
        endInsertRows();
    }
    return true;
}

/// A date line after the last line kept heads lines already shown, which have their own.
int ChatLines::addOlder(const QList<Chatting::Item>& older) {
    const QList<qsizetype> lines = linesAmong(older);
    const qsizetype kept = lines.size() - sharedLines(older, m_items);
    if (kept == 0)
        return 0;
    const QList<Chatting::Item> before = older.first(lines.at(kept - 1) + 1);
    prepend(before);
    return int(before.size());
}

int ChatLines::lineCount() const {
    return int(linesAmong(m_items).size());
}

QHash<int, QByteArray> ChatLines::roleNames() const {
    return {{KindRole, "kind"}, {MessageRole, "message"}, {RichRole, "rich"}, {TimeRole, "time"}, {DateRole, "date"}};
}

/// The half of the day in the screen's language, then the hour on the twelve-hour clock.
QString ChatLines::timeText(const QDateTime& time) {
    return StringTable::GetString(time.time().hour() < 12 ? "setting_am" : "setting_pm") + formatDate(time, " hh:mm");
}

QString ChatLines::dateText(const QDateTime& time) {
    return formatDate(time, "yyyy.MM.dd");
}

QVariant ChatLines::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Chatting::Item& item = m_items.at(index.row());
    const bool isLine = item.type == Chatting::Type::MESSAGE;
    switch (role) {
    case KindRole: return int(!isLine ? Kind::Date : item.isMy ? Kind::Mine : Kind::Theirs);
    case MessageRole: return item.message;
    case RichRole: return m_rich.at(index.row());
    case TimeRole: return timeText(item.date);
    case DateRole: return dateText(item.date);
    default: return {};
    }
}

void Popup_UGUI_Chatroom::Create(const MemberItemPtr& member, const PopupBaseImpl* from) {
    if (!member)
        return;
    Packet::StudyMember::ChattingMessageListReq(
        member->userGUID, 1,
        Callback<QList<Chatting::Item>>::permanent(
            [member, asked = AskedFrom(from)](const QList<Chatting::Item>& page) {
                if (!asked.isLeft())
                    PopupCreator::CreatePopup<Popup_UGUI_Chatroom>()->Init(member, page);
            }));
}

void Popup_UGUI_Chatroom::Init(const MemberItemPtr& member, const QList<Chatting::Item>& newestFirst) {
    // Opened again over itself, through the profiles that a portrait leads to, the room keeps its view.
    const bool isAnother = m_friend && m_friend->userGUID != member->userGUID;
    m_friend = member;
    if (isAnother)
        emit partnerChanged();
    m_portrait.SetUserPortrait(member);
    float fraction = 0;
    m_levelText = format("Lv.{0}", LevelUpTable::GetLevel(member->exp, fraction));
    const MemberItemPtr me = MyAccount::Member();
    m_myAvatar.SetAvatarWithItem(MyAccount::AvatarIndex(), MyAccount::EquipItems(), me ? int(me->avatarVFXIndex) : 0);
    m_myAvatar.SetScaleAndDirection(100, true);
    m_otherAvatar.SetAvatarWithItem(UserExtensions::EquipedCostumeIndex(*member), member->equipItems,
                                    member->avatarVFXIndex);
    m_otherAvatar.SetScaleAndDirection(100, false);
    m_wallpaper = QString::fromLatin1(EmptyWall);
    for (const int item : *member->equipItems) {
        if (item > WallpaperFirst && item < WallpaperEnd) {
            if (const ItemInfoPtr info = ItemTable::GetItem(item))
                m_wallpaper = TexturePathExtension::SpritePath(*info);
            break;
        }
    }
    m_PastPageItemCount = PageSize;
    m_pages.drop(); // a page still on its way is of the room as it was, perhaps with another learner
    m_IsLoading = false;
    m_lines.reset(oldestFirst(newestFirst));
    m_showsNotice = newestFirst.isEmpty();
    emit changed();
    emit scrollToEnd();
    if (!m_checking.isRunning())
        m_checking = checkForNews();
}

Routine Popup_UGUI_Chatroom::checkForNews() {
    co_await seconds(FirstCheck);
    for (;;) {
        UpdateMessages();
        co_await seconds(CheckEvery);
        co_await inSight();
    }
}

void Popup_UGUI_Chatroom::UpdateMessages() {
    if (!m_friend)
        return;
    Packet::StudyMember::ExistChattingNewMessageReq(m_friend->userGUID, {this, [this](const auto& ack) {
                                                                             if (!ack || ack->newCount < 1)
                                                                                 return;
                                                                             PacketRequest(true);
                                                                         }});
}

void Popup_UGUI_Chatroom::OnScrolledToTop() {
    if (m_IsLoading || m_PastPageItemCount < PageSize)
        return;
    PacketRequest(false);
}

/// The newest page joins the lines shown after the last one they share, and the lines scrolled back through stay;
/// where the two do not meet, more came than a page holds and the room starts again from the newest page. An older
/// page is the one that holds the line before the first shown, and only what is not yet shown of it joins.
void Popup_UGUI_Chatroom::PacketRequest(bool down) {
    if (!m_friend)
        return;
    const int page = down ? 1 : m_lines.lineCount() / PageSize + 1;
    m_IsLoading = true;
    emit changed();
    Packet::StudyMember::ChattingMessageListReq(
        m_friend->userGUID, page, {this, m_pages.latest([this, down](const QList<Chatting::Item>& newestFirst) {
                                       const QList<Chatting::Item> page = oldestFirst(newestFirst);
                                       const int lines = int(linesAmong(page).size());
                                       m_IsLoading = false;
                                       if (down) {
                                           if (!m_lines.addNewer(page)) {
                                               m_lines.reset(page);
                                               m_PastPageItemCount = lines;
                                           }
                                           emit scrollToEnd();
                                       } else {
                                           m_PastPageItemCount = lines;
                                           if (const int rows = m_lines.addOlder(page); rows > 0)
                                               emit keepRowAtTop(rows);
                                       }
                                       if (!page.isEmpty())
                                           m_showsNotice = false;
                                       emit changed();
                                   })});
}

/// Emoji alone is not a line. The text goes as it was typed, but for what may not be shown; the server and the
/// operation trim it. While a line is on its way the box still holds it, and a second tap or Enter sends nothing.
void Popup_UGUI_Chatroom::OnSubmit(const QString& text) {
    if (m_isSending)
        return;
    // Checked as it is sent: without what no one may be shown, which could hide a banned word or make a line of
    // nothing.
    const QString line = StringExtension::WithoutUnshowable(text.left(LineLimit), true);
    const QString shown = QString(line).removeIf([](QChar unit) { return unit.isSurrogate(); });
    if (shown.trimmed().isEmpty() || !m_friend)
        return;
    if (BannedWordTable::IsExistBannedWord(shown)) {
        Popup_UGUI_MessageBox::ShowBannedWords(shown);
        return;
    }
    // The server would refuse the line; the learner hears why and keeps what they typed.
    if (MyAccount::HasBlocked(m_friend->userGUID)) {
        Popup_ToastMessage::show(StringTable::GetString("chat_blocked"));
        return;
    }
    SoundManager::Instance().PlaySFX("SE_6_New");
    m_isSending = true;
    // A partner who has blocked the learner since takes no line: the learner hears so and keeps what they typed.
    Packet::StudyMember::ChattingMessageNtf(
        m_friend->userGUID, line, false,
        {this,
         [this] {
             m_isSending = false;
             PacketRequest(true);
             // What was said and to whom stays private.
             AnalyticsManager::Instance().logUserAction("Chat", {}, false);
             emit sent();
         }},
        {this, [this] {
             m_isSending = false;
             Popup_ToastMessage::show(
                 format(StringTable::GetString("chat_not_taken"), escapeMarkup(m_friend->nickname)));
         }});
}

void Popup_UGUI_Chatroom::OnClickClear() {
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(StringTable::GetString("noti_28027"), {}, Popup_UGUI_MessageBox::Type::Choice);
    box->OnYesCallBack = {this, [this] {
                              m_PastPageItemCount = 0;
                              m_pages.drop(); // what was on its way is cleared too
                              m_IsLoading = false;
                              m_lines.reset({});
                              if (m_friend)
                                  Packet::StudyMember::ChattingMessageDeleteAllNtf(m_friend->userGUID);
                              m_showsNotice = true;
                              emit changed();
                          }};
}
