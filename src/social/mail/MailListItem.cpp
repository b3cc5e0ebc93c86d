#include "social/mail/MailListItem.h"

#include "core/Format.h"
#include "model/Balances.h"
#include "operations/Log.h"
#include "operations/MailBox.h"
#include "operations/User.h"
#include "profile/report/Popup_UGUI_ReportCard.h"
#include "profile/rewards/Popup_GetRewards.h"
#include "protocol/Common.h"
#include "protocol/Log.h"
#include "protocol/MailBox.h"
#include "protocol/User.h"
#include "services/links/LandingPorts.h"
#include "services/web/UrlExtension.h"
#include "services/web/WebPageManager.h"
#include "social/LinkText.h"
#include "social/mail/MailPorts.h"
#include "social/mail/Popup_UGUI_MailBox.h"
#include "tables/ItemTable.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/PopupCreator.h"

#include <QRegularExpression>

namespace {

using ThPacket::MailBox::MailItemGetAck;
using ThPacket::MailBox::MailItemPtr;

constexpr auto AmountFormat = "X {0}";
constexpr int MinutesADay = 1440;
/// As long as the purse takes to count up.
constexpr double CountSeconds = 1.0;

bool isCurrency(int itemIndex) {
    return ItemTable::IsRuby(itemIndex) || ItemTable::IsGoldKey(itemIndex);
}

/// The code between the first and the last apostrophe of the text, if it has two.
QString couponCodeIn(const QString& text) {
    const qsizetype first = text.indexOf('\'');
    const qsizetype last = text.lastIndexOf('\'');
    return first >= 0 && last > first ? text.mid(first + 1, last - first - 1) : QString();
}

/// Whether mail of that kind is the game's own, never a learner's: a welcome, an invitation or an invitation's reward
/// comes from a learner, and a kind that the game does not know is not taken for its own.
bool isFromTheService(MailType type) {
    switch (type) {
    case MailType::GM_Caution:
    case MailType::FreePassCouponCode:
    case MailType::UsedCouponCode:
    case MailType::Adpopcorn:
    case MailType::GiftCashback:
    case MailType::LoginRewardEvent:
    case MailType::AttendanceReward:
    case MailType::LevelUpBonus:
    case MailType::SpeakingEvent:
    case MailType::DailyLearningReward:
    case MailType::WeeklyLMSLogData:
    case MailType::BuildingLaunchingEvent:
    case MailType::FacebookConnectReward:
    case MailType::MonthlyLMSLogData:
    case MailType::FreeUserCare:
    case MailType::ReviewEventReward:
    case MailType::LuckyBox:
    case MailType::LuckyBoxReturn:
    case MailType::Promotion:
    case MailType::Event:
    case MailType::SevenDaysQuest:
    case MailType::Quest: return true;
    default: return false;
    }
}

void warn(const QString& message) {
    Packet::Log::ClientLog(message, {}, ThPacket::Log::ClientLogType::Warning);
}

/// Takes the answer's count as the learner's new total of that item.
void takeTotal(const MailItemGetAck& ack) {
    MyAccount::TakeNewTotal({.itemIndex = ack.itemIndex, .itemCount = ack.itemCount, .remainDays = ack.itemRemainDays});
}

/// Home counts a mail that the server gave as taken; for one that it no longer held, home's check for changes may
/// have left it out of its count already (it ran out while the mailbox was open), so home asks for the count.
void settle(const MailTally& sent, bool isTaken) {
    if (isTaken)
        HomeMailBadges::get().mailTaken(sent);
    else
        HomeMailBadges::get().recount();
}

} // namespace

void MailItemShow::show(MailItemType /*type*/, int itemIndex, int count) {
    // The item's name goes with it: its picture alone may not say what it is.
    const ItemInfoPtr item = ItemTable::GetItem(itemIndex);
    Popup_GetRewards::Create({std::make_shared<UserItemInfo>(UserItemInfo{.itemIndex = itemIndex, .itemCount = count})},
                             StringTable::GetString("reward"),
                             item ? StringTable::GetString(item->NameIndex) : QString());
}

MailListItem::MailListItem(MailBoxMailPage* page, QObject* parent) : QObject(parent), m_page(page) {}

QString MailListItem::MessageOf(const ThPacket::MailBox::MailItem& mail) {
    if (!mail.message->isEmpty())
        return mail.message;
    QString text = StringTable::GetString(mail.strIndex);
    if (mail.argList->isEmpty())
        return text;
    static const QRegularExpression digits("^[0-9]+$");
    // The sender's name is theirs, even where it is also a key of the table.
    const QString sender = mail.memberItem ? QString(mail.memberItem->nickname) : QString();
    QVariantList args;
    for (const QString& arg : *mail.argList) {
        const bool isKey = arg != sender && !digits.match(arg).hasMatch() && StringTable::IsExist(arg);
        args.append(isKey ? StringTable::GetString(arg) : arg);
    }
    return format(text, std::as_const(args));
}

QString MailListItem::RemainTimeText(int minutes) {
    if (minutes >= MinutesADay)
        return QString::number(minutes / MinutesADay) + StringTable::GetString(3446);
    return QString::number(std::max(1, minutes / 60)) + StringTable::GetString(3447);
}

void MailListItem::Init(const MailItemPtr& mail) {
    m_MessagePopupExists = false;
    m_IsGetProcessing = false;
    m_counting = false;
    m_removal.stop();
    m_Mail = mail;
    // What the service sends itself (a chest, a reward, a coupon) comes from nobody and shows the game's picture. A
    // learner's mail whose sender has gone keeps a plain portrait: its text still names them.
    if (!mail->memberItem.ptr() && isFromTheService(mail->mailType))
        m_portrait.SetServicePortrait();
    else
        m_portrait.SetUserPortrait(mail->memberItem.ptr());
    m_Message = MessageOf(*mail);
    m_richMessage = linksOnlyRichText(m_Message);
    m_hasLinks = m_richMessage.contains(QLatin1String("<a href="));
    const MailItemType type = mail->itemType;
    const bool isItem = type == MailItemType::Item || type == MailItemType::Avatar || type == MailItemType::Wallpaper;
    m_icon = !isItem                                 ? Icon::None
             : ItemTable::IsGoldKey(mail->itemIndex) ? Icon::GoldKey
             : ItemTable::IsRuby(mail->itemIndex)    ? Icon::Ruby
                                                     : Icon::Item;
    m_amountCount = showsAmount() ? *mail->itemCount : 0;
    m_remain = RemainTimeText(mail->remainTimeMinute);
    emit changed();
}

bool MailListItem::showsAmount() const {
    return (m_icon == Icon::Ruby || m_icon == Icon::GoldKey) && m_Mail && m_Mail->itemCount >= 2;
}

QString MailListItem::amountText(int count) {
    return format(AmountFormat, count);
}

void MailListItem::OnClickGet(bool textFits) {
    if (!m_Mail) {
        warn("MailListItem : Item Object is null.");
        return;
    }
    if (m_IsGetProcessing) {
        warn("MailListItem : Aready Get Processing");
        return;
    }
    m_IsGetProcessing = true;
    const ThPacket::MailBox::MailItem& mail = *m_Mail;
    switch (mail.mailType) {
    case MailType::FreePassCouponCode:
        // The coupon popup takes it from here; the row may be tapped again if it is cancelled.
        m_IsGetProcessing = false;
        EventLanding::get().openCoupon(couponCodeIn(m_Message));
        return;
    case MailType::GiftFreePassCouponCode:
        if (!m_MessagePopupExists)
            OnClickDetailMessage();
        else
            m_IsGetProcessing = false;
        return;
    case MailType::WeeklyLMSLogData:
    case MailType::MonthlyLMSLogData: {
        const DatePeriodType period =
            mail.mailType == MailType::WeeklyLMSLogData ? DatePeriodType::Weekly : DatePeriodType::Monthly;
        Packet::User::LMSLogDataReq(period, true,
                                    {this, [this, period](const auto& report) {
                                         if (auto* popup = PopupCreator::CreatePopup<Popup_UGUI_ReportCard>(report))
                                             popup->Init(period, true, false, false);
                                         claim();
                                     }});
        return;
    }
    case MailType::ChallengeInvitation:
        // The answer names the challenge joined. One that is used, out of date or of a month that is over names
        // none, and is gone from the mailbox all the same.
        Packet::MailBox::MailChallengeInvitationAcceptReq(
            mail.mailGUID,
            {this, [this, sent = HomeMailBadges::get().tally()](const auto& answer) {
                 const bool joined = answer && answer->challengeType.isSet();
                 Popup_ToastMessage::show(StringTable::GetString(joined ? "toast_msg_challenge_signup_complete"
                                                                        : "toast_msg_challenge_invitation_over"));
                 OnRemoveItem(sent, joined);
             }});
        return;
    default: break;
    }
    if (mail.itemType == MailItemType::Item) {
        if (!isCurrency(mail.itemIndex) && !m_MessagePopupExists) {
            OnClickDetailMessage();
            return;
        }
        if (isCurrency(mail.itemIndex) && !m_MessagePopupExists && !textFits) {
            OnClickDetailMessage(); // the learner reads the whole text first
            return;
        }
        claim();
        return;
    }
    if (m_MessagePopupExists) {
        // The row goes at once; home counts the mail as taken once the server has it. An answer that names no kind
        // of item is of a mail the server no longer held.
        Packet::MailBox::MailItemGetReq(
            mail.mailGUID, Answer<MailItemGetAck>::permanent([sent = HomeMailBadges::get().tally()](const auto& ack) {
                settle(sent, ack && ack->itemType.isSet());
            }));
        removeRow();
    } else if (UrlExtension::isWebAddress(mail.linkUrl)) {
        m_IsGetProcessing = false; // after the link the row is tappable again
        SafeBrowsing::LaunchURL(mail.linkUrl);
    } else { // a link to anything but a web page is not followed

        OnClickDetailMessage();
    }
}

void MailListItem::claim() {
    const MailItemPtr mail = m_Mail;
    // The answer may find the row gone, as when the claim waited to be tried again and a link closed the mailbox
    // meanwhile: what it brings is the learner's all the same. One that brings nothing is of a mail the server no
    // longer held.
    const QPointer row(this);
    const auto onAnswer = [row, mail,
                           sent = HomeMailBadges::get().tally()](const std::shared_ptr<MailItemGetAck>& ack) {
        if (!row) {
            const bool isTaken = ack && ack->itemIndex > 0;
            if (isTaken)
                takeTotal(*ack);
            settle(sent, isTaken);
            return;
        }
        if (ack && ack->itemIndex > 0 && !isCurrency(ack->itemIndex))
            MailItemShow::get().show(mail->itemType, mail->itemIndex, mail->itemCount);
        row->applyCurrency(ack, sent);
    };
    Packet::MailBox::MailItemGetReq(mail->mailGUID, Answer<MailItemGetAck>::permanent(onAnswer));
}

/// The answer's count is the learner's new total of that item.
void MailListItem::applyCurrency(const std::shared_ptr<MailItemGetAck>& ack, const MailTally& sent) {
    if (ack && ack->itemIndex > 0) {
        const bool counts = showsAmount();
        takeTotal(*ack);
        if (ItemTable::IsRuby(ack->itemIndex))
            m_page->SetRuby(ack->itemCount, counts);
        else if (ItemTable::IsGoldKey(ack->itemIndex))
            m_page->SetGoldkey(ack->itemCount, counts);
        if (counts && isCurrency(ack->itemIndex))
            return countDownAndRemove(sent);
        return OnRemoveItem(sent);
    }
    // Nothing came: the mail may have run out while the mailbox was open.
    OnRemoveItem(sent, false);
}

/// The row's amount counts down to 0 while the purse counts up, and then the row goes.
void MailListItem::countDownAndRemove(const MailTally& sent) {
    m_counting = true;
    emit changed();
    m_amountCount = 0;
    emit changed();
    // Home counts the mail as taken at once: the mailbox may close before the row goes.
    HomeMailBadges::get().mailTaken(sent);
    m_removal = after(this, CountSeconds, [this] { removeRow(); });
}

void MailListItem::OnClickDetailMessage() {
    m_IsGetProcessing = false;
    m_MessagePopupExists = true;
    auto* box = PopupCreator::CreateNonSinglePopup<Popup_UGUI_MessageBox>();
    box->Init({}, m_Message, {}, Popup_UGUI_MessageBox::Type::Confirm, StringTable::GetString(710), true);
    box->SetWrittenMessage(m_richMessage);
    box->OnLinkCallBack = {this, [](const QString& link) { SafeBrowsing::LaunchURL(link); }};
    box->OnYesCallBack = {this, [this] { OnClickGet(true); }};
    box->OnDestroyCallback = {this, [this] { m_MessagePopupExists = false; }};
}

void MailListItem::OnRemoveItem(const MailTally& sent, bool isTaken) {
    settle(sent, isTaken);
    removeRow();
}

void MailListItem::removeRow() {
    m_IsGetProcessing = false;
    if (m_Mail)
        m_page->DeleteMail(m_Mail);
}

void MailList::reset(const QList<MailItemPtr>& mails, MailBoxMailPage* page) {
    beginResetModel();
    m_cells.clear();
    for (const MailItemPtr& mail : mails) {
        auto* cell = new MailListItem(page, this);
        cell->Init(mail);
        m_cells.push_back(cell);
    }
    endResetModel();
}

void MailList::remove(const MailItemPtr& mail) {
    const auto found = std::ranges::find(m_cells, mail, &MailListItem::mail);
    if (found == m_cells.end())
        return;
    const int row = int(found - m_cells.begin());
    beginRemoveRows({}, row, row);
    m_cells.erase(found);
    endRemoveRows();
}

QVariant MailList::data(const QModelIndex& index, int role) const {
    if (role != Qt::UserRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return QVariant::fromValue(at(index.row()));
}
