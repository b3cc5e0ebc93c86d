/*
 * Reads the coupons, with the reward nested in each. Read_Internal() hands the ItemInfo element to
 * readReward(), which reads up to that element's end tag, so the outer loop can go on with the
 * coupon's next child. A value that does not convert throws, and the coupon being read is then not
 * added.
 */
#include "tables/shop/CouponTable.h"

#include "tables/readers/XmlReader.h"

// The position in the list is the enumerator's value, so three empty names fill places 2 to 4 and
// put Trigger_VAMREL_Event at 5. This stands above its first use, since a specialization must be
// declared before the template is instantiated for that type.
template <>
inline constexpr QStringView TableValue::Names<CouponTable::CouponType>[] = {
    u"None", u"FriendInvite", u"", u"", u"", u"Trigger_VAMREL_Event", u"Item", u"Max"};

namespace {

RewardItems readItems(const XmlReader& reader) {
    // ItemIndex "3,5" with ItemCount "1,10" pairs 3 with 1 and 5 with 10; surplus counts are
    // ignored. A missing or empty list throws, because its single empty piece is not a number.
    const auto indexes = TableValue::parseEach<int>(reader.text(u"ItemIndex"));
    const auto counts = TableValue::parseEach<int>(reader.text(u"ItemCount"));
    if (counts.size() < indexes.size())
        throw TableError("an item lacks its count");
    RewardItems items;
    for (qsizetype i = 0; i < indexes.size(); ++i)
        appendReward(items, indexes[i], counts[i]);
    return items;
}

CouponTable::ItemInfo readReward(XmlReader& reader) {
    CouponTable::ItemInfo reward;
    reader.readChildren({
        {u"Item", [&] { reward.itemList = readItems(reader); }},
        reader.attribute(u"FunctionValue", reward.functionValue),
        reader.attribute(u"Title", reward.titleIndex),
        reader.attribute(u"Description", reward.descriptionIndex),
        reader.attribute(u"Icon", reward.icon),
    });
    return reward;
}

} // namespace

std::shared_ptr<const CouponTable::CouponInfo> CouponTable::GetCouponInfo(int index) {
    return firstRow(couponList(), &CouponInfo::index, index);
}

void CouponTable::Read_Internal(XmlReader& reader) {
    m_rows.clear();
    while (reader.skipToRow(u"CouponTable", u"Coupon")) {
        CouponInfo coupon;
        coupon.index = reader.value(u"Index");
        reader.readChildren({
            reader.attribute(u"CouponType", coupon.couponType),
            {u"ItemInfo", [&] { coupon.itemInfo = readReward(reader); }},
            reader.attribute(u"Head", coupon.headIndex),
            reader.attribute(u"NoticeIndex", coupon.noticeIndex),
            reader.attribute(u"ValidPeriod", coupon.validPeriod),
            reader.attribute(u"OnceDevice", coupon.onceDevice),
            reader.attribute(u"InfiniteUse", coupon.infiniteUse),
            reader.attribute(u"NewUser", coupon.newUser),
            reader.attribute(u"CouponTextLength", coupon.couponTextLength),
            reader.ignored(u"Memo"),
        });
        appendRow(m_rows, std::move(coupon));
    }
}
