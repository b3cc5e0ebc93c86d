#pragma once

#include "engine/Routine.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// A card's three badges. Class and listening run from 0 (none) over bronze and silver to 3 (gold).
class BadgeControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<int> grades MEMBER m_grades NOTIFY changed)
    Q_PROPERTY(bool listeningShown MEMBER m_isListeningShown NOTIFY changed)
public:
    enum Badge { Class, Listening, Speaking };
    Q_ENUM(Badge)

    using QObject::QObject;

    /// Shows these grades at once.
    void Init(int classGrade, int listeningGrade, bool passedSpeaking);
    /// Raises the badges one after another; a lower grade leaves its badge as it is.
    Routine Play(int classGrade, int listeningGrade, bool passedSpeaking, bool animate);
    void HideListeningBadge();

    int grade(Badge badge) const { return m_grades[badge]; }

signals:
    void changed();
    /// The view stamps the badge on.
    void gained(int badge);

private:
    void raise(Badge badge, int grade, bool animate);

    QList<int> m_grades{0, 0, 0};
    bool m_isListeningShown = true;
};
