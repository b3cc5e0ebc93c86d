#pragma once

#include "protocol/Bytes.h"
#include "protocol/Forward.h"

#include <QHash>
#include <QList>

/// The width of the length in front of a packed text or byte array.
enum class SizeType { Byte, I16, I32 };

/// One line of a conversation. It exists only in packed form.
struct PackedChatLine {
    bool isMy = false;
    QString message;
    qint32 cardIndex = 0;
    qint64 date = 0; ///< A binary date-time.
};

/// Reads the packed format that long answers carry in one binary field: records in a fixed order, without ids.
/// Every read throws ThPacket::ProtocolError when the blob is cut short or malformed.
class ProtocolUtil {
public:
    explicit ProtocolUtil(QByteArray blob) : m_blob(std::move(blob)), m_bytes(m_blob) {}

    quint8 ReadByte() { return m_bytes.number<quint8>(); }
    bool ReadBool() { return ReadByte() == 1; }
    qint16 ReadI16() { return m_bytes.number<qint16>(); }
    qint32 ReadI32() { return m_bytes.number<qint32>(); }
    qint64 ReadI64() { return m_bytes.number<qint64>(); }
    double ReadDouble() { return m_bytes.number<double>(); }
    QString ReadString(SizeType sizeType) { return m_bytes.text(ReadSize(sizeType)); }
    QByteArray ReadBinary(SizeType sizeType) { return m_bytes.binary(ReadSize(sizeType)); }

    /// A length or a count; never negative.
    qint32 ReadSize(SizeType sizeType);

    QHash<QString, QString> GetStringList();

    // Each fills in those fields of the answer that the blob holds.
    void GetAccountDataAck(ThPacket::Login::AccountDataAck& ack);
    void GetContentsInfoAck(ThPacket::Login::ContentsInfoAck& ack);
    void GetStreetSelectInfoAck(ThPacket::Login::StreetSelectInfoAck& ack);
    void GetBuildingInfoAck(ThPacket::StudyBuilding::BuildingInfoAck& ack);

    MemberItemPtr GetMemberItem();
    UserCardItemPtr GetUserCardItem();
    BasicCardInfoPtr GetBasicCardInfo();
    QuestInfoPtr GetQuestInfo();
    RankingItemPtr GetRankingItem();
    BaseStudyGroupInfoPtr GetBaseStudyGroupInfo();
    ChattingRoomInfoPtr GetChattingRoomInfo();
    PackedChatLine GetChatLine();
    ThPacket::Quiz::QuizRankingItemPtr GetQuizRankingItem();
    ThPacket::StudyGroup::StudyGroupRankingItemPtr GetStudyGroupRankingItem();
    ThPacket::StudyGroup::StudyGroupHonorRankingItemPtr GetStudyGroupHonorRankingItem();
    ThPacket::StudyGroup::StudyGroupGuestBookItemPtr GetStudyGroupGuestBookItem();
    ThPacket::Board::GuestBookItemPtr GetGuestBookItem();
    ThPacket::Board::PushMessageItemPtr GetPushMessageItem();
    ThPacket::Board::PushMessageCommentItemPtr GetPushMessageCommentItem();
    ThPacket::Board::BoardItemInPacketPtr GetBoardItem();
    ThPacket::Board::BoardCommentItemInPacketPtr GetBoardCommentItem();
    ThPacket::UserCard::CardMemoItemPtr GetCardMemoItem();

    /// The records of a list answer: `GetList(ack.memberData, ack.count, &ProtocolUtil::GetMemberItem)`.
    template <class Item>
    static QList<Item> GetList(const QByteArray& blob, qint32 count, Item (ProtocolUtil::*readItem)()) {
        ProtocolUtil reader(blob);
        QList<Item> items;
        while (items.size() < count)
            items.append((reader.*readItem)());
        return items;
    }

    /// A ranking in the order of the blob, with its ranks given by assignCompetitionRanks().
    static QList<RankingItemPtr> GetRankingList(const QByteArray& rankingData, qint32 count);

private:
    QByteArray m_blob;
    ThPacket::ByteReader m_bytes;
};

/// Sets each item's `rank` without sorting: equal scores share the rank of their first occurrence, and the next score
/// skips as many places. 900, 800, 800, 700 rank 1, 2, 2, 4.
template <class Item, class Score>
void assignCompetitionRanks(const QList<std::shared_ptr<Item>>& items, Score Item::* score) {
    QHash<qint32, qint32> groupSizes;
    for (const auto& item : items)
        ++groupSizes[*(*item.*score)];

    QHash<qint32, qint32> ranks;
    qint32 nextRank = 1;
    for (const auto& item : items) {
        const qint32 points = *(*item.*score);
        if (!ranks.contains(points)) {
            ranks.insert(points, nextRank);
            nextRank += groupSizes.value(points);
        }
        item->rank = ranks.value(points);
    }
}
