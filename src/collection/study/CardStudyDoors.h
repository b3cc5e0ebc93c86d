#pragma once

#include "lesson/engine/LessonPorts.h"

/// Opens the study popup for the lesson and for the collection's card detail.
class CardStudyDoors : public CardStudyEntry {
public:
    void open(const std::shared_ptr<Card>& card, const BasicCardInfoPtr& cardInfo, Tab tab) override;
    void askTutor(const QString& correctAnswer, const QString& learnerAnswer) override;
};
