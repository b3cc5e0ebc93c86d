#pragma once

#include "engine/Routine.h"
#include "protocol/Common.h"
#include "social/mail/MailPorts.h"
#include "ui/popup/PopupBase.h"

/// A chest that opens on what it held, one item after another: OK shows the next, and the last OK closes it.
class Popup_UGUI_TreasureChest : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_TreasureChest> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString emoji MEMBER m_emoji NOTIFY changed)
    Q_PROPERTY(QString iconPath MEMBER m_iconPath NOTIFY changed)
    Q_PROPERTY(QString amount MEMBER m_amount NOTIFY changed)
    Q_PROPERTY(bool showsAmount MEMBER m_showsAmount NOTIFY changed)
    Q_PROPERTY(QString bonus MEMBER m_bonus NOTIFY changed)
    /// The chest has opened: the item and OK show.
    Q_PROPERTY(bool opened MEMBER m_opened NOTIFY changed)
    Q_PROPERTY(int remaining READ remaining NOTIFY changed)
public:
    /// The chest shakes this long, then opens.
    static constexpr double OpenSeconds = 3.5;

    struct TreasureInfo {
        MailItemType type = MailItemType::Item;
        int index = 0;
        int amount = 0;
        quint8 bonusRate = 0;
        QString bonusType;
    };

    Popup_UGUI_TreasureChest();

    /// Has the server open a chest of that type and opens the popup on what came. The answer's items carry their new
    /// totals, which the balances and items take, and the chest shows what each grew by. `onClosed` runs when the
    /// chest closes, or at once when nothing came.
    static void OpenFromServer(TreasureChestType type, const QObject* owner, const Callback<>& onClosed);

    /// Opens on these items, in place of any that the chest still held.
    void Init(const QList<TreasureInfo>& items);
    /// Opens on this one item, in place of any that the chest still held.
    void Init(MailItemType type, int index, int amount, quint8 bonusRate, const QString& bonusType);
    Q_INVOKABLE void OnClickConfirm();
    /// The back key does as OK: nothing while the chest shakes, and no item is passed over unseen.
    void OnClickClose() override;
    int remaining() const { return int(m_TreasureInfos.size()); }

signals:
    void changed();

private:
    void InitInstance() override;
    void ShowFirst();
    void SetItem(MailItemType type, int index);
    void SetAmount(int amount, quint8 rate, const QString& label);
    Routine Open();

    QList<TreasureInfo> m_TreasureInfos;
    QString m_emoji;
    QString m_iconPath;
    QString m_amount;
    bool m_showsAmount = false;
    QString m_bonus;
    bool m_opened = false;
    Routine m_opening;
};

/// A claimed mail's item comes out of the chest.
class MailChest : public MailItemShow {
public:
    void show(MailItemType type, int itemIndex, int count) override;
};
