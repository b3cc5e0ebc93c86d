#pragma once

#include "core/Callback.h"
#include "engine/Routine.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The arena: the two fighters who drop in, their name plates and balloons, the searching look and the Ready, Go that
/// opens a battle. The view plays each motion when it is told to; the times here are the ones it plays them in.
class UI_ArtBattle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool searching MEMBER m_searching NOTIFY changed)
    Q_PROPERTY(bool battling MEMBER m_battling NOTIFY changed)
    Q_PROPERTY(QString searchMessage MEMBER m_searchMessage NOTIFY changed)
public:
    /// Seconds: the opponent's entrance, the countdown and the stage coming up.
    static constexpr double EntranceTime = 1.4;
    static constexpr double ReadyTime = 1.05;
    static constexpr double GoTime = 1.05;
    static constexpr double StageUpTime = 1.05;
    static constexpr double OpeningTime = EntranceTime + ReadyTime + GoTime + StageUpTime;

    using QObject::QObject;

    /// Back to the learner alone on the stage, who drops in again.
    void InitBattle();
    void SearchOpponent(const QString& message);
    void CancelSearching();
    /// The opening; `onCompleted` runs once it has been played.
    void StartBattle(Callback<> onCompleted);
    /// Stops the opening where it stands, for a battle that ended in it: its sounds and `onCompleted` do not come.
    void StopOpening() { stopRoutines(this); }

    bool isSearching() const { return m_searching; }

signals:
    void changed();
    void reset();
    void searchStarted();
    void opening();

private:
    Routine open(Callback<> onCompleted);

    bool m_searching = false;
    bool m_battling = false;
    QString m_searchMessage;
};
