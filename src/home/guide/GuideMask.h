#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Dims the scene but for a hole over one item.
class GuideMask : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString target MEMBER m_target NOTIFY changed)
    Q_PROPERTY(qreal scale MEMBER m_scale NOTIFY changed)
public:
    /// `target` is an object name; the hole is `scale` times its size.
    Q_INVOKABLE void Play(const QString& target, qreal scale);
    Q_INVOKABLE void Close() { Play({}, 1); }

signals:
    void changed();

private:
    QString m_target;
    qreal m_scale = 1;
};
