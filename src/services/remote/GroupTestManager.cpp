/*
 * Turns a JSON list of test groups into string maps, lets configured overrides replace entries of
 * the same title, and sends the groups of the wanted course to the analytics as user properties.
 * Init() runs load(), applyOverrides() and reportGroups() in that order, and a failure in the
 * first or the last empties the list. Lookups by title go through find() and so see the overrides
 * too.
 */
#include "services/remote/GroupTestManager.h"

#include "core/AppConfig.h"
#include "core/TestGroupText.h"
#include "net/ClientLog.h"
#include "services/JsonText.h"
#include "services/analytics/AnalyticsManager.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

constexpr auto TitleKey = "type";
constexpr auto GroupKey = "group";
constexpr auto FileKey = "filename";
constexpr auto ContentsTypeKey = "contentsType";

// Used in both directions: GetGroupType() turns a name into its number and reportGroups() turns
// the number back into a name, so the numbers must match GroupTestGroupType.
constexpr ThPacket::Enumerator Groups[] = {{0, "None"}, {1, "Old"},   {2, "New"},      {3, "Yes"},
                                           {4, "No"},   {5, "Apply"}, {6, "Unapplied"}};

} // namespace

void GroupTestManager::Init(const QString& groupTestInfoJsonString, ContentsType type) {
    if (groupTestInfoJsonString.isEmpty())
        return;
    m_isInitialized = load(groupTestInfoJsonString);
    if (m_isInitialized) {
        applyOverrides(AppConfig::Instance().TestGroupOverrides);
        m_isInitialized = reportGroups(type);
    }
    if (!m_isInitialized) {
        m_assignments.clear();
        clientLog("GroupTestManager Parsing Error : " + groupTestInfoJsonString, ClientLogType::Log);
    }
}

bool GroupTestManager::load(const QString& json) {
    m_assignments.clear();
    const auto document = QJsonDocument::fromJson(json.toUtf8());
    for (const auto& element : document.array()) {
        // One element that is not an object fails the whole list, whereas an object without a
        // title is only left out.
        if (!element.isObject())
            return false;
        const QJsonObject object = element.toObject();
        Assignment assignment;
        for (const QString& key : object.keys())
            assignment.insert(key, JsonText::member(object, key).value_or(QString()));
        if (!assignment.value(TitleKey).isEmpty())
            m_assignments.append(assignment);
    }
    // Text that is not JSON, or whose root is an object, yields an empty array and skips the loop;
    // this check tells it from a valid list with no entries.
    return document.isArray();
}

// A tester's groups replace the server's of the same test.
void GroupTestManager::applyOverrides(const QStringList& groups) {
    for (const QString& text : groups) {
        const auto group = TestGroupText::parse(text);
        if (!group)
            continue;
        // Removing first keeps the override as the sole entry of its title; find() returns the
        // first match, so an older entry left in front would win. Of two overrides with the same
        // title, the later one stays.
        m_assignments.removeIf([&group](const Assignment& one) { return one[TitleKey] == group->title; });
        m_assignments.append(
            {{TitleKey, group->title}, {GroupKey, group->group}, {FileKey, group->fileName}, {ContentsTypeKey, "0"}});
    }
}

bool GroupTestManager::reportGroups(ContentsType type) const {
    const ContentsType wanted = type == ContentsType::Max ? ContentsType::None : type;
    for (const Assignment& assignment : m_assignments) {
        // The "0" applies only where the key is absent. A course that cannot be read fails the
        // whole list, and Init() then drops every assignment.
        const auto course = enumFromName<ContentsType>(assignment.value(ContentsTypeKey, "0"));
        if (!course)
            return false;
        const QString title = assignment[TitleKey];
        const GroupTestGroupType group = GetGroupType(title);
        if (course == wanted && group != GroupTestGroupType::None)
            AnalyticsManager::Instance().SetUserProperty(title,
                                                         ThPacket::enumeratorName(Groups, static_cast<int>(group)));
    }
    return true;
}

GroupTestGroupType GroupTestManager::GetGroupType(const QString& testTitle) const {
    const Assignment* assignment = find(testTitle);
    if (!assignment)
        return GroupTestGroupType::None;
    // A group that cannot be read counts as None, as does a test that is not listed; IsExistTest()
    // tells the two apart.
    return static_cast<GroupTestGroupType>(ThPacket::enumeratorValue(Groups, assignment->value(GroupKey)).value_or(0));
}

QString GroupTestManager::GetFileName(const QString& testTitle) const {
    const Assignment* assignment = find(testTitle);
    return assignment ? assignment->value(FileKey) : QString();
}

// The pointer leads into m_assignments and holds only until that list next changes, so it is for
// immediate use.
const GroupTestManager::Assignment* GroupTestManager::find(const QString& title) const {
    const auto found = std::ranges::find(m_assignments, title, [](const Assignment& one) { return one[TitleKey]; });
    return found == m_assignments.end() ? nullptr : &*found;
}
