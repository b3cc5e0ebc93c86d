/*
 * Keeps one gauge per stage at a fixed place in an array and publishes a list of pointers to those
 * on show. The constructor can put the Study gauge up early. Init refills gauges in place from the
 * account's card counts, and replaces the published list only when the stages or their order
 * differ.
 */
#include "courses/start/StageGauges.h"

#include "model/MyAccount.h"
#include "model/UserCardProcessor.h"
#include "protocol/Common.h"
#include "tables/ContentsTable.h"
#include "tables/StringTable.h"

namespace {

struct StageLook {
    const char* objectName;
    QString label;
};

StageLook lookOf(CardAttributeFlag stage) {
    switch (stage) {
    case CardAttributeFlag::Study: return {"ClassGuage", StringTable::GetString("3048")};
    case CardAttributeFlag::Review1: return {"Review1", StringTable::GetString("review") + '1'};
    case CardAttributeFlag::Review2: return {"Review2", StringTable::GetString("review") + '2'};
    default: return {"AssessmentGuage", StringTable::GetString("learning_assessment")};
    }
}

} // namespace

StageGauges::StageGauges(Before before, QObject* parent) : QObject(parent) {
    if (before == Before::Nothing)
        return;
    LearningGaugeControl& study = m_gauges.at(size_t(CardAttributeFlag::Study));
    study.setObjectName(lookOf(CardAttributeFlag::Study).objectName);
    study.Init(0, 1); // under way, the face that it most often shows
    m_shown.append(QVariant::fromValue(&study));
}

void StageGauges::Init(ContentsType contentsType, const QList<CardAttributeFlag>& stages, bool enableBadge) {
    // May be null, in which case each count reads as 0.
    const ObtainCardInfoPtr counts = MyAccount::ObtainCardInfo();
    // Raising progress to at least Review1 keeps the first two stages open. For a course still at
    // Study, `reached` is Review1: Study and Review1 get their counts, while Review2 and
    // Assessment get -1, the locked state.
    const auto reached =
        std::max(MyAccount::CurrentContentsStudyProgressType1(contentsType), CardAttributeFlag::Review1);
    QVariantList shown;
    for (const CardAttributeFlag stage : stages) {
        const int count = counts ? UserCardProcessor::GetObtainCardCount(*counts, stage) : 0;
        const StageLook look = lookOf(stage);
        // The stage's numeric value is the array index, so it must stay below 4; at() throws for a
        // larger one.
        LearningGaugeControl& gauge = m_gauges.at(size_t(stage));
        gauge.setObjectName(look.objectName);
        gauge.Init(stage <= reached ? count : -1, ContentsTable::GetTotalCardCount(contentsType), look.label,
                   enableBadge);
        shown.append(QVariant::fromValue(&gauge));
    }
    // Each stage has a gauge of its own, so the same gauges shown are the same stages.
    if (shown != m_shown) {
        m_shown = shown;
        emit changed();
    }
}
