#pragma once

#include "profile/rewards/ItemControl.h"
#include "ui/popup/PopupBase.h"

#include <QVariantList>

/// Lists the items that the learner has just received.
class Popup_GetRewards : public PopupBaseImpl, public SingletonPopupBase<Popup_GetRewards> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed)
    Q_PROPERTY(QString notice MEMBER m_notice NOTIFY changed)
    Q_PROPERTY(QVariantList items MEMBER m_items NOTIFY changed)
public:
    /// Items that the item table lacks are left out.
    static Popup_GetRewards* Create(const QList<UserItemInfoPtr>& itemInfos, const QString& title,
                                    const QString& notice);

signals:
    void changed();

private:
    void InitInstance() override { top()->Init(false, false, true); }

    QString m_title;
    QString m_notice;
    QVariantList m_items;
};
