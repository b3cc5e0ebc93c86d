#pragma once

#include "lesson/questions/QuestionScreens.h"

class LearningManager;

/// The lesson's question screens, and all that they ask of the lesson.
class LessonQuestions : public QuestionScreens {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
public:
    explicit LessonQuestions(LearningManager& lesson);

    QuestionSubject subject() const override;
    void setTitle(const QString& title) override;
    void showOptions(bool hint, bool del, bool repeat) override;
    bool leaveChecking() override;
    void askForHint() override;
    void onAnsweredRight() override { emit answeredRight(); }
    void onProgress() override { emit progressed(); }
    void speak(const QString& text) override;
    bool playSoundElsewhere() override;
    void setReadingAloud(bool isReading) override;

signals:
    /// The moment for the combo counter.
    void answeredRight();
    /// The moment to restart the hint timer.
    void progressed();
    /// The card was tapped while the result shows, which plays the sound in its own way.
    void resultSoundWanted();

private:
    LearningManager& m_lesson;
    AnswerInput* m_hiddenInput = nullptr;
};
