#pragma once

#include "engine/Routine.h"
#include "profile/Portrait.h"
#include "protocol/Forward.h"

#include <QAbstractListModel>

class MailBoxMailPage;
struct MailTally;

/// A mail of the mailbox: who sent it, its text, what it carries and how long it lasts. A tap claims it; what that
/// does depends on the mail's kind, and a text that does not fit is shown whole first.
class MailListItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the mail page makes it")
    Q_PROPERTY(Portrait* portrait READ portrait CONSTANT)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString richMessage MEMBER m_richMessage NOTIFY changed)
    /// Whether the text has links; without, it shows as plain text, which lays out far quicker than rich text.
    Q_PROPERTY(bool hasLinks MEMBER m_hasLinks NOTIFY changed)
    Q_PROPERTY(Icon icon MEMBER m_icon NOTIFY changed)
    Q_PROPERTY(bool showsAmount READ showsAmount NOTIFY changed)
    Q_PROPERTY(int amountCount MEMBER m_amountCount NOTIFY changed)
    Q_PROPERTY(bool counting MEMBER m_counting NOTIFY changed)
    Q_PROPERTY(QString remain MEMBER m_remain NOTIFY changed)
public:
    enum class Icon { Ruby, GoldKey, Item, None };
    Q_ENUM(Icon)

    MailListItem(MailBoxMailPage* page, QObject* parent);

    void Init(const ThPacket::MailBox::MailItemPtr& mail);
    const ThPacket::MailBox::MailItemPtr& mail() const { return m_Mail; }
    /// `textFits` says whether the whole text shows in the row.
    Q_INVOKABLE void OnClickGet(bool textFits);
    void OnClickDetailMessage();
    /// `sent` is home's mail tally as the claim went out.
    /// The row goes; home counts the mail as taken, or asks for the count of one that the server no longer held.
    void OnRemoveItem(const MailTally& sent, bool isTaken = true);

    /// Rubies or gold keys, two or more of them: the row shows how many.
    bool showsAmount() const;
    /// The amount as shown while it counts down to 0.
    Q_INVOKABLE static QString amountText(int count);

    Portrait* portrait() { return &m_portrait; }
    const QString& message() const { return m_Message; }
    bool isBusy() const { return m_IsGetProcessing; }

    /// The text as shown: the mail's own, or its key's filled with its arguments, of which those that are keys too
    /// are translated first.
    static QString MessageOf(const ThPacket::MailBox::MailItem& mail);
    /// "3d left" from 1,440 minutes on, otherwise whole hours, at least 1.
    static QString RemainTimeText(int minutes);

signals:
    void changed();

private:
    void claim();
    void applyCurrency(const std::shared_ptr<ThPacket::MailBox::MailItemGetAck>& ack, const MailTally& sent);
    void countDownAndRemove(const MailTally& sent);
    /// Takes the row out of the list, the mail having been counted as taken.
    void removeRow();

    MailBoxMailPage* m_page;
    Portrait m_portrait{this};
    ThPacket::MailBox::MailItemPtr m_Mail;
    QString m_Message;
    /// The text with its links, made once a mail.
    QString m_richMessage;
    bool m_hasLinks = false;
    Icon m_icon = Icon::None;
    int m_amountCount = 0;
    bool m_counting = false;
    Routine m_removal;
    QString m_remain;
    bool m_MessagePopupExists = false;
    bool m_IsGetProcessing = false;
};

/// The mails in their cells.
class MailList : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using QAbstractListModel::QAbstractListModel;

    void reset(const QList<ThPacket::MailBox::MailItemPtr>& mails, MailBoxMailPage* page);
    void remove(const ThPacket::MailBox::MailItemPtr& mail);
    int size() const { return int(m_cells.size()); }
    MailListItem* at(int row) const { return row >= 0 && row < size() ? m_cells[size_t(row)] : nullptr; }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : size(); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "cell"}}; }

private:
    /// Children of the list, kept until it goes: the rows that the view keeps for reuse may still bind to them.
    std::vector<MailListItem*> m_cells;
};
