#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// What a learner's text may hold, for fields that keep it to what the server takes.
class TextRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    /// The first unit of `text` that would not be shown, half of an emoji or a joiner that joins none; -1 for none.
    Q_INVOKABLE static int firstBrokenUnit(const QString& text);
};
