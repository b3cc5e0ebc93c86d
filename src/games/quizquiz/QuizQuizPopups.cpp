/*
 * Fills the quiz popups for the answer kinds, the rematch list and the tiers. The rematch list
 * turns the server's answer into row objects for QML, and a click on a row hands its member to the
 * running QuizQuizManager.
 */
#include "games/quizquiz/QuizQuizPopups.h"

#include "core/AppConfig.h"
#include "core/Format.h"
#include "games/quizquiz/QuizQuizManager.h"
#include "protocol/Common.h"
#include "protocol/Quiz.h"
#include "tables/StringTable.h"
#include "tables/quiz/QuizQuizTables.h"

bool Popup_Zentor_Mode::typingShown() {
    return !AppConfig::isKoreanEdition();
}

void Popup_Zentor_Mode::Init(QuizInputType inputType) {
    // The hidden kind must not be preselected, so typing turns into unscrambling here.
    if (!typingShown() && inputType == QuizInputType::Typing_Voca)
        inputType = QuizInputType::Unscramble;
    OnToggleType(static_cast<int>(inputType));
}

void Popup_Zentor_Mode::OnToggleType(int index) {
    // Keeps the selection within the three kinds, 0 to 2.
    m_selected = std::clamp(index, 0, 2);
    emit changed();
}

ZentorRematchRow::ZentorRematchRow(const MemberItemPtr& member, int weeklyScore, QObject* parent)
    : QObject(parent),
      m_member(member),
      m_nickname(*member->nickname),
      m_tier(StringTable::GetString(QuizQuizTierInfo::GetGradeStrKey(weeklyScore))),
      m_grade(static_cast<int>(QuizQuizTierInfo::GetGradeType(weeklyScore))),
      m_weeklyScore(weeklyScore) {
    m_portrait.SetUserPortrait(member);
}

void ZentorRematchRow::OnClickRematch() {
    // The manager lives only as long as its scene, so a click without one does nothing.
    if (QuizQuizManager::Exists())
        QuizQuizManager::Instance().Rematch(*m_member);
}

void Popup_Zentor_RematchList::Init(const std::shared_ptr<ThPacket::Quiz::QuizQuizRematchListAck>& ack) {
    m_Ack = ack;
    m_rows.clear();
    for (const auto& info : *ack->memberInfos) {
        // The row's constructor reads the member at once, so entries without one are left out.
        if (info->memberItem)
            m_rows.append(QVariant::fromValue(new ZentorRematchRow(info->memberItem.ptr(), *info->weeklyScore, this)));
    }
    emit changed();
}

QString Popup_Zentor_TierList::range(int minScore, int maxScore) {
    // A maximum of -1 marks the open top tier; 1100 and 1699 give "1100 ~ 1699".
    return format("{0} ~ {1}", minScore, maxScore == -1 ? QStringLiteral("\t") : QString::number(maxScore));
}

QVariantList Popup_Zentor_TierList::rows() {
    QVariantList rows;
    for (const auto& tier : QuizQuizTierInfo::Infos()) {
        rows.append(QVariantMap{{"grade", tier->Grade},
                                {"name", StringTable::GetString(tier->GardeStrKey)},
                                {"range", range(tier->MinScore, tier->MaxScore())}});
    }
    return rows;
}
