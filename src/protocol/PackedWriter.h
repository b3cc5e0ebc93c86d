#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>

/// Writes what ProtocolUtil reads: `ack.memberData = PackedWriter().put(members).bytes()`.
///
/// A number too large for its packed width is written as the nearest that fits, and missing battle item slots as -1.
/// A text or list too long for its length prefix throws ThPacket::ProtocolError.
class PackedWriter {
public:
    /// Takes any record or answer that ProtocolUtil has a reader for.
    template <class Record>
    PackedWriter& put(const Record& record);

    template <class Record>
    PackedWriter& put(const std::shared_ptr<Record>& record) {
        return put(*record);
    }

    /// The records back to back; their count travels beside the blob.
    template <class Record>
    PackedWriter& put(const QList<Record>& records) {
        for (const Record& record : records)
            put(record);
        return *this;
    }

    PackedWriter& putStringList(const QHash<QString, QString>& texts);

    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};
