/*
 * Reads XML in two passes. The constructor scans the raw text, notes for each start tag whether it
 * closes itself, rewrites line breaks and tabs in attribute values, and hands the result to Qt's
 * stream reader. After that the skip, step and row moves all build on next(), which stores the
 * name and attributes of the start tag it reaches; the attribute getters answer from those. The
 * notes are matched to Qt's start tags by count, so both passes must see the same tags in the same
 * order.
 */
#include "tables/readers/XmlReader.h"

#include <algorithm>

namespace {

/// The length of the comment, CDATA section, declaration or end tag at the start of the text; 0 for a start tag.
qsizetype otherMarkupLength(QStringView text) {
    // The first match wins, so the longer openings stand before the plain "<!" that they also
    // begin with.
    static constexpr std::pair<QStringView, QStringView> Delimiters[] = {
        {u"<!--", u"-->"}, {u"<![CDATA[", u"]]>"}, {u"<?", u"?>"}, {u"<!", u">"}, {u"</", u">"}};
    for (const auto& [opening, closing] : Delimiters) {
        if (text.startsWith(opening)) {
            const qsizetype end = text.indexOf(closing, opening.size());
            return end < 0 ? text.size() : end + closing.size();
        }
    }
    return 0;
}

/// The start tag at the start of the text, up to its closing bracket. Adds its attribute values to `values`.
QStringView startTag(QStringView text, QList<QStringView>& values) {
    for (qsizetype at = 0; at < text.size(); ++at) {
        // Quoted values are jumped over below, so a bracket inside one, as in b="x>y", does not
        // end the tag.
        if (text[at] == u'>')
            return text.first(at + 1);
        if (text[at] != u'"' && text[at] != u'\'')
            continue;
        const qsizetype closing = text.indexOf(text[at], at + 1);
        if (closing < 0)
            break;
        // The slice keeps the opening quote and leaves out the closing one, which is later copied
        // with the text that follows.
        values.append(text.sliced(at, closing - at));
        at = closing;
    }
    return text;
}

/// The document with the line breaks and tabs of these values written as references, which XML does not fold.
QString protectWhiteSpace(QStringView document, const QList<QStringView>& values) {
    QString result;
    const QChar* copied = document.begin();
    for (const QStringView value : values) {
        if (!value.contains(u'\n') && !value.contains(u'\t'))
            continue;
        // The values must be views into this very document, in order, since pointers into its
        // buffer mark what is already copied.
        result += QStringView(copied, value.begin());
        result += value.toString().remove(u'\r').replace(u'\n', "&#10;").replace(u'\t', "&#9;");
        copied = value.end();
    }
    return result += QStringView(copied, document.end());
}

} // namespace

XmlReader::XmlReader(const QString& text) {
    QList<QStringView> values;
    for (qsizetype at = text.indexOf(u'<'); at >= 0; at = text.indexOf(u'<', at)) {
        const QStringView rest = QStringView(text).sliced(at);
        if (const qsizetype length = otherMarkupLength(rest)) {
            at += length;
            continue;
        }
        const QStringView tag = startTag(rest, values);
        m_selfClosing.append(tag.endsWith(u"/>"));
        at += tag.size();
    }
    m_xml.addData(protectWhiteSpace(text, values));
}

bool XmlReader::skipToStartTag() {
    Node node = next();
    while (node == Node::Other)
        node = next();
    return node == Node::StartTag;
}

bool XmlReader::stepToStartTag() {
    return next() == Node::StartTag;
}

bool XmlReader::skipToRow(QStringView root, QStringView row) {
    return moveToRow(&XmlReader::skipToStartTag, root, row);
}

bool XmlReader::stepToRow(QStringView root, QStringView row) {
    return moveToRow(&XmlReader::stepToStartTag, root, row);
}

bool XmlReader::moveToRow(bool (XmlReader::*move)(), QStringView root, QStringView row) {
    while ((this->*move)()) {
        if (m_name == row)
            return true;
        if (m_name != root)
            rejectElement();
    }
    return false;
}

void XmlReader::readChildren(std::initializer_list<XmlField> fields) {
    // The parent's end tag ends the loop. A child that closes itself reports no end tag, but the
    // end of any other child must be consumed by its field, as readContent() does, or the loop
    // stops there.
    while (stepToStartTag())
        readElement(fields);
}

void XmlReader::readElement(std::initializer_list<XmlField> fields) {
    const auto field = std::ranges::find(fields, QStringView(m_name), &XmlField::name);
    if (field == fields.end())
        rejectElement();
    field->read();
}

void XmlReader::rejectElement() const {
    throw TableError("unexpected element");
}

QString XmlReader::readContent() {
    // For a self-closing tag next() has already taken the end element, while readElementText()
    // needs the stream to stand on a start tag.
    return m_isEmpty ? QString() : m_xml.readElementText();
}

bool XmlReader::has(QAnyStringView attribute) const {
    return find(attribute) != nullptr;
}

QString XmlReader::text(QAnyStringView attribute) const {
    const QXmlStreamAttribute* found = find(attribute);
    return found ? found->value().toString() : QString();
}

QString XmlReader::requiredText(QAnyStringView attribute) const {
    if (!has(attribute))
        throw TableError(QString("<%1> lacks the attribute %2").arg(m_name, attribute.toString()));
    return text(attribute);
}

XmlReader::Node XmlReader::next() {
    while (!m_xml.atEnd()) {
        m_xml.readNext();
        if (m_xml.isStartElement()) {
            m_name = m_xml.name().toString();
            m_attributes = m_xml.attributes();
            m_isEmpty = m_selfClosing.value(m_startTagsRead++);
            // Qt reports a start and an end for a self-closing tag too. Taking the end here lets
            // readChildren() go on to the next sibling.
            if (m_isEmpty)
                m_xml.readNext();
            return Node::StartTag;
        }
        if (m_xml.isEndElement() || (m_xml.isCharacters() && !m_xml.isWhitespace()))
            return Node::Other;
    }
    // The stream is also at its end after an error, so the two cases are told apart here.
    if (m_xml.hasError())
        throw TableError(QString("line %1: %2").arg(m_xml.lineNumber()).arg(m_xml.errorString()));
    return Node::End;
}

const QXmlStreamAttribute* XmlReader::find(QAnyStringView attribute) const {
    const auto found = std::ranges::find_if(
        m_attributes, [&](const QXmlStreamAttribute& each) { return QAnyStringView(each.name()) == attribute; });
    return found == m_attributes.end() ? nullptr : &*found;
}
