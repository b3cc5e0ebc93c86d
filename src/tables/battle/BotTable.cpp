/*
 * Reads the computer players into a list in file order, taking the index from the row itself and
 * the other fields from its child elements. Lookups by avatar then search that list.
 */
#include "tables/battle/BotTable.h"

#include "tables/readers/XmlReader.h"

// The names follow the order of the enumerators in the header, so both lists have to change
// together.
template <>
inline constexpr QStringView TableValue::Names<BotTable::IntelligenceType>[] = {u"WrongExist", u"WrongCount",
                                                                                u"WrongExactly"};

std::shared_ptr<const BotTable::Bot> BotTable::GetBotByAvatarIndex(int avatarIndex) {
    // If several bots share an avatar, the first in the file is found.
    return firstRow(botList(), &Bot::avatarIndex, avatarIndex);
}

void BotTable::Read_Internal(XmlReader& reader) {
    m_rows.clear();
    while (reader.skipToRow(u"BotTable", u"Bot")) {
        Bot bot;
        bot.index = reader.value(u"Index");
        const auto readObtainType = [&] {
            // Only the exact text Default gives that type; whatever else the element holds, even
            // empty text, counts as Shop.
            bot.obtainType = reader.readContent() == u"Default" ? ObtainType::Default : ObtainType::Shop;
        };
        // Each entry ties a child's name to the field that it fills. Memo is named here although
        // Bot has no field for it.
        reader.readChildren({
            {u"ObtainType", readObtainType},
            reader.content(u"Name", bot.nameIndex),
            reader.content(u"TransitionSecond", bot.TransitionSecond),
            reader.content(u"TakeExpRate", bot.takeExpRate),
            reader.content(u"IQ", bot.IQ),
            reader.content(u"Intelligence", bot.intelligenceType),
            reader.content(u"AvatarIndex", bot.avatarIndex),
            reader.content(u"Tutorial", bot.tutorial),
            reader.content(u"CorrectAnswerRate", bot.correctAnswerRate),
            reader.content(u"EmploymentPeriod", bot.employmentPeriod),
            reader.content(u"SpeedUpRate", bot.speedUpRate),
            reader.content(u"DeleteRoom", bot.deleteRoom),
            reader.ignored(u"Memo"),
        });
        appendRow(m_rows, std::move(bot));
    }
}
