#pragma once

#include "tables/readers/TableValue.h"

#include <QXmlStreamReader>

/// Steps through a table's XML one content node at a time. Unlike Qt's reader, it reports no end tag for `<a/>` and
/// keeps the line breaks of attribute values. Malformed XML and values that do not convert throw TableError.
class XmlReader {
public:
    explicit XmlReader(const QString& text);

    /// Moves to the next start tag, passing over everything else. False at the end of the document.
    bool skipToStartTag();
    /// Moves to the next content node. False if that is not a start tag.
    bool stepToStartTag();

    const QString& name() const { return m_name; }
    /// Whether the current tag closes itself.
    bool isEmptyElement() const { return m_isEmpty; }
    /// The current element's text. Leaves the reader at the element's end.
    QString readContent();

    bool has(QAnyStringView attribute) const;
    QString text(QAnyStringView attribute) const;
    /// The same, for an attribute that must be there.
    QString requiredText(QAnyStringView attribute) const;

    /// The attribute as a number or a flag; zero or false if it is missing.
    template <class T = int>
    T value(QAnyStringView attribute) const {
        return has(attribute) ? TableValue::parse<T>(text(attribute)) : T{};
    }

    /// The attribute, which must be there, as an enumerator's name or number.
    template <class Enum>
    Enum enumerator(QAnyStringView attribute) const {
        return TableValue::parse<Enum>(requiredText(attribute));
    }

private:
    enum class Node { StartTag, Other, End };
    Node next();
    const QXmlStreamAttribute* find(QAnyStringView attribute) const;

    QXmlStreamReader m_xml;
    QList<bool> m_selfClosing; ///< For each start tag of the document, in order.
    qsizetype m_startTagsRead = 0;
    QString m_name;
    QXmlStreamAttributes m_attributes;
    bool m_isEmpty = false;
};
