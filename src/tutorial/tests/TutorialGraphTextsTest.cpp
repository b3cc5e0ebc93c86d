#include "tables/StringTable.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

/// The parameters of the graphs' actions that name texts of the string table.
const QStringList TextParameters{"stringIndex", "NpcMessage",         "NpcMessage_kr",  "Examples",
                                 "Examples_kr", "exampleStringIndex", "stringIndexList"};

/// Every text key that a graph's actions name, with the state that names it.
QList<std::pair<QString, QString>> textKeysOf(const QJsonObject& graph) {
    QList<std::pair<QString, QString>> keys;
    for (const QJsonValue state : graph.value("states").toArray()) {
        for (const QJsonValue action : state["actions"].toArray()) {
            const QJsonObject params = action["params"].toObject();
            if (params.contains("isStringIndex") && !params.value("isStringIndex").toBool())
                continue;
            for (const QString& parameter : TextParameters) {
                const QJsonValue value = params.value(parameter);
                const QJsonArray values = value.isArray() ? value.toArray() : QJsonArray{value};
                for (const QJsonValue key : values) {
                    if (key.isString() && !key.toString().isEmpty())
                        keys.append({state["name"].toString(), key.toString()});
                }
            }
        }
    }
    return keys;
}

// A key without a text would reach the screen raw, in the tutorial or any guide, in any of the game's languages.
TEST(TutorialGraphs, EveryTextThatAGraphNamesIsThereInEachLanguage) {
    QList<StringTable::Texts> languages;
    for (const LanguageType language : {LanguageType::English, LanguageType::Korean, LanguageType::Japanese})
        languages.append(StringTable::builtInTexts(language));
    int graphs = 0;
    for (const char* folder : {":/tutorial/graphs", ":/tutorial/bundle"}) {
        QDirIterator files(folder);
        while (files.hasNext()) {
            QFile file(files.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QJsonObject graph = QJsonDocument::fromJson(file.readAll()).object();
            for (const StringTable::Texts& texts : languages) {
                for (const auto& [state, key] : textKeysOf(graph))
                    EXPECT_FALSE(texts.value(key).isEmpty())
                        << file.fileName().toStdString() << ", " << state.toStdString() << ": " << key.toStdString();
            }
            ++graphs;
        }
    }
    EXPECT_GT(graphs, 1);
}

} // namespace
