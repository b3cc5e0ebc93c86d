#pragma once

#include "protocol/Common.h"

#include <QString>
#include <QStringList>

#include <functional>

class JourneyDriver;
class QQuickItem;

/// Brings a button of one of home's rows where a tap reaches it, scrolling the building when the row lies under the
/// top bar.
void reachRow(JourneyDriver& app, const QString& button);
/// Taps a button of one of home's rows, scrolling the building to it first.
void tapRow(JourneyDriver& app, const QString& button);
/// Moves the server's clock on to when a newcomer's first friend has news, without a new week's report card.
void letAFriendsNewsCome(JourneyDriver& app);
/// Signs in again once a friend has news, whose first `refusals` tries the server refuses: the learner is home, with
/// touches let through, while the game asks again. Gives the server's count of the news asked for once the try that
/// it answers has come.
int signInWithTheNewsHeldUp(JourneyDriver& app, int refusals);
/// Closes the notice with which the Korean edition greets a learner at home, if it is open a second after arrival.
void passTheGreetingNotice(JourneyDriver& app);
/// Whether home is built anew after a change that it shows only so.
enum class HomeAfterwards { AsItIs, Reloaded };
/// Puts the signed-in learner in the seven-day plan's trial: at the server, which names them so at each sign-in, and in
/// the game, as their sign-in would have told it. Home offers the plan once it is built anew.
void joinTheSevenDayPlansTrial(JourneyDriver& app, HomeAfterwards home = HomeAfterwards::AsItIs);
/// Waits for home's top bar to name the course shown by that short name.
void waitForCourseName(JourneyDriver& app, const QString& name);
/// Switches to that course through home's course button, and waits for the top bar to name it.
void switchCourse(JourneyDriver& app, ContentsType course);
/// Opens the settings from home, through the menu of the floating button unless it is open already, and then the given
/// tab, if any.
void openSettings(JourneyDriver& app, const QString& tab = {});
/// Chooses the screen language in the settings, by its name there, and waits for home to be built anew in it.
void chooseScreenLanguage(JourneyDriver& app, const QString& name);
/// Chooses the language of the cards' meanings in the settings, by its name there, and waits for the account to hold it
/// and for home.
void chooseMeaningsLanguage(JourneyDriver& app, const QString& name, LanguageType language);
/// Opens the mailbox from home, through the menu of the floating button.
void openMailbox(JourneyDriver& app);
/// Taps a mail that holds a reward, and reads it first where its text is too long for its row, until `claimed`.
void claimMail(JourneyDriver& app, QQuickItem* mail, const std::function<bool()>& claimed, const QString& what);
/// From the sign-in screen, signs in by e-mail with that address and password.
void signInByEmail(JourneyDriver& app, const QString& address, const QString& password);
/// The arguments that launch the game on a new data folder there, as on the same phone with the game installed
/// afresh: the phone keeps its id, and nothing else is kept.
QStringList reinstalled(JourneyDriver& app, const QString& folder);
/// Signs the learner out, and signs a new one up by e-mail with that address, on the same phone; returns at home.
void signUpAnotherLearner(JourneyDriver& app, const QString& address);
