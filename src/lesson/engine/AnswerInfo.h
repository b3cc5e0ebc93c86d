#pragma once

#include <QString>

/// One piece of an answer: a letter, a word or a chunk.
struct AnswerInfo {
    bool IsEmpty() const { return Answer.isEmpty(); }
    void SetHint(bool isHint) { IsHint = isHint; }
    void Reset() { *this = {}; }

    /// The piece without the sentence marks at its end.
    QString ShowAnswer() const;
    QString ToString() const;

    /// Sentence marks at the end, and how the piece was placed, make no difference.
    bool operator==(const AnswerInfo& other) const;

    QString Answer{};
    bool IsHint = false; ///< The question placed it, not the learner.
};
