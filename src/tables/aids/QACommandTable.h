#pragma once

#include "core/Singleton.h"
#include "tables/readers/Rows.h"
#include "tables/readers/SAXParser.h"

/// The rows of the developer console. Each button sends one test function to the server.
class QACommandTable : public SAXParser, public NonMonoSingletonBase<QACommandTable> {
public:
    /// What the console does after a successful answer.
    enum class CompleteActionType { None, NoticeMessage, Refresh, ReLogin, MoveStreet };

    struct FunctionInfo {
        QString function;
        QString buttonName;
    };

    struct Command {
        QString commandName;
        int buttonCount = 0;
        bool useViewer = false; ///< The row shows a status text.
        QList<FunctionInfo> functionInfoList;
        CompleteActionType completeActionType{};
    };

    static const Rows<Command>& GetCommandList() { return Instance().m_rows; }

private:
    void Read_Internal(XmlReader& reader) override;

    Rows<Command> m_rows;
};
