#pragma once

#include <QString>

class JourneyDriver;

/// Taps a button of one of home's rows, scrolling the building when the row lies under the top bar.
void tapRow(JourneyDriver& app, const QString& button);
