/*
 * Drives the arena's search and opening by setting flags and emitting signals for the view, with
 * the opening's sounds timed in a routine.
 */
#include "battle/UI_ArtBattle.h"

#include "core/Random.h"
#include "ui/sound/SoundManager.h"

void UI_ArtBattle::InitBattle() {
    // Ends an opening still running, so that its sounds and callback cannot come after the reset.
    stopRoutines(this);
    m_searching = false;
    m_battling = false;
    emit changed();
    emit reset();
}

void UI_ArtBattle::SearchOpponent(const QString& message) {
    m_searchMessage = message;
    m_searching = true;
    emit changed();
    emit searchStarted();
}

void UI_ArtBattle::CancelSearching() {
    m_searching = false;
    emit changed();
}

void UI_ArtBattle::StartBattle(Callback<> onCompleted) {
    CancelSearching();
    open(std::move(onCompleted));
}

Routine UI_ArtBattle::open(Callback<> onCompleted) {
    m_battling = true;
    emit changed();
    emit opening();
    co_await seconds(EntranceTime);
    SoundManager::Instance().PlaySFX(Random::range(0, 2) == 0 ? "Ready_1" : "Ready_2");
    co_await seconds(ReadyTime);
    SoundManager::Instance().PlaySFX("Go_New");
    // Ready sounds at 1.4 s, Go at 2.45 s, and the callback runs at 4.55 s.
    co_await seconds(GoTime + StageUpTime);
    onCompleted();
}
