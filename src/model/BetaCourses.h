#pragma once

#include "core/Singleton.h"
#include "protocol/Common.h"

/// The courses that the beta experience offers.
struct BetaCourses : NonMonoSingletonBase<BetaCourses> {
    QList<ContentsType> ContentsTypes;
};
