/*
 * Reads the quests from XML and answers searches over them. Quiz quests in the file are only
 * templates: they are kept apart and stay out of the searches until the quiz quests of a course
 * are made from them. That step copies the templates that match the course's answering type, gives
 * the copies indexes of their own and adds them to the common list. Reading the file again empties
 * both lists, so the courses' quests must then be made again.
 */
#include "tables/progress/QuestTable.h"

#include "tables/readers/XmlReader.h"

// The order matches the enumerators of Kind.
template <>
inline constexpr QStringView TableValue::Names<QuestTable::Kind>[] = {u"None", u"Learning", u"Social",
                                                                      u"Game", u"Etc",      u"Hidden"};
// The name of None is the empty string, so an empty attribute also means None.
template <>
inline constexpr QStringView TableValue::Names<QuestTable::GuidePopupTiming>[] = {u"", u"New", u"Inprogress",
                                                                                  u"Complete"};

namespace {

using Quest = QuestTable::Quest;

// The distance between the indexes of neighbouring courses. Template indexes must lie less than
// this apart, or two courses would share an index.
constexpr int QuizIndexesPerCourse = 100;
/// A seven-day quest belongs to the challenge plan if this digit of its index is not 0.
constexpr int ChallengePlanDigit = 10000;

// Reads one set of texts. The suffix is added to the name of the child being read, so with _Jyr
// the key of Title comes from Title_Jyr.
QuestTable::TextInfo readTexts(XmlReader& reader, const QString& suffix) {
    QuestTable::TextInfo texts;
    const auto key = [&] { return reader.text(reader.name() + suffix); };
    reader.readChildren({
        {u"Title", [&] { texts.titleIndex = key(); }},
        {u"Explain", [&] { texts.explainIndex = key(); }},
        {u"Summary", [&] { texts.summaryIndex = key(); }},
    });
    return texts;
}

QList<QuestTable::RewardInfo> readRewards(const XmlReader& reader) {
    // If either attribute is missing or empty, the quest has no reward; this is not an error.
    if (reader.text(u"RewardType").isEmpty() || reader.text(u"RewardCount").isEmpty())
        return {};
    const auto types = TableValue::parseEach<RewardType>(reader.text(u"RewardType"));
    const auto counts = TableValue::parseEach<int>(reader.text(u"RewardCount"));
    // Types and counts are paired by position, so lists of different lengths cannot be matched.
    if (types.size() != counts.size())
        throw TableError("reward types and counts differ in number");
    QList<QuestTable::RewardInfo> rewards;
    for (qsizetype i = 0; i < types.size(); ++i) {
        // Pairs without a type or with a count below 1 are left out, so the list can be shorter
        // than the attributes.
        if (types[i] != RewardType::None && counts[i] >= 1)
            rewards.append({types[i], counts[i]});
    }
    return rewards;
}

QList<CountryType> parseCountries(const QString& text) {
    // All stands for the three countries listed here. Empty text gives no country, and GetQuests
    // then never returns the quest.
    if (text.trimmed() == u"All")
        return {CountryType::Korea, CountryType::Japan, CountryType::Global};
    return text.isEmpty() ? QList<CountryType>() : TableValue::parseEach<CountryType>(text);
}

void readAnsweringType(const XmlReader& reader, Quest& quest) {
    const QString name = reader.text(u"AnsweringType").trimmed();
    // None in the file is stored as Max. A name not listed here leaves the field unchanged.
    if (name == u"None")
        quest.answeringType = AnsweringType::Max;
    else if (name == u"Sentence")
        quest.answeringType = AnsweringType::Sentence;
    else if (name == u"VOCA")
        quest.answeringType = AnsweringType::VOCA;
}

void readCompleteType(const XmlReader& reader, Quest& quest) {
    // An unknown name becomes None and does not stop the read, unlike a quest without a type.
    quest.completeType =
        TableValue::tryParse<QuestCompleteType>(reader.text(u"CompleteType")).value_or(QuestCompleteType::None);
}

void readTargets(const XmlReader& reader, Quest& quest) {
    quest.completeValue = TableValue::parseEach<int>(reader.text(u"CompleteValue"));
    // More than one target makes the quest repeatable, since each target belongs to one
    // repetition.
    quest.repeatType = quest.repeatType || quest.completeValue.size() > 1;
}

void readGuide(const XmlReader& reader, Quest& quest) {
    using Timing = QuestTable::GuidePopupTiming;
    quest.guideTableName = reader.text(u"GuideName");
    if (!reader.has(u"GuidePopupTiming"))
        quest.guidePopupTiming = Timing::None;
    else if (const auto timing = TableValue::enumeratorNamed<Timing>(reader.text(u"GuidePopupTiming")))
        quest.guidePopupTiming = *timing;
}

Quest readQuest(XmlReader& reader) {
    Quest quest;
    // Index and Type belong to the quest's own element, so they are read before the reader goes on
    // to its children.
    quest.index = reader.value(u"Index");
    quest.type = reader.enumerator<QuestType>(u"Type");
    if (quest.type == QuestType::None)
        throw TableError("a quest has no type");
    reader.readChildren({
        reader.attribute(u"Kind", quest.kind),
        reader.attribute(u"MinLevel", quest.minLevel),
        reader.attribute(u"MaxLevel", quest.maxLevel),
        reader.attribute(u"TouchGuide", quest.touchGuide),
        reader.attribute(u"Icon", quest.icon),
        {u"AnsweringType", [&] { readAnsweringType(reader, quest); }},
        {u"CompleteType", [&] { readCompleteType(reader, quest); }},
        {u"CompleteValue", [&] { readTargets(reader, quest); }},
        {u"Reward", [&] { quest.rewardInfoList = readRewards(reader); }},
        {u"Text", [&] { quest.text = readTexts(reader, ""); }},
        {u"Text_Jyr", [&] { quest.text_Jyr = readTexts(reader, "_Jyr"); }},
        {u"GuideTable", [&] { readGuide(reader, quest); }},
        {u"Country", [&] { quest.countryTypes = parseCountries(reader.text(u"Country")); }},
    });
    return quest;
}

} // namespace

std::optional<QuestTable::TextInfo> Quest::GetTextInfo(LanguageType appType) const {
    return appType == LanguageType::Korean ? text_Jyr : text;
}

int Quest::GetCompleteValue(int repeatCount) const {
    // With targets 3, 5 and 10, counts 0 and 1 give 3, count 3 gives 10 and count 4 gives 0.
    // Raising the count to 1 first also keeps the position from being negative.
    return completeValue.value(std::max(repeatCount, 1) - 1);
}

std::optional<QuestTable::RewardInfo> Quest::GetRewardInfo(int repeatCount) const {
    // Needed before the clamp, whose upper bound would otherwise be 0 and lie below its lower
    // bound of 1.
    if (rewardInfoList.isEmpty())
        return std::nullopt;
    // With two rewards, count 0 gives the first and count 5 the second.
    return rewardInfoList[std::clamp<qsizetype>(repeatCount, 1, rewardInfoList.size()) - 1];
}

Rows<Quest> QuestTable::GetQuests(QuestType type, CountryType countryType) {
    return rowsWhere(questList(), [&](const Quest& quest) {
        return quest.type == type && quest.countryTypes.contains(countryType);
    });
}

QuestTable::QuestPtr QuestTable::GetQuest(int index) {
    return firstRow(questList(), &Quest::index, index);
}

QuestTable::QuestPtr QuestTable::GetQuestByCompleteType(QuestCompleteType completeType) {
    return firstRow(questList(), &Quest::completeType, completeType);
}

Rows<Quest> QuestTable::GetQuestListByCompleteType(QuestCompleteType completeType) {
    return rowsWhere(questList(), &Quest::completeType, completeType);
}

Rows<Quest> QuestTable::quizQuests(ContentsType contentsType) {
    // Finds nothing for a course until MakeQuizQuest has run for it, as the templates are not in
    // this list.
    return rowsWhere(questList(), [&](const Quest& quest) {
        return quest.type == QuestType::Quiz && quest.contentsType == contentsType;
    });
}

Rows<Quest> QuestTable::sevenDaysPlanQuests(CourseType courseType) {
    return rowsWhere(questList(), [&](const Quest& quest) {
        // Index 110203 / 10000 is 11, whose last digit 1 means Challenge; 100203 gives 10 and so
        // Basic.
        const CourseType plan = quest.index / ChallengePlanDigit % 10 == 0 ? CourseType::Basic : CourseType::Challenge;
        return quest.type == QuestType::SevenDays && plan == courseType;
    });
}

void QuestTable::MakeQuizQuests(const QList<CourseInfoPtr>& infoList) {
    // Each pointer is dereferenced unchecked, so the list must not hold null.
    for (const CourseInfoPtr& course : infoList)
        MakeQuizQuest(*course);
}

void QuestTable::MakeQuizQuest(const CourseRow& contentsInfo) {
    const ContentsType course = contentsInfo.contentsType;
    // None and Max only mark the ends of the enum, so they get no quests.
    if (course <= ContentsType::None || course >= ContentsType::Max)
        return;
    QuestTable& table = Instance();
    // Removing the course's earlier quests first lets this run repeatedly without duplicates.
    // Callers that still hold one of them keep it alive through their shared pointer.
    table.m_quests.removeIf([&](const QuestPtr& quest) { return quest->contentsType == course; });
    for (const QuestPtr& model : rowsWhere(table.m_quizTemplates, &Quest::answeringType, contentsInfo.answeringType)) {
        // The template is const and serves several courses, so each course changes a copy.
        Quest quest = *model;
        // For a course whose enum value is 3, template index 5 becomes 5 + 2 * 100 = 205.
        quest.index += (static_cast<int>(course) - 1) * QuizIndexesPerCourse;
        quest.contentsType = course;
        appendRow(table.m_quests, std::move(quest));
    }
}

void QuestTable::Read_Internal(XmlReader& reader) {
    m_quests.clear();
    m_quizTemplates.clear();
    while (reader.skipToRow(u"QuestTable", u"Quest")) {
        Quest quest = readQuest(reader);
        // The type alone decides the list, which is why readQuest rejects a quest without one.
        Rows<Quest>& list = quest.type == QuestType::Quiz ? m_quizTemplates : m_quests;
        appendRow(list, std::move(quest));
    }
}
