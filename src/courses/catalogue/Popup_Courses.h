#pragma once

#include "core/LatestAnswer.h"
#include "courses/catalogue/CourseRows.h"
#include "protocol/Forward.h"
#include "ui/popup/PopupBase.h"

class CourseItem;
struct Card;

/// Lets the learner pick a course of the beta experience, and starts a lesson in it. Its initial resource is the
/// server's list of courses.
class Popup_Courses : public PopupBaseImpl, public SingletonPopupBase<Popup_Courses> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CourseRows* courses READ courses CONSTANT)
    Q_PROPERTY(QString bubbleText MEMBER m_bubbleText NOTIFY changed)
    Q_PROPERTY(bool bubbleLeft MEMBER m_isBubbleLeft NOTIFY changed)
public:
    /// Without `bubbleLeft` there is no speech bubble.
    void Init(const QList<ContentsType>& contentsTypes, std::optional<bool> bubbleLeft, const QString& message);
    void SetBubble(bool left, const QString& message);
    Q_INVOKABLE void OnClickSelect();

    CourseRows* courses() { return &m_rows; }

signals:
    void changed();

private:
    void InitInstance() override;
    void select(CourseItem* chosen);
    void fetchCards(QList<BasicCardInfoPtr> cardInfos);
    void startLesson(const QList<BasicCardInfoPtr>& cardInfos, const QList<std::shared_ptr<Card>>& cards);

    QList<CourseItem*> m_items;
    CourseItem* m_selected = nullptr;
    CourseRows m_rows;
    QString m_bubbleText;
    bool m_isBubbleLeft = true;
    bool m_isStarting = false;
    /// The cards of the course chosen last: the learner may choose another before the first one's have come.
    LatestAnswer m_cards;
};
