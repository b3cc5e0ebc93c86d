/*
 * Builds packed blobs by walking the layouts with an Encoder that appends to the writer's bytes.
 * The layouts call the Encoder for each field, and its record() calls them again for nested
 * records. Each put() returns the writer, so calls chain, and their order is the order in the
 * blob. A number out of range is clamped, but a length or count out of range throws ProtocolError,
 * because a wrong one would make everything behind it unreadable.
 */
#include "protocol/PackedWriter.h"

#include "protocol/PackedLayout.h"

#include <limits>

using namespace ThPacket;

namespace {

constexpr qint32 EmptySlot = -1;

// The wider two sizes are signed, so I16 ends at 32767 and not at 65535.
qsizetype largest(SizeType size) {
    switch (size) {
    case SizeType::Byte: return std::numeric_limits<quint8>::max();
    case SizeType::I16: return std::numeric_limits<qint16>::max();
    case SizeType::I32: return std::numeric_limits<qint32>::max();
    }
    // Reached only for a value outside the enumeration. count() then refuses everything longer
    // than zero.
    return 0;
}

/// Walks a layout, appending its fields to the blob.
class Encoder {
public:
    explicit Encoder(QByteArray& out) : m_out(out) {}

    // An enumeration goes through qint32 into the integer branch. Clamping is done in qint64,
    // where the value and both limits fit, before the cast narrows it: 70000 becomes 32767 as a
    // qint16.
    template <class Width, class T>
    void number(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            number<Width>(static_cast<qint32>(value));
        } else {
            using Limits = std::numeric_limits<Width>;
            appendNumber(m_out, static_cast<Width>(std::clamp<qint64>(value, Limits::min(), Limits::max())));
        }
    }

    // Layouts pass whole fields, while list elements and slots arrive as plain values. This
    // overload unwraps the field, and an unset one is written as zero.
    template <class Width, class T>
    void number(const Field<T>& field) {
        number<Width>(*field);
    }

    void flag(bool value) { number<quint8>(value); }
    void text(const QString& value, SizeType size) { bytes(value.toUtf8(), size); }
    void id(const QByteArray& value) { bytes(value, SizeType::Byte); }
    const auto& open(const auto& field) { return *field; }
    // The blob does not show that a record was absent: such a field gives an empty record, written
    // as zeros and empty texts. optionalRecord() is for places where absence matters.
    void record(const auto& record) { PackedLayout::code(*this, *record); }

    void optionalRecord(const auto& field) {
        flag(field != nullptr);
        if (field)
            record(field);
    }

    void list(const auto& field, SizeType size, auto codeElement) {
        // The count comes first, so a list that is too long throws before any of its elements is
        // appended.
        count(field->size(), size);
        for (const auto& element : field)
            codeElement(element);
    }

    void fixedList(const QList<qint32>& values, qint32 slotCount, auto codeElement) {
        for (qint32 slot = 0; slot < slotCount; ++slot) {
            // Missing slots are filled and surplus values dropped: with three slots, a list
            // holding just 7 is written as 7, -1, -1.
            const qint32 value = values.value(slot, EmptySlot);
            // Needs a named value, because the layout's lambda takes its argument by reference and
            // could not bind a temporary.
            codeElement(value);
        }
    }

    void unused(int bytes) { m_out.append(bytes, '\0'); }

    void count(qsizetype value, SizeType size) {
        // Must come before number(), which would clamp: 256 elements behind a one-byte count would
        // be announced as 255.
        if (value > largest(size))
            throw ProtocolError("too long for the packed format");
        switch (size) {
        case SizeType::Byte: number<quint8>(value); break;
        case SizeType::I16: number<qint16>(value); break;
        case SizeType::I32: number<qint32>(value); break;
        }
    }

private:
    void bytes(const QByteArray& value, SizeType size) {
        // Measures the encoded bytes, so a text must already be UTF-8 when it gets here.
        count(value.size(), size);
        m_out.append(value);
    }

    QByteArray& m_out;
};

} // namespace

// Encoder is local to this source file, so the template can only be defined here. Each record type
// that callers pass needs an instantiation below, or linking fails.
template <class Record>
PackedWriter& PackedWriter::put(const Record& record) {
    Encoder encoder(m_bytes);
    PackedLayout::code(encoder, record);
    return *this;
}

PackedWriter& PackedWriter::putStringList(const QHash<QString, QString>& texts) {
    QStringList keys = texts.keys();
    keys.sort(); // the same texts always give the same bytes

    Encoder encoder(m_bytes);
    // A four-byte count, then each key and its text behind two-byte lengths. The single pair "a"
    // and "bc" takes 4 + 3 + 4 = 11 bytes.
    encoder.count(keys.size(), SizeType::I32);
    for (const QString& key : std::as_const(keys)) {
        encoder.text(key, SizeType::I16);
        encoder.text(texts.value(key), SizeType::I16);
    }
    return *this;
}

template PackedWriter& PackedWriter::put(const MemberItem&);
template PackedWriter& PackedWriter::put(const BasicCardInfo&);
template PackedWriter& PackedWriter::put(const UserCardItem&);
template PackedWriter& PackedWriter::put(const QuestInfo&);
template PackedWriter& PackedWriter::put(const Login::AccountDataAck&);
template PackedWriter& PackedWriter::put(const Login::ContentsInfoAck&);
template PackedWriter& PackedWriter::put(const Login::StreetSelectInfoAck&);
template PackedWriter& PackedWriter::put(const StudyBuilding::BuildingInfoAck&);
template PackedWriter& PackedWriter::put(const RankingItem&);
template PackedWriter& PackedWriter::put(const Quiz::QuizRankingItem&);
template PackedWriter& PackedWriter::put(const BaseStudyGroupInfo&);
template PackedWriter& PackedWriter::put(const StudyGroup::StudyGroupRankingItem&);
template PackedWriter& PackedWriter::put(const StudyGroup::StudyGroupHonorRankingItem&);
template PackedWriter& PackedWriter::put(const StudyGroup::StudyGroupGuestBookItem&);
template PackedWriter& PackedWriter::put(const Board::GuestBookItem&);
template PackedWriter& PackedWriter::put(const Board::PushMessageItem&);
template PackedWriter& PackedWriter::put(const Board::PushMessageCommentItem&);
template PackedWriter& PackedWriter::put(const Board::BoardItemInPacket&);
template PackedWriter& PackedWriter::put(const Board::BoardCommentItemInPacket&);
template PackedWriter& PackedWriter::put(const ChattingRoomInfo&);
template PackedWriter& PackedWriter::put(const PackedChatLine&);
template PackedWriter& PackedWriter::put(const UserCard::CardMemoItem&);
