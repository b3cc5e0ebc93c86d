// The sample courses as built, against what each quiz game needs of a course.

#include "core/Resources.h"
#include "games/jump/VocaJumpBlock.h"
#include "games/jump/VocaJumpKeys.h"
#include "games/jump/VocaJumpTables.h"
#include "games/ox/OXQuizInfo.h"
#include "games/quizquiz/QuizQuizInfo.h"
#include "lesson/helpers/Grades.h"
#include "lesson/questions/answer/AnswerHelpers.h"
#include "support/EngineTest.h"
#include "tables/Card.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Resolves the path from the executable's folder, so the working directory does not matter. A file
// that cannot be opened gives an empty array, which parses to no courses or no card and so fails
// an assertion in the test at the end.
QByteArray readBuilt(const QString& path) {
    QFile file(QCoreApplication::applicationDirPath() + "/../content/" + path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One row of an edition's course list with its cards read in. A null in cards marks a card file
// that could not be read or parsed, and the helpers below dereference cards freely, so it must be
// ruled out first.
struct Course {
    QString edition;
    QString name;
    AnsweringType answeringType{};
    bool isChallenge = false;
    bool isOnlyVoca = false;
    // Cards in one unit, and the step of the loop in expectTrueOrFalse, which would not end with
    // 0.
    int unitSize = 0;
    QList<std::shared_ptr<Card>> cards;
};

QList<Course> builtCourses() {
    QList<Course> courses;
    for (const QString edition : {"LumoraEnglish", "LumoraKorean"}) {
        for (const QJsonValue row : QJsonDocument::fromJson(readBuilt(edition + "/Courses.json")).array()) {
            Course course{.edition = edition,
                          .name = row["contentsTypeString"].toString(),
                          .answeringType = AnsweringType(row["answeringType"].toInt()),
                          .isChallenge = row["isChallengeCourse"].toBool(),
                          .isOnlyVoca = row["isOnlyVoca"].toBool(),
                          .unitSize = row["quizCardCount"].toInt()};
            // Card files are numbered from 1, so the count itself is the last index.
            for (int index = 1; index <= row["cardCount"].toInt(); ++index) {
                // The first arg call fills %1 and %2 together, and the second then fills %3.
                const auto card = Card::fromJson(
                    readBuilt(QString("%1/Download/%2/Cards/English/%3.json").arg(edition, course.name).arg(index)));
                // A failed card is kept as null instead of being skipped, so that the gap is
                // reported and does not just shorten the course.
                course.cards.append(card ? std::make_shared<Card>(*card) : nullptr);
            }
            courses.append(course);
        }
    }
    return courses;
}

/// The matched quiz: six cards, each with a sentence sound to end its round's start, chunks to unscramble among
/// wrong ones, and in the English edition a word to blank out.
void expectMatchedQuiz(const Course& course) {
    EXPECT_GE(course.cards.size(), QuizQuizInfo::QuestionCount);
    for (const auto& card : course.cards) {
        SCOPED_TRACE(card->cardIndex);
        EXPECT_FALSE(card->voiceUrl.isEmpty());
        const QStringList chunks = LearningExtensions::CreateCorrectUserAnswer(*card, AnswerLevel::Level1, false);
        // A single chunk would leave nothing to put in order.
        EXPECT_GE(chunks.size(), 2);
        EXPECT_FALSE(
            LearningExtensions::CreateWrongExamples(*card, AnsweringType::Sentence, AnswerLevel::Level2, 3, chunks)
                .isEmpty());
        if (course.edition == "LumoraEnglish")
            EXPECT_GE(TypingVocaExtention::GetVocaIndex(card->sentence, 0), 0) << card->sentence.toStdString();
    }
}

/// The true-or-false quiz of each unit: every card asked twice, each statement with something to show, and one that
/// can be altered.
void expectTrueOrFalse(const Course& course) {
    // mid stops at the end of the list, so the last unit may be short: 25 cards in units of 10
    // make 10, 10 and 5. The expected count follows the real size, 10 questions for those last 5
    // cards.
    for (qsizetype first = 0; first < course.cards.size(); first += course.unitSize) {
        const QList<std::shared_ptr<Card>> unit = course.cards.mid(first, course.unitSize);
        OXQuizInfo info;
        info.CreateQuestions(unit, course.isOnlyVoca);
        EXPECT_EQ(info.Questions.size(), 2 * unit.size());
        for (const OXQuizInfo::Question& question : info.Questions)
            EXPECT_FALSE(question.GenerateAnswers.isEmpty());
        for (const auto& card : unit) {
            SCOPED_TRACE(card->cardIndex);
            if (course.isOnlyVoca) {
                EXPECT_FALSE(card->vocaMeaningWrongExamples.isEmpty());
            } else {
                // A course of sentences needs just one chunk with a wrong example, since changing
                // one chunk alters the statement. A card without this level gives an empty list
                // and fails the check.
                const auto& chunks = card->sentenceExamples.value(AnswerLevel::Level1);
                EXPECT_TRUE(
                    std::ranges::any_of(chunks, [](const auto& chunk) { return !chunk.wrongExamples.isEmpty(); }));
            }
        }
    }
}

/// The word-jump game: a word on every card, and at the most missing letters keys enough for them and their wrong
/// ones.
void expectWordJump(const Course& course) {
    const int mostBlanks = VocaJumpLevelInfo::GetVocaJumpLevelTable(1000)->Blank;
    // An unreadable word list becomes an empty pool, so the lack shows in the key counts below.
    const QString pool = QString::fromUtf8(Resources::read("Scripts/KoreanWords.txt").value_or(QByteArray()));
    for (const auto& card : course.cards) {
        SCOPED_TRACE(card->cardIndex);
        // A failed ASSERT leaves this helper only: the course's other cards go unchecked, but the
        // test goes on with the next course.
        ASSERT_FALSE(card->vocabulary.isEmpty());
        // A short word limits the blanks before the level does: a word of two letters can miss one
        // at most.
        const int blank = std::min(VocaJumpBlock::maxBlank(card->vocabulary), mostBlanks);
        // The first letters stand in for the run that the game draws, which keeps the check the
        // same on each run.
        const QString missing = card->vocabulary.left(blank);
        const QString offered =
            VocaJumpKeys::CreateWrong(missing, card->vocabulary, course.edition == "LumoraKorean", pool);
        EXPECT_LE(offered.size(), VocaJumpKeys::KeyRowLength);
        // A repeated letter needs one key, so the comparison is with distinct letters: for "app"
        // missing, at least three keys must be offered, two right and one wrong.
        EXPECT_GT(offered.size(), QSet<QChar>(missing.begin(), missing.end()).size()) << "wrong letters too";
    }
}

using SampleCourseGames = EngineTest;

// Loads the courses, rules out what would crash or hang the helpers, then picks the checks by the
// kind of course. The matched quiz is expected of all of them, the other two games depend on the
// answering type.
TEST_F(SampleCourseGames, EveryCourseCanPlayEveryQuizGameThatItOffers) {
    const QList<Course> courses = builtCourses();
    // Without this, a missing content folder would give an empty list and the loop would pass
    // having checked nothing.
    ASSERT_GE(courses.size(), 6);
    for (const Course& course : courses) {
        SCOPED_TRACE(course.name.toStdString());
        ASSERT_FALSE(course.cards.contains(nullptr));
        ASSERT_GT(course.unitSize, 0);
        expectMatchedQuiz(course);
        if (course.isChallenge)
            continue; // its units are reviewed in conversations
        if (course.answeringType == AnsweringType::VOCA)
            expectWordJump(course);
        else
            expectTrueOrFalse(course);
    }
}

} // namespace
