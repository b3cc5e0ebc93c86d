/*
 * Reads the training robots from XML into rows and notes the lowest level among them. Each robot
 * is built in full by readRobot() before it joins the table. Most children go straight into a
 * field, but the paired messages are gathered into lists and the reward rates are turned into
 * running totals.
 */
#include "tables/battle/BattleTrainingRobotTable.h"

#include "tables/readers/XmlReader.h"

namespace {

using Robot = BattleTrainingRobotTable::Robot;

constexpr int HundredthsPerPercent = 100;

// Each entry becomes the upper end of its share, in hundredths of a percent: 10, 20 and 70 give
// 1000, 3000 and 10000. The positions stay those of the input, and a share of 0 repeats the total
// before it.
QList<int> runningTotals(const QString& percentages) {
    QList<int> totals;
    int total = 0;
    for (const int percent : TableValue::parseEach<int>(percentages)) {
        total += percent * HundredthsPerPercent;
        totals.append(total);
    }
    return totals;
}

Robot readRobot(XmlReader& reader) {
    Robot robot;
    robot.index = reader.value(u"Index");
    // Makes a handler that adds a child's content to the given list when that child is read. Two
    // children share each list, so the messages stand in the order in which they are read.
    const auto appendTo = [&](QStringList& messages) { return [&] { messages.append(reader.readContent()); }; };
    reader.readChildren({
        reader.content(u"Name", robot.nameIndex),
        reader.content(u"AvatarIndex", robot.avatarIndex),
        reader.content(u"Level", robot.level),
        reader.content(u"Description", robot.descriptionIndex),
        {u"GreetingMessage1", appendTo(robot.greetingMessageIndexList)},
        {u"GreetingMessage2", appendTo(robot.greetingMessageIndexList)},
        {u"WinningMessage1", appendTo(robot.winningMessageIndexList)},
        {u"WinningMessage2", appendTo(robot.winningMessageIndexList)},
        {u"LosingMessage1", appendTo(robot.losingMessageIndexList)},
        {u"LosingMessage2", appendTo(robot.losingMessageIndexList)},
        reader.content(u"AttackedItemMessage", robot.attackedItemMessageIndex),
        reader.content(u"CorrectAnswerMessage", robot.correctAnswerMessageIndex),
        reader.content(u"WrongAnswerMessage", robot.wrongAnswerMessageIndex),
        reader.content(u"GoodGameMessage", robot.goodGameMessageIndex),
        reader.content(u"BadGameMessage", robot.badGameMessageIndex),
        reader.content(u"CorrectAnswerChance", robot.correctAnswerChance),
        reader.content(u"UseItemChance", robot.useItemChance),
        reader.content(u"ExampleChoiceTime", robot.exampleChoiceTime),
        reader.content(u"AdditionalTime", robot.additionalTime),
        reader.content(u"AttackItemA", robot.attackItemA),
        reader.content(u"AttackItemB", robot.attackItemB),
        reader.content(u"BuffItemA", robot.buffItemA),
        reader.content(u"BuffItemB", robot.buffItemB),
        reader.content(u"Score", robot.score),
        reader.content(u"Exp", robot.exp),
        reader.content(u"GroupPoint", robot.groupPoint),
        {u"RewardItemRate", [&] { robot.RewardItemRate = runningTotals(reader.readContent()); }},
        reader.ignored(u"Memo"),
    });
    return robot;
}

} // namespace

void BattleTrainingRobotTable::Read_Internal(XmlReader& reader) {
    m_rows.clear();
    while (reader.skipToRow(u"BattleTrainingRobotTable", u"Robot")) {
        Robot robot = readRobot(reader);
        // 0 means that no level has been noted yet. Levels 3, 1 and 2 would set it to 3, then 1,
        // and leave it there. This has to come before the robot is moved away.
        if (m_firstLevel == 0 || robot.level < m_firstLevel)
            m_firstLevel = robot.level;
        appendRow(m_rows, std::move(robot));
    }
}
