#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Tells a guide's element whether to show: only in a lesson of a course that teaches words alone.
///
///     Item { visible: CheckOnlyVocaGuide.shown }
class CheckOnlyVocaGuide : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool shown READ isShown CONSTANT)
public:
    using QObject::QObject;

    /// Whether the running lesson's course teaches words only.
    static bool isShown();
};
