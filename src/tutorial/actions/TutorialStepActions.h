#pragma once

#include "engine/Routine.h"
#include "tutorial/runtime/GuideAction.h"

#include <QPointer>

#include <memory>

class Popup_Exam;
class Popup_PlacementLearning;

// The main tutorial's own steps: the app's guide, where a returning learner goes on, the conversation challenge's
// preview, quiz and highlights, the placement test, the exam and the study-and-refund promotion.

class TutorialAppGuideAction : public GuideAction {
public:
    void enter() override;
    void exit() override;
};

/// Where a learner who comes back home goes on: into the classroom with its card, or by what they have done.
class TutorialBranchAction : public GuideAction {
public:
    void enter() override;
    /// The avatar parts chosen in the survey; after a relaunch, before the survey knows them again, those stored.
    static QList<int> chosenAvatarParts();

private:
    Routine branch();
};

class TutorialChallengePreviewAction : public GuideAction {
    Q_OBJECT
public:
    enum class Type { Create, Play };
    Q_ENUM(Type)

    void enter() override;

private:
    Routine openAtTheSentence();
};

/// Opens the conversation challenge at the card whose quiz is due.
class TutorialChallengeQuizAction : public GuideAction {
public:
    void enter() override;
};

/// Lays the talk's highlight over the challenge's start button or the learner's first line.
class TutorialChangeHighlightAction : public GuideAction {
public:
    void enter() override;
};

/// The placement test, at the difficulty of the level that the learner chose; NEXT once its result is seen.
/// Finishes at once where the survey holds no placement test.
class TutorialLevelTestAction : public GuideAction {
public:
    void enter() override;
    void exit() override;

private:
    QPointer<Popup_PlacementLearning> m_test;
};

/// The exam over the cards that the tutorial lets the learner obtain; NEXT once it is closed, or at once when no
/// card can be had. CLOSED when the exam is closed another way, as home does when it arrives, where the graph has that
/// way on, else NEXT.
class TutorialExamAction : public GuideAction {
public:
    static constexpr auto ClosedEvent = "CLOSED";

    void enter() override;
    void exit() override;

private:
    QString closedEvent() const;

    QPointer<Popup_Exam> m_exam;
    /// Lives while the step does: a paper whose cards come after the step was left does not open.
    std::unique_ptr<QObject> m_visit;
};

/// NEXT to learners the promotion is open to, JUMP2 to those who have joined it, JUMP to the rest.
class PaybackCheckAction : public GuideAction {
public:
    void enter() override;
};

class PaybackTutorialStartAction : public GuideAction {
public:
    void enter() override;
};

/// The promotion's offer page; the tutorial goes on once the learner closes it.
class PaybackAction : public GuideAction {
public:
    void enter() override;

private:
    Routine followThePage();
};

/// Finishes the tutorial on the server, makes the chosen avatar and shows the promotion.
class PaybackPopupAction : public GuideAction {
public:
    void enter() override;
};

void registerTutorialStepActions(class GuideActions& actions);
