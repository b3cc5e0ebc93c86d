/*
 * Answers from the running lesson's course, looked up at each call.
 */
#include "home/guide/CheckOnlyVocaGuide.h"

#include "lesson/engine/LearningInfo.h"
#include "tables/UtilContents.h"

bool CheckOnlyVocaGuide::isShown() {
    return UtilContents::IsOnlyVoca(LearningInfo::Instance().ContentsType);
}
