#pragma once

#include "account/settings/pages/QuietHour.h"
#include "account/settings/pages/SettingPage.h"
#include "core/LatestAnswer.h"
#include "protocol/Forward.h"

#include <QVariantMap>

#include <optional>

/// The options: those that the server keeps with the account, and the volumes and consent that the device keeps.
class SettingMainPage : public SettingPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap options READ options NOTIFY changed)
    Q_PROPERTY(QuietHour* quietStart READ quietStart CONSTANT)
    Q_PROPERTY(QuietHour* quietEnd READ quietEnd CONSTANT)
    /// Whether the saved do-not-disturb time has come: until then its ends take no choice.
    Q_PROPERTY(bool quietHoursReady READ areQuietHoursReady NOTIFY changed)
    Q_PROPERTY(int loadingSteps READ loadingSteps NOTIFY changed)
    Q_PROPERTY(int maxLoadingSteps MEMBER MAX_SLIDER_VALUE CONSTANT)
    Q_PROPERTY(QString uiLanguage READ uiLanguage CONSTANT)
    Q_PROPERTY(QString contentsLanguage READ contentsLanguage CONSTANT)
    Q_PROPERTY(float bgmVolume READ bgmVolume NOTIFY changed)
    Q_PROPERTY(float effectVolume READ effectVolume NOTIFY changed)
    Q_PROPERTY(float nativeVolume READ nativeVolume NOTIFY changed)
    Q_PROPERTY(bool adConsentShown READ isAdConsentShown CONSTANT)
    Q_PROPERTY(bool adConsent READ hasAdConsent NOTIFY changed)
public:
    SettingMainPage();

    void Init() override;
    /// Tells the server the do-not-disturb time, if it has been changed.
    void saveQuietHours();

    /// Whether each option's switch shows on, by the name of its UserOptionFlag.
    QVariantMap options() const;
    QuietHour* quietStart() { return &m_quietStart; }
    QuietHour* quietEnd() { return &m_quietEnd; }
    bool areQuietHoursReady() const { return m_savedHours.has_value(); }
    int loadingSteps() const;
    QString uiLanguage() const;
    QString contentsLanguage() const;
    float bgmVolume() const;
    float effectVolume() const;
    float nativeVolume() const;
    bool isAdConsentShown() const;
    bool hasAdConsent() const;

    Q_INVOKABLE void OnToggleOption(const QString& name, bool enable);
    Q_INVOKABLE void OnChangeLoading(int steps);
    Q_INVOKABLE void OnClickUILanguage();
    Q_INVOKABLE void OnClickContentsLanguage();
    Q_INVOKABLE void OnChangeBGM(float volume);
    Q_INVOKABLE void OnChangeSFX(float volume);
    Q_INVOKABLE void OnChangeNative(float volume);
    Q_INVOKABLE void OnToggleGDPR(bool enable);

signals:
    void changed();

private:
    using Hours = std::pair<int, int>;
    static constexpr int MAX_SLIDER_VALUE = 6;

    void applyOption(UserOptionFlag option, bool enable);
    void SetDisturbTimer();
    void showQuietHours(Hours hours);
    Hours shownQuietHours() const { return {m_quietStart.hourOfDay(), m_quietEnd.hourOfDay()}; }

    QuietHour m_quietStart;
    QuietHour m_quietEnd;
    /// What the server holds; nothing until it has said.
    std::optional<Hours> m_savedHours;
    LatestAnswer m_hoursAsked;
};
