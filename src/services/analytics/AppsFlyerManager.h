#pragma once

#include "core/Singleton.h"

#include <QString>

class QJsonObject;

/// Hears from the attribution service which campaign brought the learner, and reports that once for each install.
class AppsFlyerManager : public NonMonoSingletonBase<AppsFlyerManager> {
public:
    /// What the latest conversion data said; "null" for what it left out.
    struct Conversion {
        QString ConversionData;
        QString Campaign;
        QString CampaignID;
        QString InstallTime;
        QString MediaSource;
        QString AdSet;
        QString AdGroup;
    };

    /// False away from the live server.
    bool Init();
    /// The service notices an uninstall by the push token going dead.
    void trackUninstall(const QString& pushToken) const;

    void onConversionDataSuccess(const QString& conversionData);
    void onAppOpenAttribution(const QString& attributionData);

    const Conversion& conversion() const { return m_conversion; }

private:
    void reportCampaign(const QJsonObject& data);

    Conversion m_conversion;
    bool m_isStarted = false;
};
