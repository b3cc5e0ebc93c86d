#pragma once

#include "courses/catalogue/cells/CourseListGroup.h"

/// Decides the rows of the Korean catalogue.
struct CourseListPlan {
    /// The service's say in it. These values hold when the remote setting cannot be read.
    struct Config {
        static Config fromJson(const QString& text);

        bool disableFeaturedGroup = false;
        bool disableInterestGroup = false;
        int interestGroupCount = 3;
        int interestGridColumnCount = 2;
        int interestItemCount = 4;
        int interestItemSize = 450;
        bool disableNewGroup = false;
        bool moveUpInprogress = true;
        int inprogressIndex = 1;
    };

    struct Item {
        CourseListGroup::Kind kind;
        QString title;
        QList<CourseInfoPtr> list;
    };

    /// The side of an interest grid's square cells, and the padding at either side that centres the grid once its
    /// cells have reached their largest size.
    struct GridSize {
        qreal cell = 0;
        int padding = 0;
    };

    QList<Item> mainView(const QList<CourseInfoPtr>& inProgress) const;
    QList<Item> categoryView(const QString& category) const;
    /// In the order in which the courses name them.
    QStringList categories() const;
    /// From the lowest level up.
    QList<CourseInfoPtr> allByLevel() const;
    /// For a list of that width and padding, and grid columns that far apart.
    GridSize CalculateGridSize(qreal contentWidth, qreal leftPadding, qreal rightPadding, qreal spacing) const;

    Config config;
    QList<CourseInfoPtr> courses;
    QStringList interests;
    int testLevel = -1;

private:
    /// The courses of those interests that suit the learner's level and are new to them, the most popular first.
    QList<CourseInfoPtr> suggestions(const QStringList& wanted) const;
    qsizetype inProgressPlace(const QList<Item>& groups) const;
};
