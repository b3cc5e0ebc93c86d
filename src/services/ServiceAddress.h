#pragma once

#include "core/AppConfig.h"

/// The address of an outside service or web site. The game's server stands in for them all, below "services/".
inline QString serviceAddress(const QString& path) {
    return AppConfig::Instance().IPAdress + "services/" + path;
}
