#pragma once

#include <QString>

class JourneyDriver;

/// Brings a button of one of home's rows where a tap reaches it, scrolling the building when the row lies under the
/// top bar.
void reachRow(JourneyDriver& app, const QString& button);
/// Taps a button of one of home's rows, scrolling the building to it first.
void tapRow(JourneyDriver& app, const QString& button);
/// Opens the settings from home, through the menu of the floating button unless it is open already, and then the given
/// tab, if any.
void openSettings(JourneyDriver& app, const QString& tab = {});
/// Signs the learner out, and signs a new one up by e-mail with that address, on the same phone; returns at home.
void signUpAnotherLearner(JourneyDriver& app, const QString& address);
