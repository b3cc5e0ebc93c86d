#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// A row of marks, one for each step: done, current or still to come.
class LearningStepControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(int current READ current NOTIFY changed)
public:
    using QObject::QObject;

    /// `activeStep` counts from 1.
    void Init(int totalStepCount, int activeStep = 1) {
        m_count = totalStepCount;
        m_current = activeStep - 1;
        emit changed();
    }

    /// After the last step every mark is done and none is current.
    void NextStep() { Init(m_count, m_current + 2); }

    int count() const { return m_count; }
    /// From 0.
    int current() const { return m_current; }

signals:
    void changed();

private:
    int m_count = 0;
    int m_current = 0;
};
