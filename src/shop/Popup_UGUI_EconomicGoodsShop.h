/*
 * Declares the goods shop popup and its cells. The popup makes the cells and owns them as their
 * parent, and QML reads them from its goods list. A cell is filled by one of the two Init()
 * overloads before it joins that list, since its properties are constant and QML hears of no later
 * change.
 */
#pragma once

#include "tables/shop/GoldKeyTable.h"
#include "ui/popup/PopupBase.h"

#include <QVariantList>

/// One cell of the goods shop: a pack of gold keys for rubies, or the way to more rubies.
class GoodsItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the goods shop makes its cells")
    Q_PROPERTY(SalesType type MEMBER m_Type CONSTANT)
    Q_PROPERTY(int amount MEMBER m_Amount CONSTANT)
    Q_PROPERTY(int price MEMBER m_Price CONSTANT)
    Q_PROPERTY(QString buttonText MEMBER m_buttonText CONSTANT)
public:
    // Decides what a tap does: Ruby exchanges, QuestionMark explains and Free leads to an ad,
    // while GoldKey and NotSale do nothing.
    enum class SalesType { Ruby = 0, GoldKey = 1, QuestionMark = 3, Free = 4, NotSale = 5 };
    Q_ENUM(SalesType)

    using QObject::QObject;

    void Init(const GoldKeyTable::GoldKey& row);
    void Init(SalesType salesType);

    Q_INVOKABLE void OnClickButton();

private:
    void SetButton();
    void exchange();
    // Static, as it judges an answer from the four numbers alone and needs nothing of the cell.
    static void exchanged(int price, int rubiesBefore, int rubies, int keys);
    void watchAd();

    // Until Init() runs, a tap has no effect.
    SalesType m_Type = SalesType::NotSale;
    int m_Amount = 0;
    int m_Price = 0;
    QString m_buttonText;
};

/// Where rubies buy gold keys.
class Popup_UGUI_EconomicGoodsShop : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_EconomicGoodsShop> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList goods MEMBER m_goods CONSTANT)
    Q_PROPERTY(QString ruby MEMBER m_ruby NOTIFY changed)
    Q_PROPERTY(QString goldKey MEMBER m_goldKey NOTIFY changed)
public:
    static Popup_UGUI_EconomicGoodsShop* Create();

    /// Shows the balances, with group separators.
    void Refresh();

signals:
    void changed();

private:
    void InitInstance() override;
    void add(GoodsItem* cell) { m_goods.append(QVariant::fromValue(cell)); }

    QVariantList m_goods;
    QString m_ruby;
    QString m_goldKey;
};
