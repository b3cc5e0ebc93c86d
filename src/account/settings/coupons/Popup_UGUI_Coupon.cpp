#include "account/settings/coupons/Popup_UGUI_Coupon.h"

#include "account/settings/Popup_UGUI_Settings.h"
#include "model/Balances.h"
#include "model/MyAccount.h"
#include "operations/Coupon.h"
#include "operations/Store.h"
#include "operations/StudyMember.h"
#include "profile/rewards/Popup_GetRewards.h"
#include "protocol/Coupon.h"
#include "protocol/StudyMember.h"
#include "services/analytics/AnalyticsManager.h"
#include "tables/StringTable.h"
#include "tables/shop/CouponTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/PopupCreator.h"

#include <functional>
#include <memory>

namespace {

using ThPacket::PacketResult::UseCoupon;

/// The invite code on its way, which the server takes only once: a tap meanwhile, in the popup opened again after the
/// first closed, sends no second code, which would be refused, but hears the first one's answer. The wait lasts until
/// the call ends, answered or not; another learner's code, as one kept for its learner while a guest stands in, is
/// none of this learner's.
struct InviteOnTheWay : NonMonoSingletonBase<InviteOnTheWay> {
    QByteArray learner;
    quint64 sent = 0;
    QPointer<Popup_UGUI_Coupon> popup; ///< The one that waits for the answer.

    bool isOnItsWay() const { return !learner.isEmpty() && learner == MyAccount::UserGUID(); }

    /// The call of that code is over. Gives the popup that waited, while that code was still the one on its way.
    QPointer<Popup_UGUI_Coupon> end(quint64 code) {
        if (code != sent)
            return {};
        learner.clear();
        return std::exchange(popup, {});
    }
};

/// Runs once the last copy of a call's callback has gone, answered or not.
class WhenCallGone {
public:
    explicit WhenCallGone(std::function<void()> run) : m_run(std::move(run)) {}
    WhenCallGone(const WhenCallGone&) = delete;
    WhenCallGone& operator=(const WhenCallGone&) = delete;
    ~WhenCallGone() { m_run(); }

private:
    std::function<void()> m_run;
};

void showRefusal(const QString& key) {
    Popup_UGUI_MessageBox::Create()->Init(StringTable::GetString(key), {}, Popup_UGUI_MessageBox::Type::Confirm);
}

QString refusalOf(UseCoupon result) {
    switch (result) {
    case UseCoupon::InvalidCouponCode: return "noti_21053";
    case UseCoupon::Expiration: return "noti_21054";
    case UseCoupon::AlreadyUse: return "noti_21055";
    case UseCoupon::SameDevice: return "noti_21056";
    case UseCoupon::OnceDevice: return "noti_21060";
    case UseCoupon::SameUser: return "noti_21057";
    case UseCoupon::NotNewUser: return "noti_21058";
    case UseCoupon::NotEventUser: return "noti_21061";
    case UseCoupon::OnlyMyself: return "coupon_only_myself";
    case UseCoupon::OnlyGift: return "coupon_only_gift";
    default: return {};
    }
}

} // namespace

void Popup_UGUI_Coupon::Init(Type type) {
    m_Type = type;
    emit changed();
}

void Popup_UGUI_Coupon::Init(Type type, const QString& code, const Callback<>& callback) {
    m_OnSuccessCallback = callback;
    Init(type);
    setCode(code);
}

void Popup_UGUI_Coupon::setCode(const QString& code) {
    m_code = code.toUpper().left(LongestCode);
    emit changed();
}

void Popup_UGUI_Coupon::OnChangeInput(const QString& text) {
    if (text != m_code)
        setCode(text);
}

void Popup_UGUI_Coupon::OnClickConfirm() {
    const QString code = m_code.trimmed();
    if (code.isEmpty()) {
        showRefusal("noti_21053");
        return;
    }
    if (m_isSending)
        return;
    m_isSending = true;
    if (m_Type == Type::RecomendedCode) {
        InviteOnTheWay& onTheWay = InviteOnTheWay::Instance();
        onTheWay.popup = this;
        if (onTheWay.isOnItsWay())
            return;
        onTheWay.learner = MyAccount::UserGUID();
        const quint64 sent = ++onTheWay.sent;
        // A call that ends with no answer, as one that the server refused for a lapsed session before the game signed
        // in again, leaves the code free to be sent again, and the popup that waits free to send it.
        auto gone = std::make_shared<WhenCallGone>([sent] {
            if (!InviteOnTheWay::Exists())
                return;
            if (const QPointer<Popup_UGUI_Coupon> popup = InviteOnTheWay::Instance().end(sent))
                popup->m_isSending = false;
        });
        // The code goes with no busy sign, so the popup may have closed before the answer: what the code paid is the
        // learner's all the same, and the word of it is shown where they are.
        const auto answered = [sent, gone = std::move(gone), learner = MyAccount::UserGUID()](
                                  const std::shared_ptr<ThPacket::StudyMember::FriendInviteCodeInputAck>& ack) {
            const QPointer<Popup_UGUI_Coupon> popup = InviteOnTheWay::Instance().end(sent);
            if (popup)
                popup->m_isSending = false;
            if (!MyAccount::Util::IsStillSignedIn(learner))
                return;
            if (*ack->success) {
                MyAccount::AddInviteRewards();
                Popup_ToastMessage::showString("recommendcode_success");
                if (popup) {
                    Popup_UGUI_Settings::Delete();
                    popup->close();
                }
            } else {
                Popup_ToastMessage::showString("recommendcode_fail");
                if (popup)
                    popup->setCode({});
            }
        };
        Packet::StudyMember::FriendInviteCodeInputReq(
            code, false, Answer<ThPacket::StudyMember::FriendInviteCodeInputAck>::permanent(answered));
        return;
    }
    Packet::Coupon::UseCouponReq(code, {this, &Popup_UGUI_Coupon::OnResponseUseCoupon});
}

void Popup_UGUI_Coupon::OnResponseUseCoupon(const std::shared_ptr<ThPacket::Coupon::UseCouponAck>& answer) {
    m_isSending = false;
    if (*answer->result != UseCoupon::Success) {
        if (const QString key = refusalOf(*answer->result); !key.isEmpty())
            showRefusal(key);
        return;
    }
    AnalyticsManager::Instance().logUserAction("Coupon", {{"Code", m_code}}, false);
    QList<UserItemInfoPtr> gained;
    for (const UserItemInfoPtr& item : *answer->itemList) {
        auto copy = std::make_shared<UserItemInfo>(*item);
        SetCouponSuccess(*copy);
        gained.append(copy);
    }
    const auto coupon = CouponTable::GetCouponInfo(answer->couponIndex);
    if (coupon && coupon->couponType == CouponTable::CouponType::Item && !gained.isEmpty())
        Popup_GetRewards::Create(gained, StringTable::GetString("reward"), StringTable::GetString("noti_24039"));
    else
        Popup_ToastMessage::showString("noti_24039");
    // A coupon of the event-trigger kind starts a sale, which opens at once. The account has an event product from
    // now on, as its next contents information will say, so that home's icon shows the sale already.
    if (coupon && coupon->couponType == CouponTable::CouponType::Trigger_VAMREL_Event) {
        MyAccount::SetContentsNoticeFlag(ContentsNoticeFlag::InAppPurchaseEvent, true);
        Packet::Store::EventInAppProductInfoRequest(true);
    }
    setCode({});
    if (const Callback<> callback = std::exchange(m_OnSuccessCallback, {}))
        callback();
}

/// Applies the new total and leaves in the record what was gained.
void Popup_UGUI_Coupon::SetCouponSuccess(UserItemInfo& item) {
    item.itemCount = MyAccount::TakeNewTotal(item);
}

void CouponLanding::openCoupon(const QString& code) {
    auto* popup = PopupCreator::CreatePopup<Popup_UGUI_Coupon>();
    popup->Init(Popup_UGUI_Coupon::Type::Coupon, code, {});
}

void CouponLanding::openRecommendedCode() {
    PopupCreator::CreatePopup<Popup_UGUI_Coupon>()->Init(Popup_UGUI_Coupon::Type::RecomendedCode);
}
