#pragma once

#include "courses/LearningGaugeControl.h"
#include "protocol/Forward.h"

#include <QVariantList>

#include <array>

/// The current course's progress through its four stages, of which a screen shows some.
class StageGauges : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList shown MEMBER m_shown NOTIFY changed)
public:
    /// What shows before the first `Init`: nothing, or the study stage, as a classroom shows it, so that a card's
    /// start made ahead already stands with its gauge.
    enum class Before { Nothing, Study };

    explicit StageGauges(Before before = Before::Nothing, QObject* parent = nullptr);

    /// A stage after the first review is locked until `contentsType` has come that far. Gauges that show already
    /// are filled where they stand.
    void Init(ContentsType contentsType, const QList<CardAttributeFlag>& stages, bool enableBadge);

signals:
    void changed();

private:
    std::array<LearningGaugeControl, 4> m_gauges;
    QVariantList m_shown;
};
