#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <span>

namespace ThPacket {

class FieldBase;
class Message;
struct FieldCodec;

struct FieldInfo {
    qint16 id;
    const char* name;
    bool secret; ///< Masked in the text form.
    const FieldCodec* codec;
    FieldBase& (*in)(Message&);
};

/// What generic code needs to know of a message class.
struct MessageInfo {
    const char* name;
    std::span<const FieldInfo> fields; ///< By ascending id.
    std::shared_ptr<Message> (*create)();
};

/// The base of every request, answer, notice and record. It knows its class through a table instead of virtual
/// functions, which keeps messages aggregates: `BoardListReq{.page = 1}`.
class Message {
public:
    const MessageInfo& messageInfo() const { return *m_info; }

protected:
    explicit Message(const MessageInfo& info) : m_info(&info) {}
    Message(const Message&) = default;
    Message& operator=(const Message&) = default;
    ~Message() = default;

private:
    const MessageInfo* m_info;
};

template <class Derived>
struct MessageOf : Message {
    MessageOf() : Message(Derived::staticInfo) {}
};

/// The message as a `T`; null when it is null or of another class.
template <class T>
const T* messageCast(const Message* message) {
    return message && &message->messageInfo() == &T::staticInfo ? static_cast<const T*>(message) : nullptr;
}

template <class T>
std::shared_ptr<T> messageCast(const std::shared_ptr<Message>& message) {
    return messageCast<T>(message.get()) ? std::static_pointer_cast<T>(message) : nullptr;
}

/// The message as a bare struct of the Thrift binary protocol. Unset fields are left out, and so are null texts,
/// null byte arrays and absent records; an empty text is written.
QByteArray serialize(const Message& message);

/// Reads over what `message` holds, skipping fields that it does not know. False for malformed input, and for a text
/// that is not UTF-8 when `isStrict`; the fields before the fault have then been stored.
[[nodiscard]] bool deserialize(QByteArrayView bytes, Message& message, bool isStrict = false);

/// "Name(Field: value,...)", for logs. Secrets are masked; lists, maps and byte arrays are not expanded.
QString toString(const Message& message);

} // namespace ThPacket
