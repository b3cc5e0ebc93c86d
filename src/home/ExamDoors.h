#pragma once

#include "home/HomePorts.h"

/// Opens the exam for home's exam row and the classroom's quiz.
class ExamDoors : public ExamEntry {
public:
    void openExam(const Exam& exam) override;
    void resumeExam(const OpenUnitTry& open, const QList<BasicCardInfoPtr>& unitCards,
                    const Callback<bool>& opened) override;
    void closeExam() override;
    bool isOpen() const override;
};
