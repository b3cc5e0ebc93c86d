#pragma once

#include "tutorial/runtime/GuideAction.h"

#include <QPointer>

class GuideMask;
class QQuickItem;

/// Nilo says one line in the talk popup beside a highlight; a tap moves every running guide on.
class TutorialHighlightTalkAction : public GuideAction {
    Q_OBJECT
public:
    void enter() override;

    /// The line with its placeholders filled, as the action shows it.
    QString line() const;

private:
    void onNext();
};

/// Waits for an item to show, or for a lesson step to start or complete, then moves the guides on.
class TutorialTargetWaitingAction : public GuideAction {
    Q_OBJECT
public:
    enum class LearningState { Start, Completed };
    Q_ENUM(LearningState)

    void enter() override;
    void update(qreal dt) override;
    void exit() override;

private:
    void ignoreClicksAtHome();

    bool m_Finished = false;
    QMetaObject::Connection m_homeLoads;
};

/// Waits `time` seconds while its state lasts, then sends `event`, or finishes when it names none.
class TutorialWaitAction : public GuideAction {
public:
    void enter() override;
};

/// Places a guide element, and a mask around what it points at, over a named item.
class TutorialCreateUIAction : public GuideAction {
    Q_OBJECT
public:
    void enter() override;

    /// What every create step has placed, oldest first, that a delete step removes.
    static QList<QPointer<QQuickItem>>& s_TutorialUIList();

private:
    /// Sets the element's texts and places it over the target.
    void placeElement(QQuickItem* target);

    QPointer<GuideMask> m_Mask;
    QPointer<QQuickItem> m_UI;
};

/// Removes what the create steps have placed.
class TutorialDeleteUIAction : public GuideAction {
    Q_OBJECT
public:
    void enter() override;

    /// Newest first; also when the lesson's checking step is done.
    static void DeleteUI();
};

void registerTalkActions(class GuideActions& actions);
