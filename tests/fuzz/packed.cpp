// The packed records that long answers carry in one binary field: each record alone, and each kind as the list that an
// answer gives with its count beside the blob (here the count comes first).

#include "FuzzInput.h"
#include "protocol/Board.h"
#include "protocol/Login.h"
#include "protocol/ProtocolUtil.h"
#include "protocol/Quiz.h"
#include "protocol/StudyBuilding.h"
#include "protocol/StudyGroup.h"
#include "protocol/UserCard.h"

namespace {

using Reader = void (*)(ProtocolUtil&);

template <auto Get>
void record(ProtocolUtil& reader) {
    (reader.*Get)();
}

template <class Ack, auto Get>
void answer(ProtocolUtil& reader) {
    Ack ack;
    (reader.*Get)(ack);
}

using ListReader = void (*)(const QByteArray& blob, qint32 count);

template <auto Get>
void list(const QByteArray& blob, qint32 count) {
    ProtocolUtil::GetList(blob, count, Get);
}

constexpr Reader Readers[] = {
    [](ProtocolUtil& reader) { reader.GetStringList(); },
    answer<ThPacket::Login::AccountDataAck, &ProtocolUtil::GetAccountDataAck>,
    answer<ThPacket::Login::ContentsInfoAck, &ProtocolUtil::GetContentsInfoAck>,
    answer<ThPacket::Login::StreetSelectInfoAck, &ProtocolUtil::GetStreetSelectInfoAck>,
    answer<ThPacket::StudyBuilding::BuildingInfoAck, &ProtocolUtil::GetBuildingInfoAck>,
    record<&ProtocolUtil::GetMemberItem>,
    record<&ProtocolUtil::GetUserCardItem>,
    record<&ProtocolUtil::GetBasicCardInfo>,
    record<&ProtocolUtil::GetQuestInfo>,
    record<&ProtocolUtil::GetRankingItem>,
    record<&ProtocolUtil::GetBaseStudyGroupInfo>,
    record<&ProtocolUtil::GetChattingRoomInfo>,
    record<&ProtocolUtil::GetChatLine>,
    record<&ProtocolUtil::GetQuizRankingItem>,
    record<&ProtocolUtil::GetStudyGroupRankingItem>,
    record<&ProtocolUtil::GetStudyGroupHonorRankingItem>,
    record<&ProtocolUtil::GetStudyGroupGuestBookItem>,
    record<&ProtocolUtil::GetGuestBookItem>,
    record<&ProtocolUtil::GetPushMessageItem>,
    record<&ProtocolUtil::GetPushMessageCommentItem>,
    record<&ProtocolUtil::GetBoardItem>,
    record<&ProtocolUtil::GetBoardCommentItem>,
    record<&ProtocolUtil::GetCardMemoItem>,
};
constexpr ListReader ListReaders[] = {
    // The rankings as the game reads a ranking's answer: the list, then the ranks that it gives its records.
    [](const QByteArray& blob, qint32 count) { ProtocolUtil::GetRankingList(blob, count); },
    list<&ProtocolUtil::GetMemberItem>,
    list<&ProtocolUtil::GetUserCardItem>,
    list<&ProtocolUtil::GetBasicCardInfo>,
    list<&ProtocolUtil::GetQuestInfo>,
    list<&ProtocolUtil::GetBaseStudyGroupInfo>,
    list<&ProtocolUtil::GetChattingRoomInfo>,
    list<&ProtocolUtil::GetChatLine>,
    list<&ProtocolUtil::GetQuizRankingItem>,
    list<&ProtocolUtil::GetStudyGroupRankingItem>,
    list<&ProtocolUtil::GetStudyGroupHonorRankingItem>,
    list<&ProtocolUtil::GetStudyGroupGuestBookItem>,
    list<&ProtocolUtil::GetGuestBookItem>,
    list<&ProtocolUtil::GetPushMessageItem>,
    list<&ProtocolUtil::GetPushMessageCommentItem>,
    list<&ProtocolUtil::GetBoardItem>,
    list<&ProtocolUtil::GetBoardCommentItem>,
    list<&ProtocolUtil::GetCardMemoItem>,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto choice = Fuzz::choose(data, size, std::size(Readers) + std::size(ListReaders));
    if (!choice)
        return 0;
    try {
        if (choice->index >= std::size(Readers)) {
            ThPacket::ByteReader count(choice->rest);
            const qint32 items = count.number<qint32>();
            ListReaders[choice->index - std::size(Readers)](choice->rest.mid(sizeof(qint32)), items);
        } else {
            ProtocolUtil reader(choice->rest);
            Readers[choice->index](reader);
        }
    } catch (const ThPacket::ProtocolError&) { // NOLINT(bugprone-empty-catch): nothing is left to do
        // A refusal is the sound end of a malformed blob.
    }
    return 0;
}
