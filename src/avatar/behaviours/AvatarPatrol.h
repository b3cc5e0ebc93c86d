/*
 * Declares a wandering behaviour that QML configures through properties and that starts by itself
 * once its component is complete. The coroutine changes the position and the facing, and moved()
 * tells the view to read both again.
 */
#pragma once

#include "avatar/MixAvatarController.h"

#include <QPointF>
#include <QQmlParserStatus>

/// Lets an avatar wander about inside a box. Its view follows `position`, whose y points up, and `facesRight`.
class AvatarPatrol : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(MixAvatarController* control MEMBER control NOTIFY settingsChanged)
    Q_PROPERTY(bool patrol MEMBER patrol NOTIFY settingsChanged)
    Q_PROPERTY(float minX MEMBER minX NOTIFY settingsChanged)
    Q_PROPERTY(float maxX MEMBER maxX NOTIFY settingsChanged)
    Q_PROPERTY(float minY MEMBER minY NOTIFY settingsChanged)
    Q_PROPERTY(float maxY MEMBER maxY NOTIFY settingsChanged)
    Q_PROPERTY(QPointF position READ position NOTIFY moved)
    Q_PROPERTY(bool facesRight READ facesRight NOTIFY moved)
public:
    using QObject::QObject;

    /// Does nothing unless `patrol` is on.
    void Start();
    QPointF position() const { return m_position; }
    bool facesRight() const { return m_facesRight; }

    void classBegin() override {}
    // QML calls this after assigning the initial properties, so Start() sees the view's `patrol`.
    // Turning it on later starts nothing without a call to Start().
    void componentComplete() override { Start(); }

    QPointer<MixAvatarController> control;
    bool patrol = false;
    // The farthest that one step goes to either side. Like rangeY, Speed and delay it is no
    // property, so only C++ can set it.
    float rangeX = 200;
    float rangeY = 40;
    float Speed = 30; ///< Sideways, in units a second.
    float delay = 3;  ///< The longest pause.
    // A step that would end exactly on a limit is drawn again.
    float maxY = 70;
    float minY = -30;
    float maxX = 1500;
    float minX = -1500;

signals:
    void settingsChanged();
    void moved();

private:
    Routine wander();
    Routine walk(QPointF step);
    QPointF drawStep() const;
    QPointF drawStepInsideBox() const;
    void face(QPointF step);
    void animate(NewAvatarController::AnimationType parts, AvatarBase::AnimationType legacy);

    QPointF m_position;
    bool m_facesRight = false;
};
