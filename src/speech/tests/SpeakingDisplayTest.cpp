/*
 * Checks what a learner sees and hears of their own speech: the colour markup of a sentence, the
 * wave form, the stored voice recordings and the chosen difficulty. The sentence tests compare
 * whole markup strings, and some first run the grader so that its word indexes and scores are
 * tested together with the colouring. The recording tests go through one shared player, whose
 * course and card decide the file name together with the signed-in learner, so each sets these
 * before it saves or loads.
 */
#include "core/AppConfig.h"
#include "core/DataFolder.h"
#include "lesson/helpers/SpeechColors.h"
#include "model/MyAccount.h"
#include "protocol/Common.h"
#include "protocol/Login.h"
#include "speech/conversation/ChallengeOptionUI.h"
#include "speech/recording/VoiceRecordPlayer.h"
#include "speech/ui/SpokenSentence.h"
#include "speech/ui/WaveForm.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

#include <QDir>
#include <QRegularExpression>
#include <sys/resource.h>

namespace {

using SpeakingDisplay = EngineTest;
using enum STTComparison::WrongType;

// A steady sound at 16000 samples a second. Its samples are negative, so code that measures
// loudness without taking the magnitude would find none.
AudioClipPtr tone(int samples) {
    return std::make_shared<AudioClip>(AudioClip{"tone", 1, 16000, std::vector<float>(samples, -0.25f)});
}

TEST_F(SpeakingDisplay, TheHighlightCountsWordsOrTheLettersOfOneAndOnlyGrows) {
    SpokenSentence sentence;
    sentence.setText("one two three four");
    // One heard word lights as many letters as it has, so "an" lights "on". Several light as many
    // words, at most those of the sentence. The later "a" would light a single letter, but what is
    // lit stays lit.
    const std::pair<const char*, QString> steps[] = {
        {"an", "on"}, {"a b", "one two"}, {"a", "one two"}, {"a b c d e", "one two three four"}};
    for (const auto& [heard, lit] : steps) {
        sentence.SetPartialText(heard);
        EXPECT_TRUE(sentence.markup().startsWith("<color=#067D7F>" + lit + "</color>")) << heard;
    }
}

TEST_F(SpeakingDisplay, EveryThirdEmptyResultLightsAnotherWordUntilTheNextAttempt) {
    SpokenSentence sentence;
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Setting the text starts a new attempt, even with the same words: the count of empty
        // results and the highlight both begin again, so the second round shows the same steps as
        // the first.
        sentence.setText("one two three");
        for (const QString lit : {"one", "one", "one two"}) {
            sentence.SetPartialText({});
            EXPECT_TRUE(sentence.markup().startsWith("<color=#067D7F>" + lit + "</color>")) << attempt;
        }
    }
}

TEST_F(SpeakingDisplay, AFailureMarksItsWrongWordsFromTheSpaceBeforeThemAndAllThatFollows) {
    const struct {
        const char* text;
        QList<STTComparison::WrongInfo> wrong;
        // The markup inside the base colour. Wrong words are red and near ones orange, and the
        // rest after the last marked word is orange too, as an empty span if nothing follows. With
        // no wrong words the whole sentence is red. An index past the end stops the marking: {0,
        // 9} marks only the first word, and a list that starts with 5 marks none, even though 1
        // comes later.
        QString inBase;
    } cases[] = {
        {"a b c d e",
         {{1, Wrong}, {3, NotBad}},
         "a<color=#923E45> b</color> c<color=#ff7f00> d</color><color=#ff7f00> e</color>"},
        {"a b c d", {{0, Wrong}, {9, Wrong}}, "<color=#923E45>a</color><color=#ff7f00> b c d</color>"},
        {"a b c", {{2, NotBad}}, "a b<color=#ff7f00> c</color><color=#ff7f00></color>"},
        {"a b", {}, "<color=#923E45>a b</color>"},
        {"a b", {{5, Wrong}, {7, Wrong}, {1, Wrong}}, "<color=#ff7f00>a b</color>"},
    };
    SpokenSentence sentence;
    for (const auto& [text, wrong, inBase] : cases) {
        sentence.SetWrongText(text, ResultType::Fail, wrong);
        EXPECT_EQ(sentence.markup(), "<color=#23264a>" + inBase + "</color>") << text;
    }
}

/// Sentences graded in spoken words, where a hyphen parts a word and a number is spelled out, with the words as shown
/// that were misheard.
const struct {
    const char* sentence;
    const char* heard;
    // The words as written, with their punctuation. Their places differ from those of the spoken
    // words: in "The well-known cat", cat is the third word written but the fourth one spoken.
    QStringList wrong;
} Misheard[] = {
    {"The old cat sat here.", "the old dog sat here", {"cat"}},
    {"The well-known cat sat here.", "the well known dog sat here", {"cat"}},
    {"A well-known cat sat here.", "a gold plated cat sat here", {"well-known"}},
    {"The well-known cat sat here.", "the well rug cat sat here", {"well-known"}},
    {"I have 21 cats at home.", "i have twenty one dogs at home", {"cats"}},
    {"I have 21 cats at home.", "i have thirty five cats at home", {"21"}},
    {"I have 21 cats at home.", "i have thirty one cats at home", {"21"}},
    {"My 21 well-known cats sleep in boxes.", "my twenty one well known dogs sleep in boxes", {"cats"}},
    {"We met - 35 of us - at noon today.", "we met thirty five of us at noon yesterday", {"today."}},
};

// Collects what the first group of the pattern caught, in the order of the text.
QStringList captured(const QRegularExpression& pattern, const QString& text) {
    QStringList found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        found.append(match.captured(1));
    return found;
}

/// The wrong words are coloured where they stand in the sentence as it is shown.
TEST_F(SpeakingDisplay, TheWordsColouredWrongAreThoseThatWereMisheard) {
    // A failure colours its wrong words red or orange, and all that follows the last of them orange.
    static const QRegularExpression span("<color=#(?:923E45|ff7f00)> ?([^<]*)</color>");
    SpokenSentence sentence;
    STTComparison comparison;
    for (const auto& [text, heard, wrong] : Misheard) {
        comparison.Comparison2(text, heard, 0);
        // The grade is given as a failure whatever the comparison returned, because a pass colours
        // its words by other rules.
        sentence.SetWrongText(text, ResultType::Fail, comparison.wrongChunkIndexList);
        QStringList coloured = captured(span, sentence.markup());
        // The last span is the orange rest of the sentence and not a misheard word.
        coloured.removeLast();
        EXPECT_EQ(coloured, wrong) << text << "\n" << sentence.markup().toStdString();
    }

    // A written word is wholly wrong if any of its parts was, however near the others came.
    comparison.Comparison2("A well-known cat sat here.", "a bell rug cat sat here", 0);
    // The list counts spoken words: 1 is "well", heard as "bell", and 2 is "known", heard as
    // "rug". Both belong to the second written word, so the colouring has to map them back, and
    // the worse of the two decides its colour.
    ASSERT_EQ(comparison.wrongChunkIndexList, (QList<STTComparison::WrongInfo>{{1, NotBad}, {2, Wrong}}));
    sentence.SetWrongText("A well-known cat sat here.", ResultType::Fail, comparison.wrongChunkIndexList);
    EXPECT_TRUE(sentence.markup().contains("<color=#923E45> well-known</color>")) << sentence.markup().toStdString();
}

/// The phone's own grading scores the words of the sentence as it is written, as the transcript and the replay show
/// it: a written word made of several spoken ones has the lowest of their scores, and a mark that is not said is right.
TEST_F(SpeakingDisplay, ThePhonesWordScoresFallOnTheWordsAsWritten) {
    // The weakest of the score bands.
    static const QRegularExpression weak("<color=#BF3C24>([^<]*)</color>");
    STTComparison comparison;
    for (const auto& [sentence, heard, wrong] : Misheard) {
        comparison.Comparison2(sentence, heard, 0);
        const QList<Speech::WordsItem> words = comparison.ScoreResult.ResultWords();
        // A dash standing alone counts as a word here: "We met - 35 of us - at noon today." has
        // nine spaces and so ten scores. Were it left out, the scores after it would fall on the
        // wrong words.
        EXPECT_EQ(words.size(), QString(sentence).count(u' ') + 1) << sentence;
        const QString markup = LearningExtensions::ToSpeechResultColor(sentence, words, false);
        // Since the whole list is compared, a dash or a correctly spoken word in the weakest
        // colour fails the test as well.
        EXPECT_EQ(captured(weak, markup), wrong) << sentence << "\n" << markup.toStdString();
    }
}

TEST_F(SpeakingDisplay, APassColoursSomeOfItsWrongWordsFromTheFront) {
    SpokenSentence sentence;
    QSet<QString> seen;
    // How many words are coloured varies between calls, so many attempts are gathered into a set.
    // It must hold exactly two outcomes: the first wrong word alone, or both. The second is not
    // coloured without the first. A pass is also milder than a failure: a wrong word is orange
    // instead of red, and the rest keeps the base colour.
    for (int attempt = 0; attempt < 40; ++attempt) {
        sentence.SetWrongText("a b c", ResultType::Good, {{0, Wrong}, {2, NotBad}});
        seen.insert(sentence.markup());
    }
    EXPECT_EQ(seen, QSet<QString>({"<color=#23264a><color=#ff7f00>a</color> b c</color>",
                                   "<color=#23264a><color=#ff7f00>a</color> b<color=#262626> c</color></color>"}));
}

TEST_F(SpeakingDisplay, TheReadingUncoversTheSentenceInTheColoursOfItsEdition) {
    const struct {
        LanguageType edition;
        QString base;
        QString unread;
    } cases[] = {
        {LanguageType::English, "#64688b", "#f2eff7"},
        {LanguageType::Korean, "#cf3549", "#b2aca0"},
        {LanguageType::Japanese, "#cf3549", "#b2aca0"},
    };
    for (const auto& [edition, base, unread] : cases) {
        // The edition is set before the sentence is made, so that its colours are those of the
        // edition from the start.
        AppConfig::Instance().AppType = edition;
        SpokenSentence sentence;
        sentence.setText("abcd");
        EXPECT_EQ(sentence.markup(), "<color=" + base + ">abcd</color>");
        sentence.PlaySubtitle(2);
        EXPECT_EQ(sentence.markup(), "<color=" + unread + ">abcd</color>") << "all covered at first";
        // Four letters in two seconds make half a second each, so two are uncovered after one
        // second. The extra hundredth keeps the check off the exact moment at which a letter
        // turns.
        step(1.01);
        EXPECT_EQ(sentence.markup(), "<color=" + base + ">ab</color><color=" + unread + ">cd</color>");
        step(1);
        EXPECT_EQ(sentence.markup(), "<color=" + base + ">abcd</color>");
        sentence.endSubtitle();
        EXPECT_EQ(sentence.markup(), "<color=" + base + ">abcd</color>");
    }
}

TEST_F(SpeakingDisplay, AChallengeLeavesHalfTheWordsOrAtMostOne) {
    // Difficulty, number of words, and words kept. Difficulty 0 keeps all. Difficulty 1 keeps
    // half, rounded down but at least one, so 5 words keep 2 and a single word stays. Difficulty 2
    // keeps one word of four, but none of three.
    const std::tuple<int, int, int> cases[] = {{0, 3, 3}, {1, 1, 1}, {1, 3, 1}, {1, 5, 2}, {2, 3, 0}, {2, 4, 1}};
    for (const auto& [difficulty, words, kept] : cases) {
        const QString text = SpokenSentence::blanked(QStringList(words, "word").join(' '), difficulty);
        EXPECT_EQ(text.count("word"), kept) << difficulty << ' ' << words;
        EXPECT_EQ(text.count("____"), words - kept);
    }
}

TEST_F(SpeakingDisplay, AWaveFormIsBuiltOnceAndAlsoWithoutASound) {
    WaveForm waveForm;
    waveForm.GenerateWaveForm(tone(48000), 5);
    // Once built, the wave form ignores further calls until it is reset, so this null clip must
    // not wipe the bars of the tone. After the reset a null clip does build one.
    waveForm.GenerateWaveForm(nullptr, 5);
    EXPECT_EQ(waveForm.bars, QList<qreal>(WaveForm::BarCount, 0.25));
    EXPECT_DOUBLE_EQ(waveForm.sweepTime, 2.4);

    waveForm.ResetWaveForm();
    waveForm.GenerateWaveForm(nullptr, 5);
    EXPECT_TRUE(waveForm.Initialized());
}

class VoiceRecords : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        signIn(1);
    }

    // Signs in with an account whose identifier is one byte repeated twelve times, so that
    // learners differ and their folder names are easy to foresee.
    static void signIn(char learner) {
        MyAccount::SetAccountData(std::make_shared<ThPacket::Login::AccountDataAck>(
            ThPacket::Login::AccountDataAck{.memberItem = MemberItem{.userGUID = QByteArray(12, learner)}}));
    }
};

TEST_F(VoiceRecords, AVeryShortOneIsKeptButNotWrittenAndAMissingFileChangesNothing) {
    constexpr auto Course = ContentsType::EverydayLife;
    auto& player = VoiceRecordPlayer::Instance();
    player.ContentsType = Course;
    player.CardIndex = 12;
    // The folder is the learner's identifier in hex, twelve times 01. Card 0 stands for the
    // player's current card, hence the 12 in the name.
    EXPECT_EQ(player.FileName(Course, 0, "3"), "010101010101010101010101/EverydayLife_12_3");

    player.Save(tone(4960), "3");
    // At 16000 samples a second this is 0.3 seconds, which is too short for a file, while the 0.31
    // seconds above are written. The clip is still held in memory, and the failed load below must
    // leave it there.
    const AudioClipPtr brief = player.Save(tone(4800), "4").clip;
    EXPECT_FALSE(player.Load(Course, 12, "4"));
    EXPECT_EQ(player.RecordedAudioClip, brief);
    ASSERT_TRUE(player.Load(Course, 12, "3"));
    EXPECT_EQ(player.RecordedAudioClip->samples(), 4960);
}

TEST_F(VoiceRecords, ATrimmedOneLosesItsQuietEndsAndOneThatIsAllQuietChangesNothing) {
    constexpr auto Course = ContentsType::EverydayLife;
    auto& player = VoiceRecordPlayer::Instance();
    player.ContentsType = Course;
    player.CardIndex = 12;
    player.IsTrim = true;
    // At 0.01 this is not digital silence, but it is quiet enough to be trimmed.
    const auto hiss = [](int samples) {
        return std::make_shared<AudioClip>(AudioClip{"hiss", 1, 16000, std::vector<float>(samples, 0.01f)});
    };
    auto voice = hiss(16000);
    // The voice fills samples 4000 to 11999, so 8000 are left after trimming.
    std::fill(voice->data.begin() + 4000, voice->data.begin() + 12000, -0.25f);
    const AudioClipPtr kept = player.Save(voice).clip;
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->samples(), 8000);

    // Trimming leaves nothing of this one, so it is neither held nor written. The earlier clip
    // stays in memory and, as the load shows, on disk.
    const VoiceRecordPlayer::Saved quiet = player.Save(hiss(32000));
    EXPECT_EQ(quiet.clip, nullptr);
    EXPECT_FALSE(quiet.isKept);
    EXPECT_EQ(player.RecordedAudioClip, kept);
    ASSERT_TRUE(player.Load(Course, 12));
    EXPECT_EQ(player.RecordedAudioClip->samples(), 8000);
}

TEST_F(VoiceRecords, OneWhoseFileCannotBeWrittenIsNotKept) {
    auto& player = VoiceRecordPlayer::Instance();
    player.ContentsType = ContentsType::EverydayLife;
    player.CardIndex = 13;
    // A folder under the recording's own file name makes the write fail.
    ASSERT_TRUE(
        QDir().mkpath(DataFolder::filePath("recording/" + player.FileName(ContentsType::EverydayLife, 13) + ".wav")));
    const VoiceRecordPlayer::Saved unwritten = player.Save(tone(9600));
    EXPECT_FALSE(unwritten.isKept);
    EXPECT_EQ(unwritten.clip, player.RecordedAudioClip) << "still there to be assessed";
    EXPECT_TRUE(player.Save(tone(4000)).isKept) << "too short to need a file";

    // On a full disk, even where the write fails only as its last bytes leave the buffer, the voice before stays.
    player.CardIndex = 14;
    ASSERT_TRUE(player.Save(tone(9600)).isKept);
    {
        const FullDisk full;
        // 6000 samples are long enough to need a file, so this save depends on the disk. The load
        // below comes after the full disk has gone out of scope, and must find the 9600 samples
        // saved before.
        EXPECT_FALSE(player.Save(tone(6000)).isKept);
    }
    ASSERT_TRUE(player.Load(ContentsType::EverydayLife, 14));
    EXPECT_EQ(player.RecordedAudioClip->samples(), 9600);
}

TEST_F(VoiceRecords, OneThatCannotBeOpenedJustNowIsKeptForLater) {
    constexpr auto Course = ContentsType::EverydayLife;
    auto& player = VoiceRecordPlayer::Instance();
    player.ContentsType = Course;
    player.CardIndex = 15;
    ASSERT_TRUE(player.Save(tone(9600)).isKept);
    {
        // No file can be opened while the process holds as many as it may.
        rlimit usual{};
        getrlimit(RLIMIT_NOFILE, &usual);
        // Only the soft limit is lowered. A process may raise that again up to its hard limit,
        // which is what makes the restoring call below possible.
        const rlimit none{0, usual.rlim_max};
        setrlimit(RLIMIT_NOFILE, &none);
        // The result is kept and checked after the limit is restored, so that the check itself
        // does not run without files. A failed opening must not be taken for a broken recording
        // and cost the learner the file.
        const bool isLoaded = player.Load(Course, 15);
        setrlimit(RLIMIT_NOFILE, &usual);
        EXPECT_FALSE(isLoaded);
    }
    ASSERT_TRUE(player.Load(Course, 15)) << "the learner's voice is still there";
    EXPECT_EQ(player.RecordedAudioClip->samples(), 9600);
}

TEST_F(VoiceRecords, EachLearnerHearsOnlyTheirOwnAndNobodySignedInKeepsNone) {
    constexpr auto Course = ContentsType::EverydayLife;
    auto& player = VoiceRecordPlayer::Instance();
    player.ContentsType = Course;
    player.CardIndex = 12;
    ASSERT_TRUE(player.Save(tone(9600)).isKept);
    ASSERT_TRUE(player.Exist(Course, 12));

    signIn(2);
    EXPECT_FALSE(player.Exist(Course, 12)) << "another learner on the same device";
    EXPECT_FALSE(player.Load(Course, 12));

    // With nobody signed in there is no folder to name, so the file name is empty. Saving has to
    // refuse then, or it would write a file called just ".wav", which the last check looks for.
    MyAccount::SetAccountData(nullptr);
    EXPECT_EQ(player.FileName(Course, 12), "");
    EXPECT_FALSE(player.Save(tone(9600)).isKept);
    EXPECT_FALSE(player.Exist(Course, 12));
    EXPECT_FALSE(QFile::exists(DataFolder::filePath("recording/.wav")));
}

} // namespace

namespace {

using ConversationOptions = EngineTest;

TEST_F(ConversationOptions, TheChosenSpeedIsKeptForItsLearnerOnly) {
    const auto signIn = [](char learner) {
        MyAccount::SetAccountData(std::make_shared<ThPacket::Login::AccountDataAck>(
            ThPacket::Login::AccountDataAck{.memberItem = MemberItem{.userGUID = QByteArray(12, learner)}}));
    };
    signIn('a');
    ChallengeOptionUI options;
    options.Init(2, 2);
    options.OnToggleDifficulty(0);
    EXPECT_EQ(ChallengeOptionUI::SelectedDifficulty(), 0);
    // Signing in makes a new account object each time, so the choice has to hang on the learner's
    // identifier and not on the object.
    MyAccount::SetAccountData(nullptr);
    signIn('a');
    EXPECT_EQ(ChallengeOptionUI::SelectedDifficulty(), 0) << "the same learner, signed in again, keeps it";
    signIn('b');
    EXPECT_EQ(ChallengeOptionUI::SelectedDifficulty(), -1) << "the next learner starts from their own highest";
    // There is one remembered choice, so this one takes the place of the first learner's, who is
    // back at -1 afterwards.
    options.OnToggleDifficulty(1);
    signIn('a');
    EXPECT_EQ(ChallengeOptionUI::SelectedDifficulty(), -1) << "the run remembers one learner's choice";
}

} // namespace
