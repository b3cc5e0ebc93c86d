/*
 * Offers the operations on whole messages: serialize() and deserialize() hand over to the Thrift
 * writer and reader, and toString() walks the field table of the message's class.
 */
#include "protocol/Message.h"

#include "protocol/Codec.h"

#include <QStringList>

namespace ThPacket {
namespace {

// The name must not be empty, since its first character is replaced: "memberItem" gives
// "MemberItem".
QString propertyName(const FieldInfo& field) {
    QString name = QString::fromLatin1(field.name);
    name[0] = name[0].toUpper();
    return name;
}

QString valueText(const FieldInfo& field, const FieldBase& value) {
    // An unset list or map prints as nothing, whereas an empty one that was set prints as "<list>"
    // or "<map>".
    const WireType type = field.codec->shape->type;
    if (!value.isSet() && (type == WireType::List || type == WireType::Map))
        return {};
    // A null secret goes on to its codec's text, so the log still shows that it was absent.
    if (field.secret && !field.codec->isNull(value))
        return QStringLiteral("***");
    return field.codec->text(value);
}

} // namespace

std::shared_ptr<Message> adoptMessage(Message* message, void (*destroy)(Message*)) {
    return {message, destroy};
}

QByteArray serialize(const Message& message) {
    QByteArray bytes;
    writeMessage(bytes, message);
    return bytes;
}

bool deserialize(QByteArrayView bytes, Message& message, bool isStrict) {
    try {
        BinaryReader(bytes, isStrict).read(message);
        return true;
    } catch (const ProtocolError&) {
        return false;
    }
}

QString toString(const Message& message) {
    const MessageInfo& info = message.messageInfo();
    QStringList fields;
    for (const FieldInfo& field : info.fields)
        fields.append(propertyName(field) + QStringLiteral(": ") + valueText(field, fieldIn(message, field)));
    return QString::fromLatin1(info.name) + u'(' + fields.join(u',') + u')';
}

} // namespace ThPacket
