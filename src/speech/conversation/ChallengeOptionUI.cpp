/*
 * Applies the learner's choice of difficulty and role, and shares it with the lesson through
 * LearningInfo, so the conversation that follows reads the same values. Init sets the limit and
 * then goes through the same path as a tap, which also stores the choice in SelectedDifficulty.
 * Role names must be set before a role is toggled, since the lines are recast by comparing names.
 */
#include "speech/conversation/ChallengeOptionUI.h"

#include "lesson/engine/LearningInfo.h"
#include "profile/Portrait.h"
#include "protocol/Answering.h"
#include "tables/aids/TutoConversationInfo.h"
#include "ui/dialogs/Popup_ToastMessage.h"

int ChallengeOptionUI::highestDifficulty(const DialogRoomProgressInfoPtr& progress) {
    constexpr int Whole = 100;
    if (!progress)
        return 0;
    // The harder step is looked at first. Full progress with grade 0 does not count, so the result
    // then rests on step 1.
    if (progress->step2Progress == Whole && progress->step2Grade > 0)
        return 2;
    return progress->step1Progress == Whole && progress->step1Grade > 0 ? 1 : 0;
}

void ChallengeOptionUI::setRoleNames(const QString& userRoleName, const QString& npcRoleName) {
    m_UserRoleName = userRoleName;
    m_NPCRoleName = npcRoleName;
    emit changed();
}

void ChallengeOptionUI::Init(int difficulty, int maxDifficulty) {
    m_maxDifficulty = maxDifficulty;
    IsUserRole = LearningInfo::Instance().IsUserRole = true;
    // The limit must already be stored, because a difficulty above it returns early, with nothing
    // chosen and no signal sent.
    OnToggleDifficulty(difficulty);
}

void ChallengeOptionUI::OnToggleDifficulty(int difficulty) {
    if (difficulty > m_maxDifficulty)
        return;
    auto& lesson = LearningInfo::Instance();
    m_difficulty = lesson.ChallengeDifficulty = SelectedDifficulty() = difficulty;
    lesson.SpeedType = isFast() ? SpeedType::fast : SpeedType::origin;
    emit changed();
    emit chosen();
}

void ChallengeOptionUI::OnToggleRole(bool isUser) {
    if (!isUser && isOtherRoleLocked())
        return OnClickLock();
    auto& lesson = LearningInfo::Instance();
    IsUserRole = lesson.IsUserRole = isUser;
    for (auto& line : lesson.ChallengeConversationInfos) {
        auto recast = std::make_shared<TutoConversationInfo>(*line);
        // With `isUser` false the comparison flips: a line of the user's role gives true == false,
        // so it is not the learner's, and the other role's line gives false == false, so it is.
        // Each line is replaced by a changed copy, leaving the old object as it was for other
        // holders.
        recast->User = (line->Avatar == m_UserRoleName) == isUser;
        line = std::move(recast);
    }
    emit changed();
    emit chosen();
}

void ChallengeOptionUI::OnClickLock() {
    Popup_ToastMessage::showString("text_challenge_warning_role");
}

QString ChallengeOptionUI::userPortrait() const {
    return m_UserRoleName.isEmpty() ? QString() : Portrait::npcPicture(m_UserRoleName);
}

QString ChallengeOptionUI::npcPortrait() const {
    return m_NPCRoleName.isEmpty() ? QString() : Portrait::npcPicture(m_NPCRoleName);
}
