#pragma once

#include "lesson/questions/inputs/AnswerInput.h"

/// All the chunks of a sentence as shuffled chips, to be tapped in order.
class UIUnscramble : public AnswerInput {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
public:
    explicit UIUnscramble(QObject* parent = nullptr) : AnswerInput(parent) {}

    /// Deals the chips.
    void InitUnscramble();
    void Hint(const QVariant& extraData) override;
};
