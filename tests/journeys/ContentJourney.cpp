/*
 * Checks what the app does with content a server hands out: texts, tables, pictures and card
 * records, whether good, reworded or broken. A test sets up the server's answer before the app
 * asks for it, then waits for the result on the screen or in the table that should hold it. Where
 * an answer is bad, the app must keep what it had or offer another try, and two of the tests then
 * heal the server and go on to success.
 */
#include "content/WebRequest.h"
#include "content/tables/TableManager.h"
#include "core/Util.h"
#include "lesson/engine/LearningManager.h"
#include "model/MyAccount.h"
#include "protocol/Etc.h"
#include "protocol/Login.h"
#include "protocol/PackedWriter.h"
#include "speech/grading/SpeakingSentenceExtensionsInfo.h"
#include "support/Journey.h"
#include "support/JourneyAnswers.h"
#include "support/JourneyHome.h"
#include "support/JourneyLesson.h"
#include "tables/StringTable.h"

namespace {

using namespace ThPacket::Etc;

class ServedContent : public Journey {};

} // namespace

TEST_F(ServedContent, ANewcomerOnAnEnglishDeviceGetsMeaningsInPlainEnglish) {
    app.signIn();
    EXPECT_EQ(*MyAccount::AccountData()->contentsLanguageType, LanguageType::English);
}

TEST_F(ServedContent, ALearnerOfKoreanWhoChoosesJapaneseReadsTheCardsInJapanese) {
    // The edition is set on both sides: here for the server, and by the launch arguments for the
    // app.
    app.server.setEdition(LanguageType::Korean);
    signInAs(app, {.course = ContentsType::KoreanWords, .arguments = {"--edition", "korean"}});
    passTheGreetingNotice(app);
    chooseScreenLanguage(app, "日本語");
    // The language of the meanings is chosen apart from that of the screen, and it is the one the
    // card texts below depend on.
    chooseMeaningsLanguage(app, "日本語", LanguageType::Japanese);

    app.tap("bt_Start");
    app.waitFor("Popup_ReadyLearning1");
    app.step(0.1);
    app.tap("Popup_ReadyLearning1/bt_Start");
    waitForQuestion(app);
    app.waitUntilTextShows("牛乳");
    app.screenshot("KoreanWordsInJapanese");
    answerQuestions(app);
    app.waitUntilTextShows("朝に牛乳を飲みます。");
    app.screenshot("KoreanWordsInJapanese_Speaking", 2.5);
}

TEST_F(ServedContent, TheServersTextsShowAndStillDoAfterARestartBeforeAnyRequest) {
    const QString key = "course_name_EverydayLife";
    // The answer carries its texts as a packed list of key and text pairs, compressed as a whole.
    const QByteArray copy = Util::BytesCompress(PackedWriter().putStringList({{key, "Reworded"}}).bytes());
    app.server.answer<StringDataReq>({.data = copy, .stringVersion = QString("2")});
    app.launch();
    // Right after the launch the built-in text still stands; the server's replaces it only once
    // the answer has been taken in.
    EXPECT_EQ(StringTable::GetString(key), "Everyday English");
    app.waitUntil([&] { return StringTable::GetString(key) == "Reworded"; }, "the server's text");

    app.quit();
    // Clears the first launch's requests, so that the count at the end speaks of the second launch
    // alone.
    app.server.forgetRequests();
    app.launch();
    // Waits for the tables and not for the text itself: the reworded text must be there as soon as
    // they are read. The count of zero then proves that it came from what the first launch kept.
    app.waitUntil(TableManager::IsCompleteReadTables, "the tables, read as the splash shows");
    EXPECT_EQ(StringTable::GetString(key), "Reworded");
    EXPECT_EQ(app.server.count("StringDataReq"), 0);
}

TEST_F(ServedContent, TheKoreanEditionDownloadsItsAcceptedTranscripts) {
    app.server.setEdition(LanguageType::Korean);
    // One row maps a sentence to a transcript accepted for it, so looking up "스물두 살" must give the
    // list with the single entry "22살".
    app.server.replace("content/LumoraEnglish_Dev/InsideData/Tutorial/SpeakingSentenceExtensionsTable.txt",
                       "Sentence,Result\n스물두 살,22살\n");
    app.launch({"--edition", "korean"});
    app.waitUntil([] { return SpeakingSentenceExtensionsInfo::GetInfo("스물두 살") == QStringList{"22살"}; },
                  "the served table");
}

// A hotspot's sign-in page, or a table cut before its rows, comes with success all the same.
TEST_F(ServedContent, AServedTableOfTranscriptsThatIsNoneLeavesTheBuiltInOne) {
    app.server.setEdition(LanguageType::Korean);
    app.server.replace("content/LumoraEnglish_Dev/InsideData/Tutorial/SpeakingSentenceExtensionsTable.txt",
                       "<html><body>Sign in to use this network</body></html>");
    app.launch({"--edition", "korean"});
    app.waitUntil(
        [] { return SpeakingSentenceExtensionsInfo::GetInfo("커피 한 잔 주세요.") == QStringList{"커피 1잔 주세요"}; },
        "the built-in table");

    // A page of several lines reads as rows of one column: only the header tells it from the table.
    for (const QByteArray& broken : {QByteArray("Sentence,Result\n"), QByteArray("ContentsType,CardIndex\n"),
                                     QByteArray("<html>\n<body>\nSign in\n</body>\n</html>\n")})
        EXPECT_FALSE(SpeakingSentenceExtensionsInfo::LoadCSV(QString::fromUtf8(broken), true)) << broken.constData();
    // Asked again after the refused loads, to show that a refusal leaves the rows in place instead
    // of emptying the table first.
    EXPECT_EQ(SpeakingSentenceExtensionsInfo::GetInfo("커피 한 잔 주세요."), QStringList{"커피 1잔 주세요"});
}

TEST_F(ServedContent, AnUnreadableCourseTableOffersAnotherTry) {
    // The request itself succeeds, but its text is not JSON, so the failure comes from reading the
    // table and not from the connection.
    app.server.answer<TableDataReq>({.courseJson = QString("<html>")});
    app.launch();
    app.waitFor("Popup_UGUI_MessageBox");
    EXPECT_FALSE(TableManager::IsCompleteReadContents());
    app.screenshot("CourseTableRetry");

    // The server must be healed before the tap, or the new try would get the same unreadable
    // answer.
    app.server.heal();
    app.tap("Popup_UGUI_MessageBox/bt_Ok");
    app.waitUntil(TableManager::IsCompleteReadContents, "the course table");
}

TEST_F(ServedContent, AnUnchangedFileIsNotSentASecondTime) {
    app.launchBare();
    // Each call makes a new request object, so nothing but the copy on disk links the second fetch
    // to the first.
    const auto fetch = [this] {
        WebRequest request(app.server.url("content/LumoraEnglish/Download/EverydayLife/CardImages/1.jpg"),
                           WebRequest::Caching::OnDisk);
        app.waitUntil([&] { return request.isSuccess(); }, "the picture");
        return std::pair(request.status(), request.body());
    };
    const auto [firstStatus, picture] = fetch();
    EXPECT_EQ(firstStatus, 200);
    // A 304 answer brings no body of its own, so the equal picture must have come from the disk.
    EXPECT_EQ(fetch(), std::pair(304, picture));
}

// A record that is valid JSON but no card, as an error page from the network or an emptied file, is not studied.
TEST_F(ServedContent, ACardRecordThatIsNoCardOpensNoLesson) {
    // Both languages get the bad record, so the outcome does not hang on which of the two the app
    // asks for.
    for (const QString language : {"English", "Korean"})
        app.server.replace(QString("EverydayLife/Cards/%1/1.json").arg(language), R"({"message": "Not here"})");
    signInAs(app);
    app.tap("Building/bt_Start");
    app.waitUntilTextShows("Can't connect to the server.");
    // Leaves time for a lesson that would open late, after the toast has already shown.
    app.step(2);
    EXPECT_EQ(app.find("Popup_ReadyLearning1"), nullptr);
    // Checked beside the popup, as a lesson could have been created without its window being
    // found.
    EXPECT_FALSE(LearningManager::Exists()) << "a lesson opened on an empty card";

    app.server.heal();
    // The old toast has to go first, so that the second tap starts from a screen without the
    // failure's message.
    app.waitUntilGone("Popup_ToastMessage", 10);
    app.tap("Building/bt_Start");
    app.waitFor("Popup_ReadyLearning1");
}
