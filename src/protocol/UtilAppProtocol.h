#pragma once

#include "protocol/Common.h"

/// The helpers that speak in the messages' enumerations.
namespace UtilApp {

/// The store that this build was made for.
StoreType GetStoreType();

bool IsEnableRoom(StudyState studyState);

} // namespace UtilApp
