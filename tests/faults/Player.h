#pragma once

#include "protocol/Common.h"

#include <QStringList>

#include <functional>
#include <memory>

class JourneyDriver;

/// Plays on by itself from wherever the game stands: from home into the classroom's next card, through its questions
/// and past the speaking, to the result and on. It answers each message box with its first button, and launches the
/// game again when a box has closed it. It ends a test that it cannot take any further.
class Player {
public:
    explicit Player(JourneyDriver& app) : m_app(app) {}

    /// Told of each message box or toast as it shows, before the player answers it.
    std::function<void(const QString& message)> onMessage;
    /// Told of each result as it is counted.
    std::function<void()> onResult;

    /// Launches the game as a learner who has been away. The guest reminder stays away.
    void launch(const QStringList& arguments = {});
    /// From home, takes that course in the catalogue and returns home to it.
    void chooseCourse(ContentsType course);
    /// Plays until that many lessons more have shown their result, and stops there. From a result that has been
    /// counted, the next lesson is the classroom's next card.
    void playLessons(int count);
    /// From the result, or on the way there, back to a usable home.
    void returnHome();
    /// Plays one feature from wherever the game stands, through whatever comes in the way, until `isDone`. `step`
    /// makes one move of the feature's own, such as a tap on its next button, and gives false when it has none to make.
    void playFeature(const std::function<bool()>& isDone, const std::function<bool()>& step);

    int results() const { return m_results; }
    /// The messages shown so far, in order.
    const QStringList& messages() const { return m_messages; }

private:
    enum class Goal { Result, Home, Course, Feature };

    void playUntil(Goal goal);
    /// Makes one move towards the goal. Gives false if there was nothing to do.
    bool move(Goal goal);
    bool answerMessages();
    /// Tells of a toast that has come since the last look.
    void noteToast();
    /// Steps the clock, keeping an eye on toasts.
    void wait(double seconds);
    bool tapIfFree(const QString& name);
    /// Taps it, scrolling to it if need be. A tap that keeps being made ends the test.
    bool tap(const QString& name);

    JourneyDriver& m_app;
    ContentsType m_course{};
    std::function<bool()> m_featureDone;
    std::function<bool()> m_featureStep;
    int m_results = 0;
    std::shared_ptr<const void> m_countedResult;
    QStringList m_messages;
    QStringList m_arguments;
    QString m_lastToast;
    /// The question of the last box answered with its yes, until any other tap is made.
    QString m_lastQuestion;
    QString m_lastTap;
    int m_sameTaps = 0;
    int m_failedMoves = 0;
};
