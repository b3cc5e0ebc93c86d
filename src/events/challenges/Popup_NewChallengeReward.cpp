/*
 * Fills the rewards popup from one challenge: the learner's own grade as a line of text, a block
 * for each of the three medals, and the progress. The popup's Init looks up the challenge's table
 * row, and each block gets its title, its condition and its reward items from that row. The signal
 * comes last, once the blocks are complete.
 */
#include "events/challenges/Popup_NewChallengeReward.h"

#include "core/Format.h"
#include "lesson/helpers/Grades.h"
#include "protocol/Enum.h"
#include "tables/StringTable.h"
#include "tables/progress/ChallengeTable.h"
#include "ui/popup/PopupCreator.h"

using namespace ThPacket::Challenge;

// Adds cells without clearing earlier ones, so it is meant for a newly made block, as the popup's
// Init uses it.
void NewChallengeRewardGroup::Init(MedalType medalType, const QString& reward, const QString& rewardDetail,
                                   const RewardItems& rewards) {
    m_grade = ChallengeGradeIcon(medalType);
    m_reward = reward;
    m_rewardDetail = rewardDetail;
    for (const UserItemInfo& item : rewards) {
        auto* cell = new ItemControl(this);
        cell->Init(item);
        m_rewards.append(cell);
    }
}

void Popup_NewChallengeReward::Create(const ChallengeInfo& info) {
    PopupCreator::CreatePopup<Popup_NewChallengeReward>()->Init(info);
}

void Popup_NewChallengeReward::Init(const ChallengeInfo& info) {
    // A challenge type without a table row leaves the popup's text, blocks and progress as they
    // were.
    const auto row = ChallengeTable::GetChallengeInfo(info.challengeType);
    if (!row)
        return;
    // The learner's own grade, by the medal rule.
    m_progressGoal = format(StringTable::GetString("ui_text_challenge_mygrade_title"),
                            ChallengeGradeName(LearningExtensions::GetMedalType(info)));
    qDeleteAll(m_rewardGroups);
    m_rewardGroups.clear();
    // This order is the order of the blocks in the list.
    for (const MedalType medal : {MedalType::Gold, MedalType::Silver, MedalType::Bronze}) {
        auto* group = new NewChallengeRewardGroup(this);
        group->Init(medal,
                    format(StringTable::GetString("ui_text_challenge_goldreward_title"), GetMedalToString(medal)),
                    GetChallengeTypeToDesc(*row, medal), row->GetRewardItemList(medal));
        m_rewardGroups.append(group);
    }
    m_progress.Init(info);
    emit changed();
}

QString Popup_NewChallengeReward::GetMedalToString(MedalType type) {
    // The string key is built from the enum's name in lower case, so renaming a medal in the enum
    // changes the key that is looked up.
    return StringTable::GetString("challenge_grade_" + enumName(type).toLower());
}

QString Popup_NewChallengeReward::GetChallengeTypeToDesc(const ChallengeTable::ChallengeInfo& row,
                                                         MedalType medalType) {
    // Any medal but silver and gold takes the bronze value.
    const int threshold = medalType == MedalType::Silver ? row.SilverCompleteValue
                          : medalType == MedalType::Gold ? row.GoldCompleteValue
                                                         : row.BronzeCompleteValue;
    switch (row.ChallengeType()) {
    case ChallengeType::ComboCount:
        return format(StringTable::GetString("ui_text_challenge_goldreward_desc_combocount"), threshold);
    case ChallengeType::ObtainCardCount:
        return format(StringTable::GetString("ui_text_challenge_goldreward_desc_obtaincardcount"), threshold);
    case ChallengeType::FriendTurnCount:
        return format(StringTable::GetString("ui_text_challenge_goldreward_desc_friendturncount"), threshold);
    // A challenge type without a text of its own gives an empty description; its block still gets
    // a title and rewards.
    default: return {};
    }
}
