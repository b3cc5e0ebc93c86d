/*
 * Reads one edition's course table and card files from the content folder and answers lookups on
 * them. A card's lookup goes from find() and holds() through cardPath(), which settles the
 * language, to read(), which loads the file and fills in the content's address. Tables, parsed
 * cards and file texts stay in static maps that the catalogues share, each map under its own
 * mutex, so making a catalogue for a single use costs little. Files are read and parsed outside
 * the locks.
 */
#include "server/content/Courses.h"

#include "core/AppConfig.h"
#include "server/http/StaticContent.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <mutex>
#include <stdexcept>

namespace Server {
namespace {

constexpr int FinalConversationCard = 1;

} // namespace

Courses::Courses(ContentLocation content, LanguageType edition, LanguageType language)
    : m_content(std::move(content)),
      m_editionFolder(edition == LanguageType::Korean ? "LumoraKorean" : "LumoraEnglish"),
      m_language(language) {
    // Every request looks courses up, and the table does not change while the server runs.
    static std::mutex mutex;
    static QHash<QString, std::pair<QByteArray, QList<CourseInfo>>> parsed;
    // The language is left out of the key, as the table's path does not depend on it; only
    // cardPath() uses m_language.
    const QString key = m_content.folder + '\n' + m_content.url + '\n' + m_editionFolder;
    {
        const std::scoped_lock lock(mutex);
        if (const auto found = parsed.constFind(key); found != parsed.cend()) {
            std::tie(m_table, m_courses) = *found;
            return;
        }
    }
    m_table = read(m_editionFolder + "/Courses.json");
    const QJsonArray rows = QJsonDocument::fromJson(m_table).array();
    // A missing file and malformed JSON both give an empty array, so either throws here, before
    // anything enters `parsed`.
    if (rows.isEmpty())
        throw std::runtime_error("No course table in " + m_content.folder.toStdString());
    for (const QJsonValue row : rows)
        m_courses.append(CourseInfo::fromJson(row));
    // Two threads may both have missed and parsed the same table; the later insert then replaces
    // an equal entry.
    const std::scoped_lock lock(mutex);
    parsed.insert(key, {m_table, m_courses});
}

Courses Courses::of(Call& call) {
    const LanguageType language = call.session.isSignedIn() ? call.me().contentsLanguage : LanguageType::English;
    return {call.content, AppConfig::Instance().AppType, language};
}

std::optional<CourseInfo> Courses::find(ContentsType type) const {
    const auto found = std::ranges::find(m_courses, type, &CourseInfo::contentsType);
    return found == m_courses.end() ? std::nullopt : std::optional(*found);
}

QString Courses::tableJson(Database& db) const {
    QJsonArray rows = QJsonDocument::fromJson(m_table).array();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QJsonObject row = rows[i].toObject();
        // Row i belongs to m_courses[i] because the constructor appended one course for each row,
        // in order. Skipping or sorting there would put the counts on the wrong courses.
        row.insert("playerCount", learnerCount(db, m_courses[i].contentsType));
        rows[i] = row;
    }
    return QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact));
}

int Courses::learnerCount(Database& db, ContentsType type) {
    // The OR counts a learner once who is in the course and also has cards of it; the sum of two
    // counts would take that learner twice.
    constexpr Sql Count = "SELECT COUNT(*) FROM learners WHERE course = ? "
                          "OR id IN (SELECT learner_id FROM user_cards WHERE course = ?)";
    return db.value<int>(Count, type, type).value_or(0);
}

bool Courses::holds(ContentsType type, int index) const {
    const auto course = find(type);
    return course && holds(*course, index);
}

std::optional<Card> Courses::card(ContentsType type, int index) const {
    const auto course = find(type);
    if (!course || !holds(*course, index))
        return std::nullopt;
    // Each account's cards are described again and again, from files that do not change.
    constexpr qsizetype MostKept = 4096;
    static std::mutex mutex;
    static QHash<QString, std::optional<Card>> parsed;
    const QString path = cardPath(*course, index);
    // The path tells the edition and the language of the meanings apart, so the same card in two
    // languages has two entries.
    const QString key = m_content.folder + '\n' + m_content.url + '\n' + path;
    {
        const std::scoped_lock lock(mutex);
        if (const auto found = parsed.constFind(key); found != parsed.cend())
            return *found;
    }
    std::optional<Card> card = Card::fromJson(read(path));
    const std::scoped_lock lock(mutex);
    // A full map drops nothing and takes nothing more: further cards are parsed again at each
    // call.
    if (parsed.size() < MostKept)
        parsed.insert(key, card);
    return card;
}

BasicCardInfoPtr Courses::cardInfo(ContentsType type, int index) const {
    const auto record = card(type, index);
    if (!record)
        return nullptr;
    // The find() below has a value, as card() gives a record only for a course that it found.
    return std::make_shared<BasicCardInfo>(BasicCardInfo{
        .cardIndex = index,
        .contentsType = type,
        .vocabulary = record->vocabulary,
        .cardImageUrl = record->cardImageUrl,
        .voiceUrl = record->voiceUrl,
        .vocaVoiceUrl = record->vocaVoiceUrl,
        .cardDBUrl = QString(m_content.url + '/' + cardPath(*find(type), index)),
    });
}

QList<BasicCardInfoPtr> Courses::cardInfos(ContentsType type, const QList<int>& indexes) const {
    QList<BasicCardInfoPtr> infos;
    for (const int index : indexes) {
        if (auto info = cardInfo(type, index))
            infos.append(std::move(info));
    }
    return infos;
}

QList<Card::Dialog> Courses::unitConversation(ContentsType type, int unit) const {
    const auto course = find(type);
    // With 100 cards and 10 to a quiz, units run from 1 to 10 and unit 3 gives card 30. With 105
    // cards the division still gives 10, so the last five cards belong to no unit.
    if (!course || unit < 1 || unit > course->totalCardCount / course->quizCardCount)
        return {};
    return conversation(type, unit * course->quizCardCount);
}

QList<Card::Dialog> Courses::finalConversation(ContentsType type) const {
    return conversation(type, FinalConversationCard);
}

QList<Card::Dialog> Courses::conversation(ContentsType type, int cardIndex) const {
    const auto record = card(type, cardIndex);
    return record ? record->dialog : QList<Card::Dialog>();
}

/// A content file as the client would receive it; empty if it is missing.
/// The content does not change while the server runs, so what has been read is kept, up to a bound.
QByteArray Courses::read(const QString& path) const {
    constexpr qsizetype MostKept = 4096;
    static std::mutex mutex;
    static QHash<QString, QByteArray> kept;
    const QString key = m_content.folder + '\n' + m_content.url + '\n' + path;
    {
        const std::scoped_lock lock(mutex);
        if (const auto found = kept.constFind(key); found != kept.cend())
            return *found;
    }
    auto page = readContentFile(m_content.folder, path);
    // A missing file is not remembered, so each call looks for it on the disk again.
    if (!page)
        return {};
    // Done before the body is kept, so a hit needs no further work; the URL in the key keeps texts
    // with different addresses apart.
    fillInContentUrl(*page, m_content.url);
    const std::scoped_lock lock(mutex);
    if (kept.size() < MostKept)
        kept.insert(key, page->body);
    return page->body;
}

QString Courses::cardPath(const CourseInfo& course, int index) const {
    const auto pathIn = [&](LanguageType language) {
        return QString("%1/Download/%2/Cards/%3/%4.json")
            .arg(m_editionFolder, course.contentsTypeString, Language::name(language), QString::number(index));
    };
    const QString preferred = pathIn(m_language);
    // Chosen card by card, so a partly translated course mixes its language with English. The
    // English path is returned unchecked; if that file is missing too, read() gives an empty text.
    return QFile::exists(m_content.folder + '/' + preferred) ? preferred : pathIn(LanguageType::English);
}

} // namespace Server
