/*
 * Runs a table's own reading under one handler that turns a TableError into a log line and false.
 */
#include "tables/readers/SAXParser.h"

#include "tables/readers/XmlReader.h"

#include <QtDebug>

bool SAXParser::Read(const QString& text) {
    XmlReader reader(text);
    try {
        Read_Internal(reader);
        return true;
    } catch (const TableError& error) {
        qInfo() << "Table stopped at" << reader.name() << "-" << error.what();
        return false;
    }
}
