/*
 * Checks two pure calculations of the learning analysis: the choice of a feedback key from two
 * rates and an optional score, and the place of a radar chart's corners.
 */
#include "profile/analysis/Popup_LearningAnalysis.h"
#include "profile/analysis/RadarChart.h"

#include <gtest/gtest.h>

namespace {

TEST(LearningAnalysis, TheFeedbackFollowsTheWrongRateTheSpeakingRateAndTheScore) {
    struct Case {
        float wrongRate;
        float speakingRate;
        std::optional<int> score;
        QString key;
    };
    // The first two cases differ in the score alone, 80 against 60. Without a score, a speaking
    // rate of 0 still settles on a key, while 0.5 gives an empty one.
    for (const auto& [wrong, speaking, score, key] : {
             Case{0.5F, 0.8F, 80, "Learning_Analysis_Feedback_01"},
             Case{0.5F, 0.8F, 60, "Learning_Analysis_Feedback_02"},
             Case{0.3F, 0.8F, 59, "Learning_Analysis_Feedback_07"},
             Case{0.3F, 0.4F, 90, "Learning_Analysis_Feedback_08"},
             Case{0.2F, 0.8F, 85, "Learning_Analysis_Feedback_09"},
             Case{0.0F, 0.0F, std::nullopt, "Learning_Analysis_Feedback_12"},
             Case{0.0F, 0.5F, std::nullopt, ""}, // the score that would decide it is not known
         }) {
        EXPECT_EQ(Popup_LearningAnalysis::messageKey(wrong, speaking, score), key) << wrong << " " << speaking;
    }
}

TEST(LearningAnalysis, FourAxesPointUpLeftDownAndRight) {
    QList<QPointF> vertices;
    for (int axis = 0; axis < 4; ++axis) {
        const QPointF point = RadarChart::vertex(axis, 4, 0, 10);
        // Rounding drops the tiny remainders that sines and cosines leave at quarter turns. The
        // corners lie 10 from the centre, start at the top with y counted upwards, and run
        // anticlockwise.
        vertices.append({std::round(point.x()), std::round(point.y())});
    }
    EXPECT_EQ(vertices, QList<QPointF>({{0, 10}, {-10, 0}, {0, -10}, {10, 0}}));
}

} // namespace
