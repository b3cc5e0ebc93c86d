#pragma once

#include "core/Singleton.h"
#include "protocol/Forward.h"

#include <QMap>
#include <QStringList>

/// A test may also use the number itself, as a count.
enum class GroupTestGroupType { None = 0, Old = 1, New = 2, Yes = 3, No = 4, Apply = 5, Unapplied = 6 };

/// The learner's groups in the service's A/B tests.
class GroupTestManager : public NonMonoSingletonBase<GroupTestManager> {
public:
    /// Replaces the assignments and reports those of the course to the analytics. An empty text changes nothing;
    /// one that cannot be read leaves none.
    void Init(const QString& groupTestInfoJsonString, ContentsType type);
    bool IsInitialized() const { return m_isInitialized; }

    GroupTestGroupType GetGroupType(const QString& testTitle) const;
    /// Whether the learner is in the seven-day plan's trial, the learners whom home offers the plan.
    bool isInSevenDayPlanTrial() const { return GetGroupType("7PlanABTest") == GroupTestGroupType::Apply; }
    bool IsExistTest(const QString& testTitle) const { return find(testTitle) != nullptr; }
    /// Null if the test has none.
    QString GetFileName(const QString& testTitle) const;

private:
    using Assignment = QMap<QString, QString>;

    bool load(const QString& json);
    void applyOverrides(const QStringList& groups);
    bool reportGroups(ContentsType type) const;
    const Assignment* find(const QString& title) const;

    QList<Assignment> m_assignments;
    bool m_isInitialized = false;
};
