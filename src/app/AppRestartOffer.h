/*
 * Answers home's question about the restart box from AppMain.
 */
#pragma once

#include "app/AppMain.h"
#include "home/HomePorts.h"

class AppRestartOffer : public RestartOffer {
public:
    /* Exists() comes first, since Instance() would create AppMain. */
    bool isShowing() const override { return AppMain::Exists() && AppMain::Instance().IsShowRestartPopup(); }
};
