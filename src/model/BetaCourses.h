#pragma once

#include "core/Singleton.h"
#include "protocol/Common.h"

/// The courses that the beta experience offers, and how far the signed-in learner has tried each.
struct BetaCourses : NonMonoSingletonBase<BetaCourses> {
    QList<ContentsType> ContentsTypes;
    /// The course whose trial, started from the beta page, is being played; None outside one.
    ContentsType TrialCourse{};

    /// The furthest card of the course that the learner has studied in its trial; 0 before the first.
    static int studiedCard(ContentsType course);
    /// Counts the card as studied in the course's trial, unless a later one already is. Nothing while nobody is
    /// signed in.
    static void recordStudied(ContentsType course, int cardIndex);
};
