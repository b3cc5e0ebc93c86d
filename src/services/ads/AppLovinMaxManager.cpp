#include "services/ads/AppLovinMaxManager.h"

#include "core/UtilApp.h"
#include "engine/Http.h"
#include "engine/Preferences.h"
#include "model/Balances.h"
#include "model/MyAccount.h"
#include "protocol/Etc.h"
#include "services/JsonText.h"
#include "services/ServiceAddress.h"
#include "services/ServiceRequests.h"
#include "services/ads/Popup_RewardedAd.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/web/UrlExtension.h"
#include "tables/ItemTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/popup/AskedFrom.h"
#include "ui/popup/PopupCreator.h"

namespace {

constexpr auto ConsentKey = "GDPR";
constexpr int MaxRetryExponent = 6;
constexpr std::chrono::seconds LoadTimeout{10};

} // namespace

void AppLovinMaxManager::Init() {
    if (std::exchange(m_isInitialized, true))
        return;
    m_hasConsent = Preferences::GetInt(ConsentKey) == 1;
    const LanguageType edition = AppConfig::Instance().AppType;
    if (edition == LanguageType::English || edition == LanguageType::Korean)
        m_adUnitId = Language::name(edition);
    LoadRewardedAd();
}

void AppLovinMaxManager::LoadRewardedAd() {
    if (m_adUnitId.isEmpty() || !UtilApp::CanConnect())
        return;
    const QString url =
        UrlExtension::SetUrlQuery(serviceAddress("ads/" + m_adUnitId), {{"consent", m_hasConsent ? "1" : "0"}});
    const auto onAnswer = [this, usesData = m_hasConsent](const HttpResponse& response) {
        if (usesData && !m_hasConsent) {
            LoadRewardedAd();
            return;
        }
        const QJsonObject ad = JsonText::ParseJson(QString::fromUtf8(response.body)).value_or(QJsonObject());
        if (const int seconds = ad["seconds"].toInt(); seconds > 0)
            onAdLoaded(seconds, usesData);
        else
            onAdLoadFailed();
    };
    Http::start({.url = url, .totalTimeout = LoadTimeout}, {this, onAnswer});
}

void AppLovinMaxManager::SetHasUserConsent(bool hasConsent) {
    m_hasConsent = hasConsent;
    if (!hasConsent && isAdReady() && m_adUsesData) {
        m_adSeconds = 0;
        LoadRewardedAd();
    }
}

void AppLovinMaxManager::onAdLoaded(int seconds, bool usesData) {
    m_retryAttempt = 0;
    m_adSeconds = seconds;
    m_adUsesData = usesData;
}

void AppLovinMaxManager::onAdLoadFailed() {
    m_retryAttempt = std::min(m_retryAttempt + 1, MaxRetryExponent);
    after(this, 1 << m_retryAttempt, [this] { LoadRewardedAd(); });
}

bool AppLovinMaxManager::ShowAD(ADRewardType type) {
    if (!isAdReady()) {
        Popup_ToastMessage::showString("ad_not_ready");
        return false;
    }
    if (!Preferences::HasKey(ConsentKey)) {
        // The question closes too when the learner goes elsewhere, as by signing out: the ad they asked for is then
        // no longer wanted.
        AdConsent::get().ask({this, [this, type, asked = AskedFrom()] {
                                  if (!asked.isSceneLeft())
                                      ShowAD(type);
                              }});
        return true;
    }

    auto* ad = PopupCreator::CreatePopup<Popup_RewardedAd>();
    ad->OnDestroyCallback = {this, &AppLovinMaxManager::LoadRewardedAd};
    ad->play(std::exchange(m_adSeconds, 0), {this, [this, type] { onRewardReceived(type); }});

    auto& analytics = AnalyticsManager::Instance();
    analytics.SetLogEventParameter("UserLv", MyAccount::Level());
    analytics.SetLogEventParameter("RechargeType", type == ADRewardType::Ruby ? "Ruby" : "BonusAttendance");
    analytics.LogEventAmplitude("Ads_Exposure");
    return true;
}

void AppLovinMaxManager::onRewardReceived(ADRewardType type) {
    // Past the day's last paid ad the server answers with the rubies as they were. An answer that comes once the
    // learner has signed out is of their account, not of the next learner's.
    const auto onAnswer = [learner = MyAccount::UserGUID()](const ServiceRequests::Message& answer) {
        if (!MyAccount::Util::IsStillSignedIn(learner))
            return;
        // The attendance's bonus is paid once for each attendance. The answer names it at its new total, or nothing
        // when it was not paid (a second claim, or no attendance).
        if (const auto bonus = messageCast<ThPacket::Etc::AdRewardAttendanceAck>(answer)) {
            MyAccount::TakeNewTotals(*bonus->itemList);
            if (bonus->itemList->isEmpty())
                return;
        }
        // The ruby's ad is offered only once the server has said that today's free rubies are not all had. A count
        // below this phone's tells of rubies spent on another phone meanwhile, not of an ad that paid nothing; the
        // same count as before does.
        if (const auto rubies = messageCast<ThPacket::Etc::AdRewardRubyAck>(answer)) {
            if (MyAccount::TakeNewTotal({.itemIndex = ItemTable::GetRubyItemIndex(), .itemCount = rubies->Coin}) == 0) {
                Popup_ToastMessage::showString("ui_text_exceed_free_ruby");
                return;
            }
        }
        Popup_ToastMessage::showString("ui_text_get_reward");
    };
    ServiceRequests::get().claimAdReward(type, {this, onAnswer});
}
