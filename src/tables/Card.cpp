/*
 * Turns a card's JSON text into a Card and looks up its example chunks by level. Small readers
 * each build one kind of record, and readEach applies them to whole arrays. Qt's JSON values give
 * an empty default for a missing member or one of the wrong type, so only a text that is no object
 * makes the reading fail. The lookups rest on GetExampleList, which decides which level's list is
 * used.
 */
#include "tables/Card.h"

#include "tables/readers/JsonValues.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtDebug>

namespace {

// A value that is no array gives an empty list, since toArray() then returns an empty array.
template <class Record>
QList<Record> readEach(const QJsonValue& array, Record (*read)(const QJsonValue&)) {
    QList<Record> records;
    for (const QJsonValue element : array.toArray())
        records.append(read(element));
    return records;
}

Card::Example readExample(const QJsonValue& json) {
    return {json[u"correctExample"].toString(), Json::texts(json[u"wrongExamples"])};
}

// The content stays a raw JSON value, so whoever uses it must check its shape.
Card::Explanation readExplanation(const QJsonValue& json) {
    return {json[u"type"].toString(), json[u"title"].toString(), json[u"content"]};
}

Card::PreviewInfo readPreview(const QJsonValue& json) {
    return {
        .title = json[u"title"].toString(),
        .message = json[u"message"].toString(),
        .descriptionTitle = json[u"descriptionTitle"].toString(),
        .description = json[u"description"].toString(),
        .descriptionImageUrl = json[u"descriptionImageUrl"].toString(),
    };
}

// The two flags are true only for a JSON boolean; a text such as "true" reads as false.
Card::Dialog readDialog(const QJsonValue& json) {
    return {
        .avatar = json[u"avatar"].toString(),
        .sentence = json[u"sentence"].toString(),
        .interpretation = json[u"interpretation"].toString(),
        .testing = json[u"testing"].toBool(),
        .user = json[u"user"].toBool(),
        .sound = Json::textMap(json[u"sound"]),
    };
}

QMap<AnswerLevel, QList<Card::Example>> readLevels(const QJsonObject& json) {
    QMap<AnswerLevel, QList<Card::Example>> levels;
    for (const QString& name : json.keys()) {
        // A key that names no level is skipped, and the other levels are still read.
        if (const auto level = TableValue::tryParse<AnswerLevel>(name))
            levels.insert(*level, readEach(json[name], readExample));
    }
    return levels;
}

} // namespace

std::optional<Card> Card::fromJson(const QByteArray& text) {
    const QJsonDocument json = QJsonDocument::fromJson(text);
    // A parse error gives a null document, which is no object either, so this one test also covers
    // broken text.
    if (!json.isObject())
        return std::nullopt;
    // If the hints are missing, this value is undefined, and looking up members in it gives
    // undefined values again, hence empty hints.
    const QJsonValue hints = json[u"sentenceHints"];
    return Card{
        .cardIndex = json[u"cardIndex"].toInt(),
        .contentsType = Json::enumerator<ContentsType>(json[u"contentsType"]),
        .sentence = json[u"sentence"].toString(),
        .sentenceInterpret = json[u"sentenceInterpret"].toString(),
        .sentenceExamples = readLevels(json[u"sentenceExamples"].toObject()),
        .explanations = readEach(json[u"explanations"], readExplanation),
        .previews = readEach(json[u"previews"], readPreview),
        .keyExpression = json[u"keyExpression"].toString(),
        .previewVideoUrl = json[u"previewVideoUrl"].toString(),
        .cardImageUrl = json[u"cardImageUrl"].toString(),
        .voiceUrl = json[u"voiceUrl"].toString(),
        .vocaVoiceUrl = json[u"vocaVoiceUrl"].toString(),
        .vocabulary = json[u"vocabulary"].toString(),
        .vocaInterpret = json[u"vocaInterpret"].toString(),
        .keyVocabulary = json[u"keyVocabulary"].toString(),
        .vocaMeaningWrongExamples = Json::texts(json[u"vocaMeaningWrongExamples"]),
        .vocaWrongExamples = Json::texts(json[u"vocaWrongExamples"]),
        .vocaPronunciation = json[u"vocaPronunciation"].toString(),
        .sentencePronunciation = json[u"sentencePronunciation"].toString(),
        .sentenceHints = {Json::texts(hints[u"hints"]), hints[u"explanation"].toString()},
        .dialog = readEach(json[u"dialog"], readDialog),
    };
}

// The pointer leads into this card's own map, so it must not outlive the card or a change of its
// examples.
const QList<Card::Example>* Card::GetExampleList(AnswerLevel answerLevel) const {
    const AnswerLevel level = answerLevel == AnswerLevel::Level3 ? AnswerLevel::Level2 : answerLevel;
    const auto found = sentenceExamples.constFind(level);
    if (found != sentenceExamples.cend())
        return &*found;
    // The level logged is the one looked up: a request for Level3 is reported as Level2.
    qInfo().noquote() << "Invalid answerType -" << enumName(level);
    return nullptr;
}

const Card::Example* Card::GetExample(AnswerLevel answerLevel, int exampleIndex) const {
    const QList<Example>* examples = GetExampleList(answerLevel);
    // A negative index gives null without a log line, while one past the end is logged. With 4
    // chunks, 0 to 3 are found, 4 is logged and -1 is not.
    if (!examples || exampleIndex < 0)
        return nullptr;
    if (exampleIndex < examples->size())
        return &examples->at(exampleIndex);
    qInfo() << "Invalid answerIndex -" << exampleIndex;
    return nullptr;
}

// A missing level counts as 0, but still leaves the log line of GetExampleList.
int Card::GetExampleCount(AnswerLevel answerLevel) const {
    const QList<Example>* examples = GetExampleList(answerLevel);
    return examples ? static_cast<int>(examples->size()) : 0;
}
