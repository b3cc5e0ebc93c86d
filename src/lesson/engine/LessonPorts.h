#pragma once

#include "core/AudioClip.h"
#include "core/Port.h"
#include "hearing/ResultType.h"
#include "lesson/engine/UILearningBase.h"
#include "operations/Ports.h"

class LearningManager;
struct Card;

/// How far a conversation challenge has come.
struct ConversationRecord {
    struct Line {
        bool isTest = false; ///< The learner speaks it, and it is graded.
        std::optional<ResultType> grade{};
    };

    /// The mean points of the test lines, up to the first that failed.
    int score() const;
    /// The percentage of test lines that lie behind the learner.
    int progress(bool isPass) const;

    QList<Line> lines;
    int currentLine = 0;
};

/// What the learner did in this card's speaking step.
struct SpeakingAttempt {
    /// Null if nothing was recorded.
    AudioClipPtr recording;
    int triedCount = 0;
    bool isSkipped = false;
};

/// The speaking screen, as the other steps know it. Its view lies over the question card and the inputs.
class SpeakingScreen : public UILearningBase {
    Q_OBJECT
public:
    using UILearningBase::UILearningBase;

    /// Hides its pronunciation bubbles for a new card.
    virtual void InitTooltip() {}
    virtual void OnClickNativeSound() {}
    /// Changes between speaking a word and spelling it.
    virtual void OnClickSwitching() {}
    virtual void playRecording() {}
    virtual SpeakingAttempt attempt() const { return {}; }

    /// Hides the conversation's speech bubbles and tells how it went.
    virtual ConversationRecord endConversation() { return {}; }
    /// `answer` is null after a test.
    virtual void showChallengeResult(bool isPass, bool isTest, bool isUserRole,
                                     const std::shared_ptr<ThPacket::InRoom::DialogRoomResultAck>& answer);
};

/// Makes the speaking step and its screen. Without it a lesson passes over its speaking.
class SpeakingLesson : public Port<SpeakingLesson> {
public:
    virtual SpeakingScreen* createScreen(LearningManager& manager);
    /// With LearningManager::CreateLearning().
    virtual LearningBase* createStep(LearningManager& manager);
};

/// What the tutorial and the guides have to say in a lesson.
class LessonGuides : public Port<LessonGuides> {
public:
    struct TutorialLesson {
        std::shared_ptr<Card> card;
        BasicCardInfoPtr cardInfo;
        bool showsCardRange = true;
    };

    /// Opens a step's guide, such as "Guide_Listening".
    virtual void showStepGuide(const QString& /*name*/) { notAvailable(); }
    /// Whether the lesson's help button may open the steps' guides.
    virtual bool offersStepGuides() const { return false; }
    /// Without a card, the lesson keeps the one that it was given.
    virtual TutorialLesson tutorialLesson() const { return {}; }
    virtual void removeTutorialOverlays() {}
    /// False while the first lesson's guide holds the learner in a friend room.
    virtual bool allowsLeaving() const { return true; }
    /// Counts a card of the first lesson's guide and gives how many are left; nothing if it is not counting.
    virtual std::optional<int> countFirstLessonCard() { return {}; }
    /// Ends the guides that belong to the lesson that is going: a friend's turn's, and the lesson's own.
    virtual void endLessonGuides() {}
    /// False while the first lesson's guide is explaining a friend room's result.
    virtual bool allowsResultButton() const { return true; }
    /// Makes this the card of the tutorial's next lesson, at the first level.
    virtual void setTutorialCard(const BasicCardInfoPtr&, const std::shared_ptr<Card>&) {}
    /// Tells the guide that recommends courses, if it is running, which kind the learner wants.
    virtual void chooseCourseType(bool /*isChallenge*/) {}
};

/// The popups from which a review was started, to which leaving it returns. Without them it returns home.
class ReviewStarts : public Port<ReviewStarts> {
public:
    /// With a card, the review settings open on it if the room has no card to offer.
    virtual void openReadyPopup(const std::shared_ptr<Card>& card = {});
    virtual void openSettings(const QList<BasicCardInfoPtr>& cards, bool areForgotten);
    /// For all cards.
    virtual void openSettings(ContentsType contentsType);
};

/// The popups in which a card is looked into.
class CardStudyEntry : public Port<CardStudyEntry> {
public:
    enum class Tab { Preview = 0, Explanation = 1, Memo = 2, Questions = 3, Dictionary = 4 };

    virtual void open(const std::shared_ptr<Card>&, const BasicCardInfoPtr&, Tab) { notAvailable(); }
    virtual void askTutor(const QString& /*correctAnswer*/, const QString& /*learnerAnswer*/) { notAvailable(); }
};

/// Tells the operations of the lesson in LearningInfo.
class CurrentLesson : public RunningLesson {
public:
    bool isTest() const override;
    ContentsType contentsType() const override;
    int cardIndex() const override;
    CardAttributeFlag studyProgressType() const override;
};
