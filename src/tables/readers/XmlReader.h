#pragma once

#include "tables/readers/TableValue.h"

#include <QXmlStreamReader>

#include <functional>

/// An element that a table knows, and what to do when the reader stands on it.
struct XmlField {
    QStringView name;
    std::function<void()> read;
};

/// Steps through a table's XML one content node at a time. Unlike Qt's reader, it reports no end tag for `<a/>` and
/// keeps the line breaks of attribute values. Malformed XML and values that do not convert throw TableError.
class XmlReader {
public:
    explicit XmlReader(const QString& text);

    /// Moves to the next start tag, passing over everything else. False at the end of the document.
    bool skipToStartTag();
    /// Moves to the next content node. False if that is not a start tag.
    bool stepToStartTag();

    /// The same two moves, to the next element below the root, which must be a `row`.
    bool skipToRow(QStringView root, QStringView row);
    bool stepToRow(QStringView root, QStringView row);

    /// Reads elements up to the next end tag, each by the field of its name. Any other name is a fault.
    void readChildren(std::initializer_list<XmlField> fields);
    /// Reads the current element in that way.
    void readElement(std::initializer_list<XmlField> fields);
    [[noreturn]] void rejectElement() const;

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

    /// The field `<name>value</name>`.
    template <class T>
    XmlField content(QStringView name, T& target) {
        return {name, [this, &target] { target = TableValue::parse<T>(readContent()); }};
    }

    /// The field `<name attribute="value"/>`. The attribute is named like the element unless it is given.
    template <class T>
    XmlField attribute(QStringView name, T& target, QStringView attribute = {}) {
        return {name, [this, &target, attribute = attribute.isNull() ? name : attribute] {
                    if constexpr (std::is_enum_v<T>)
                        target = enumerator<T>(attribute);
                    else
                        target = value<T>(attribute);
                }};
    }

    /// A note for the table's authors.
    XmlField ignored(QStringView name) {
        return {name, [this] { readContent(); }};
    }

private:
    bool moveToRow(bool (XmlReader::*move)(), QStringView root, QStringView row);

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
