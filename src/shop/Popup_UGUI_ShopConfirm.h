/*
 * Holds what QML binds to while a purchase is confirmed: the product's icon and name, two flags
 * for the currency and a button for each currency. The flags and texts change with Init, whereas
 * the buttons are part of the popup and stay the same objects.
 */
#pragma once

#include "shop/PurchaseButton.h"
#include "ui/popup/PopupBase.h"

/// Asks before a product of the item shop is bought, with the button of its currency.
class Popup_UGUI_ShopConfirm : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_ShopConfirm> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString iconPath MEMBER m_iconPath NOTIFY changed)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY changed)
    Q_PROPERTY(bool byRuby MEMBER m_byRuby NOTIFY changed)
    Q_PROPERTY(bool byGoldKey MEMBER m_byGoldKey NOTIFY changed)
    Q_PROPERTY(PurchaseButtonNormal* rubyButton READ rubyButton CONSTANT)
    Q_PROPERTY(PurchaseButtonNormal* goldKeyButton READ goldKeyButton CONSTANT)
public:
    static Popup_UGUI_ShopConfirm* Create(const ShopTable::ProductPtr& product);

    void Init(const ShopTable::ProductPtr& product);
    void SetBuyButton(const ShopTable::ProductPtr& product);

    // The address of a member never changes, which lets the property be CONSTANT; the pointer is
    // good only as long as the popup.
    PurchaseButtonNormal* rubyButton() { return &bt_BuyWithRuby; }
    PurchaseButtonNormal* goldKeyButton() { return &bt_BuyWithGoldkey; }

signals:
    void changed();

private:
    void InitInstance() override { top()->Init(false, false, true); }

    // The popup is the QObject parent and also owns the buttons as members. They are destroyed
    // before its base class and leave the child list then, so they are not deleted twice.
    PurchaseButtonNormal bt_BuyWithRuby{this};
    PurchaseButtonNormal bt_BuyWithGoldkey{this};
    ShopTable::ProductPtr m_InfoWithRubyGoldkey;
    QString m_iconPath;
    QString m_name;
    bool m_byRuby = false;
    bool m_byGoldKey = false;
};
