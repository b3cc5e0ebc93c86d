#pragma once

#include "tables/shop/ShopTable.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class Popup_UGUI_Shop;

/// One product of the item shop: its picture, price, marks, how many are owned and whether the avatar has it on.
/// Everything it shows is read again from the account each time it is filled.
class ItemShopScrollItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the shop's lists make their cells")
    Q_PROPERTY(QString iconPath MEMBER m_iconPath NOTIFY changed)
    Q_PROPERTY(QString nameKey MEMBER m_nameKey NOTIFY changed)
    Q_PROPERTY(int price MEMBER m_price NOTIFY changed)
    Q_PROPERTY(bool showRuby MEMBER m_showRuby NOTIFY changed)
    Q_PROPERTY(bool showGoldKey MEMBER m_showGoldKey NOTIFY changed)
    Q_PROPERTY(bool showUse MEMBER m_showUse NOTIFY changed)
    Q_PROPERTY(bool showInUse MEMBER m_showInUse NOTIFY changed)
    Q_PROPERTY(bool canTakeOff READ CanTakeOff NOTIFY changed)
    Q_PROPERTY(QString mark MEMBER m_mark NOTIFY changed)
    Q_PROPERTY(bool isPremium MEMBER m_isPremium NOTIFY changed)
    Q_PROPERTY(int amount MEMBER m_amount NOTIFY changed)
    Q_PROPERTY(bool showAmount MEMBER m_showAmount NOTIFY changed)
    Q_PROPERTY(QString remainingTime MEMBER m_remainingTime NOTIFY changed)
    Q_PROPERTY(bool selected MEMBER m_isSelected NOTIFY changed)
public:
    ItemShopScrollItem(Popup_UGUI_Shop& shop, QObject* parent);

    ItemInfoPtr Info;
    ShopTable::ProductPtr Product;

    /// Fills the cell; with keepSelection its mark and time left stay as they are.
    void Init(const ShopTable::ProductPtr& product, bool keepSelection = false);
    bool CanTakeOff() const;
    bool isSelected() const { return m_isSelected; }

    Q_INVOKABLE void OnToggleSelect(bool on);
    Q_INVOKABLE void OnClickBuyWithRuby();
    Q_INVOKABLE void OnClickBuyWithGoldkey();
    Q_INVOKABLE void OnClickUse();
    Q_INVOKABLE void OnClickInUse();
    void EquipItem(bool takeoff);
    void UseItem();

signals:
    void changed();

private:
    bool isWorn() const;
    void select();
    void buy();

    Popup_UGUI_Shop& m_shop;
    QString m_iconPath;
    QString m_nameKey;
    QString m_mark;
    QString m_remainingTime;
    int m_price = 0;
    int m_amount = 0;
    bool m_showRuby = false;
    bool m_showGoldKey = false;
    bool m_showUse = false;
    bool m_showInUse = false;
    bool m_isPremium = false;
    bool m_isFixedTime = false;
    bool m_showAmount = false;
    bool m_isSelected = false;
};
