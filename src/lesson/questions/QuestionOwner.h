#pragma once

#include "tables/Card.h"

/// What a question is about, and how hard it is to be.
struct QuestionSubject {
    std::shared_ptr<const Card> card;
    BasicCardInfoPtr cardInfo;
    AnsweringDifficulty difficulty = AnsweringDifficulty::Normal;
    AnswerLevel sentenceLevel = AnswerLevel::Level1;
    AnswerLevel listeningLevel = AnswerLevel::Level1;
    /// The learner has this card already.
    bool isObtained = false;
};

/// All that the question card and the inputs know of the lesson, battle or quiz that they serve.
class QuestionOwner {
public:
    virtual QuestionSubject subject() const = 0;

    /// The answer has been handed in, so a tap on a word no longer takes it back.
    virtual bool isAnswerSubmitted() const { return false; }
    /// A wrong word was tapped. False if there is no hint to show for it.
    virtual bool showWordHint(int /*index*/) { return false; }
    virtual void onAnsweredRight() {}
    /// A question was laid out or a button touched: the learner is not stuck.
    virtual void onProgress() {}

    virtual void speak(const QString& /*text*/) {}
    /// True if another screen has played the card's sound in the card's place.
    virtual bool playSoundElsewhere() { return false; }
    /// While the sentence is read out, nothing is to be answered or touched.
    virtual void setReadingAloud(bool /*isReading*/) {}

protected:
    ~QuestionOwner() = default;
};
