/*
 * Turns a quiz's ranking info, a unit's review conversation or a step of the final conversation
 * into the texts of one list row, and answers the row's taps. Each Init records the kind of row,
 * and the click handlers branch on that kind, so an Init has to run before them. The QML
 * properties are CONSTANT and have no change signal, so a row must be filled before QML reads it.
 */
#include "speech/conversation/QuizListItem.h"

#include "core/Format.h"
#include "model/MyAccount.h"
#include "model/UserCardProcessor.h"
#include "profile/Portrait.h"
#include "protocol/Quiz.h"
#include "speech/conversation/Popup_UGUI_Challenge.h"
#include "tables/Card.h"
#include "tables/ContentsTable.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"

void QuizListItem::Init(const ThPacket::Quiz::QuizChallengeInfo& info) {
    const int unitSize = ContentsTable::GetQuizCardCount(MyAccount::CurrentContentsType());
    m_kind = Kind::Quiz;
    m_number = info.testReviewUnitIndex;
    // Units count from 1: with 20 cards to a unit, unit 3 covers (3 - 1) * 20 + 1 = 41 to 60.
    m_range = format("{0} ~ {1}", (m_number - 1) * unitSize + 1, m_number * unitSize);
    m_rank = *info.rank > 0 ? QString::number(*info.rank) : "-";
    m_record = formatValue(*info.score, "N0");
    m_isUsable = !info.disable;
}

void QuizListItem::Init(ContentsType contentsType, int number, int score, int startCardIndex, int lastCardIndex) {
    m_kind = Kind::Review;
    m_ContentsType = contentsType;
    m_ChallengeCardIndex = lastCardIndex;
    m_title = format(StringTable::GetString("ui_text_challenge_review"), number);
    m_range = format("{0} ~ {1}", startCardIndex, lastCardIndex);
    const QList<int> obtained = UserCardProcessor::GetObtainCardIndexList(contentsType, CardAttributeFlag::Study);
    // A unit opens once the highest study card obtained reaches its last card: with a last card of
    // 40, a highest of 39 keeps it locked. The empty check must come first, since std::ranges::max
    // needs at least one element.
    setRecord(score, !obtained.isEmpty() && std::ranges::max(obtained) >= lastCardIndex);
}

void QuizListItem::Init(const Card& card, int number, int score, bool isOpen) {
    m_kind = Kind::Final;
    m_ContentsType = card.contentsType;
    m_ChallengeCardIndex = Conversation::FinalCard;
    m_number = number;
    m_title = format(StringTable::GetString("ui_text_challenge_final_title"), number);
    ConversationLines opening;
    // Takes in lines only until both roles have a name. If one never gets a name, the portraits of
    // the last attempt stay, and a card without lines leaves the list empty.
    for (const ConversationLine& line : Conversation::linesOf(card)) {
        opening.append(line);
        const QString partner = Conversation::roleName(opening, false);
        const QString learner = Conversation::roleName(opening, true);
        m_portraits = {Portrait::npcPicture(partner), Portrait::npcPicture(learner)};
        if (!partner.isEmpty() && !learner.isEmpty())
            break;
    }
    setRecord(score, isOpen);
}

void QuizListItem::setRecord(int score, bool isOpen) {
    m_isLocked = !isOpen;
    // A locked row keeps its record empty, whatever the score.
    if (isOpen)
        m_record = LearningExtensions::ConvertGrade(LearningExtensions::GetGrade(score));
}

void QuizListItem::OnClickNext() {
    if (m_kind == Kind::Quiz)
        return ConversationNeighbours::get().openQuizRanking(m_number);
    // Steps count from 1 and difficulties from 0, so step 3 selects difficulty 2.
    if (m_kind == Kind::Final)
        ChallengeOptionUI::SelectedDifficulty() = m_number - 1;
    Popup_UGUI_Challenge::Create(m_ContentsType, m_ChallengeCardIndex, {.isTest = m_kind == Kind::Review},
                                 qobject_cast<const PopupBaseImpl*>(parent()));
}

void QuizListItem::OnClickLock() {
    Popup_ToastMessage::showString(m_kind == Kind::Review ? "ui_text_unlock_challenge_quiz"
                                                          : "ui_text_unlock_challenge_final");
}
