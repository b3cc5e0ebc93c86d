/*
 * Compares and prints answer pieces, trying the exact text before the shown text.
 */
#include "lesson/engine/AnswerInfo.h"

#include "core/StringExtension.h"

QString AnswerInfo::ShowAnswer() const {
    return StringExtension::ToExampleText(Answer);
}

QString AnswerInfo::ToString() const {
    return QStringLiteral("[AnswerInfo: ShowAnswer=%1, Answer=%2, IsHint=%3]")
        .arg(ShowAnswer(), Answer, IsHint ? "True" : "False");
}

bool AnswerInfo::operator==(const AnswerInfo& other) const {
    if (Answer == other.Answer)
        return true;
    // Without the empty tests, a piece of marks alone could equal an empty one.
    return !IsEmpty() && !other.IsEmpty() && ShowAnswer() == other.ShowAnswer();
}
