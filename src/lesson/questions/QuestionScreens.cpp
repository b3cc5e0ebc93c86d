/*
 * Creates the question card and the inputs, and makes itself both their parent and the owner that
 * they put their questions to.
 */
#include "lesson/questions/QuestionScreens.h"

QuestionScreens::QuestionScreens(QObject* parent, UIQuestion* card)
    : QObject(parent),
      m_card(card ? card : new UIQuestion(this)),
      m_multipleChoice(new UIMultipleChoice(this)),
      m_spelling(new UISpelling(this)),
      m_unscramble(new UIUnscramble(this)),
      m_verticalUnscramble(new UIVerticalUnscramble(this)) {
    // A card that was passed in may have another parent; from here on it is deleted with this
    // object.
    m_card->setParent(this);
    for (QuestionScreen* screen : screens())
        screen->setOwner(*this);
    // Not among screens(), so it needs its owner set separately.
    m_card->pronunciation()->setOwner(*this);
}

QList<QuestionScreen*> QuestionScreens::screens() const {
    return {m_card, m_multipleChoice, m_spelling, m_unscramble, m_verticalUnscramble};
}

AnswerInput* QuestionScreens::input(InputType type) {
    switch (type) {
    case InputType::MultipleChoice: return m_multipleChoice;
    case InputType::Spelling: return m_spelling;
    case InputType::Unscramble: return m_unscramble;
    case InputType::UnscrambleVertical: return m_verticalUnscramble;
    // Types without a screen give null, which callers must expect.
    default: return nullptr;
    }
}

void QuestionScreens::SetActive(bool on) {
    for (QuestionScreen* screen : screens())
        screen->SetActive(on);
    // The speaker comes to rest even when the screens are being shown.
    m_card->showSpeakerAnimation(false);
}
