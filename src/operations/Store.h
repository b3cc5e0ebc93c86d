#pragma once

#include "net/Answer.h"
#include "protocol/Forward.h"

/// Buying, wearing and using items.
namespace Packet::Store {

namespace Msg = ThPacket::Store;

void StoreInfoReq(const Answer<Msg::StoreInfoAck>& callback);
void ExchangeCoinToGoldKeyReq(int exchangeCoin, const Answer<Msg::ExchangeCoinToGoldKeyAck>& callback);
void InAppPurchaseAvailableReq(int productIndex, const Answer<Msg::InAppPurchaseAvailableAck>& callback);
void StorePurchaseTokenReq(int productIndex, const Answer<Msg::StorePurchaseTokenAck>& callback);
void StorePurchaseTokenDeleteNtf(const QString& purchaseToken);
void StoreItemPurchaseReq(int productIndex, const QString& purchaseToken, int count,
                          const Answer<Msg::StoreItemPurchaseAck>& callback);
void UpdateEquipItemListNtf(const QList<int>& equipItems, int category);
void PackageItemPurchaseCountReq(const Answer<Msg::PackageItemPurchaseCountAck>& callback);
/// Shows or hides home's hot deal. `isForce` opens its popup even if the server does not ask for that.
void EventInAppProductInfoRequest(bool isForce);
void LuckyBoxOpenReq(PriceType type, const QString& transitionToken, const Answer<Msg::LuckyBoxOpenAck>& callback);
void CreatePartsAvatarReq(const QList<int>& avatarPartsItems, const Answer<Msg::PartsAvatarCreateAck>& callback);
void BuildingPurchaseNeedInfoReq(const Answer<Msg::BuildingPurchaseNeedInfoAck>& callback);
void ItemEquip(int itemIndex, bool unSelect, const Answer<Msg::ItemEquipAck>& callback);
void ItemUse(int itemIndex, const Answer<Msg::ItemUseAck>& callback);

/// The last answer of StoreInfoReq(); empty before the first.
std::shared_ptr<Msg::StoreInfoAck> storeInfoAck();

} // namespace Packet::Store
