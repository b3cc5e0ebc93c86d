#pragma once

#include "ui/popup/PopupBase.h"

/// Says that the service is down for maintenance. Its only way out quits the game.
class Popup_UGUI_Maintenance : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_Maintenance> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool urgent MEMBER m_isUrgent NOTIFY changed)
    Q_PROPERTY(QString time MEMBER m_time NOTIFY changed)
public:
    static void Create(bool urgent, const QString& time);
    void Init(bool urgent, const QString& time);

    Q_INVOKABLE void OnClickQuit();
    bool blocksBackKey() const override { return true; }

signals:
    void changed();

private:
    bool m_isUrgent = false;
    QString m_time;
};
