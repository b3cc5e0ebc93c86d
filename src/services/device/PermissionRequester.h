#pragma once

#include "core/Singleton.h"

#include <QObject>

/// Asks the device for what the learner must allow. A desktop allows everything without asking.
class PermissionRequester : public QObject, public NonMonoSingletonBase<PermissionRequester> {
    Q_OBJECT
public:
    enum class AndroidPermissions { CAMERA = 39, RECORD_AUDIO = 45, READ_EXTERNAL_STORAGE = 59, UNDEFINED = 61 };
    Q_ENUM(AndroidPermissions)

    static QString ToManifestNameConvert(AndroidPermissions permission);
    static AndroidPermissions ToPermissionEnumConvert(QString name);

    bool HasPermission(AndroidPermissions) const { return true; }
    /// The answer comes in a later frame.
    void RequestPermission(AndroidPermissions permission);
    /// True from a request until its answer.
    bool IsPermissionSetting() const { return m_isPermissionSetting; }

    /// Takes the device's answer: "name/result", or several of those with commas between.
    void OnResultPermission(const QString& resultMessage);

signals:
    void OnResultPermissionRequest(PermissionRequester::AndroidPermissions permission, bool granted);
    void OnResultPermissionsRequest(const QList<PermissionRequester::AndroidPermissions>& permissions,
                                    const QList<bool>& granted);

private:
    bool m_isPermissionSetting = false;
};
