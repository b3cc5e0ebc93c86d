#pragma once

#include "lesson/questions/card/UIQuestion.h"
#include "lesson/questions/inputs/UIMultipleChoice.h"
#include "lesson/questions/inputs/UISpelling.h"
#include "lesson/questions/inputs/UIUnscramble.h"
#include "lesson/questions/inputs/UIVerticalUnscramble.h"

/// The question card and the four inputs. UIQuestionView draws the card, and AnswerInputsView the input in use.
class QuestionScreens : public QObject, public QuestionOwner {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(UIQuestion* card MEMBER m_card CONSTANT)
    Q_PROPERTY(UIMultipleChoice* multipleChoice MEMBER m_multipleChoice CONSTANT)
    Q_PROPERTY(UISpelling* spelling MEMBER m_spelling CONSTANT)
    Q_PROPERTY(UIUnscramble* unscramble MEMBER m_unscramble CONSTANT)
    Q_PROPERTY(UIVerticalUnscramble* verticalUnscramble MEMBER m_verticalUnscramble CONSTANT)
public:
    /// A card of its own takes the place of the lesson's; they are given to it.
    explicit QuestionScreens(QObject* parent = nullptr, UIQuestion* card = nullptr);

    UIQuestion& card() const { return *m_card; }
    UIMultipleChoice& multipleChoice() const { return *m_multipleChoice; }
    UISpelling& spelling() const { return *m_spelling; }
    UIUnscramble& unscramble() const { return *m_unscramble; }
    UIVerticalUnscramble& verticalUnscramble() const { return *m_verticalUnscramble; }
    AnswerInput* input(InputType type) override;

    /// Shows or hides them all.
    void SetActive(bool on);

private:
    QList<QuestionScreen*> screens() const;

    UIQuestion* m_card;
    UIMultipleChoice* m_multipleChoice;
    UISpelling* m_spelling;
    UIUnscramble* m_unscramble;
    UIVerticalUnscramble* m_verticalUnscramble;
};
