#pragma once

#include "cards/CardUIControl.h"
#include "home/feeds/BaseFeed.h"

class AskedFrom;
struct OpenUnitTry;

/// The classroom: offers the next card, the quiz that must be passed first, or the course's final test.
class StudyFeed : public BaseFeed {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Home makes the rows")
    Q_PROPERTY(View view READ view NOTIFY changed)
    Q_PROPERTY(CardUIControl* card READ card CONSTANT)
    Q_PROPERTY(bool cardShown MEMBER m_isCardShown NOTIFY changed)
    Q_PROPERTY(int cardIndex READ cardIndex NOTIFY changed)
    Q_PROPERTY(bool challengeCourse READ isChallengeCourse CONSTANT)
    Q_PROPERTY(bool retry MEMBER m_isRetry NOTIFY changed)
    Q_PROPERTY(int retryPrice MEMBER m_retryPrice NOTIFY changed)
    Q_PROPERTY(qreal progress MEMBER m_progress NOTIFY changed)
    Q_PROPERTY(QString progressText MEMBER m_progressText NOTIFY changed)
public:
    enum class View { NextCard, Quiz, FinalTest };
    Q_ENUM(View)

    explicit StudyFeed(QObject* building);

    /// Whether the classroom offers the quiz of that unit.
    bool offersQuizOf(int unit) const;

    /// A classroom with nothing left to offer removes itself.
    void Init(const BasicCardInfoPtr& cardInfo);
    static bool NeedAction();

    Q_INVOKABLE void OnClickStart();
    void OnStudy();
    Q_INVOKABLE void OnClickQuiz();
    Q_INVOKABLE void OnClickReview();
    /// Presses Start, without the hand-over, or the quiz button: whichever shows. A retry waits for the learner.
    void startDirectly();
    /// Where a way into the classroom from another screen leads: what its Start opens, or, while a unit's quiz bars the
    /// next card, that quiz, as its own button starts it, a retry at its price.
    void enterFromElsewhere();
    /// The quiz offered costs keys: a retry that is not the try the device kept.
    bool quizCostsKeys() const { return m_view == View::Quiz && m_retryPrice > 0; }

    View view() const { return m_view; }
    CardUIControl* card() { return &m_card; }
    int cardIndex() const;
    static bool isChallengeCourse();

signals:
    void changed();

private:
    void showFinalTest();
    void showQuiz(const QuestInfoPtr& info);
    void showNextCard();
    void leave();
    void InitCard();
    void ShowQuestGuide(QuestInfo& info, double delayTime);
    Routine ShowQuestGuide(QString guideName, double delayTime);
    void takeClassroom(const std::shared_ptr<ThPacket::InRoom::ClassRoomInfoAck>& ack, const AskedFrom& asked);
    void openConversationQuiz();
    /// Goes on with the try that the device kept, once the server says that it still waits for its result.
    void resumeQuiz(const OpenUnitTry& open);

    BasicCardInfoPtr m_CardInfo;
    CardUIControl m_card;
    View m_view = View::NextCard;
    bool m_isCardShown = false;
    bool m_isRetry = false;
    int m_retryPrice = 0;
    /// The quiz is offered as the try that the device kept, for nothing.
    bool m_offersKeptTry = false;
    qreal m_progress = 0;
    QString m_progressText;
};
