/*
 * Passes exam requests to Popup_Exam, and turns the popup that a resumed try yields into a plain
 * yes or no.
 */
#include "home/ExamDoors.h"

#include "exam/Popup_Exam.h"

void ExamDoors::openExam(const Exam& exam) {
    Popup_Exam::Create(exam.course, exam.cards, exam.minCardIndex, exam.maxCardIndex, exam.isQuest, exam.weeklyScore);
}

void ExamDoors::resumeExam(const OpenUnitTry& open, const QList<BasicCardInfoPtr>& unitCards,
                           const Callback<bool>& opened) {
    // A null exam reaches the caller as false.
    Popup_Exam::Resume(open, unitCards, {opened.owner(), [opened](Popup_Exam* exam) { opened(exam != nullptr); }});
}

void ExamDoors::closeExam() {
    Popup_Exam::DeleteImmediate();
}

bool ExamDoors::isOpen() const {
    return Popup_Exam::Exists();
}
