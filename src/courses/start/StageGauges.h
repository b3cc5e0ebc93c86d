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
    /// A stage after the first review is locked until `contentsType` has come that far.
    void Init(ContentsType contentsType, const QList<CardAttributeFlag>& stages, bool enableBadge);

signals:
    void changed();

private:
    std::array<LearningGaugeControl, 4> m_gauges;
    QVariantList m_shown;
};
