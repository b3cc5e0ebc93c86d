#pragma once

#include "home/HomePorts.h"

/// What several rows do alike.
namespace FeedHelpers {

/// How many of the current course's cards have been studied.
int studiedCardCount();
/// One line from the guide character, which `owner` says; a tap anywhere ends it.
void showGuideTalk(const QObject* owner, const QString& text);
/// Reports an answer that the game cannot go on from, and offers to quit.
void quitOverBrokenAnswer(const QString& logMessage);

void showClearSpinner();
/// Downloads the cards and hands over those that came. If none came, it removes the spinner and tells the learner.
void fetchCards(const QObject* owner, const QList<BasicCardInfoPtr>& cards,
                const std::function<void(const QList<std::shared_ptr<Card>>&)>& use);
/// Removes the spinner and opens the exam on those cards.
void openExamOn(const QList<std::shared_ptr<Card>>& cards, ExamEntry::Exam exam);
/// Downloads the cards, opens the exam on them and removes the spinner.
void openExam(const QObject* owner, const QList<BasicCardInfoPtr>& cards, const ExamEntry::Exam& exam);
/// Sets the exam's range to the smallest and largest index.
void setRange(ExamEntry::Exam& exam, const QList<BasicCardInfoPtr>& cards);

} // namespace FeedHelpers
