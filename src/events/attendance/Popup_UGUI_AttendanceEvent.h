#pragma once

#include "ui/popup/PopupBase.h"

#include <QVariantList>

namespace ThPacket::Etc {
struct AttendanceEventInfoAck;
}

/// Home's button of an attendance event, which keeps the event's answer for as long as home lives.
class AttendanceEventControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown MEMBER m_shown NOTIFY changed)
public:
    using QObject::QObject;

    void Init(bool on);
    /// Opens the event, asking the server only the first time.
    Q_INVOKABLE void OnClickAttendance();

signals:
    void changed();

private:
    bool m_shown = false;
    std::shared_ptr<ThPacket::Etc::AttendanceEventInfoAck> m_Info;
};

/// An attendance event: its banner, and its days with their rewards, those completed before today greyed.
class Popup_UGUI_AttendanceEvent : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_AttendanceEvent> {
    Q_OBJECT
    QML_ELEMENT
    /// Each day: day, emoji, iconPath, amount, done (before today), today.
    Q_PROPERTY(QVariantList days MEMBER m_days NOTIFY changed)
    Q_PROPERTY(QString banner MEMBER m_banner NOTIFY changed)
    Q_PROPERTY(bool hasDetail MEMBER m_hasDetail NOTIFY changed)
public:
    /// As many days as the event's popup shows.
    static constexpr int Days = 7;

    Popup_UGUI_AttendanceEvent();

    static Popup_UGUI_AttendanceEvent* Create(const std::shared_ptr<ThPacket::Etc::AttendanceEventInfoAck>& info);
    void Init(const std::shared_ptr<ThPacket::Etc::AttendanceEventInfoAck>& info);
    Q_INVOKABLE void OnClickConfirm() { close(); }
    Q_INVOKABLE void OnClickDetail();

signals:
    void changed();

private:
    void InitInstance() override { top()->Init(false, false, true); }

    std::shared_ptr<ThPacket::Etc::AttendanceEventInfoAck> m_Info;
    QVariantList m_days;
    QString m_banner;
    bool m_hasDetail = false;
};
