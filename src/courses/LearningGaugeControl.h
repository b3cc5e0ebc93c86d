#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The progress through one stage of a course: locked, under way or mastered.
class LearningGaugeControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(State state MEMBER m_state NOTIFY changed)
    Q_PROPERTY(float fill MEMBER m_fill NOTIFY changed)
    Q_PROPERTY(int percent READ percent NOTIFY changed)
    Q_PROPERTY(int medal MEMBER m_medal NOTIFY changed)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY changed)
    Q_PROPERTY(int badgeCount MEMBER m_badgeCount NOTIFY changed)
    Q_PROPERTY(QString badgeText READ badgeText NOTIFY changed)
public:
    enum class State { Locked, Progressed, Mastered };
    Q_ENUM(State)

    using QObject::QObject;

    /// A negative `progress` locks it. The badge shows what remains.
    void Init(int progress, int max, const QString& name = {}, bool enableBadge = false);
    /// Shows it mastered, with the silver (1) or the gold (2) medal. Below 1 nothing changes.
    void SetMedal(int index);
    void setBadgeCount(int count);

    int percent() const;
    QString badgeText() const;

signals:
    void changed();

private:
    static constexpr int GoldMedal = 2;

    State m_state = State::Locked;
    float m_fill = 0;
    int m_medal = GoldMedal;
    QString m_name;
    int m_badgeCount = 0;
};
