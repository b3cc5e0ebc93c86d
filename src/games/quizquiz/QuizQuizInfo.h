#pragma once

#include "core/Callback.h"
#include "protocol/Forward.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

struct Card;

/// How the learner answers a round of the matched word quiz.
enum class QuizInputType { Typing_Voca, Unscramble, None };

/// The six questions of one game of the matched word quiz, and the settings that the scenes hand over to it.
class QuizQuizInfo {
public:
    /// Practice against robots, or the weekly contest.
    enum class PlayType { Bootcamp, Challenge };

    /// The settings of the next game; they outlive the quiz's scene.
    struct Settings {
        PlayType s_Type = PlayType::Bootcamp;
        std::shared_ptr<ThPacket::Quiz::QuizQuizPrepareInfoAck> s_QuizQuizPrepareInfo;
        /// The contest's week (`WeekOfYear`) in which that preparation came.
        QString s_PreparedWeek;
        std::optional<ContentsType> s_ContentsType;
        QuizInputType s_InputType = QuizInputType::Typing_Voca;

        /// Keeps the contest's preparation as this week's.
        void takePreparation(std::shared_ptr<ThPacket::Quiz::QuizQuizPrepareInfoAck> prepare);
    };
    static Settings& settings();

    static constexpr int Bonus = 2;
    static constexpr int QuestionCount = 6;

    class Question {
    public:
        std::shared_ptr<Card> card;
        BasicCardInfoPtr CardInfo;
        QuizInputType InputType = QuizInputType::Typing_Voca;
        bool IsBonus = false;
        /// Typing only: the missing word, in lower case and without marks. Empty until first shown.
        QString CorrectVoca;
        int CorrectVocaIndex = -1;

        /// The sentence as it shows before any input: for typing, with a blank for each letter of a word chosen for
        /// the grade (0 to 4) the first time.
        QString GetViewSentence(int grade);
        /// The sentence with the missing word replaced. The marks that end the word follow the replacement.
        QString GetViewSentence(const QString& replace) const;
        /// What the learner must give: the letters of the missing word, or the sentence's chunks.
        int ExampleCount() const;
    };

    /// Six distinct cards of the course drawn at random, or those given, with their records; the callback has null
    /// lists when the course could not give them all, and the cards without their records when those could not all
    /// be loaded.
    static void GetCards(const QObject* owner, ContentsType contentsType, QList<int> cardIndexes,
                         const std::function<void(const QList<std::shared_ptr<Card>>&, const QList<BasicCardInfoPtr>&,
                                                  bool isComplete)>& callback);

    /// Questions in random order, one of them the bonus round. Nothing when the two lists differ in length.
    void SetCards(const QList<std::shared_ptr<Card>>& cards, const QList<BasicCardInfoPtr>& cardInfos);
    void SetQuizType(QuizInputType type);

    /// The contest week's key, "yyMMdd" of its Monday in UTC+9.
    static QString WeekOfYear();
    static QString weekOf(const QDateTime& utc);

    QList<std::shared_ptr<Question>> Questions;
};
