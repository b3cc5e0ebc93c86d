#pragma once

#include "protocol/Forward.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace ThPacket::Promotion {
struct PaybackWeeklyMissionInfo;
struct PaybackDailyMissionInfo;
} // namespace ThPacket::Promotion

/// One mission of the study-and-refund event: a week's study goal or posting, or a day's study. A weekly cell
/// shows its dates, its marks and its buttons by the mission's state; a daily cell only its progress.
class MissionItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("lists make their cells")
    Q_PROPERTY(int missionIndex READ missionIndex NOTIFY changed)
    Q_PROPERTY(bool daily MEMBER m_isDaily NOTIFY changed)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed)
    Q_PROPERTY(QString deadline MEMBER m_deadline NOTIFY changed)
    Q_PROPERTY(QString startDate MEMBER m_startDate NOTIFY changed)
    Q_PROPERTY(bool showsDeadline MEMBER m_showsDeadline NOTIFY changed)
    Q_PROPERTY(bool notReady MEMBER m_isNotReady NOTIFY changed)
    Q_PROPERTY(bool showsButtons MEMBER m_showsButtons NOTIFY changed)
    Q_PROPERTY(bool showsFeedback MEMBER m_showsFeedback NOTIFY changed)
    Q_PROPERTY(bool showsSubmit MEMBER m_showsSubmit NOTIFY changed)
    Q_PROPERTY(QString submitText MEMBER m_submitText NOTIFY changed)
    Q_PROPERTY(bool canSubmit MEMBER m_canSubmit NOTIFY changed)
    Q_PROPERTY(bool showsComplete MEMBER m_showsComplete NOTIFY changed)
    Q_PROPERTY(bool showsApproved MEMBER m_showsApproved NOTIFY changed)
    Q_PROPERTY(qreal progress MEMBER m_progress NOTIFY changed)
    Q_PROPERTY(QString progressText MEMBER m_progressText NOTIFY changed)
    /// PaybackMissionState: 0 not ready, 1 open, 2 handed in, 3 under review, 4 feedback, 5 under review again,
    /// 6 approved, 7 failed.
    Q_PROPERTY(int state MEMBER m_state NOTIFY changed)
public:
    using QObject::QObject;

    void Init(const std::shared_ptr<ThPacket::Promotion::PaybackWeeklyMissionInfo>& info);
    void Init(const std::shared_ptr<ThPacket::Promotion::PaybackDailyMissionInfo>& info);

    /// The weekly mission shown; null in a daily cell.
    const std::shared_ptr<ThPacket::Promotion::PaybackWeeklyMissionInfo>& WeeklyInfo() const { return m_WeeklyInfo; }
    int missionIndex() const;

    /// Opens the posting form with the main popup's word on which details are still needed.
    Q_INVOKABLE void OnClickSubmit();
    /// Asks for the reviewer's comment, and shows it.
    Q_INVOKABLE void OnClickFeedback();

signals:
    void changed();

private:
    void showProgress(int progress, int goal);

    std::shared_ptr<ThPacket::Promotion::PaybackWeeklyMissionInfo> m_WeeklyInfo;
    std::shared_ptr<ThPacket::Promotion::PaybackDailyMissionInfo> m_DailyInfo;
    bool m_isDaily = false;
    QString m_title;
    QString m_deadline;
    QString m_startDate;
    bool m_showsDeadline = false;
    bool m_isNotReady = false;
    bool m_showsButtons = false;
    bool m_showsFeedback = false;
    bool m_showsSubmit = false;
    QString m_submitText;
    bool m_canSubmit = false;
    bool m_showsComplete = false;
    bool m_showsApproved = false;
    qreal m_progress = 0;
    QString m_progressText;
    int m_state = 0;
};

/// The mission cells of a list, in order.
class MissionList : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using QAbstractListModel::QAbstractListModel;

    void fill(const QList<std::shared_ptr<ThPacket::Promotion::PaybackWeeklyMissionInfo>>& missions);
    /// The first cell of that mission, or null.
    MissionItem* find(int missionIndex) const;
    MissionItem* at(int row) const { return row >= 0 && row < m_cells.size() ? m_cells[row] : nullptr; }
    int size() const { return int(m_cells.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "cell"}}; }

private:
    QList<MissionItem*> m_cells;
};

/// The day of a date as the event's messages carry it, in the device's calendar.
QDate paybackDay(qint64 binaryDate);
