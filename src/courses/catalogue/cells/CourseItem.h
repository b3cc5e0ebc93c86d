#pragma once

#include "courses/catalogue/cells/CourseListItem.h"

/// The large cell of the tabbed catalogue, of a profile's study tab and of the course pickers. Its list hears of a
/// tap through chosen().
class CourseItem : public CourseListItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Lists make their items")
    Q_PROPERTY(bool hot MEMBER m_isHot NOTIFY filled)
    Q_PROPERTY(bool fresh MEMBER m_isNew NOTIFY filled)
    Q_PROPERTY(bool choosable MEMBER m_isChoosable NOTIFY filled)
    Q_PROPERTY(bool pinned MEMBER m_isPinned NOTIFY filled)
    Q_PROPERTY(bool difficultyShown MEMBER m_isDifficultyShown NOTIFY filled)
    Q_PROPERTY(QString weeklyBestScore MEMBER m_weeklyBestScore NOTIFY filled)
    Q_PROPERTY(QString bestCombo MEMBER m_bestCombo NOTIFY filled)
public:
    CourseItem(CourseInfoPtr info, QObject* parent);

    // A new item is filled by one of these, once.
    void InitCourse(const ServiceContentsInfo& service, bool isHot);
    void InitMyInfo(const ContentsInfo& record, bool isMe);
    /// `current` is the quiz's course, not the learner's.
    void InitQuizQuiz(bool current);
    void initChoice(bool isHot);
    /// Past the most that it shows, the badge reads a plus and that most.
    QString friendRoomsText() const override;

signals:
    void filled();

private:
    void finish();

    bool m_isHot = false;
    bool m_isNew = false;
    bool m_isChoosable = true;
    bool m_isPinned = false;
    bool m_isDifficultyShown = true;
    QString m_weeklyBestScore;
    QString m_bestCombo;
};
