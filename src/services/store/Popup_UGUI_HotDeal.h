#pragma once

#include "engine/Routine.h"
#include "ui/popup/PopupBase.h"

/// A product as the sale's popup shows it; `known` is false where the store's table has no such product.
struct HotDealPlan {
    Q_GADGET
    QML_VALUE_TYPE(hotDealPlan)
    Q_PROPERTY(bool known MEMBER known)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString price MEMBER price)
    Q_PROPERTY(int days MEMBER days)
public:
    bool known = false;
    QString name;
    QString price;
    int days = 0; ///< How long a plan lasts.

    bool operator==(const HotDealPlan&) const = default;
};

/// A sale that ends soon: its banner and title, the product on sale against the basic one, and the time left.
/// The latest sale that the server told of is kept here, for the popup and for home's icon.
class Popup_UGUI_HotDeal : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_HotDeal> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed)
    Q_PROPERTY(QString bannerUrl MEMBER m_bannerUrl NOTIFY changed)
    Q_PROPERTY(QString remainTime MEMBER m_remainTime NOTIFY changed)
    Q_PROPERTY(HotDealPlan sale MEMBER m_sale NOTIFY changed)
    Q_PROPERTY(HotDealPlan basic MEMBER m_basic NOTIFY changed)
public:
    /// Keeps the sale, with the moment it was told of: its time left counts from then. Product 0 leads to the
    /// premium offer instead of a product.
    static void SetEventRemainTime(int productIndex, int basicProductIndex, int remainTime, const QString& imageUrl,
                                   const QString& title, bool popupBanner);
    /// Whole seconds that the kept sale still runs; 0 when none does.
    static int RemainSeconds();
    /// RemainSeconds() as hours, minutes and seconds.
    static QString RemainTimeText();

    /// Shows the kept sale, counts it down each second, and closes when it ends.
    void Init();

    Q_INVOKABLE void OnClickBuy();

signals:
    void changed();

private:
    Routine countDown();

    QString m_title;
    QString m_bannerUrl;
    QString m_remainTime;
    HotDealPlan m_sale;
    HotDealPlan m_basic;
    int m_productIndex = 0;
    Routine m_countdown;
};
