#pragma once

#include "avatar/MixAvatarController.h"
#include "shop/ItemShopPanels.h"
#include "ui/popup/PopupBase.h"

/// The item shop: avatar items, wallpapers, background effects and study buildings for rubies and gold keys, with the
/// learner's avatar to try them on.
class Popup_UGUI_Shop : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_Shop> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int tab MEMBER m_tab NOTIFY tabChanged)
    Q_PROPERTY(QString ruby MEMBER m_ruby NOTIFY moneyChanged)
    Q_PROPERTY(QString goldKey MEMBER m_goldKey NOTIFY moneyChanged)
    /// The preview of the tab shown: the avatar tab has its own, and the building tab shows the one before it.
    Q_PROPERTY(MixAvatarController* avatar READ avatar NOTIFY tabChanged)
    Q_PROPERTY(QString wallpaper MEMBER m_wallpaper NOTIFY previewChanged)
    Q_PROPERTY(QString effect MEMBER m_effect NOTIFY previewChanged)
    Q_PROPERTY(ItemShopAvatar* avatarPanel READ avatarPanel CONSTANT)
    Q_PROPERTY(ItemShopWallpaper* wallpaperPanel READ wallpaperPanel CONSTANT)
    Q_PROPERTY(ItemShopBge* bgePanel READ bgePanel CONSTANT)
    Q_PROPERTY(ItemShopClassic* classicPanel READ classicPanel CONSTANT)
public:
    enum Tab { Avatar, WallPaper, BackgroundEffect, Classic };
    Q_ENUM(Tab)

    /// Filled as it is made, with the learner's items as they are then.
    Popup_UGUI_Shop();

    static Popup_UGUI_Shop* Create();

    /// The item of the selected cell, so that a cell filled again finds its selection.
    ItemInfoPtr selectedItemInfo;

    void RefreshMoney();
    Q_INVOKABLE void OnClickTab(int tab);
    Q_INVOKABLE void OnClickPurchaseGoldKeyByRuby();

    /// Dresses a preview as the learner is now.
    static void showLearner(MixAvatarController& avatar, int costume, int scale);

    /// What the cells ask of their shop.
    void preview(const ShopTable::Product& product, const ItemInfo& item);
    /// The wallpaper and effect tabs' preview shows the learner.
    void showLearner(int costume, int scale) { showLearner(m_avatar, costume, scale); }
    void showWallpaper(const ItemInfoPtr& item);
    void showEffect(const ItemInfoPtr& item);
    /// Fills again the cells of the tab that lists products of this type.
    void refreshCells(ShopType shopType);
    /// A cell has been selected: the one of its tab that was selected before lets go.
    void selected(const ItemShopScrollItem* cell);
    void OnPurchased(const ShopTable::Product& product);
    void OnEquipped(const ItemInfo& item, ShopType shopType, bool takeoff);

    MixAvatarController* avatar() { return m_shownAvatar; }
    ItemShopAvatar* avatarPanel() { return &m_itemShopAvatar; }
    ItemShopWallpaper* wallpaperPanel() { return &m_itemShopWallpaper; }
    ItemShopBge* bgePanel() { return &m_itemShopBge; }
    ItemShopClassic* classicPanel() { return &m_itemShopClassic; }

signals:
    void tabChanged();
    void moneyChanged();
    void previewChanged();

private:
    void InitInstance() override;
    void showAvatarPanel();
    /// The tab whose cells show products of this type, if one does.
    ItemShopPanel* panelOf(ShopType shopType);

    /// The wallpaper and effect tabs' preview.
    MixAvatarController m_avatar{this};
    ItemShopAvatar m_itemShopAvatar{*this};
    ItemShopWallpaper m_itemShopWallpaper{*this};
    ItemShopBge m_itemShopBge{*this};
    ItemShopClassic m_itemShopClassic{this};
    MixAvatarController* m_shownAvatar = m_itemShopAvatar.avatar();
    int m_tab = Avatar;
    bool m_ownershipRefreshPending = false;
    QString m_ruby;
    QString m_goldKey;
    QString m_wallpaper;
    QString m_effect;
};
