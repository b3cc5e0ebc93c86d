#pragma once

#include "protocol/Common.h"
#include "ui/popup/PopupBase.h"

#include <QVariantList>

/// The learner's friends who are online, to invite one to a battle. Their answer comes through the lobby's poll.
class Popup_UGUI_BattleInvite : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_BattleInvite> {
    Q_OBJECT
    QML_ELEMENT
    /// Each friend: nickname, exp.
    Q_PROPERTY(QVariantList friends READ friends NOTIFY changed)
public:
    /// Asks for the friends who are online, and opens once they are known.
    static void Create();

    Q_INVOKABLE void OnClickInvite(int index);

signals:
    void changed();

private:
    void InitInstance() override;
    QVariantList friends() const;

    QList<MemberItemPtr> Datas;
};
