#pragma once

#include "avatar/MixAvatarController.h"
#include "protocol/Forward.h"
#include "shop/ItemShopScrollItem.h"
#include "ui/ObjectRows.h"

#include <QAbstractListModel>
#include <QHash>
#include <QMap>

class Popup_UGUI_Shop;

/// A tab of the item shop: its products in rows of three to five cells, and a spacer row at the end.
class ItemShopPanel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the shop makes its tabs")
    Q_PROPERTY(int cellsPerRow READ cellsPerRow NOTIFY rowsChanged)
    Q_PROPERTY(int productCount READ productCount NOTIFY rowsChanged)
public:
    enum Role { Cells = Qt::UserRole, Spacer };
    static constexpr int CellWidth = 300;
    static constexpr int EmptyHeight = 50;

    explicit ItemShopPanel(Popup_UGUI_Shop& shop);

    /// Cells per row: five when the list is wider than a row of five, four when wider than four, else three.
    Q_INVOKABLE void SetWidth(qreal width);
    /// Fills the cells that show again, where they are; with keepSelection, only what they show of the learner's items
    /// and prices, their selection kept.
    void RefreshCellView(bool keepSelection = false);
    /// Takes the selection from every cell but this one.
    void Deselect(const ItemShopScrollItem* keep);
    /// No cell is selected any more, nor is any item the shop's selection.
    void clearSelection();
    /// The cell that is selected, if one is.
    const ItemShopScrollItem* selectedCell() const;
    /// Shows the list again from its start.
    void Reload();

    int cellsPerRow() const { return m_NumberOfCellsPerRow; }
    int productCount() const { return int(shown().size()); }
    virtual const Rows<ShopTable::Product>& shown() const = 0;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Cells, "cells"}, {Spacer, "spacer"}}; }

signals:
    void rowsChanged();
    void reloaded();

protected:
    ItemShopScrollItem* cellOf(const ShopTable::ProductPtr& product) const;

    Popup_UGUI_Shop& m_shop;

private:
    int m_NumberOfCellsPerRow = 3;
    mutable QHash<int, ItemShopScrollItem*> m_cells;
};

/// Avatar items, all of them or those of one kind.
class ItemShopAvatar : public ItemShopPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the shop makes its tabs")
    Q_PROPERTY(QList<int> kinds READ kinds CONSTANT)
    Q_PROPERTY(int itemType READ itemType NOTIFY rowsChanged)
public:
    /// No kind of the list, so that the first Init() loads.
    static constexpr int NoKind = 201;

    explicit ItemShopAvatar(Popup_UGUI_Shop& shop);

    QMap<ItemKind, Rows<ShopTable::Product>> Data;
    Rows<ShopTable::Product> All;
    int ItemType = NoKind;

    void Init(ItemKind kind);
    Q_INVOKABLE void OnClickCategory(int kind) { Init(ItemKind(kind)); }
    /// Puts the item on the preview, over what it has on.
    void SetPreview(const ItemInfo& item);
    /// The tab's own preview, which keeps what was tried on while the other tabs are shown.
    MixAvatarController* avatar() { return &m_avatar; }

    /// The kinds that have products, 0 (all) first.
    QList<int> kinds() const;
    int itemType() const { return ItemType; }
    const Rows<ShopTable::Product>& shown() const override;

private:
    /// Lists the products by kind: those on sale, premium or new, and the learner's own that are not.
    void collect();

    MixAvatarController m_avatar{this};
};

/// Wallpapers on sale, then the learner's own that are no longer on sale.
class ItemShopWallpaper : public ItemShopPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the shop makes its tabs")
public:
    explicit ItemShopWallpaper(Popup_UGUI_Shop& shop);

    Rows<ShopTable::Product> Data;

    /// Lists the products again, as the learner's items are now, and shows them.
    void Init();
    const Rows<ShopTable::Product>& shown() const override { return Data; }
};

/// Background effects on sale or offered to all, then the learner's own that are no longer on sale.
class ItemShopBge : public ItemShopPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the shop makes its tabs")
public:
    explicit ItemShopBge(Popup_UGUI_Shop& shop);

    Rows<ShopTable::Product> Data;

    /// Lists the products again, as the learner's items are now, and shows them.
    void Init();
    const Rows<ShopTable::Product>& shown() const override { return Data; }
};

/// One study building for sale.
class ItemShopBuildingItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the building tab makes them")
    Q_PROPERTY(QString contentsName MEMBER m_contentsName CONSTANT)
    Q_PROPERTY(QString streetName MEMBER m_streetName CONSTANT)
    Q_PROPERTY(int rubyAmount MEMBER m_rubyAmount CONSTANT)
public:
    ItemShopBuildingItem(const ShopTable::ProductPtr& product, QObject* parent);

    Q_INVOKABLE void OnClickRuby();

private:
    ShopTable::ProductPtr m_ProductInfo;
    QString m_contentsName;
    QString m_streetName;
    int m_rubyAmount = 0;
};

/// The study buildings of the learner's courses that the learner has not built.
class ItemShopClassic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the shop makes its tabs")
    Q_PROPERTY(ObjectRows* buildings READ buildings CONSTANT)
    Q_PROPERTY(bool loading MEMBER m_isLoading NOTIFY changed)
public:
    using QObject::QObject;

    Rows<ShopTable::Product> Data;
    bool IsInitialized = false;

    void Init();
    void SetData(const std::shared_ptr<ThPacket::Store::BuildingPurchaseNeedInfoAck>& answer);
    /// After the building of a course is bought: its row goes, and the others stay where they are.
    void Remove(ContentsType contentsType);
    ObjectRows* buildings() { return &m_buildings; }

signals:
    void changed();

private:
    void show();

    ObjectRows m_buildings{this};
    /// A view may hold a cell for a while after it has left the list.
    QHash<int, ItemShopBuildingItem*> m_made;
    bool m_isLoading = false;
};
