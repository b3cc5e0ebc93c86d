#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The bar of helps under a question: hint, delete, hear again, start over. It prices the hint and the sound.
class LearningOptionControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;

    void Show(bool hint, bool del, bool repeat, bool reset);
    void Hide();

    Q_INVOKABLE void OnClickHint();
};
