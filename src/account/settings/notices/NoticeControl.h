#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Home's notice button. The notices are fetched once in a run and again after the screen language changes; they
/// open by themselves when they first arrive.
class NoticeControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ isShown NOTIFY changed)
public:
    using QObject::QObject;

    /// Whether the notice may open by itself today.
    static bool CheckShow(qint64 index);

    void Init();
    bool isShown() const;
    Q_INVOKABLE void OnClickNotice();

signals:
    void changed();
};
