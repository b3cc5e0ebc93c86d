/*
 * Works out which stage a review passes from its chosen steps, and puts the settings back to their
 * defaults when the account changes.
 */
#include "model/ReadyLearningInfo.h"

#include "core/AppConfig.h"

CardAttributeFlag StudySettings::IsReviewRoomStudyProgressType() const {
    if (IsSentence && SentenceLevel == AnswerLevel::Level3)
        return CardAttributeFlag::Review2;

    // Only the Korean edition asks for words above Level1. Sentences above Level1 with listening
    // but no words give Study there and Review1 elsewhere.
    const bool needsHardWords = AppConfig::isKoreanEdition();
    const bool wordsQualify = !needsHardWords || (IsWord && WordLevel > AnswerLevel::Level1);
    const bool sentencesQualify = IsSentence && SentenceLevel > AnswerLevel::Level1 && IsListening;
    return wordsQualify && sentencesQualify ? CardAttributeFlag::Review1 : CardAttributeFlag::Study;
}

void ReadyLearningInfo::forget() {
    // Resets every field of the base at once; a field added to ReadyLearningInfo itself needs its
    // own line below.
    static_cast<StudySettings&>(*this) = {};
    LearningContentsType = LearningType::Current;
    LearningMyInfo = false;
    LearningForgotten = false;
    LearningMyInfoCards.clear();
    LastReviewRoomStudyProgressType.reset();
    s_FreeReviewStartIndex = 1;
    s_FreeReviewEndIndex = 1;
    s_LastContentsType = {};
    ReadyLearningPopupToLearning = false;
}
