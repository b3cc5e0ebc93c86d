/*
 * Builds the list of a course's challenge room. Create() first asks for the room's scores, then
 * for the cards, and opens the popup once both have come; Init() then fills the header and the
 * rows. Unit rows come first and are worked out from the course's card counts, while the three
 * step rows need the record of the final card. The changed() signal is sent last, when all the
 * properties it stands for are set.
 */
#include "speech/conversation/Popup_ChallengeMain.h"

#include "content/HTTPDownloader.h"
#include "model/UserCardProcessor.h"
#include "operations/InRoom.h"
#include "operations/UserCard.h"
#include "protocol/InRoom.h"
#include "protocol/Quiz.h"
#include "protocol/UserCard.h"
#include "speech/conversation/ConversationLines.h"
#include "speech/conversation/QuizListItem.h"
#include "tables/Card.h"
#include "tables/ContentsTable.h"
#include "tables/StreetTypeExtension.h"
#include "tables/UtilContents.h"
#include "ui/popup/PopupCreator.h"
#include "ui/theme/ColorManager.h"

namespace {

using Cards = QList<std::shared_ptr<Card>>;

// Asks for the references of the cards, then for their records. Without an answer to the first
// request onCards is not called at all, so the popup does not open.
void fetchCards(ContentsType course, QList<int> indexes, const Callback<Cards>& onCards) {
    const auto download = [onCards](const std::shared_ptr<ThPacket::UserCard::BasicCardInfoListAck>& ack) {
        if (!ack)
            return;
        auto& downloader = HTTPDownloader::Instance();
        for (const BasicCardInfoPtr& info : ack->cardInfos)
            downloader.CheckURL(info->cardDBUrl);
        downloader.RequestCards(*ack->cardInfos, onCards);
    };
    Packet::UserCard::BasicCardInfoListReq(course, indexes, {onCards.owner(), download});
}

} // namespace

void Popup_ChallengeMain::Create(ContentsType contentsType, int cardIndex, const DialogRoomProgressInfoPtr& progress) {
    // No popup exists yet while the requests run, so the popup manager owns the callbacks.
    const QObject* owner = &PopupBaseManager::Instance();
    const auto onRoom = [=](const std::shared_ptr<RoomAnswer>& room) {
        if (!room)
            return;
        // The final card is needed for the step rows whatever card was asked for. The other index
        // is added only if it differs, so that no card is requested twice.
        QList<int> indexes{Conversation::FinalCard};
        if (cardIndex != Conversation::FinalCard)
            indexes.append(cardIndex);
        const auto open = [=](const Cards& cards) {
            PopupCreator::CreatePopup<Popup_ChallengeMain>()->Init(contentsType, cards, progress, *room);
        };
        fetchCards(contentsType, indexes, {owner, open});
    };
    Packet::InRoom::DialogRoomInfoReq(contentsType, {owner, onRoom});
}

void Popup_ChallengeMain::Init(ContentsType course, const Cards& cards, const DialogRoomProgressInfoPtr& progress,
                               const RoomAnswer& room) {
    const StreetType street = UtilContents::ToStreet(course);
    const CourseInfoPtr row = ContentsTable::GetContentsInfo(course);
    m_difficulty = StreetTypeExtension::ToName(street);
    m_difficultyColor = ColorManager::GetDifficultColor(street);
    m_isNew = row && row->IsNew;
    m_courseName = UtilContents::GetContentsName(course);
    m_description = UtilContents::ToDescription(course);

    m_rows.clear();
    addUnitRows(course, room);
    // Looks for the final card by its index, not its position, and skips null entries. If it is
    // not among the cards, the list ends after the unit rows.
    const auto finalCard = std::ranges::find_if(
        cards, [](const std::shared_ptr<Card>& card) { return card && card->cardIndex == Conversation::FinalCard; });
    if (finalCard != cards.end())
        addStepRows(**finalCard, progress ? *progress : DialogRoomProgressInfo(), room);
    emit changed();
}

void Popup_ChallengeMain::addUnitRows(ContentsType course, const RoomAnswer& room) {
    const int unitSize = ContentsTable::GetQuizCardCount(course);
    // Whole units only: 23 cards in units of 5 give 4 units. A unit size of 0 gives none, and
    // avoids the division.
    const int units = unitSize > 0 ? ContentsTable::GetTotalCardCount(course) / unitSize : 0;
    QMap<int, int> bestScores;
    for (const auto& quiz : room.quizInfos)
        bestScores.insert(quiz->testReviewUnitIndex, quiz->score);
    // With units of 5, unit 3 covers cards 11 to 15. A unit without an entry in the room's answer
    // gets the score 0.
    for (int unit = 1; unit <= units; ++unit)
        addRow().Init(course, unit, bestScores.value(unit), unitSize * (unit - 1) + 1, unitSize * unit);
}

void Popup_ChallengeMain::addStepRows(const Card& finalCard, const DialogRoomProgressInfo& progress,
                                      const RoomAnswer& room) {
    constexpr int Whole = 100;
    const ContentsType course = finalCard.contentsType;
    // Each step row builds on the one before: the second needs step 1 at 100, the third needs step
    // 2 at 100, and all three need every card of the course. With all cards owned, step 1 at 100
    // and step 2 at 60, the flags are true, true and false.
    const bool ownsAll = UserCardProcessor::GetObtainCardCount(course, CardAttributeFlag::Study) ==
                         ContentsTable::GetTotalCardCount(course);
    addRow().Init(finalCard, 1, room.Step1Score, ownsAll);
    addRow().Init(finalCard, 2, room.Step2Score, ownsAll && progress.step1Progress >= Whole);
    addRow().Init(finalCard, 3, room.Step3Score, ownsAll && progress.step2Progress >= Whole);
}

QuizListItem* Popup_ChallengeMain::firstRow() const {
    return m_rows.isEmpty() ? nullptr : m_rows.first().value<QuizListItem*>();
}

QuizListItem& Popup_ChallengeMain::addRow() {
    // The popup is the row's parent and deletes it; the list holds a plain pointer for QML to
    // read.
    auto* row = new QuizListItem(this);
    m_rows.append(QVariant::fromValue(row));
    return *row;
}
