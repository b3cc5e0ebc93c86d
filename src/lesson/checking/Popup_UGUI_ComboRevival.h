#pragma once

#include "protocol/InRoom.h"
#include "ui/popup/PopupBase.h"

/// Offers to keep a long combo alive after a wrong answer. It is opened with the server's offer as its resource.
class Popup_UGUI_ComboRevival : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_ComboRevival> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int comboCount MEMBER m_ComboCount NOTIFY changed)
    Q_PROPERTY(int bonusPoint READ BonusPoint NOTIFY changed)
    Q_PROPERTY(int rank MEMBER m_ComboRanking NOTIFY changed)
    Q_PROPERTY(int goldKeys READ goldKeys NOTIFY changed)
    Q_PROPERTY(int price MEMBER m_NeedGoldkey NOTIFY changed)
    Q_PROPERTY(Alternative alternative MEMBER m_alternative NOTIFY changed)
    Q_PROPERTY(QString cashPrice MEMBER m_cashPrice NOTIFY changed)
    Q_PROPERTY(QString zeroPrice READ zeroPrice NOTIFY changed)
    Q_PROPERTY(QString balloon MEMBER m_balloon NOTIFY changed)
public:
    /// The way to pay that is offered beside gold keys.
    enum class Alternative { None, Premium, Item, ItemWithoutProduct, Cash };
    Q_ENUM(Alternative)

    /// `comboCount` is the combo that a right answer would have made.
    void Init(int comboCount);
    /// What the combo adds to a score, in percent.
    int BonusPoint() const;
    /// Whether the learner's rubies would buy that many gold keys.
    static bool CheckEnoughRuby(int needGoldkey);

    Q_INVOKABLE void OnClickPurchaseByGoldkey();
    Q_INVOKABLE void OnClickPurchaseByItem();
    Q_INVOKABLE void OnClickPurchaseByPremium();
    Q_INVOKABLE void OnClickPurchaseByCash();
    void OnClickClose() override;

signals:
    void changed();
    void comboGivenUp();

private:
    void InitInstance() override;
    static int goldKeys();
    QString zeroPrice() const;
    void buyInStore();
    void CompletedRevival(ComboRevivalType type);
    /// The revival item went on another phone: the offer stays without it, and says so.
    void offerWithoutItem();
    /// Offers, besides keys, the revival item if `item` is one, else the product on sale if there is one.
    void offerBesideKeys(const UserItemInfoPtr& item);
    void RevivalComboCountSuccess(ComboRevivalType type, const ThPacket::InRoom::RevivalComboCountAck& answer);
    void giveUp();

    int m_ComboCount = 0;
    int m_ComboRanking = 0;
    int m_NeedGoldkey = 0;
    int m_productIndex = 0;
    Alternative m_alternative = Alternative::None;
    QString m_cashPrice;
    QString m_balloon;
    bool m_IsComplete = false;
};
