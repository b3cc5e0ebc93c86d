/*
 * Holds the bots in one shared list that reading the XML fills and static methods search. Callers
 * get shared pointers to const rows, so they can keep a bot but not change it.
 */
#pragma once

#include "core/Singleton.h"
#include "protocol/Common.h"
#include "tables/readers/Rows.h"
#include "tables/readers/SAXParser.h"

/// The computer players that appear as members. They are known by their avatar.
class BotTable : public SAXParser, public NonMonoSingletonBase<BotTable> {
public:
    // The file's names for these are listed in the same order beside the reading code.
    enum class IntelligenceType { WrongExist, WrongCount, WrongExactly };

    struct Bot {
        int index = 0;
        ObtainType obtainType{};
        QString nameIndex;
        int TransitionSecond = 0;
        float takeExpRate = 0;
        int IQ = 0;
        IntelligenceType intelligenceType{};
        int avatarIndex = 0;
        bool tutorial = false;
        float correctAnswerRate = 0;
        int employmentPeriod = 0;
        float speedUpRate = 0;
        bool deleteRoom = false;
    };

    static const Rows<Bot>& botList() { return Instance().m_rows; }
    // Null if no bot has that avatar.
    static std::shared_ptr<const Bot> GetBotByAvatarIndex(int avatarIndex);

private:
    void Read_Internal(XmlReader& reader) override;

    // In file order, which decides between bots with the same avatar.
    Rows<Bot> m_rows;
};
