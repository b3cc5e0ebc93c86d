#pragma once

#include "core/Singleton.h"
#include "tables/readers/Rows.h"
#include "tables/readers/SAXParser.h"

/// The opponents of training battles, numbered from 1 by strength.
class BattleTrainingRobotTable : public SAXParser, public NonMonoSingletonBase<BattleTrainingRobotTable> {
public:
    /// The names, descriptions and messages are string keys.
    struct Robot {
        int index = 0;
        QString nameIndex;
        int avatarIndex = 0;
        int level = 0;
        QString descriptionIndex;
        QStringList greetingMessageIndexList; ///< These texts take the robot's name as {0}.
        QStringList winningMessageIndexList;
        QStringList losingMessageIndexList;
        QString attackedItemMessageIndex;
        QString correctAnswerMessageIndex;
        QString wrongAnswerMessageIndex;
        QString goodGameMessageIndex;
        QString badGameMessageIndex;
        int correctAnswerChance = 0; ///< Percent.
        int useItemChance = 0;       ///< Percent.
        int exampleChoiceTime = 0;   ///< Milliseconds for each chunk.
        int additionalTime = 0;      ///< Milliseconds for each card.
        int attackItemA = 0;
        int attackItemB = 0;
        int buffItemA = 0;
        int buffItemB = 0;
        float score = 0;
        float exp = 0;
        int groupPoint = 0;
        QList<int> RewardItemRate; ///< Running totals, in hundredths of a percent.
    };

    static const Rows<Robot>& robotList() { return Instance().m_rows; }
    static std::shared_ptr<const Robot> GetRobot(int index) { return firstRow(robotList(), &Robot::index, index); }
    /// The lowest level of any robot read.
    static int firstLevel() { return Instance().m_firstLevel; }

private:
    void Read_Internal(XmlReader& reader) override;

    Rows<Robot> m_rows;
    int m_firstLevel = 0;
};
