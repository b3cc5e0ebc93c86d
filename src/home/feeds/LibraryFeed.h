/*
 * Declares the review room's row, which owns both of its gauges. QML gets pointers to them that
 * stay the same for the row's whole life, so Init changes the gauges' contents and never replaces
 * them.
 */
#pragma once

#include "courses/LearningGaugeControl.h"
#include "home/feeds/BaseFeed.h"

/// The review room, with the progress of the first and the second review.
class LibraryFeed : public BaseFeed {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Home makes the rows")
    Q_PROPERTY(bool gaugesShown MEMBER m_areGaugesShown NOTIFY changed)
    Q_PROPERTY(LearningGaugeControl* firstReview READ firstReview CONSTANT)
    Q_PROPERTY(LearningGaugeControl* secondReview READ secondReview CONSTANT)
public:
    explicit LibraryFeed(QObject* building);

    void Init();
    Q_INVOKABLE void OnClickReview();
    // Opens the review room directly, without the walk that OnClickReview puts before it.
    void OnReview();

    LearningGaugeControl* firstReview() { return &m_firstReview; }
    LearningGaugeControl* secondReview() { return &m_secondReview; }

signals:
    void changed();

private:
    LearningGaugeControl m_firstReview;
    LearningGaugeControl m_secondReview;
    // Stays false until Init has looked at the course.
    bool m_areGaugesShown = false;
};
