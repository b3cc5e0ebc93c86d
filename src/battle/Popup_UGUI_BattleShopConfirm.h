#pragma once

#include "tables/shop/ShopTable.h"
#include "ui/popup/PopupBase.h"

#include <memory>

class InputBlock;

/// Buys a battle item in the lobby, 1 to 999 at a time.
class Popup_UGUI_BattleShopConfirm : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_BattleShopConfirm> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER m_name NOTIFY changed)
    Q_PROPERTY(QString description MEMBER m_description NOTIFY changed)
    Q_PROPERTY(QString icon MEMBER m_icon NOTIFY changed)
    Q_PROPERTY(int count MEMBER m_Count NOTIFY changed)
    Q_PROPERTY(int totalPrice READ totalPrice NOTIFY changed)
    Q_PROPERTY(bool goldKey READ isGoldKey NOTIFY changed)
public:
    static constexpr int MostCount = 999;

    static Popup_UGUI_BattleShopConfirm* Create(const ShopTable::ProductPtr& product);

    Q_INVOKABLE void OnClickPlus();
    Q_INVOKABLE void OnClickMinus();
    Q_INVOKABLE void OnSubmitCount(const QString& text);
    Q_INVOKABLE void OnClickBuy();
    Q_INVOKABLE void OnClickCancel() { close(); }

    /// A typed count, within 1 and 999; 1 for a text that is no number.
    static int countOf(const QString& text);
    int totalPrice() const;

signals:
    void changed();

private:
    void InitInstance() override { top()->Init(false, false, true); }
    void Init(const ShopTable::ProductPtr& product);
    bool isGoldKey() const { return m_Product && m_Product->priceType == PriceType::GoldKey; }
    /// Holds touches from the tap until the purchase is answered.
    void buy(int productIndex, const QString& token, std::shared_ptr<InputBlock> block);

    ShopTable::ProductPtr m_Product;
    QString m_name;
    QString m_description;
    QString m_icon;
    int m_Count = 1;
};
