#pragma once

#include "protocol/Common.h"
#include "tables/readers/LazyCsvRow.h"

/// A line of a conversation, and the built-in table of those that go with the first cards of a course.
struct TutoConversationInfo : LazyCsvRow<TutoConversationInfo> {
    TutoConversationInfo() = default;
    TutoConversationInfo(int cardIndex, ::ContentsType contentsType, QString avatar, QString sentence,
                         QString interpretation, int step, bool user, bool testing, QMap<QString, QString> sound);

    /// The card's lines in speaking order.
    static Rows<TutoConversationInfo> GetTutoConversationInfo(::ContentsType contentsType, int cardIndex);
    static bool CheckEnableConversation(::ContentsType contentsType, int cardIndex);
    static QString resourceName() { return "TutoConversationSpeaking/TutorialConversationTable"; }
    static CsvColumns<TutoConversationInfo> columns();

    QString ToString() const;

    int CardIndex = 0;
    ::ContentsType ContentsType{};
    QString Avatar; ///< The character's name.
    QString Sentence;
    QString Interpretation;
    int Step = 0;
    bool User = false;            ///< The learner speaks it.
    bool Testing = false;         ///< The learner's speaking is graded.
    QMap<QString, QString> Sound; ///< Addresses by voice. The table's rows have none.
};
