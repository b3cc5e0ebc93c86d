/*
 * Reads the console's commands from XML, replacing the rows of an earlier reading. A command's
 * buttons are first created by count and then filled from lists, one list for the functions and
 * one for the names, matched by position.
 */
#include "tables/aids/QACommandTable.h"

#include "tables/readers/XmlReader.h"

// The names are tied to the enumerators by position alone, so both lists must keep the same order.
template <>
inline constexpr QStringView TableValue::Names<QACommandTable::CompleteActionType>[] = {
    u"None", u"NoticeMessage", u"Refresh", u"ReLogin", u"MoveStreet"};

void QACommandTable::Read_Internal(XmlReader& reader) {
    m_rows.clear();
    while (reader.skipToRow(u"QACommandTable", u"Item")) {
        Command command;
        command.commandName = reader.text(u"CommandName");
        QList<FunctionInfo>& buttons = command.functionInfoList;
        const auto addButtons = [&] {
            command.buttonCount = TableValue::parse<int>(reader.readContent());
            // Adds empty buttons for the two lists to fill, so the count has to be handled before
            // them. A negative count adds none.
            buttons.resize(buttons.size() + std::max(command.buttonCount, 0));
        };
        const auto fillButtons = [&](QString FunctionInfo::* member) {
            const QStringList pieces = TableValue::parseEach<QString>(reader.readContent());
            // Fewer entries are allowed: with three buttons and two names, the third name stays
            // empty.
            if (pieces.size() > buttons.size())
                throw TableError("more entries than buttons");
            for (qsizetype i = 0; i < pieces.size(); ++i)
                buttons[i].*member = pieces[i];
        };
        reader.readChildren({
            {u"ButtonCount", addButtons},
            {u"Function", [&] { fillButtons(&FunctionInfo::function); }},
            {u"ButtonName", [&] { fillButtons(&FunctionInfo::buttonName); }},
            reader.content(u"UseViewer", command.useViewer),
            reader.content(u"CompleteActionType", command.completeActionType),
        });
        appendRow(m_rows, std::move(command));
    }
}
