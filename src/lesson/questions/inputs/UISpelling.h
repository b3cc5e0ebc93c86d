#pragma once

#include "lesson/questions/inputs/AnswerInput.h"

/// The tiles from which a word is spelled. A second tap on a tile takes its letter back.
class UISpelling : public AnswerInput {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool canSwitch MEMBER m_canSwitch NOTIFY canSwitchChanged)
public:
    explicit UISpelling(QObject* parent = nullptr) : AnswerInput(parent, ExampleControl::Kind::Spelling) {}

    /// Deals the tiles for the blanks of `row`: the card's, or those of its reading.
    void SetExample(QStringList pieces, UIQuestionBase& row);
    /// Hides the tiles and the switch button while the word is heard.
    void HideSpelling();
    void Hint(const QVariant& extraData) override;
    void CheckCorrect(const Pieces& correctAnswer, const Positions& incorrectIndex) override;

    /// The tiles with the first moved to the end.
    static QList<ExampleControl*> ShiftLeft(QList<ExampleControl*> tiles);

    Q_INVOKABLE void OnClickSwitching() { emit switchingClicked(); }

signals:
    void canSwitchChanged();
    /// The learner would rather speak the word than spell it.
    void switchingClicked();

private:
    void OnClickExample(ExampleControl& tile) override;
    void OnCompletedTween();
    void takeBack(ExampleControl& tile);
    Routine PlayHintDirection();
    void PlayHintEasyDirection();
    void setCanSwitch(bool canSwitch);

    QPointer<UIQuestionBase> m_row;
    bool m_canSwitch = false;
};
