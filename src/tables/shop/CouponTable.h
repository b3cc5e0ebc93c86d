/*
 * Keeps the kinds of coupon in one shared table that is read from XML and searched by index.
 */
#pragma once

#include "core/Singleton.h"
#include "tables/RewardItems.h"
#include "tables/readers/Rows.h"
#include "tables/readers/SAXParser.h"

#include <optional>

/// The kinds of coupon. The server decides whether a code is valid, and answers with the kind's index.
class CouponTable : public SAXParser, public NonMonoSingletonBase<CouponTable> {
public:
    // The values are also positions in the list of names in the source file, so the two must
    // change together.
    enum class CouponType { None = 0, FriendInvite = 1, Trigger_VAMREL_Event = 5, Item = 6, Max = 7 };

    struct ItemInfo {
        RewardItems itemList;
        int functionValue = 0;
        QString titleIndex;
        QString descriptionIndex;
        QString icon;
    };

    struct CouponInfo {
        int index = 0;
        CouponType couponType{};
        // Unset if the coupon has no ItemInfo element, which differs from a reward whose fields
        // have their defaults.
        std::optional<ItemInfo> itemInfo;
        QString headIndex;
        int noticeIndex = 0;
        int validPeriod = 0;
        bool onceDevice = false;
        bool infiniteUse = false;
        bool newUser = false;
        int couponTextLength = 0;
    };

    static const Rows<CouponInfo>& couponList() { return Instance().m_rows; }
    static std::shared_ptr<const CouponInfo> GetCouponInfo(int index);

private:
    void Read_Internal(XmlReader& reader) override;

    Rows<CouponInfo> m_rows;
};
