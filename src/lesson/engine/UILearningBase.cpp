/*
 * Gives screens their shared opening and closing, with animations that last one frame unless
 * overridden.
 */
#include "lesson/engine/UILearningBase.h"

void UILearningBase::Init(LearningBase* learning) {
    IsInitialized = true;
    Learning = learning;
    IsEnableClick = true;
    // Comes last, so that whoever hears activeChanged finds the step already set.
    SetActive(true);
}

void UILearningBase::SetActive(bool on) {
    if (std::exchange(m_isActive, on) != on)
        emit activeChanged();
}

Routine UILearningBase::PlayStartAnimation(bool) {
    co_await nextFrame();
}

Routine UILearningBase::PlayCompleteAnimation() {
    co_await nextFrame();
}
