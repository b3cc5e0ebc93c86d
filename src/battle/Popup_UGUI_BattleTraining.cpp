/*
 * Lists the training robots, keeps the one picked and starts a battle against it. The unlocked
 * level in the lobby's battle info decides which robots can be picked and which is picked at
 * first. OnClickStart writes the choice into that shared info, holds touches and waits for the
 * server's answer before it sets up the opponent's display and starts the game. Apart from the
 * popup itself, two static methods turn a robot's text back into its voice clip and play it.
 */
#include "battle/Popup_UGUI_BattleTraining.h"

#include "battle/BattleGameManager.h"
#include "battle/BattleManager.h"
#include "core/Format.h"
#include "core/Random.h"
#include "model/MyAccount.h"
#include "operations/Battle.h"
#include "tables/CommonConfigTable.h"
#include "tables/StringTable.h"
#include "tables/battle/BattleTrainingRobotTable.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/PopupCreator.h"
#include "ui/sound/SoundManager.h"

#include <array>

namespace {

struct RobotVoices {
    // A clip's place here is the row of its text in robotMessageClip, so the two lists must be
    // changed together.
    std::array<const char*, 10> clips;
};

/// The clips of robots 1, 2 and 3, in the order that their texts are compared.
constexpr std::array<RobotVoices, 3> Voices{{
    {{"Let's go", "Great job", "Amazing", "Help me", "You win", "Oh no", "Yeah", "Slowly", "Wonderful", "Go"}},
    {{"Come on", "Wonderful", "Do you need help", "Battle_Well done_1", "Bravo", "Alright", "Wow", "Try again",
      "Fantastic", "Can you help me"}},
    {{"Ready", "Battle_Well done_2", "Cool", "Incredible", "Great", "Oh", "Good", "Ah ah", "Perfect", "Hurry up"}},
}};

} // namespace

Popup_UGUI_BattleTraining* Popup_UGUI_BattleTraining::Create() {
    return PopupCreator::CreatePopup<Popup_UGUI_BattleTraining>();
}

void Popup_UGUI_BattleTraining::InitInstance() {
    top()->Init(true, true, true);
    const int count = int(BattleTrainingRobotTable::robotList().size());
    // Levels count from 1 and positions from 0: with five robots, level 3 picks position 2, the
    // strongest one unlocked. A level outside the list, such as 0, falls back to position 0, and
    // an empty list leaves -1.
    const int position = unlock() - 1;
    m_selected = position >= 0 && position < count ? position : (count > 0 ? 0 : -1);
}

int Popup_UGUI_BattleTraining::unlock() const {
    return BattleManager::Instance().info().unlockRobotLevel;
}

QVariantList Popup_UGUI_BattleTraining::robots() const {
    QVariantList robots;
    for (const auto& robot : BattleTrainingRobotTable::robotList()) {
        // The index is the robot's own number, counted from 1, while OnToggleRobot takes the
        // position in this list. A robot is enabled when its number is not above the unlocked
        // level: at level 2, robots 1 and 2 are.
        robots.append(QVariantMap{{"index", robot->index},
                                  {"tier", format(StringTable::GetString("4015"), robot->index)},
                                  {"name", StringTable::GetString(robot->nameIndex)},
                                  {"avatar", robot->avatarIndex},
                                  {"enabled", unlock() >= robot->index}});
    }
    return robots;
}

void Popup_UGUI_BattleTraining::OnToggleRobot(int position) {
    const auto& list = BattleTrainingRobotTable::robotList();
    // Locked robots are refused here too, whatever the view lets through. The bounds are tested
    // first, because at() must not be given a position outside the list.
    if (position < 0 || position >= list.size() || unlock() < list.at(position)->index)
        return;
    m_selected = position;
    emit changed();
}

void Popup_UGUI_BattleTraining::OnClickStart() {
    BattleManager& lobby = BattleManager::Instance();
    BattleInfo& info = lobby.info();
    // Turns the position into a robot number, so the table has to list robots 1, 2, 3 and so on in
    // that order. Position 2 starts robot 3; with nothing picked, robot 1 is used.
    info.robotIndex = m_selected >= 0 ? m_selected + 1 : 1;
    info.isTraining = true;
    info.isFriend = false;
    info.trainingMatchContentsType = MyAccount::CurrentContentsType();
    const auto robot = BattleTrainingRobotTable::GetRobot(info.robotIndex);
    if (robot && robot->greetingMessageIndexList.size() >= 2) {
        // Two greetings are needed, since the draw is between positions 0 and 1. The robot's name
        // is filled into the text drawn.
        const QString& key = robot->greetingMessageIndexList.at(Random::range(0, 2));
        info.other.greetingMessage = format(StringTable::GetString(key), StringTable::GetString(robot->nameIndex));
    }
    // Nothing is touched until the server has the battle, and no invitation comes in the way meanwhile.
    lobby.setPolls(false, false);
    auto block = std::make_shared<InputBlock>();
    // The answer is tied to the lobby and captures no popup, so nothing in it may use this popup's
    // members. The captured block keeps touches held until the answer is done with.
    Packet::Battle::BattleTrainingStartNtf(info.robotIndex, info.trainingMatchContentsType,
                                           {&lobby, [block, robot] {
                                                BattleManager& lobby = BattleManager::Instance();
                                                BattleGameManager& game = BattleGameManager::Instance();
                                                // The greeting chosen before the request is read
                                                // back from the shared info.
                                                if (robot)
                                                    game.otherHud()->Init(*robot, lobby.info().other.greetingMessage);
                                                lobby.PlayOnlyDirection(robot ? StringTable::GetString(robot->nameIndex)
                                                                              : QString());
                                                game.StartBattle();
                                                // The popup goes last, once the battle has been
                                                // started behind it.
                                                Delete();
                                            }});
}

void Popup_UGUI_BattleTraining::OnClickGuide() {
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(StringTable::GetString("battle_training_guide_title"),
              format(StringTable::GetString("battle_training_guide"), CommonConfigTable::Battle().CompletePoint), {},
              Popup_UGUI_MessageBox::Type::Confirm, false);
}

// Looks the clip up backwards, from the shown text to its row. For robot 2, its text for being hit
// by an item is row 5, which gives "Alright".
QString Popup_UGUI_BattleTraining::robotMessageClip(int robotIndex, const QString& message) {
    const auto robot = BattleTrainingRobotTable::GetRobot(robotIndex);
    if (!robot || robotIndex < 1 || robotIndex > int(Voices.size()))
        return {};
    // A list that is too short yields an empty text, which the search below skips, so the later
    // rows keep their places.
    const auto at = [](const QStringList& keys, int position) {
        return keys.size() > position ? StringTable::GetString(keys.at(position)) : QString();
    };
    // Of the greetings, only the one at position 1 has a row here.
    const std::array texts{at(robot->greetingMessageIndexList, 1),
                           at(robot->winningMessageIndexList, 0),
                           at(robot->winningMessageIndexList, 1),
                           at(robot->losingMessageIndexList, 0),
                           at(robot->losingMessageIndexList, 1),
                           StringTable::GetString(robot->attackedItemMessageIndex),
                           StringTable::GetString(robot->correctAnswerMessageIndex),
                           StringTable::GetString(robot->wrongAnswerMessageIndex),
                           StringTable::GetString(robot->goodGameMessageIndex),
                           StringTable::GetString(robot->badGameMessageIndex)};
    // The first equal text wins, so if two rows share a text, the earlier clip is played.
    for (size_t row = 0; row < texts.size(); ++row)
        if (!texts.at(row).isEmpty() && texts.at(row) == message)
            return QString::fromLatin1(Voices.at(robotIndex - 1).clips.at(row));
    return {};
}

void Popup_UGUI_BattleTraining::PlaySoundRobotMessage(int robotIndex, const QString& message) {
    if (const QString clip = robotMessageClip(robotIndex, message); !clip.isEmpty())
        SoundManager::Instance().PlaySFX(clip);
}
