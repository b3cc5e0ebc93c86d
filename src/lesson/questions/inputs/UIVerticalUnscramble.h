#pragma once

#include "lesson/questions/inputs/AnswerInput.h"

/// The few chunks that a mostly given sentence lacks, in a column, to be tapped in order.
class UIVerticalUnscramble : public AnswerInput {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
public:
    explicit UIVerticalUnscramble(QObject* parent = nullptr) : AnswerInput(parent) {}

    void Init(LearningBase* learning) override;
    void Hint(const QVariant& extraData) override;

private:
    void onPiecePlaced(int slot) override;
};
