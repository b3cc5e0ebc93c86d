#pragma once

#include "core/Callback.h"
#include "protocol/Forward.h"
#include "tables/CourseInfo.h"

/// What every list of courses can ask for and do.
namespace CourseActions {

using ServiceList = std::shared_ptr<ThPacket::Contents::ServiceContentsInfoListAck>;

/// Asks the server which courses it offers. If there are none, a toast says so and `onList` is not called.
void fetchServiceList(std::function<void(const ServiceList&)> onList);
/// The records of the listed courses that the table knows, with the learner's values copied in.
QList<CourseInfoPtr> recordsOf(const ServiceList& list);
/// The list's three most popular courses.
QList<ContentsType> hottest(const ServiceList& list);

bool ownsCards(const CourseInfoPtr& course);
/// The level of the learner's placement test, or RecommendCourse::NoTestLevel.
int testLevel();
QStringList interests();

/// Makes the course the current one and goes home. `beforeLeaving` runs once the server has answered.
void switchTo(ContentsType course, std::function<void()> beforeLeaving = {});
/// Asks whether to erase the learner's progress, for a ticket or for gold keys. The game then signs in again. Refused
/// while the tutorial runs.
void offerReset(ContentsType course);

} // namespace CourseActions
