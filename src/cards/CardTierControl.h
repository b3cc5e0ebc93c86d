/*
 * Holds the values a QML badge draws, which Init() replaces together and announces with one
 * changed().
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The badge of a card tier, with or without the way to the next.
class CardTierControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString icon MEMBER m_icon NOTIFY changed)
    Q_PROPERTY(QString iconText MEMBER m_iconText NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY changed)
    Q_PROPERTY(QString titleKey MEMBER m_titleKey NOTIFY changed)
    Q_PROPERTY(bool infoShown MEMBER m_isInfoShown NOTIFY changed)
    Q_PROPERTY(int collected MEMBER m_collected NOTIFY changed)
    Q_PROPERTY(int needed MEMBER m_needed NOTIFY changed)
public:
    using QObject::QObject;

    void Init(int index, bool info);

signals:
    void changed();

private:
    QString m_icon;
    QString m_iconText;
    QColor m_color;
    QString m_titleKey;
    bool m_isInfoShown = false;
    // The learner's total less the earlier tiers' cards, so it goes below 0 for a tier not yet
    // reached and past m_needed for one already passed.
    int m_collected = 0;
    int m_needed = 0;
};
