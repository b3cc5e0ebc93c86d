// Buying, wearing and using items. A "coin" is a ruby.

include "Common.thrift"
include "PacketResult.thrift"

namespace cpp ThPacket.Store

struct ItemEquipReq {
    1: optional i32 itemIndex
    2: optional bool unselect
}

struct ItemEquipAck {
    1: optional list<i32> equipItems
}

struct ItemUseReq {
    1: optional i32 itemIndex
}

struct ItemUseAck {
    1: optional list<i32> equipItems
    2: optional list<Common.UserItemInfo> updateItemInfos // new totals, not gains
}

struct PartsAvatarCreateReq {
    1: optional list<i32> avatarPartsItems
}

struct PartsAvatarCreateAck {
    1: optional list<i32> equipItems
    2: optional list<Common.UserItemInfo> updateItemInfos // new totals, not gains
}

struct UpdateEquipItemListNtf {
    1: optional i8 itemCategory
    2: optional list<i32> equipItems // by slot; -1 for an empty one
}

struct LuckyBoxOpenReq {
    1: optional Common.PriceType priceType
    2: optional string transitionToken (secret)
}

struct LuckyBoxOpenAck {
    1: optional PacketResult.LuckyBoxOpen result
    2: optional i32 myRuby
    3: optional i32 myGoldKey
    4: optional Common.MailItemType boxItemType
    5: optional i32 boxItemIndex
    6: optional i32 boxItemCount
}

struct StorePurchaseTokenReq {
    1: optional i32 productIndex
}

struct StorePurchaseTokenAck {
    1: optional string purchaseToken (secret)
}

struct StoreItemPurchaseReq {
    1: optional i32 productIndex
    2: optional string purchaseToken (secret)
    3: optional i32 count
}

struct StoreItemPurchaseAck {
    1: optional PacketResult.ShopPurchase result
    2: optional list<Common.UserItemInfo> itemList // new totals, not gains
    3: optional i32 coin
    4: optional i32 goldKey
    5: optional i32 value1
}

struct StorePurchaseTokenDeleteNtf {
    1: optional string purchaseToken (secret)
}

struct ExchangeCoinToGoldKeyReq {
    1: optional i32 exchangeCoin
}

struct ExchangeCoinToGoldKeyAck {
    1: optional i32 coin
    2: optional i32 goldKey
}

struct BuildingPurchaseNeedInfoReq {}

struct BuildingPurchaseNeedInfoAck {
    1: optional list<Common.ContentsType> activatedContentsList
    2: optional list<Common.ContentsType> ownContentsList
}

struct EventInAppProductInfoReq {}

struct EventInAppProductInfoAck {
    1: optional i32 remainSecond
    2: optional i32 basicProductIndex
    3: optional i32 productIndex
    4: optional bool shopPopup
    5: optional string bannerImageUrl
    8: optional string title
    9: optional bool popupBanner
    10: optional bool needsMoveStore
}

struct StoreInfoReq {}

struct StoreInfoAck {}

struct PackageItemPurchaseCountReq {}

struct PackageItemPurchaseCountAck {
    1: optional i32 count
}

struct InAppPurchaseAvailableReq {
    1: optional i32 productIndex
    2: optional Common.StoreType storeType
    3: optional string landingStartPoint
}

struct InAppPurchaseAvailableAck {
    1: optional PacketResult.InAppPurchaseAvailable result
}

service Store {
    StoreInfoAck StoreInfoReq(1: StoreInfoReq request)
    InAppPurchaseAvailableAck InAppPurchaseAvailableReq(1: InAppPurchaseAvailableReq request)
    ExchangeCoinToGoldKeyAck ExchangeCoinToGoldKeyReq(1: ExchangeCoinToGoldKeyReq request)
    StorePurchaseTokenAck StorePurchaseTokenReq(1: StorePurchaseTokenReq request)
    void StorePurchaseTokenDeleteNtf(1: StorePurchaseTokenDeleteNtf request)
    StoreItemPurchaseAck StoreItemPurchaseReq(1: StoreItemPurchaseReq request)
    void UpdateEquipItemListNtf(1: UpdateEquipItemListNtf request)
    PackageItemPurchaseCountAck PackageItemPurchaseCountReq(1: PackageItemPurchaseCountReq request)
    EventInAppProductInfoAck EventInAppProductInfoReq(1: EventInAppProductInfoReq request)
    LuckyBoxOpenAck LuckyBoxOpenReq(1: LuckyBoxOpenReq request)
    PartsAvatarCreateAck PartsAvatarCreateReq(1: PartsAvatarCreateReq request)
    BuildingPurchaseNeedInfoAck BuildingPurchaseNeedInfoReq(1: BuildingPurchaseNeedInfoReq request)
    ItemEquipAck ItemEquipReq(1: ItemEquipReq request)
    ItemUseAck ItemUseReq(1: ItemUseReq request)
}
