/*
 * Moves a learner from one day to another by setting the game's clock and the server's to the same
 * time while the game is not running. The arguments of the first launch are kept for the later
 * ones, so the edition stays the same.
 */
#include "support/JourneyAttendance.h"

#include "core/WallClock.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"

AttendanceJourney::AttendanceJourney(const QDateTime& time, Edition edition) {
    if (edition == Edition::Korean) {
        app.server.setEdition(LanguageType::Korean);
        app.server.db().run("DELETE FROM notices");
        m_arguments = {"--edition", "korean"};
    }
    setClocks(time);
    app.signIn(m_arguments);
    // Needs the sign-in above, which settles whose guid this is.
    m_learner = *app.server.db().value<qint64>("SELECT id FROM learners WHERE guid = ?", MyAccount::UserGUID());
}

void AttendanceJourney::setClocks(const QDateTime& time) {
    WallClock::set(time);
    app.server.setClock(time);
}

void AttendanceJourney::comeBack(const QDateTime& time, const std::function<void()>& whileAway) {
    app.quit();
    if (whileAway)
        whileAway();
    setClocks(time);
    app.launch(m_arguments);
    HomeFlags::Instance().s_FirstLoadBuildingScene = false;
    app.waitForHome();
    app.waitFor("Popup_UGUI_Attendance");
}
