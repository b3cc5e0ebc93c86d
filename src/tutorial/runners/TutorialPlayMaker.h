#pragma once

#include "engine/Routine.h"
#include "protocol/Common.h"
#include "tutorial/runtime/GuideRunner.h"

#include <QMap>

#include <memory>

struct Card;

/// Plays the first-run tutorial: takes the graph that the learner's test group asks for from the downloaded bundle,
/// or the built-in "fullSet", tells it its version, and starts it where a learner who left half-way goes on.
/// Meanwhile it holds the card that the tutorial teaches and the answers of the survey.
class TutorialPlayMaker : public GuideRunnerOf<TutorialPlayMaker> {
public:
    static constexpr const char* m_LocalDefalutName = "fullSet";
    /// Where the bundle of tutorial graphs lies below the cloud storage's address.
    static constexpr const char* BundlePath = "InsideData/Tutorial/tutorialfsm_new35_android";
    /// Where a learner who has chosen a course before starts again.
    static constexpr const char* ResumeState = "설문완료 도중시작";
    /// Where one who has studied all the tutorial's cards starts again: on the way home, where the exam follows
    /// unless it was played, and then the tour of home.
    static constexpr const char* HomeResumeState = "BackHome";

    void Init();
    bool endsWithItsLostTalk() const override { return false; }
    /// Sets the card that the tutorial's lesson teaches.
    void SetInfo(const std::shared_ptr<BasicCardInfo>& cardInfo, const std::shared_ptr<Card>& card,
                 AnswerLevel answerLevel);
    void ClearInfo();

    /// The version that a graph's name gives: its digits, or 1 when it has none.
    static int versionOf(const QString& graphName);
    /// The state where a learner at this marking point goes on in the graph of version 2; empty for its start.
    static QString resumeStateOf(TutorialMarkingPointType point);

    ContentsType contentsType() const { return m_ContentsType; }
    AnsweringType answeringType() const { return m_AnsweringType; }
    CardType cardType() const { return m_CardType; }
    const std::shared_ptr<BasicCardInfo>& cardInfo() const { return m_CardInfo; }
    const std::shared_ptr<Card>& card() const { return m_Card; }
    AnswerLevel answerLevel() const { return m_AnswerLevel; }

    /// The survey's answers by question, for the survey's last step to send.
    QMap<QString, QString> userSurvey;

    ~TutorialPlayMaker() override;

private:
    /// Ends the run as the session ends, and the tutorial with it, as a launch finds it.
    void endWithTheSession();
    Routine StartTutorialFSM();

    ContentsType m_ContentsType{};
    AnsweringType m_AnsweringType{};
    CardType m_CardType{};
    std::shared_ptr<BasicCardInfo> m_CardInfo;
    std::shared_ptr<Card> m_Card;
    AnswerLevel m_AnswerLevel{};
    Routine m_starting;
};
