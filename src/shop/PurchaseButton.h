#pragma once

#include "core/Callback.h"
#include "protocol/Forward.h"
#include "tables/shop/ShopTable.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The buy button of a confirmation. It checks the balance, takes a one-time token from the server, buys with it and
/// tells the server to delete the token once it is answered. While a purchase is under way it takes no other tap.
class PurchaseButtonBase : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("its popup makes it")
    Q_PROPERTY(QString mainPrice MEMBER m_mainPrice NOTIFY changed)
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)
public:
    using QObject::QObject;

    ShopTable::ProductPtr ProductInfo;
    /// Runs after each purchase that succeeded.
    Callback<> onSuccessCallBack;

    virtual void Init();
    virtual void Init(const ShopTable::ProductPtr& product);
    void SetCount(int count) { m_SelectedCount = count; }
    int count() const { return m_SelectedCount; }
    bool isBusy() const { return m_isBusy; }

    Q_INVOKABLE virtual void OnClickPurchaseByRuby();

    /// Takes the server's balances and shows them in the open shop.
    static void SetMyAccountCash(int coin, int goldkey);

signals:
    void changed();

protected:
    QString m_mainPrice;

private:
    void OnStorePurchaseTokenAck(const QString& token);
    void OnStoreItemPurchaseReq(const std::shared_ptr<ThPacket::Store::StoreItemPurchaseAck>& answer);
    void setBusy(bool isBusy);
    void takeOwned(const ThPacket::Store::StoreItemPurchaseAck& answer);

    QString m_PurchaseToken;
    int m_SelectedCount = 1;
    bool m_isBusy = false;
};

class PurchaseButtonNormal : public PurchaseButtonBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("its popup makes it")
public:
    using PurchaseButtonBase::PurchaseButtonBase;

    void SetText(const ShopTable::Product& product);
};
