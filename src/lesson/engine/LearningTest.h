#pragma once

#include "engine/GenericMonoSingleton.h"
#include "engine/Routine.h"
#include "hearing/ResultType.h"
#include "model/ReadyLearningInfo.h"
#include "protocol/Forward.h"

struct Card;
class LearningBase;

/// A developer's lesson on one card, played by a new learner who exists only here. It leaves no trace on the server.
class LearningTest : public QObject, public GenericMonoSingleton<LearningTest> {
    Q_OBJECT
public:
    static constexpr bool KeepAcrossScenes = true;

    struct Settings {
        /// From "course=5,card=3,voca=1,sentence=2,listening=1,speaking=1,grade=Good,difficulty=Easy,challenge=1".
        /// Every item may be left out; a step's number is its level. Nothing if an item cannot be read.
        static std::optional<Settings> parse(const QString& text);

        ::ContentsType ContentsType = ::ContentsType::EverydayLife;
        int CardIndex = 1;
        StudySettings steps;
        /// What the speaking step pretends to have heard.
        ResultType speakingResultType = ResultType::Perfect;
        AnsweringDifficulty difficulty = AnsweringDifficulty::Normal;
        /// The unit whose conversation is played, or 0 for an ordinary card.
        int isChallengeQuizStep = 0;
    };

    /// Making the instance switches test mode on.
    static bool IsTest() { return Exists(); }

    /// Opens the lesson scene, in place of the game's start-up.
    void open();
    /// Fetches the card and starts its lesson.
    Routine run();
    /// Fills the download table from the older sync file, which lists the files of each course.
    void downloadSyncInfo();
    /// What the server would have answered for these steps, less all that it alone could award.
    ThPacket::Answering::AnsweringResultAck earnedResult(const QList<LearningBase*>& steps) const;

    Settings settings;

private:
    void fakeAccount() const;
    void setUp(const std::shared_ptr<Card>& card, const BasicCardInfoPtr& cardInfo) const;
};
