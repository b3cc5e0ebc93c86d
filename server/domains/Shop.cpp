// The item shop. A purchase takes a token first, which names the learner and the product and serves one purchase
// within ten minutes; the game deletes it once it has its answer. A product sells at the price of the shop table while
// it is on sale; what is not stackable is bought once, but what lasts some days (a background effect) may be bought
// again and then lasts that much longer. A study building is bought once for its course, once the learner has that
// course. A dye is not used up: using one colours the hair that the avatar wears.

#include "core/WallClock.h"
#include "protocol/Store.h"
#include "server/Router.h"
#include "server/accounts/Items.h"
#include "server/accounts/Secrets.h"
#include "tables/shop/ShopTable.h"

namespace Server {
namespace {

using namespace ThPacket::Store;
using Result = ThPacket::PacketResult::ShopPurchase;

constexpr Sql Tables = R"(
    CREATE TABLE purchase_tokens (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        token_hash BLOB PRIMARY KEY,
        product INTEGER NOT NULL,
        made INTEGER NOT NULL -- seconds since 1970
    );
    CREATE TABLE study_buildings (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        course INTEGER NOT NULL,
        PRIMARY KEY (learner_id, course)
    );
)";

constexpr qint64 TokenSeconds = 10 * 60;
constexpr int MostUnits = 999;

qint64 now() {
    return WallClock::utcNow().toSecsSinceEpoch();
}

ShopTable::ProductPtr findProduct(int index) {
    for (const auto& product : ShopTable::GetProductList(ShopType::None)) {
        if (product->index == index)
            return product;
    }
    return nullptr;
}

QList<ContentsType> learnersCourses(Call& call) {
    return call.db.column<ContentsType>("SELECT DISTINCT course FROM user_cards WHERE learner_id = ?", call.me().id);
}

QList<ContentsType> ownBuildings(Call& call) {
    return call.db.column<ContentsType>("SELECT course FROM study_buildings WHERE learner_id = ?", call.me().id);
}

StorePurchaseTokenAck newToken(Call& call, const StorePurchaseTokenReq& request) {
    if (!findProduct(request.productIndex))
        throw Refusal{};
    call.db.run("DELETE FROM purchase_tokens WHERE learner_id = ? AND made < ?", call.me().id, now() - TokenSeconds);
    const QByteArray token = Secrets::newToken();
    call.db.run("INSERT INTO purchase_tokens VALUES (?, ?, ?, ?)", call.me().id, Secrets::hashToken(token),
                request.productIndex, now());
    return {.purchaseToken = QString::fromLatin1(token)};
}

void deleteToken(Call& call, const StorePurchaseTokenDeleteNtf& notice) {
    const QByteArray hash = Secrets::hashToken(notice.purchaseToken->toLatin1());
    if (call.db.exists("SELECT 1 FROM purchase_tokens WHERE learner_id = ? AND token_hash = ?", call.me().id, hash))
        call.db.run("DELETE FROM purchase_tokens WHERE learner_id = ? AND token_hash = ?", call.me().id, hash);
}

/// Takes the token whatever comes of the purchase: it serves one try.
bool takeToken(Call& call, const StoreItemPurchaseReq& request) {
    const QByteArray hash = Secrets::hashToken(request.purchaseToken->toLatin1());
    const auto token = call.db.row<int, qint64>(
        "SELECT product, made FROM purchase_tokens WHERE learner_id = ? AND token_hash = ?", call.me().id, hash);
    if (!token)
        return false;
    call.db.run("DELETE FROM purchase_tokens WHERE learner_id = ? AND token_hash = ?", call.me().id, hash);
    const auto [product, made] = *token;
    return product == request.productIndex && made >= now() - TokenSeconds;
}

/// Null when the learner may buy it.
std::optional<Result> refusalOf(Call& call, const ShopTable::Product& product, const ItemInfo* item) {
    if (product.shopType == ShopType::Building) {
        if (!learnersCourses(call).contains(product.contentsType))
            return Result::NotExistProductId;
        return ownBuildings(call).contains(product.contentsType) ? std::optional(Result::AlreadyBuy) : std::nullopt;
    }
    if (!item)
        return Result::NotExistProductId;
    const bool lastsDays = item->ItemFunctionType() == ItemFunctionType::DurationTime;
    const bool isCash = ItemTable::IsRuby(item->Index) || ItemTable::IsGoldKey(item->Index);
    if (!item->Stackable && !lastsDays && !isCash && Items::stack(call.db, call.me().id, item->Index)->itemCount > 0)
        return Result::AlreadyBuy;
    return std::nullopt;
}

StoreItemPurchaseAck purchase(Call& call, const StoreItemPurchaseReq& request) {
    Learner& me = call.me();
    const auto answer = [&me](Result result, QList<UserItemInfoPtr> items = {}) {
        return StoreItemPurchaseAck{.result = result, .itemList = items, .coin = me.rubies, .goldKey = me.goldKeys};
    };
    if (!takeToken(call, request))
        return answer(Result::DeveloperError);
    const ShopTable::ProductPtr product = findProduct(request.productIndex);
    if (!product || !product->isOnSale())
        return answer(Result::NotExistProductId);
    const int units = request.count.isSet() ? *request.count : 1;
    if (units < 1 || units > MostUnits)
        return answer(Result::DeveloperError);
    const ItemInfoPtr item = product->GetItemInfo();
    const bool isStackable = item && item->Stackable;
    if (units > 1 && !isStackable)
        return answer(Result::DeveloperError);
    if (const auto refusal = refusalOf(call, *product, item.get()))
        return answer(*refusal);

    const qint64 price = qint64(units) * product->price();
    const bool byRuby = product->priceType == PriceType::Ruby;
    int& balance = byRuby ? me.rubies : me.goldKeys;
    if (product->price() <= 0 || price > balance)
        return answer(byRuby ? Result::NotEnoughCoin : Result::NotEnoughGoldKey);
    balance -= int(price);

    if (product->shopType == ShopType::Building) {
        call.db.run("INSERT INTO study_buildings VALUES (?, ?)", me.id, product->contentsType);
        return answer(Result::Success);
    }
    const int count = units * std::max(1, product->itemCount);
    if (ItemTable::IsRuby(item->Index) || ItemTable::IsGoldKey(item->Index)) {
        Items::give(call.db, me, item->Index, count);
        return answer(Result::Success);
    }
    if (item->ItemFunctionType() == ItemFunctionType::DurationTime)
        return answer(Result::Success, {Items::extend(call.db, me.id, item->Index, item->ItemFunctionValue() * count)});
    return answer(Result::Success, {Items::add(call.db, me.id, item->Index, count)});
}

BuildingPurchaseNeedInfoAck buildings(Call& call, const BuildingPurchaseNeedInfoReq&) {
    return {.activatedContentsList = learnersCourses(call), .ownContentsList = ownBuildings(call)};
}

/// A dye the learner owns colours the hair that the avatar wears. The avatar then wears the dye with that hair, since
/// the dye is what colours it wherever it is drawn, for the learner and for others.
ItemUseAck useItem(Call& call, const ItemUseReq& request) {
    const LearnerId me = call.me().id;
    const int dye = request.itemIndex;
    QList<UserItemInfoPtr> changed;
    if (Items::isDye(dye) && Items::stack(call.db, me, dye)->itemCount > 0) {
        for (const int worn : Items::equipped(call.db, me)) {
            if (const ItemInfoPtr hair = ItemTable::GetItem(worn); hair && hair->ItemKind() == ItemKind::Hair) {
                Items::attach(call.db, me, worn, dye);
                changed.append(Items::stack(call.db, me, worn));
            }
        }
    }
    return {.equipItems = Items::equipped(call.db, me), .updateItemInfos = changed};
}

} // namespace

void serveShop(Router& router) {
    router.tables("Shop", {Tables});
    router.on(&newToken, Router::Changes);
    router.on(&deleteToken, Router::Changes);
    router.on(&purchase, Router::Grants);
    router.on(&buildings);
    router.on(&useItem, Router::Changes);
}

} // namespace Server
