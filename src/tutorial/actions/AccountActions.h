#pragma once

#include "protocol/Common.h"
#include "tutorial/runtime/GuideAction.h"

// The tutorial's steps that complete the new account: its profile, the avatar chosen during the onboarding, the end
// of the tutorial on the server with the survey's answers, and the hand-over to the first guide.

/// Saves the avatar parts chosen during the onboarding as the learner's own, and puts them on.
void saveChosenAvatarParts();
/// Asks for the learner's test groups in that course, and takes them.
void askGroupTests(ContentsType course);

/// Completes the profile that a new account still lacks, or goes on at once when it has one.
class TutorialCreateAccountAction : public GuideAction {
    Q_OBJECT
public:
    void enter() override;
    void exit() override;
};

/// Saves the chosen parts and goes on without waiting for the server.
class TutorialSaveAvartarPartsAction : public GuideAction {
    Q_OBJECT
public:
    void enter() override;
};

/// Closes the onboarding, finishes the tutorial on the server and then saves the chosen parts.
class TutorialGetItemAction : public GuideAction {
    Q_OBJECT
public:
    void enter() override;
};

/// Sends the survey's answers with the chosen course, and finishes the tutorial on the server.
class TutorialFinishTutoReqAction : public GuideAction {
    Q_OBJECT
public:
    void enter() override;
};

/// Ends the tutorial, forgets what it kept, and hands over to the first guide at home.
class TutorialCompleteAction : public GuideAction {
    Q_OBJECT
public:
    void enter() override;

    /// What follows the tutorial's end: a guide, and the home tabs taking touches again.
    static void handOver();
};

void registerAccountActions(class GuideActions& actions);
