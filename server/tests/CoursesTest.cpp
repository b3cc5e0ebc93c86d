// The sample courses as built, read with the client's own readers.

#include "server/content/Courses.h"

#include "server/http/StaticContent.h"
#include "tables/StringTable.h"
#include "tables/aids/LearningAidTables.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace Server {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

// Serves only as a prefix: fetch cuts it off and reads the rest as a path in the content folder,
// so no network is used.
constexpr auto ContentUrl = "http://127.0.0.1:1/content";

// The folder is found relative to the test program, so the content must be built beside the
// program's own folder and a QCoreApplication must exist.
ContentLocation builtContent() {
    return {QCoreApplication::applicationDirPath() + "/../content", ContentUrl};
}

// Gives an empty array for a URL outside the content or a file that cannot be read, so callers
// test for emptiness. The content URL is filled in on the way, which lets the links inside a
// fetched card be fetched in turn.
QByteArray fetch(const QString& url) {
    const ContentLocation content = builtContent();
    auto page =
        url.startsWith(content.url) ? readContentFile(content.folder, url.mid(content.url.size())) : std::nullopt;
    if (!page)
        return {};
    fillInContentUrl(*page, content.url);
    return page->body;
}

void expectServed(const QString& url) {
    EXPECT_FALSE(fetch(url).isEmpty()) << url.toStdString();
}

// Takes the wrong answers by value, since removing duplicates changes the list. Two equal wrong
// answers shrink to one and fail, so a learner has at least three different options to pick from.
void expectChoice(const QString& right, QStringList wrong) {
    EXPECT_FALSE(right.isEmpty());
    EXPECT_THAT(wrong, Not(Contains(right)));
    wrong.removeDuplicates();
    EXPECT_GE(wrong.size(), 2);
}

// At both levels the right chunks, joined by single spaces in their order, must give back the
// whole sentence. A failed ASSERT leaves only this helper, and the calling test goes on.
void expectPlayable(const Card& card) {
    for (const AnswerLevel level : {AnswerLevel::Level1, AnswerLevel::Level2}) {
        ASSERT_GE(card.GetExampleCount(level), 2);
        QStringList chunks;
        for (const Card::Example& example : *card.GetExampleList(level)) {
            expectChoice(example.correctExample, example.wrongExamples);
            chunks.append(example.correctExample);
        }
        EXPECT_EQ(chunks.join(' '), card.sentence);
    }
    expectChoice(card.vocabulary, card.vocaWrongExamples);
    expectChoice(card.vocaInterpret, card.vocaMeaningWrongExamples);
    EXPECT_FALSE(card.sentenceInterpret.isEmpty());
    // Hints belong to the chunks of Level1, one for each, whatever the number at Level2.
    EXPECT_EQ(card.sentenceHints.hints.size(), card.GetExampleCount(AnswerLevel::Level1));
    EXPECT_THAT(card.explanations, Not(IsEmpty()));
}

void expectMediaServed(const Card& card) {
    for (const QString& url : {card.cardImageUrl, card.voiceUrl, card.vocaVoiceUrl})
        expectServed(url);
    if (!card.previewVideoUrl.isEmpty())
        expectServed(card.previewVideoUrl);
    for (const Card::PreviewInfo& page : card.previews)
        expectServed(page.descriptionImageUrl);
    for (const Card::Dialog& line : card.dialog) {
        // Size stands for length here: slower speech makes a bigger file. Being strictly larger
        // than another size also proves that origin and slow are not empty, so only fast needs a
        // check of its own.
        EXPECT_LT(fetch(line.sound["fast"]).size(), fetch(line.sound["origin"]).size());
        EXPECT_LT(fetch(line.sound["origin"]).size(), fetch(line.sound["slow"]).size());
        expectServed(line.sound["fast"]);
    }
}

TEST(Courses, EveryCardCanBeFetchedAndPlayed) {
    // Each pair is the edition, which decides the courses, and the language in which meanings are
    // given.
    const std::pair<LanguageType, LanguageType> learners[] = {
        {LanguageType::English, LanguageType::Korean},
        {LanguageType::English, LanguageType::English},
        {LanguageType::Korean, LanguageType::English},
    };
    for (const auto& [edition, language] : learners) {
        const Courses courses(builtContent(), edition, language);
        for (const CourseInfo& course : courses.all()) {
            ASSERT_GE(course.totalCardCount, course.quizCardCount);
            // Card indexes run from 1 to totalCardCount inclusive.
            for (int index = 1; index <= course.totalCardCount; ++index) {
                SCOPED_TRACE(course.contentsTypeString.toStdString() + " " + std::to_string(index));
                const BasicCardInfoPtr info = courses.cardInfo(course.contentsType, index);
                ASSERT_TRUE(info);
                const auto card = Card::fromJson(fetch(info->cardDBUrl));
                ASSERT_TRUE(card);
                EXPECT_EQ(card->contentsType, course.contentsType);
                EXPECT_EQ(card->cardIndex, index);
                expectPlayable(*card);
                expectMediaServed(*card);
            }
        }
    }
}

TEST(Courses, EveryCourseHasItsNameTextsAndPictures) {
    // Only the English texts are looked at, for the courses of both editions.
    const StringTable::Texts texts = StringTable::builtInTexts(LanguageType::English);
    for (const LanguageType edition : {LanguageType::English, LanguageType::Korean}) {
        const Courses courses(builtContent(), edition);
        for (const CourseInfo& course : courses.all()) {
            EXPECT_EQ(enumName(course.contentsType), course.contentsTypeString);
            QStringList keys{course.StringKey, course.ShortStringKey, course.DescriptionKey,
                             course.detail.detailDescriptionKey, course.detail.detailInfoKey};
            for (const QString& category : course.courseCategory)
                keys.append("content_category_" + category);
            for (const QString& key : keys)
                EXPECT_TRUE(texts.contains(key)) << key.toStdString();
            for (const QString& url : {course.coverImageUrl, course.thumbnailUrl, course.challengeBackgroundUrl})
                expectServed(url);
        }
    }
}

// The first card of an edition's first course is enough to show the choice of language. There is
// no Thai meaning, so English is given, and a Korean word explained to a Korean reader falls back
// to English too.
TEST(Courses, MeaningsFollowTheContentLanguageAndFallBackToEnglish) {
    const auto meaning = [](LanguageType edition, LanguageType language) {
        const Courses courses(builtContent(), edition, language);
        return courses.card(courses.all().first().contentsType, 1).value().vocaInterpret;
    };
    EXPECT_EQ(meaning(LanguageType::English, LanguageType::Korean), "커피");
    EXPECT_EQ(meaning(LanguageType::English, LanguageType::Thai), "a hot, dark drink made from beans");
    EXPECT_EQ(meaning(LanguageType::Korean, LanguageType::Korean), "student");
}

TEST(Courses, CardsThatDoNotExistAreLeftOut) {
    const Courses courses(builtContent(), LanguageType::English);
    // The order asked for is kept and indexes without a card are skipped: of 7, 0, 2, 1000 and -1,
    // only 7 and 2 come back, in that order.
    const auto infos = courses.cardInfos(ContentsType::EverydayLife, {7, 0, 2, 1000, -1});
    ASSERT_EQ(infos.size(), 2);
    EXPECT_EQ(*infos[0]->cardIndex, 7);
    EXPECT_EQ(*infos[1]->cardIndex, 2);
    EXPECT_FALSE(courses.cardInfo(ContentsType::EverydayKorean, 1)) << "a course of the other edition";
    EXPECT_THROW(Courses({"/nowhere", ContentUrl}, LanguageType::English), std::runtime_error);
}

TEST(Courses, TheChallengeCourseHasAConversationForEachUnitAndAFinalOne) {
    const Courses courses(builtContent(), LanguageType::English);
    // A line counts as scored when it is the learner's to speak and also marked for testing.
    // Without one, a conversation could not be graded.
    const auto isScored = [](const Card::Dialog& line) { return line.user && line.testing; };
    EXPECT_TRUE(std::ranges::any_of(courses.finalConversation(ContentsType::SmallTalk), isScored));
    for (const int unit : {1, 2, 3})
        EXPECT_TRUE(std::ranges::any_of(courses.unitConversation(ContentsType::SmallTalk, unit), isScored));
    EXPECT_THAT(courses.unitConversation(ContentsType::SmallTalk, 4), IsEmpty());
    EXPECT_THAT(courses.finalConversation(ContentsType::EverydayLife), IsEmpty());
}

TEST(Courses, TheCloudTablesFitTheCards) {
    const QString tables = QString(ContentUrl) + "/LumoraEnglish_Dev/InsideData/Tutorial/";
    const Courses courses(builtContent(), LanguageType::English, LanguageType::Korean);

    // LoadCSV fills a table shared by the whole program, and GetInfo below reads from it, so
    // loading has to come first.
    ExplanationTableInfo::LoadCSV(QString::fromUtf8(fetch(tables + "ExplanationTable.csv")), true);
    for (const CourseInfo& course : courses.all()) {
        // The hints in the table must match the chunks of the level used for the course: Level2
        // for vocabulary courses, Level1 for the others.
        const auto examLevel = course.answeringType == AnsweringType::VOCA ? AnswerLevel::Level2 : AnswerLevel::Level1;
        for (int index = 1; index <= course.totalCardCount; ++index) {
            const auto row = ExplanationTableInfo::GetInfo(course.contentsType, index);
            const Card card = courses.card(course.contentsType, index).value();
            ASSERT_TRUE(row) << card.sentence.toStdString();
            EXPECT_EQ(row->Hint.size(), card.GetExampleCount(examLevel)) << card.sentence.toStdString();
            EXPECT_EQ(row->Explanation, card.sentenceHints.explanation);
        }
    }

    PlacementLearningTableInfo::LoadCSV(QString::fromUtf8(fetch(tables + "LevelTestQuestionTable.csv")), true);
    // Counts the questions that have a URL. Without the final check the test would also pass if
    // the column were empty everywhere and nothing had been fetched.
    int withMedia = 0;
    for (const auto& question : PlacementLearningTableInfo::GetAll()) {
        EXPECT_TRUE(StringTable::IsExist(QString("leveltest_question_correct_answer_%1").arg(question->Index)));
        if (!question->URL.isEmpty()) {
            expectServed(question->URL);
            ++withMedia;
        }
    }
    EXPECT_GT(withMedia, 0);
}

} // namespace
} // namespace Server
