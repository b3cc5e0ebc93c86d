#pragma once

#include "tutorial/onboarding/Popup_InitialUX.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class ExamQuestionUI;
class JourneyDriver;

/// Whether Nilo has said the whole line, after which a tap goes on.
bool isLineSaid();
/// Waits for the challenges, which the challenges' guide opens, joins the combo challenge or, if it is joined, opens
/// its details, and taps to study for it.
void studyForTheComboChallenge(JourneyDriver& app);
/// Signs in a learner whose first lesson is played, plays the first lessons' guide to Nilo's ask for the invitation
/// and taps on, so that the guide opens it.
void askForTheFirstLessonsInvitation(JourneyDriver& app);
/// The game, left in the background for five hours, begins again at home: what Nilo said goes with the scene.
void beginAgainAfterALongAbsence(JourneyDriver& app);

/// Plays the first-run tutorial by touch, as its screens ask.
class TutorialPlayer {
public:
    explicit TutorialPlayer(JourneyDriver& app) : m_app(app) {}

    /// Launches the game with those arguments, as a new learner would, and waits until the tutorial's graph plays.
    static void launchIntoTheTutorial(JourneyDriver& app, const QStringList& arguments = {});
    /// Whether the main tutorial has begun to play.
    static bool isPlaying();
    static void waitUntilItPlays(JourneyDriver& app);
    /// The state that the tutorial's graph is in; empty when it does not run.
    static QString state();
    /// Whether the onboarding shows that page.
    static bool onPage(Popup_InitialUX::PopupType type);

    /// Does what the screen asks, one step at a time, as a learner would, until `isThere`, and fails if it cannot
    /// get there.
    void playOnUntil(const std::function<bool()>& isThere, const QString& what);
    /// Plays on to home, with the tutorial over.
    void playToHome();
    /// Does the one thing that the screen asks for now, if it is one that the tutorial asks for.
    void playStep();
    bool isHomeForGood() const;

    /// Answers that question of the exam right, by touch.
    void answer(const ExamQuestionUI& question);
    /// Answers every question of the exam right, by touch, and hands it in unless told not to.
    void answerTheExam(bool hands = true);
    /// Taps Nilo's line away once it is said.
    void nextLine();
    /// Taps the onboarding's button of that number once its screen takes touches.
    void press(int button);

    /// Taps an item where it is drawn, also where the tutorial holds touches back from it.
    void touch(const QString& name);

    /// When set, each step of the tutorial is saved as a picture under this name, once.
    QString screenshots;
    /// When set, each new step's screen is left to settle before it is touched, as the pictures do; the onboarding's
    /// page stays a moment after the tutorial has gone on.
    bool settles = false;
    /// The kind of course picked where the tutorial asks for one: sentences (0), words (1) or conversations (2).
    int courseKind = 0;
    /// The text key of the answer taken where Nilo offers several; when empty, the last.
    QString choice;

private:
    void takeScreenshotOfNewStep();

    JourneyDriver& m_app;
    QSet<QString> m_shot;
};
