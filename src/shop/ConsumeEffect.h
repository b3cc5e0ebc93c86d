#pragma once

#include "protocol/Forward.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// An amount spent or gained that rises from where its view stands, and fades.
class ConsumeEffect : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;

    /// With `isAutoDestroy` the view, which must have been made at run time, goes when it has played.
    void Init(bool isAutoDestroy) { m_isAutoDestroy = isAutoDestroy; }
    void Play(RewardType itemType, int count, bool plus, float moveY, float duration);

signals:
    void played(const QString& currency, const QString& amount, float moveY, float duration, bool isAutoDestroy);

private:
    bool m_isAutoDestroy = false;
};
