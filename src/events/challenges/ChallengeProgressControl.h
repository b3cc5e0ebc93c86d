#pragma once

#include "protocol/Forward.h"

#include <QDate>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The name of a grade: of a medal, or "no medal" for none.
QString ChallengeGradeName(MedalType grade);
/// The number of a grade's icon: 1 gold, 2 silver, 3 bronze, 4 no medal.
int ChallengeGradeIcon(MedalType grade);
/// The seconds of a day that a challenge counts down.
constexpr int ChallengeDay = 86400;
/// Whole days left, counted up: 1 s is a day, and so is 86,400 s.
int ChallengeRemainingDays(int seconds);
/// Today in the service's calendar, whose months the challenges run by wherever the learner is.
QDate ChallengeToday();
/// The year and the two digits of the challenges' month, which their analytics carry.
QString ChallengeDateType();
/// "[month] title" of a challenge.
QString ChallengeTitle(ChallengeType type, int month);

/// The bar from the learner's grade to the next one, filled from zero.
class ChallengeProgressControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Cards and the rewards popup hold it")
    Q_PROPERTY(double fill MEMBER m_fill NOTIFY changed)
    Q_PROPERTY(int fromGrade MEMBER m_fromGrade NOTIFY changed)
    Q_PROPERTY(int toGrade MEMBER m_toGrade NOTIFY changed)
    Q_PROPERTY(QString remaining MEMBER m_remaining NOTIFY changed)
public:
    using QObject::QObject;

    void Init(const ThPacket::Challenge::ChallengeInfo& info);
    double fill() const { return m_fill; }
    int fromGrade() const { return m_fromGrade; }
    int toGrade() const { return m_toGrade; }
    const QString& remaining() const { return m_remaining; }

signals:
    void changed();

private:
    double m_fill = 0;
    int m_fromGrade = 4;
    int m_toGrade = 3;
    QString m_remaining;
};
