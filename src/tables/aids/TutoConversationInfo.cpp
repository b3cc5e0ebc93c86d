/*
 * Maps the conversation table to its rows and picks out the lines that belong to one card of a
 * course. Lines can also be made directly through the constructor, which is the way to give them
 * sounds, since no column fills that field.
 */
#include "tables/aids/TutoConversationInfo.h"

#include "core/Format.h"
#include "protocol/Enum.h"

using Line = TutoConversationInfo;

// Two flags follow the step, the learner's first and the grading second. Swapping them would still
// compile.
TutoConversationInfo::TutoConversationInfo(int cardIndex, ::ContentsType contentsType, QString avatar, QString sentence,
                                           QString interpretation, int step, bool user, bool testing,
                                           QMap<QString, QString> sound)
    : CardIndex(cardIndex),
      ContentsType(contentsType),
      Avatar(std::move(avatar)),
      Sentence(std::move(sentence)),
      Interpretation(std::move(interpretation)),
      Step(step),
      User(user),
      Testing(testing),
      Sound(std::move(sound)) {}

// Nothing sorts by Step here, so the lines come as the table lists them, and the table has to hold
// them in speaking order.
Rows<Line> TutoConversationInfo::GetTutoConversationInfo(::ContentsType contentsType, int cardIndex) {
    return rowsWhere(
        rows(), [=](const Line& line) { return line.ContentsType == contentsType && line.CardIndex == cardIndex; });
}

// Runs the same search as the lookup above, so the two cannot disagree.
bool TutoConversationInfo::CheckEnableConversation(::ContentsType contentsType, int cardIndex) {
    return !GetTutoConversationInfo(contentsType, cardIndex).isEmpty();
}

CsvColumns<Line> TutoConversationInfo::columns() {
    return {{"CardIndex", &Line::CardIndex},
            {"ContentsType", &Line::ContentsType},
            {"Avatar", &Line::Avatar},
            {"Sentence", &Line::Sentence},
            {"Interpretation", &Line::Interpretation},
            {"Step", &Line::Step},
            {"Testing", &Line::Testing},
            {"User", &Line::User}};
}

QString TutoConversationInfo::ToString() const {
    return format("CardIndex : {0}, ContentsType : {1}, Sentence : {2}, Testing : {3}, User : {4}", CardIndex,
                  enumName(ContentsType), Sentence, Testing, User);
}
