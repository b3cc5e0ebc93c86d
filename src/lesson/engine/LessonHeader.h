#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// What stands above a lesson's card: its titles, the way out, the gold keys and the progress through the unit.
class LessonHeader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed)
    Q_PROPERTY(QString course MEMBER m_course NOTIFY changed)
    Q_PROPERTY(QString cardNumber MEMBER m_cardNumber NOTIFY changed)
    Q_PROPERTY(bool closeShown MEMBER m_isCloseShown NOTIFY changed)
    Q_PROPERTY(bool guideShown MEMBER m_isGuideShown NOTIFY changed)
    Q_PROPERTY(QString rangeCount MEMBER m_rangeCount NOTIFY changed)
    Q_PROPERTY(qreal rangeValue MEMBER m_rangeValue NOTIFY changed)
    Q_PROPERTY(int goldKeys READ goldKeys NOTIFY changed)
public:
    explicit LessonHeader(QObject* parent = nullptr);

    void setTitle(const QString& title);
    void setCard(const QString& course, const QString& cardNumber);
    void setCloseShown(bool isShown);
    /// It never shows in the tutorial.
    void SetActiveGuideButton(bool active);
    /// A total below 1 hides the bar.
    void SetCardRange(int current, int total);
    void hideCardRange() { SetCardRange(0, 0); }

signals:
    void changed();

private:
    static int goldKeys();

    QString m_title;
    QString m_course;
    QString m_cardNumber;
    bool m_isCloseShown = false;
    bool m_isGuideShown = false;
    QString m_rangeCount;
    qreal m_rangeValue = 0;
};
