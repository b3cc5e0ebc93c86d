#pragma once

#include "tables/Card.h"

class AnswerInput;

/// What a question is about, and how hard it is to be.
struct QuestionSubject {
    std::shared_ptr<Card> card;
    BasicCardInfoPtr cardInfo;
    AnsweringDifficulty difficulty = AnsweringDifficulty::Normal;
    AnswerLevel sentenceLevel = AnswerLevel::Level1;
    AnswerLevel listeningLevel = AnswerLevel::Level1;
    /// The part of a word card's sentence that holds the word.
    QString keyChunk;
    bool isObtained = false;
    /// Only a lesson's answers are scored and reported.
    bool isLesson = false;
};

/// All that the question card, the inputs and their steps know of the lesson or battle that they serve.
class QuestionOwner {
public:
    virtual QuestionSubject subject() const = 0;
    virtual AnswerInput* input(InputType type) = 0;

    virtual void setTitle(const QString& /*title*/) {}
    /// Offers these helps, or with none hides their bar.
    virtual void showOptions(bool /*hint*/, bool /*del*/, bool /*repeat*/) {}
    /// The learner changes a finished answer. False if no check of it was on offer.
    virtual bool leaveChecking() { return false; }
    /// A hint is asked for from within an input, at whatever it costs here.
    virtual void askForHint() {}
    virtual void onAnsweredRight() {}
    /// A question was laid out or a button touched: the learner is not stuck.
    virtual void onProgress() {}
    /// A new set of choices has slid into place.
    virtual void onChoicesShown() {}

    virtual void speak(const QString& /*text*/) {}
    /// True if another screen has played the card's sound in the card's place.
    virtual bool playSoundElsewhere() { return false; }
    /// While the sentence is read out, nothing is to be answered or touched.
    virtual void setReadingAloud(bool /*isReading*/) {}

protected:
    ~QuestionOwner() = default;
};
