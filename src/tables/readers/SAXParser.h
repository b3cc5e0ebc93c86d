#pragma once

#include <QString>

class XmlReader;

/// Base of a table that is kept as XML.
class SAXParser {
public:
    virtual ~SAXParser() = default;

    /// Reads the table. On a fault it logs it, keeps the rows before it and returns false.
    bool Read(const QString& text);

protected:
    /// False at an element that the table does not know. May throw TableError.
    virtual bool Read_Internal(XmlReader& reader) = 0;
};
