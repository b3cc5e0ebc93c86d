#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// A page of the settings. It fills itself the first time that its tab is shown.
class SettingPage : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
public:
    virtual void Init() = 0;

    bool IsInit = false;
};
