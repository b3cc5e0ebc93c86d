#pragma once

#include "tutorial/runtime/GuideAction.h"

#include <QPointer>

class QQuickItem;

/// Waits in the lesson tutorial for a kind of step to start or end, for an answer, for Speaking's turn, or for a tap
/// on a given button.
class BootcampTargetWatingAction : public GuideAction {
    Q_OBJECT
public:
    enum class LearningStep { Voca, Sentence, Listening, Speaking, Result };
    Q_ENUM(LearningStep)
    enum class LearningState { Start, Completed, ClickAnswer, ClickButton, MyTurn };
    Q_ENUM(LearningState)

    void enter() override;
    void update(qreal dt) override;
    void exit() override;

private slots:
    void clicked();
    void skipped();

private:
    void listen(QQuickItem* control);

    QList<QPointer<QObject>> m_objs;
    QList<QMetaObject::Connection> m_handlers;
};

/// Starts the lesson tutorial, which then waits for the lesson's steps by itself.
class StartLearningTutorialAction : public GuideAction {
    Q_OBJECT
public:
    void enter() override;
};

/// Moves the lesson tutorial on.
class BootcampGuideAction : public GuideAction {
    Q_OBJECT
public:
    void enter() override;
};

/// Ends the lesson tutorial, and moves the main one on as it goes.
class BootcampFinishAction : public GuideAction {
    Q_OBJECT
public:
    void enter() override;
    void exit() override;
};

/// NEXT for a course of words alone, JUMP otherwise.
class CheckOnlyVocaAction : public GuideAction {
    Q_OBJECT
public:
    void enter() override;
};

/// Branches on the learner's group in a test.
class GetGroupTypeAction : public GuideAction {
    Q_OBJECT
public:
    enum class FSMType { Main, Learning };
    Q_ENUM(FSMType)

    void enter() override;
};

/// NEXT in the given edition and country, JUMP elsewhere; to the general guide.
class CheckAppAndCountryAction : public GuideAction {
    Q_OBJECT
public:
    void enter() override;
};

void registerLessonTutorialActions(class GuideActions& actions);
