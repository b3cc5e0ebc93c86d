#pragma once

#include "core/Callback.h"
#include "protocol/Forward.h"
#include "services/links/LandingPorts.h"
#include "ui/popup/PopupBase.h"

/// Takes a coupon code or the invite code of the friend who recommended the game, in upper case, and shows what comes
/// of it.
class Popup_UGUI_Coupon : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_Coupon> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Type type MEMBER m_Type NOTIFY changed)
    Q_PROPERTY(QString code MEMBER m_code NOTIFY changed)
    Q_PROPERTY(int longestCode READ longestCode CONSTANT)
public:
    enum class Type { Coupon, RecomendedCode };
    Q_ENUM(Type)

    /// The server takes no longer code; a longer one from a link is cut to it, as the field cuts what is typed.
    static constexpr int LongestCode = 32;
    int longestCode() const { return LongestCode; }

    void Init(Type type);
    /// The callback runs after the first coupon that is accepted.
    void Init(Type type, const QString& code, const Callback<>& callback);

    Q_INVOKABLE void OnChangeInput(const QString& text);
    Q_INVOKABLE void OnClickConfirm();

signals:
    void changed();

private:
    void InitInstance() override { top()->Init(true, false, true); }
    void OnResponseUseCoupon(const std::shared_ptr<ThPacket::Coupon::UseCouponAck>& answer);
    void SetCouponSuccess(UserItemInfo& item);
    void setCode(const QString& code);

    Type m_Type = Type::Coupon;
    Callback<> m_OnSuccessCallback;
    QString m_code;
    bool m_isSending = false;
};

/// Opens the coupon form from links and the support page.
class CouponLanding : public EventLanding {
public:
    void openCoupon(const QString& code) override;
    void openRecommendedCode() override;
    bool isCouponOpen() const override { return Popup_UGUI_Coupon::Exists(); }
};
