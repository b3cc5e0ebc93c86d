/*
 * Keeps one sale with the moment it was stored and works out the time left from the two on
 * request, so nothing has to tick while no popup is open. SetEventRemainTime() stores the sale;
 * Init() copies it into the popup's properties and starts countDown(), which refreshes the time
 * each second and closes the popup at zero. OnClickBuy() then acts on the product that Init()
 * copied.
 */
#include "services/store/Popup_UGUI_HotDeal.h"

#include "core/Format.h"
#include "core/Singleton.h"
#include "engine/GameClock.h"
#include "services/store/InAppController.h"
#include "services/store/Popup_PremiumWebView.h"
#include "tables/StringTable.h"
#include "tables/shop/InAppProductTable.h"

#include <chrono>
#include <cmath>

namespace {

/// The sale last told of. It outlives the popup, and the next answer replaces it.
struct HotDealEvent {
    int productIndex = 0;
    int basicProductIndex = 0;
    // Seconds left as of storedAt, not as of now; it is never counted down itself.
    int remainTime = 0;
    qint64 storedAt = 0; ///< Whole seconds since the game started, by the device's clock, which counts its sleep.
    QString imageUrl;
    QString title;
    bool popupBanner = false;
};

struct StoredSale : NonMonoSingletonBase<StoredSale> {
    HotDealEvent event;
};

HotDealEvent& storedSale() {
    return StoredSale::Instance().event;
}

qint64 wholeSecondsNow() {
    return qint64(std::floor(GameClock::deviceNow()));
}

HotDealPlan planOf(int productIndex) {
    // Index 0 stands for no product and is not looked up; like an index that the table lacks, it
    // gives a plan whose `known` is false.
    const auto product = productIndex == 0 ? nullptr : InAppProductTable::GetProduct(productIndex);
    if (!product)
        return {};
    // The translated title comes first; the table's own title serves when there is no key or its
    // text is empty.
    const QString name =
        product->titleStringKey.isEmpty() ? QString() : StringTable::GetString(product->titleStringKey);
    return {.known = true,
            .name = name.isEmpty() ? product->title : name,
            .price = product->priceText,
            .days = product->applyValue};
}

} // namespace

void Popup_UGUI_HotDeal::SetEventRemainTime(int productIndex, int basicProductIndex, int remainTime,
                                            const QString& imageUrl, const QString& title, bool popupBanner) {
    storedSale() = {.productIndex = productIndex,
                    .basicProductIndex = basicProductIndex,
                    .remainTime = remainTime,
                    .storedAt = wholeSecondsNow(),
                    .imageUrl = imageUrl,
                    .title = title,
                    .popupBanner = popupBanner};
}

int Popup_UGUI_HotDeal::RemainSeconds() {
    const HotDealEvent& stored = storedSale();
    // With 90 seconds stored at second 1000, a call at 1030 gives 60, and one at 1100 gives 0
    // instead of -10.
    return int(std::max<qint64>(stored.remainTime - (wholeSecondsNow() - stored.storedAt), 0));
}

QString Popup_UGUI_HotDeal::RemainTimeText() {
    const std::chrono::hh_mm_ss left{std::chrono::seconds(RemainSeconds())};
    // 3725 seconds read as 01:02:05. Hours do not roll over into days, so 90000 seconds read as
    // 25:00:00.
    return format("{0:D2}:{1:D2}:{2:D2}", left.hours().count(), left.minutes().count(), left.seconds().count());
}

void Popup_UGUI_HotDeal::Init() {
    top()->Init(true, false, true);
    const HotDealEvent& stored = storedSale();
    m_title = stored.title;
    m_bannerUrl = stored.popupBanner ? stored.imageUrl : QString();
    // Copied so that buying concerns the product on show, even if a newer sale has been stored
    // since.
    m_productIndex = stored.productIndex;
    m_sale = planOf(stored.productIndex);
    // When both indexes are the same there is nothing to compare, so the basic plan is left
    // unknown.
    m_basic = stored.basicProductIndex == stored.productIndex ? HotDealPlan{} : planOf(stored.basicProductIndex);
    // Ends the countdown of an earlier Init(), so that only one runs for the popup.
    m_countdown.stop();
    m_countdown = countDown();
}

Routine Popup_UGUI_HotDeal::countDown() {
    // The time is read from the stored sale on each turn, not counted here, so a late wake-up does
    // not add to it, and a sale stored meanwhile changes the time shown.
    while (RemainSeconds() > 0) {
        m_remainTime = RemainTimeText();
        emit changed();
        co_await seconds(1);
    }
    close();
}

void Popup_UGUI_HotDeal::OnClickBuy() {
    // A product that the table lacks is still passed on, by its index as text: 42 becomes "42".
    const auto product = m_productIndex == 0 ? nullptr : InAppProductTable::GetProduct(m_productIndex);
    if (m_productIndex == 0)
        Popup_PremiumWebView::Create(Popup_PremiumWebView::FunnelType::EventSale);
    else
        InAppController::Purchase(product ? product->googleProductID : QString::number(m_productIndex));
}
