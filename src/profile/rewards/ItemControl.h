#pragma once

#include "protocol/Forward.h"
#include "tables/CommonConfigTable.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

struct ItemInfo;

/// One item with its icon and count.
class ItemControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString iconPath MEMBER m_iconPath NOTIFY changed)
    Q_PROPERTY(QString nameKey MEMBER m_nameKey NOTIFY changed)
    Q_PROPERTY(int count MEMBER m_count NOTIFY changed)
    Q_PROPERTY(QString extra MEMBER m_extra NOTIFY changed)
public:
    using QObject::QObject;

    /// `extra` is a finished text for the cell's badge. An unknown item leaves the cell as it is.
    void Init(const UserItemInfo& info, const QString& extra = {});
    void Init(const ItemInfo& item, int count, const QString& extra = {});

signals:
    void changed();

private:
    QString m_iconPath;
    QString m_nameKey;
    QString m_extra;
    int m_count = 0;
};

/// One reward step of the friend invitation.
class RewardItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int inviteCount MEMBER m_inviteCount NOTIFY changed)
    /// Whether enough have joined for this step, whose reward has then gone to the mailbox.
    Q_PROPERTY(bool isReached MEMBER m_isReached NOTIFY changed)
    Q_PROPERTY(ItemControl* item READ item CONSTANT)
public:
    using QObject::QObject;

    void Init(const CommonConfigTable::FriendInviteSection::RewardInfo& info, int joined = 0);
    ItemControl* item() { return &m_item; }

signals:
    void changed();

private:
    ItemControl m_item{this};
    int m_inviteCount = 0;
    bool m_isReached = false;
};
