#pragma once

#include <QByteArray>
#include <QStringList>

#include <string>

class JourneyDriver;
class Player;
namespace Server {
class Database;
}

/// One learner who plays a feature that spends or grants, by touch, as many times as a test asks, and what the
/// server must hold of them afterwards: a training battle won, a quiz contest won, a mail's rubies claimed and a hat
/// bought for rubies.
class FeatureRuns {
public:
    enum class Feature { Battle, Contest, Mail, Purchase };
    static std::string nameOf(Feature feature);

    /// `db` is the server's that the game plays against.
    FeatureRuns(JourneyDriver& app, Server::Database& db, Feature feature) : m_app(app), m_db(db), m_feature(feature) {}
    /// Against the game's own server.
    FeatureRuns(JourneyDriver& app, Feature feature);

    /// Makes the learner, far enough into a course for every feature and with rubies to spend, and leaves the
    /// player's game at home.
    void prepare(Player& player, const QStringList& arguments = {});
    /// Launches the game of a learner so prepared, in this process or another, and leaves it at home.
    void resume(Player& player, const QStringList& arguments = {});
    /// Plays the feature once more from wherever the game stands, to its end and back home.
    void playOnce(Player& player);
    /// What the server holds, after the feature has been played that often.
    void expectBooked(int times);
    /// What the game shows, once signed in again, of what the server holds.
    void expectShownAsBooked();

private:
    bool isDone() const;
    /// Home takes touches, with nothing over it.
    bool isHomeFree() const;
    bool step();
    bool stepBattle();
    bool stepContest();
    bool stepMail();
    bool stepPurchase();
    /// Opens the floating menu's button.
    bool openMenu(const QString& button);
    void back();

    qint64 learnerId() const;
    int rubies() const;

    JourneyDriver& m_app;
    Server::Database& m_db;
    const Feature m_feature;
    QByteArray m_guid;
    int m_rubiesBefore = 0;
    int m_expBefore = 0;
    /// How many times the game has reached the feature's end, and how many of those count: the end of the current play
    /// is counted once.
    int m_played = 0;
    int m_goal = 0;
    bool m_isSeen = false;
    /// The lobby has shown again since the battle of this play was won.
    bool m_isBackInLobby = false;
    /// Contests started, and the round answered last, of which.
    int m_contests = 0;
    std::pair<int, int> m_answered{-1, -1};
};
