#pragma once

#include "engine/Routine.h"
#include "lesson/engine/LearningBase.h"

#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// A screen that steps open and share: the question card, an input, the checking panel, the result. Its view,
/// `<Class>View.qml`, gets it as `required property <Class> screen` and is shown while the screen is active.
class UILearningBase : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool active READ IsActive NOTIFY activeChanged)
public:
    using Pieces = std::optional<QStringList>;
    using Positions = std::optional<QList<int>>;

    using QObject::QObject;

    /// Shows the screen for a step.
    virtual void Init(LearningBase* learning);
    /// Makes the next Init() a first opening.
    void Reset() { IsInitialized = false; }

    bool IsActive() const { return m_isActive; }
    void SetActive(bool on);

    /// Shows the verdict: the wrong positions and, in the same order, what belongs there. Neither for a right answer.
    virtual void CheckCorrect(const Pieces& /*correctAnswer*/, const Positions& /*incorrectIndex*/) {}
    virtual void Hint(const QVariant& /*extraData*/) {}
    virtual void Undo() {}
    /// Answers the step at once.
    virtual void Pass() {}

    virtual Routine PlayStartAnimation(bool isFirst);
    virtual Routine PlayCompleteAnimation();

    QPointer<LearningBase> Learning;
    bool IsEnableClick = false;
    bool IsInitialized = false;

signals:
    void activeChanged();

private:
    bool m_isActive = false;
};
