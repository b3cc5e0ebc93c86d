#pragma once

#include "courses/LearningGaugeControl.h"
#include "tables/CourseInfo.h"

#include <QColor>
#include <QVariantList>

/// One course in a list: all that its cell can show of it. Each size of cell is a view of this.
class CourseListItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Lists make their items")
    Q_PROPERTY(QString folderName READ folderName CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString difficulty READ difficulty CONSTANT)
    Q_PROPERTY(QColor difficultyColor READ difficultyColor CONSTANT)
    Q_PROPERTY(bool challenge READ isChallenge CONSTANT)
    Q_PROPERTY(QString thumbnailUrl READ thumbnailUrl CONSTANT)
    Q_PROPERTY(QString coverUrl READ coverUrl CONSTANT)
    Q_PROPERTY(QString summary READ summary CONSTANT)
    Q_PROPERTY(QString description MEMBER m_description NOTIFY changed)
    Q_PROPERTY(QString sentences MEMBER m_sentences NOTIFY changed)
    Q_PROPERTY(QString information MEMBER m_information NOTIFY changed)
    Q_PROPERTY(QString learners MEMBER m_learners NOTIFY changed)
    Q_PROPERTY(int friendRooms MEMBER m_friendRooms NOTIFY changed)
    Q_PROPERTY(QString friendRoomsText READ friendRoomsText NOTIFY changed)
    Q_PROPERTY(QVariantList gauges MEMBER m_gauges NOTIFY changed)
    Q_PROPERTY(bool resettable MEMBER m_isResettable NOTIFY changed)
    Q_PROPERTY(bool selected MEMBER m_isSelected NOTIFY changed)
    Q_PROPERTY(bool detailOpen MEMBER m_isDetailOpen NOTIFY changed)
public:
    CourseListItem(CourseInfoPtr info, QObject* parent);

    const CourseInfoPtr Info;

    /// Fills it for the Korean catalogue and the recommendations.
    void Init();

    Q_INVOKABLE virtual void OnClickCourse() { emit chosen(); }
    /// A challenge course shows its preview page instead.
    Q_INVOKABLE void OnClickDetail();
    Q_INVOKABLE void OnClickDelete();
    void OnToggleDetail(bool value);
    /// Makes the course the current one; if it is that already, closes the lists of the Korean catalogue.
    void OnClickMove();
    void setSelected(bool isSelected);

    bool isCurrent() const;
    /// Whether the learner has studied a card of it.
    bool isStarted() const;
    bool isChallenge() const { return Info->IsChallengeCourse; }
    QString folderName() const { return Info->contentsTypeString; }
    QString name() const;
    QString summary() const;
    QString difficulty() const;
    QColor difficultyColor() const;
    QString thumbnailUrl() const { return Info->thumbnailUrl; }
    /// How the badge reads the friend rooms open for the course.
    virtual QString friendRoomsText() const { return QString::number(m_friendRooms); }
    QString coverUrl() const { return Info->coverImageUrl; }

signals:
    void changed();
    void chosen();
    /// For the list, which keeps one detail open at most.
    void detailOpening();

protected:
    static QString countText(const QString& key, int count);
    /// Resetting belongs on the learner's profile. As long as the game has none, the catalogue offers it.
    bool isResettableInCatalogue() const;

    void showGauges(const ObtainCardInfo& cards);
    /// The longer description, the sample sentences and the information line, if the course has them.
    void showDetailTexts();
    void showLearners(int count) { m_learners = countText("taking_class_user", count); }
    void toggleDetail();

    /// The friend rooms open for the course.
    int m_friendRooms = 0;
    bool m_isResettable = false;

private:
    std::array<LearningGaugeControl, 4> m_stages;
    QVariantList m_gauges;
    QString m_description;
    QString m_sentences;
    QString m_information;
    QString m_learners;
    bool m_isSelected;
    bool m_isDetailOpen = false;
};

/// A started course as a row. A tap moves to the course or, on a profile, opens the row's detail.
class CourseListItem_InProgress : public CourseListItem {
public:
    CourseListItem_InProgress(CourseInfoPtr info, bool moveCourse, bool isMe, QObject* parent);

    void OnClickCourse() override;

private:
    bool m_movesOnTap;
};
