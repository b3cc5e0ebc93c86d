/*
 * Turns packed blobs into records by walking the layouts of PackedLayout with a Decoder. The
 * Decoder keeps nothing but a reference to the ProtocolUtil, whose read position moves on with
 * each value, so successive getter calls continue where the last one stopped and must follow the
 * order of the blob. Some getters fill a record that the caller owns, the others build and return
 * a new one. A failed read throws straight through the layout and the getter, with no attempt to
 * rewind.
 */
#include "protocol/ProtocolUtil.h"

#include "protocol/PackedLayout.h"

using namespace ThPacket;

namespace {

/// Walks a layout, filling its fields from the blob.
class Decoder {
public:
    explicit Decoder(ProtocolUtil& reader) : m_reader(reader) {}

    void fill(auto& record) { PackedLayout::code(*this, record); }

    template <class Record>
    std::shared_ptr<Record> make() {
        auto record = std::make_shared<Record>();
        fill(*record);
        return record;
    }

    // Width is the type in the blob and T the type in the record. An empty Width{} serves only to
    // pick the read() overload, so a byte fe read as quint8 gives 254, while ffff read as qint16
    // gives -1.
    template <class Width, class T>
    void number(T& value) {
        value = static_cast<T>(read(Width{}));
    }

    template <class Width, class T>
    void number(Field<T>& field) {
        field = static_cast<T>(read(Width{}));
    }

    void flag(auto& field) { field = m_reader.ReadBool(); }
    void text(auto& field, SizeType size) { field = m_reader.ReadString(size); }
    void id(auto& field) { field = m_reader.ReadBinary(SizeType::Byte); }
    auto& open(auto& field) { return field.edit(); }

    template <class Record>
    void record(std::shared_ptr<Record>& record) {
        record = make<Record>();
    }

    template <class Record>
    void record(Field<std::shared_ptr<Record>>& field) {
        field = make<Record>();
    }

    // A flag byte other than 1 means that no record follows: nothing more is read and the field
    // keeps the value it had.
    void optionalRecord(auto& field) {
        if (m_reader.ReadBool())
            record(field);
    }

    // ReadSize() refuses a negative count here; callers of fixedList() give a count that the blob
    // does not hold.
    void list(auto& field, SizeType size, auto codeElement) { fixedList(field, m_reader.ReadSize(size), codeElement); }

    /// The list grows with what is really read, so a false count reserves nothing.
    template <class Element>
    void fixedList(Field<QList<Element>>& field, qint32 count, auto codeElement) {
        // Collected aside and moved in at the end, so a read that throws leaves the field as it
        // was. A count of 0 still sets the field, to an empty list.
        QList<Element> elements;
        while (elements.size() < count)
            codeElement(elements.emplace_back());
        field = std::move(elements);
    }

    // Steps over bytes that have no field in the record. They are really read, so a blob that ends
    // among them is refused too.
    void unused(int bytes) {
        for (; bytes > 0; --bytes)
            m_reader.ReadByte();
    }

private:
    quint8 read(quint8) { return m_reader.ReadByte(); }
    qint16 read(qint16) { return m_reader.ReadI16(); }
    qint32 read(qint32) { return m_reader.ReadI32(); }
    qint64 read(qint64) { return m_reader.ReadI64(); }

    ProtocolUtil& m_reader;
};

} // namespace

qint32 ProtocolUtil::ReadSize(SizeType sizeType) {
    qint32 size = 0;
    switch (sizeType) {
    case SizeType::Byte: size = ReadByte(); break;
    case SizeType::I16: size = ReadI16(); break;
    case SizeType::I32: size = ReadI32(); break;
    }
    // Only the two signed widths can get here: ffff as I16 is -1, whereas ff as Byte is 255.
    if (size < 0)
        throw ProtocolError("a negative size");
    return size;
}

QHash<QString, QString> ProtocolUtil::GetStringList() {
    QHash<QString, QString> texts;
    for (qint32 left = ReadSize(SizeType::I32); left > 0; --left) {
        // The key is read in a statement of its own, since C++ does not fix the order in which the
        // arguments of one call are evaluated.
        const QString key = ReadString(SizeType::I16);
        if (texts.contains(key))
            throw ProtocolError("a repeated key");
        texts.insert(key, ReadString(SizeType::I16));
    }
    return texts;
}

// Writes into the caller's record as it goes, so after an exception the fields read before the
// failure stay filled.
void ProtocolUtil::GetAccountDataAck(Login::AccountDataAck& ack) {
    Decoder(*this).fill(ack);
}

void ProtocolUtil::GetContentsInfoAck(Login::ContentsInfoAck& ack) {
    Decoder(*this).fill(ack);
}

void ProtocolUtil::GetStreetSelectInfoAck(Login::StreetSelectInfoAck& ack) {
    Decoder(*this).fill(ack);
}

void ProtocolUtil::GetBuildingInfoAck(StudyBuilding::BuildingInfoAck& ack) {
    Decoder(*this).fill(ack);
}

MemberItemPtr ProtocolUtil::GetMemberItem() {
    return Decoder(*this).make<MemberItem>();
}

UserCardItemPtr ProtocolUtil::GetUserCardItem() {
    return Decoder(*this).make<UserCardItem>();
}

BasicCardInfoPtr ProtocolUtil::GetBasicCardInfo() {
    return Decoder(*this).make<BasicCardInfo>();
}

QuestInfoPtr ProtocolUtil::GetQuestInfo() {
    return Decoder(*this).make<QuestInfo>();
}

RankingItemPtr ProtocolUtil::GetRankingItem() {
    return Decoder(*this).make<RankingItem>();
}

BaseStudyGroupInfoPtr ProtocolUtil::GetBaseStudyGroupInfo() {
    return Decoder(*this).make<BaseStudyGroupInfo>();
}

ChattingRoomInfoPtr ProtocolUtil::GetChattingRoomInfo() {
    return Decoder(*this).make<ChattingRoomInfo>();
}

Quiz::QuizRankingItemPtr ProtocolUtil::GetQuizRankingItem() {
    return Decoder(*this).make<Quiz::QuizRankingItem>();
}

StudyGroup::StudyGroupRankingItemPtr ProtocolUtil::GetStudyGroupRankingItem() {
    return Decoder(*this).make<StudyGroup::StudyGroupRankingItem>();
}

StudyGroup::StudyGroupHonorRankingItemPtr ProtocolUtil::GetStudyGroupHonorRankingItem() {
    return Decoder(*this).make<StudyGroup::StudyGroupHonorRankingItem>();
}

StudyGroup::StudyGroupGuestBookItemPtr ProtocolUtil::GetStudyGroupGuestBookItem() {
    return Decoder(*this).make<StudyGroup::StudyGroupGuestBookItem>();
}

Board::GuestBookItemPtr ProtocolUtil::GetGuestBookItem() {
    return Decoder(*this).make<Board::GuestBookItem>();
}

Board::PushMessageItemPtr ProtocolUtil::GetPushMessageItem() {
    return Decoder(*this).make<Board::PushMessageItem>();
}

Board::PushMessageCommentItemPtr ProtocolUtil::GetPushMessageCommentItem() {
    return Decoder(*this).make<Board::PushMessageCommentItem>();
}

Board::BoardItemInPacketPtr ProtocolUtil::GetBoardItem() {
    return Decoder(*this).make<Board::BoardItemInPacket>();
}

Board::BoardCommentItemInPacketPtr ProtocolUtil::GetBoardCommentItem() {
    return Decoder(*this).make<Board::BoardCommentItemInPacket>();
}

UserCard::CardMemoItemPtr ProtocolUtil::GetCardMemoItem() {
    return Decoder(*this).make<UserCard::CardMemoItem>();
}

PackedChatLine ProtocolUtil::GetChatLine() {
    PackedChatLine line;
    Decoder(*this).fill(line);
    return line;
}

QList<RankingItemPtr> ProtocolUtil::GetRankingList(const QByteArray& rankingData, qint32 count) {
    auto items = GetList(rankingData, count, &ProtocolUtil::GetRankingItem);
    // Replaces the ranks that GetRankingItem() has just read from the blob.
    assignCompetitionRanks(items, &RankingItem::value);
    return items;
}
