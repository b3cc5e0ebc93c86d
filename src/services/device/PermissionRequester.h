#pragma once

#include "core/Singleton.h"

#include <QHash>
#include <QObject>

/// Asks the device for what the learner must allow. A desktop allows everything without asking; a simulated device
/// answers as a test has set it.
class PermissionRequester : public QObject, public NonMonoSingletonBase<PermissionRequester> {
    Q_OBJECT
public:
    enum class AndroidPermissions {
        ACCESS_LOCATION_EXTRA_COMMANDS,
        ACCESS_NETWORK_STATE,
        ACCESS_NOTIFICATION_POLICY,
        ACCESS_WIFI_STATE,
        ACCESS_WIMAX_STATE,
        BLUETOOTH,
        BLUETOOTH_ADMIN,
        BROADCAST_STICKY,
        CHANGE_NETWORK_STATE,
        CHANGE_WIFI_MULTICAST_STATE,
        CHANGE_WIFI_STATE,
        CHANGE_WIMAX_STATE,
        DISABLE_KEYGUARD,
        EXPAND_STATUS_BAR,
        FLASHLIGHT,
        GET_PACKAGE_SIZE,
        INTERNET,
        KILL_BACKGROUND_PROCESSES,
        MODIFY_AUDIO_SETTINGS,
        NFC,
        READ_SYNC_SETTINGS,
        READ_SYNC_STATS,
        RECEIVE_BOOT_COMPLETED,
        REORDER_TASKS,
        REQUEST_INSTALL_PACKAGES,
        SET_TIME_ZONE,
        SET_WALLPAPER,
        SET_WALLPAPER_HINTS,
        SUBSCRIBED_FEEDS_READ,
        TRANSMIT_IR,
        USE_FINGERPRINT,
        VIBRATE,
        WAKE_LOCK,
        WRITE_SYNC_SETTINGS,
        SET_ALARM,
        INSTALL_SHORTCUT,
        UNINSTALL_SHORTCUT,
        READ_CALENDAR,
        WRITE_CALENDAR,
        CAMERA,
        READ_CONTACTS,
        WRITE_CONTACTS,
        GET_ACCOUNTS,
        ACCESS_FINE_LOCATION,
        ACCESS_COARSE_LOCATION,
        RECORD_AUDIO,
        READ_PHONE_STATE,
        CALL_PHONE,
        READ_CALL_LOG,
        WRITE_CALL_LOG,
        ADD_VOICEMAIL,
        USE_SIP,
        PROCESS_OUTGOING_CALLS,
        BODY_SENSORS,
        SEND_SMS,
        READ_SMS,
        RECEIVE_SMS,
        RECEIVE_WAP_PUSH,
        RECEIVE_MMS,
        READ_EXTERNAL_STORAGE,
        WRITE_EXTERNAL_STORAGE,
        UNDEFINED,
    };
    Q_ENUM(AndroidPermissions)

    static QString ToManifestNameConvert(AndroidPermissions permission);
    static AndroidPermissions ToPermissionEnumConvert(QString name);

    /// How a simulated device stands on one permission, and what the learner says when asked for it.
    enum class Simulated {
        Granted,
        GrantedWhenAsked,
        RefusedWhenAsked,
        /// The learner chose not to be asked again: a request is refused with nothing shown.
        RefusedForGood,
    };
    /// Everything stays granted until a test sets it otherwise, as in the phone's settings.
    void simulate(AndroidPermissions permission, Simulated answer) { m_simulated[permission] = answer; }
    /// How often the app's page in the phone's settings was opened on a simulated device.
    int settingsOpened() const { return m_settingsOpened; }

    bool HasPermission(AndroidPermissions permission) const;
    /// True once the learner chose not to be asked again.
    bool HasNeverAsk(AndroidPermissions permission) const;
    /// Opens the app's page in the phone's settings, where a permission refused for good may still be given.
    void GoApplicationDetail();
    /// The answer comes in a later frame.
    void RequestPermission(AndroidPermissions permission);
    /// The same for manifest names with commas between.
    void RequestPermissions(const QString& permissions);
    /// True from a request until its answer.
    bool IsPermissionSetting() const { return m_isPermissionSetting; }

    /// Takes the device's answer: "name/result", or several of those with commas between.
    void OnResultPermission(const QString& resultMessage);

signals:
    void OnResultPermissionRequest(PermissionRequester::AndroidPermissions permission, bool granted);
    void OnResultPermissionsRequest(const QList<PermissionRequester::AndroidPermissions>& permissions,
                                    const QList<bool>& granted);

private:
    Simulated simulated(AndroidPermissions permission) const;

    bool m_isPermissionSetting = false;
    QHash<AndroidPermissions, Simulated> m_simulated;
    int m_settingsOpened = 0;
};
