#pragma once

#include "core/Callback.h"
#include "core/Port.h"
#include "engine/GenericMonoSingleton.h"
#include "services/ads/ADRewardType.h"

/// Asks whether ads may use the learner's data, and stores the answer as the preference "GDPR".
class AdConsent : public Port<AdConsent> {
public:
    virtual void ask(const Callback<>& /*onClosed*/) { notAvailable(); }
};

/// Shows rewarded ads and claims their rewards. On the desktop an ad is fetched from the server's stand-in for the
/// ad service and shown as a countdown.
class AppLovinMaxManager : public QObject, public GenericMonoSingleton<AppLovinMaxManager> {
public:
    static constexpr bool KeepAcrossScenes = true;

    /// Only the first call does anything.
    void Init();
    /// Whether ads may use the learner's data; it goes with every later load. Once they say no, an ad fetched with
    /// their data, ready or on its way, is let go and another is fetched without.
    void SetHasUserConsent(bool hasConsent);
    void LoadRewardedAd();
    bool isAdReady() const { return m_adSeconds > 0; }
    /// Asks for consent first, if the learner has never answered. False when no ad was ready, which the learner is
    /// told; true when the ad is shown, or will be once the consent is answered.
    bool ShowAD(ADRewardType type);

private:
    void onAdLoaded(int seconds, bool usesData);
    void onAdLoadFailed();
    void onRewardReceived(ADRewardType type);

    QString m_adUnitId;
    int m_retryAttempt = 0;
    int m_adSeconds = 0;
    bool m_hasConsent = false;
    /// Whether the ad that is ready was fetched with the learner's data.
    bool m_adUsesData = false;
    bool m_isInitialized = false;
};
