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
    /// Throws TableError at an element that the table does not know, or a value that does not convert.
    virtual void Read_Internal(XmlReader& reader) = 0;
};
