#include "lesson/bars/LearningOptionControl.h"

void LearningOptionControl::Show(bool, bool, bool, bool) {}
void LearningOptionControl::Hide() {}
void LearningOptionControl::OnClickHint() {}
