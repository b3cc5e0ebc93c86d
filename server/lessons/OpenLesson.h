#pragma once

#include "server/Call.h"
#include "server/lessons/Scoring.h"

namespace Server {

class Router;

/// The signed-in learner's latest lesson on this device. Nothing in it counts until its result is asked for, so a
/// lesson that is left early leaves no trace.
struct OpenLesson {
    static void createTables(Router& router);
    /// An empty one if there is none.
    static OpenLesson load(Call& call);
    void save(Call& call) const;
    static void drop(Call& call);

    /// False if this very answer has come before.
    static bool addAnswer(Call& call, const ThPacket::Answering::MidCheckingReq& answer);
    static Scoring::Answers answers(Call& call);
    static void clearAnswers(Call& call);

    /// A step's score may arrive before its answer does.
    static void addScore(Call& call, const ThPacket::Answering::AnsweringScoreNtf& notice);
    /// Gives this card's scores, and forgets all.
    QMap<StudyStepType, int> takeScores(Call& call) const;

    bool isAbout(ContentsType otherCourse, int otherCard) const { return course == otherCourse && card == otherCard; }

    ContentsType course{};
    int card = 0;
    int combo = 0;
    /// What the last wrong answer broke, for as long as it can be revived.
    int brokenCombo = 0;
    /// A review whose steps the learner chose.
    bool isSelfReview = false;
    bool sawTranslation = false;
    /// The serialized result once it has been given, for a request that comes again.
    QByteArray result;
};

} // namespace Server
