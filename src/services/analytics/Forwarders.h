#pragma once

#include <QMap>
#include <QVariant>

// One class for each analytics service. It adapts names to what the service accepts, and drops every call while the
// service is not ready.

using EventParameters = QMap<QString, QString>;

/// The app platform's analytics.
class Analytics_Firebase {
public:
    static constexpr auto Service = "platform";

    void Log(QString msg, const EventParameters& parameters) const;
    void SetUserProperty(const QVariantMap& properties) const;
    void SetUserProperty(const QString& key, const QVariant& value) const;
};

/// The product analytics: the only service that is also fed away from the live server, under a key of its own.
class Analytics_Amplitude {
public:
    static constexpr auto Service = "product";

    Analytics_Amplitude();

    void Log(const QString& msg, const EventParameters& parameters) const;
    void SetProperty(const QVariantMap& properties) const;
    void SetUserID(const QString& id) const;

private:
    bool m_IsInit;
};

/// The service that attributes installs to campaigns.
class Analytics_AppsFlyer {
public:
    static constexpr auto Service = "attribution";

    Analytics_AppsFlyer();

    void Log(const QString& msg, const EventParameters& parameters) const;

private:
    bool m_IsInit;
};

/// The social network's app events.
class Analytics_Facebook {
public:
    static constexpr auto Service = "social";

    void Log(const QString& msg, const EventParameters& parameters) const;
};
