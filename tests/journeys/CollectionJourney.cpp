/*
 * Drives the card collection, its study popup, its card player and the study buttons of a lesson
 * through taps, drags, typed text and a fed microphone, against a test server whose database and
 * message counts can be read directly. A typical test writes rows for the learner, signs in again
 * so that the game loads them, opens the collection from home, acts, and waits for a state before
 * it checks. Collection holds the shared helpers, Player adds the opening of the card player, and
 * the LessonStudy tests bring their own driver and play a lesson first. Failures and late answers
 * are staged by naming a message or path to refuse or hold back. Checks often pair what is on the
 * screen with what the server counted or stored, so a change that merely looks right still fails.
 */
#include "collection/Popup_UGUI_MyCard.h"
#include "collection/Popup_UGUI_MyCardDetail.h"
#include "collection/player/Popup_UGUI_MyCardPlayer.h"
#include "collection/study/Popup_UGUI_Study.h"
#include "content/HTTPDownloader.h"
#include "content/PictureItem.h"
#include "core/DataFolder.h"
#include "core/PagedRows.h"
#include "core/WallClock.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameClock.h"
#include "engine/RunningGame.h"
#include "engine/audio/AudioMixer.h"
#include "engine/speech/Microphone.h"
#include "hearing/Signal.h"
#include "lesson/engine/LearningInfo.h"
#include "lesson/engine/LearningManager.h"
#include "lesson/questions/LessonQuestions.h"
#include "lesson/questions/card/UIQuestion.h"
#include "model/MyAccount.h"
#include "model/UserCardProcessor.h"
#include "protocol/Board.h"
#include "protocol/Log.h"
#include "speech/recording/VoiceRecordPlayer.h"
#include "support/Journey.h"
#include "support/JourneyHome.h"
#include "support/JourneyInterruptions.h"
#include "support/JourneyLesson.h"
#include "support/LiveObjects.h"
#include "support/Music.h"
#include "support/Voice.h"
#include "tables/BannedWordTable.h"
#include "tables/Card.h"
#include "tables/StringTable.h"

#include <QDir>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>

#include <functional>

namespace {

// Three courses, so that lists can mix sentence cards with word cards. The last one also falls
// under the difficulty that tg_Difficulty0 switches, which lets the filter test drop it with a
// single tap.
constexpr auto Sentences = ContentsType::EverydayLife;
constexpr auto Words = ContentsType::TravelWords;
constexpr auto WordsOnly = ContentsType::FirstWords;
// The attribute bits that a seeded card starts with. Where a test needs a bookmark from the
// beginning, it writes Studied | 1 << bit, in which the shift is done before the or, so both bits
// end up set.
constexpr int Studied = 0b1;

// GoogleTest builds a new fixture object for each test, so the sign-in in the constructor runs
// anew each time. The helpers rely on it: their SQL finds the learner through
// MyAccount::UserGUID(), and a guid without a learner would insert no rows and raise no error.
class Collection : public Journey {
protected:
    Collection() { app.signIn(); }

    /// Gives the learner the first cards of a course, and signs in again to see them.
    void seed(const QList<std::pair<ContentsType, int>>& courses) {
        // Cards are numbered from 1 to the count, so {Sentences, 3} gives cards 1, 2 and 3. OR
        // REPLACE lets a row that clashes with a unique key take the old one's place, which is
        // what allows a test to seed the same course twice; a card replaced that way is back to
        // Studied alone, without its bookmark.
        for (const auto& [course, count] : courses) {
            for (int card = 1; card <= count; ++card) {
                app.server.db().run(R"(INSERT OR REPLACE INTO user_cards (learner_id, course, card, attributes)
                                       SELECT id, ?, ?, ? FROM learners WHERE guid = ?)",
                                    course, card, Studied, MyAccount::UserGUID());
            }
        }
        // The rows were written straight into the database, past the running game. Without a new
        // sign-in the game would go on with the cards that it knew before. This also leaves the
        // game at home, whatever was open, so openCollection can follow directly.
        app.quit();
        app.signIn();
    }

    // Expects home to be in front, where bt_Cards is. The wait for the list makes it valid to ask
    // for the collection's pages right afterwards.
    void openCollection() {
        app.tap("bt_Cards");
        app.waitFor("sc_AllCards");
    }

    // Dereferences the popup's instance, so call it while the collection is open, and take the
    // reference again after a new sign-in.
    static Popup_UGUI_MyCard& collection() { return *Popup_UGUI_MyCard::Instance(); }

    /// Opens the memos of the second card, which has "memo 1" to "memo N", the newest first.
    void openMemosOf(int count) {
        seed({{Sentences, 3}});
        // The recursive query counts i from 1 to the count and writes memo i at an hour ago plus i
        // seconds. With 15 memos, memo 1 is 3599 seconds old and memo 15 is 3585, so a higher
        // number is newer, no two share a second, and all lie in the past. A memo that the test
        // posts itself is therefore newer than all of these.
        app.server.db().run(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)
                               INSERT INTO card_memos SELECT randomblob(12), id, ?, 2, 'memo ' || i,
                                                             CAST(strftime('%s', 'now') AS INTEGER) - 3600 + i
                               FROM n, learners WHERE guid = ?)",
                            count, Sentences, MyAccount::UserGUID());
        openCollection();
        app.tap("bt_MyCard2/bt_Card");
        app.tap("bt_Memo");
        // Besides checking the order, this waits for the first page to arrive, so callers can
        // count rows or type at once.
        EXPECT_EQ(app.waitForText("MemoListItem0/tmp_Memo"), QString("memo %1").arg(count));
    }
    // One full page of ten, memos 15 to 6, and a second page of five, memos 5 to 1.
    void openMemosOfFifteen() { openMemosOf(15); }

    /// A list of the study popup that pages, and what the server holds for it, in its order.
    struct PagedList {
        // The object name of the list, whose "count" property is read as the number of rows loaded
        // so far.
        QString list;
        QString rowText; ///< The text of a row, by its index.
        // The name under which the server counts deletions, expected to rise by exactly one for
        // each row deleted.
        QString deleteMessage;
        // Asks the database again at each call, so that a comparison after a deletion sees the
        // rows as they are then.
        std::function<QStringList()> onServer;
    };

    /// Each row in sight shows what the server holds in its place.
    void expectRowsAsOnServer(const PagedList& paged, const QString& when) {
        // Compares the counts first, then the texts. The count covers all rows that the list has
        // loaded, while texts are compared just for the rows that have an item at the moment.
        const QStringList held = paged.onServer();
        const int rows = app.find(paged.list)->property("count").toInt();
        EXPECT_EQ(rows, held.size()) << when.toStdString();
        for (int row = 0; row < rows; ++row) {
            // A row out of sight may have no item, in which case find gives null and the row is
            // passed over. held.value(row) gives an empty string past the end, so a list longer
            // than the server's fails the comparison rather than reading out of bounds.
            if (QQuickItem* text = app.find(paged.rowText.arg(row)))
                EXPECT_EQ(app.textOf(text), held.value(row)) << "row " << row << ", " << when.toStdString();
        }
    }

    /// Loads every page, then deletes `count` rows by touch, each the last with a delete button in sight from the
    /// list's end up, and checks the rows against the server after each.
    void deleteOneAfterAnother(const PagedList& paged, int count, const QString& screenshot) {
        QQuickItem* list = app.waitFor(paged.list);
        const auto rows = [&] { return list->property("count").toInt(); };
        const int all = int(paged.onServer().size());
        // More than two pages are needed for deletions to happen on a later page with whole pages
        // before it. A failed ASSERT in a helper returns from the helper alone: the calling test
        // goes on with its next line.
        ASSERT_GT(all, 2 * PagedRows::Size);
        // Each flick towards the end asks for the next page, and the step gives it time to arrive.
        // Five flicks are the limit, and the ASSERT after the loop tells a list that stopped
        // loading from one that is complete.
        for (int flick = 0; flick < 5 && rows() < all; ++flick) {
            app.drag(paged.list, {0, -1600}, 0.2);
            app.step(1.5);
        }
        ASSERT_EQ(rows(), all) << "every page loaded";
        expectRowsAsOnServer(paged, "paged through");

        for (int deleted = 1; deleted <= count; ++deleted) {
            // Each round starts from the end again, because a deletion may have moved the view.
            // Rows of other learners have no delete button, so the end may show none; the list is
            // then drawn back 500 at a time, up to ten times, until one comes into sight.
            app.drag(paged.list, {0, -1600}, 0.2);
            app.step(1);
            QList<QQuickItem*> buttons = app.findAll("bt_Delete");
            for (int back = 0; back < 10 && buttons.isEmpty(); ++back) {
                app.drag(paged.list, {0, 500}, 0.3);
                app.step(1);
                buttons = app.findAll("bt_Delete");
            }
            ASSERT_FALSE(buttons.isEmpty()) << "a row to delete in sight, " << deleted;
            const QQuickItem* row = buttons.last();
            // Takes the row's part of the pattern and leaves out the number:
            // "MemoListItem%1/tmp_Memo" becomes "MemoListItem%1" and then "MemoListItem". The loop
            // climbs from the button through its parents to the first item with such a name, for
            // instance "MemoListItem24", which carries the row's real index.
            const QString rowName = paged.rowText.section('/', 0, 0).arg("");
            while (row && !row->objectName().startsWith(rowName))
                row = row->parentItem();
            ASSERT_NE(row, nullptr);
            // Read before the tap, as the row's index belongs to its neighbour once the row is
            // gone. The path is put together from the row's own name and the part of the pattern
            // after the slash.
            const QString text = app.textOf(app.find(row->objectName() + "/" + paged.rowText.section('/', 1)));
            app.tap(row->objectName() + "/bt_Delete");
            app.tap("bt_Yes");
            // Waiting for equality, not for "at least", makes a deletion sent twice run into the
            // timeout. The second wait then expects one row fewer than before: a list that started
            // again with its first page would not have that count.
            app.waitUntil([&] { return app.server.count(paged.deleteMessage) == deleted; }, "the delete sent");
            app.waitUntil([&] { return rows() == all - deleted; }, "the row gone: " + text);
            app.step(0.5);
            // QStringList::contains compares whole strings, so "memo 1" is not mistaken for part
            // of "memo 12". This works because no two rows of a test have the same text.
            EXPECT_FALSE(paged.onServer().contains(text));
            expectRowsAsOnServer(paged, "after deleting " + text);
            if (deleted == count / 2)
                app.screenshot(screenshot);
        }
    }

    // Gives the numbers that cards have within their course, in the order of the page, not their
    // positions. In a list of several courses two cards can have the same number.
    QList<int> shownNumbers(MyCardPage& page) const {
        QList<int> numbers;
        for (const BasicCardInfoPtr& card : page.datas())
            numbers.append(*card->cardIndex);
        return numbers;
    }
};

// The first tap marks the card and its message is refused; the second takes the mark off again.
// Were the refused message sent once more after that, it would bring the bookmark back, so the
// test looks at both the button and the stored attributes after a pause.
TEST_F(Collection, ABookmarkWhoseFirstTapFailedStaysAsTheLastTapLeftIt) {
    seed({{Sentences, 3}});
    openCollection();
    const auto isShownMarked = [this] {
        return app.waitFor("bt_MyCard2/tg_Bookmark1")->property("glyph").toString() == "bookmark";
    };
    app.server.inject("ChangeBookmarkNtf", {.refuses = true});
    app.tap("bt_MyCard2/tg_Bookmark1");
    // The mark shows right after the tap, although the server refuses the change: the button does
    // not wait for an answer.
    ASSERT_TRUE(isShownMarked());
    app.step(1);
    app.tap("bt_MyCard2/tg_Bookmark1");
    // Long enough for the first to be sent again, were it to be.
    app.step(7);
    EXPECT_FALSE(isShownMarked());
    const auto attributes = app.server.db().value<quint32>(
        "SELECT attributes FROM user_cards WHERE course = ? AND card = 2 AND learner_id = "
        "(SELECT id FROM learners WHERE guid = ?)",
        Sentences, MyAccount::UserGUID());
    // Only the bookmark's bit is looked at, by a mask of 1 shifted by the flag's number, so the
    // card's other attributes have no part in the result. Dereferencing the value is valid because
    // seed has put the row there.
    EXPECT_EQ(*attributes & (1U << quint32(CardAttributeFlag::Bookmark)), 0U) << "the server keeps it unmarked too";
}

// Follows two bookmarks from the buttons of the list through the bookmarks page into the detail
// and back. The detail opened from the bookmarks steps through those cards alone, here 2 and 9,
// and goes round at the ends.
TEST_F(Collection, TenCardsFillFourRowsAndTheDetailWalksTheBookmarks) {
    seed({{Sentences, 10}});
    openCollection();
    MyCardListPage& all = *collection().allCards();
    // Ten cards at three in a row take four rows, 3 + 3 + 3 + 1, and the model adds one row as a
    // spacer, which makes five.
    EXPECT_EQ(all.cardsPerRow(), 3);
    EXPECT_EQ(all.rowCount(), 5) << "four rows and a spacer";
    EXPECT_EQ(app.waitForText("t_TotalCardCount"), "10");
    app.screenshot("Collection");

    app.tap("bt_MyCard2/tg_Bookmark1");
    app.tap("bt_MyCard9/tg_Bookmark1");
    EXPECT_EQ(app.server.count("ChangeBookmarkNtf"), 2);
    app.tap("tg_Bookmarks");
    EXPECT_EQ(app.waitForText("tmp_BookmarkCount"), "2 bookmarked");
    EXPECT_EQ(shownNumbers(*collection().bookmarks()), (QList<int>{2, 9}));
    app.screenshot("CollectionBookmarks");

    // Card 9 is in both lists, so the path names the list. Opening it from the bookmarks is what
    // makes Next lead to card 2 rather than to card 10.
    app.tap("sc_Bookmarks/bt_MyCard9/bt_Card");
    EXPECT_EQ(app.waitForText("t_CardIndex"), "9");
    app.screenshot("CardDetail");
    // The picture is read for the size that the card shows it at, neither larger nor smaller.
    auto* picture = app.waitFor("Popup_UGUI_MyCardDetail/ImageCard")->findChild<PictureItem*>();
    ASSERT_TRUE(picture && picture->image());
    app.waitUntil([&] { return picture->isReady(); }, "the card's picture");
    EXPECT_EQ(picture->image()->drawnSize(), picture->textureSize());
    app.tap("bt_Next");
    app.waitUntil([] { return Popup_UGUI_MyCardDetail::Instance()->CardIndex() == 2; }, "card 2");
    app.tap("bt_Next");
    app.waitUntil([] { return Popup_UGUI_MyCardDetail::Instance()->CardIndex() == 9; }, "round to card 9");
    app.tap("bt_Prev");
    app.waitUntil([] { return Popup_UGUI_MyCardDetail::Instance()->CardIndex() == 2; }, "back to card 2");

    app.back();
    app.waitUntilGone("Popup_UGUI_MyCardDetail");
    app.tap("sc_Bookmarks/bt_MyCard2/tg_Bookmark1");
    EXPECT_EQ(app.waitForText("tmp_BookmarkCount"), "1 bookmarked");
    EXPECT_EQ(shownNumbers(*collection().bookmarks()), QList<int>{9});
}

// A card whose bookmark is taken off in its detail leaves the bookmarks; the cards beside it are still the next ones.
TEST_F(Collection, NextAndPreviousAfterABookmarkTakenOffInTheDetailSkipNoCard) {
    seed({{Sentences, 8}});
    openCollection();
    for (const int card : {2, 4, 6, 8})
        app.tap(QString("bt_MyCard%1/tg_Bookmark1").arg(card));
    app.tap("tg_Bookmarks");
    app.waitUntil([] { return collection().bookmarks()->cardCount() == 4; }, "four bookmarks");
    // Opens card `from` out of the bookmarks, takes its bookmark off in the detail and steps with
    // the button. The three walks build on each other: of 2, 4, 6, 8 the first removes 4 and goes
    // on to 6; of 2, 6, 8 the second removes 8 and goes round to 2; of 2, 6 the last removes 6 and
    // goes back to 2.
    const auto walk = [&](const char* button, int from, int to) {
        app.tap(QString("sc_Bookmarks/bt_MyCard%1/bt_Card").arg(from));
        app.waitUntil(
            [&] {
                // Exists comes first, since the condition is already tried while the popup may
                // still be on its way.
                return Popup_UGUI_MyCardDetail::Exists() && Popup_UGUI_MyCardDetail::Instance()->CardIndex() == from;
            },
            "the detail");
        app.tap("Popup_UGUI_MyCardDetail/Card/tg_Bookmark1");
        // The step must start from a card that the list no longer holds, which is the case being
        // tested, so the button waits until the card has left.
        app.waitUntil([&] { return !shownNumbers(*collection().bookmarks()).contains(from); }, "out of the bookmarks");
        app.tap(button);
        app.waitUntil([&] { return Popup_UGUI_MyCardDetail::Instance()->CardIndex() == to; },
                      QString("card %1").arg(to));
        app.back();
        app.waitUntilGone("Popup_UGUI_MyCardDetail");
    };
    walk("bt_Next", 4, 6);
    EXPECT_EQ(shownNumbers(*collection().bookmarks()), (QList<int>{2, 6, 8}));
    walk("bt_Next", 8, 2); // the last one goes round to the first
    walk("bt_Prev", 6, 2);
}

// Tries the failure in both places: from the list, where no detail may open, and from Next within
// an open detail, which must stay on its card.
TEST_F(Collection, ACardWhoseRecordCannotBeLoadedSaysSoWhereverItIsOpened) {
    seed({{Sentences, 3}});
    openCollection();
    // Also waits for the message to go. Otherwise the second failure could be taken for shown
    // while the first one's message is still there.
    const auto cardFails = [this] {
        app.waitUntilTextShows("This card could not be loaded. Please try again.");
        app.screenshot("CardLoadFailed");
        app.waitUntilGone("Popup_ToastMessage", 10);
    };
    app.server.inject("/Cards/", {.times = TestServer::Always, .refuses = true});
    app.tap("bt_MyCard2/bt_Card");
    cardFails();
    EXPECT_FALSE(Popup_UGUI_MyCardDetail::Exists());

    app.server.heal();
    app.tap("bt_MyCard2/bt_Card");
    EXPECT_EQ(app.waitForText("t_CardIndex"), "2");
    // Drops the records loaded so far, so that Next has to ask the server and meets the refusal
    // set up below.
    HTTPDownloader::Instance().ClearCards();
    app.server.inject("/Cards/", {.times = TestServer::Always, .refuses = true});
    app.tap("bt_Next");
    cardFails();
    EXPECT_EQ(Popup_UGUI_MyCardDetail::Instance()->CardIndex(), 2) << "the detail stays where it was";
    // Makes sure that the requests did reach the server, and so that the messages came from its
    // refusals.
    EXPECT_GT(app.server.count("/Cards/"), 0);
}

// Of two cards asked for one after another, the detail shows the one asked for last, whichever loads last.
TEST_F(Collection, TheDetailShowsTheCardTappedLastThoughAnEarlierOneLoadsAfterIt) {
    seed({{Sentences, 3}});
    openCollection();
    const auto shown = [] { return Popup_UGUI_MyCardDetail::Instance()->CardIndex(); };
    // Card 2's record is held back until the block ends, while card 3's comes through. Card 2's
    // therefore arrives last, during the step after the block, and must not replace the card
    // shown.
    app.whileHeld("/2.json", [&] {
        app.tap("bt_MyCard2/bt_Card");
        app.tap("bt_MyCard3/bt_Card");
        app.waitUntil([&] { return Popup_UGUI_MyCardDetail::Exists() && shown() == 3; }, "card 3");
    });
    app.step(2);
    EXPECT_EQ(shown(), 3) << "the tap on card 2 came before";

    // From card 3, Previous asks for card 2, and Next, tapped before it comes, steps on from there: back to card 3.
    HTTPDownloader::Instance().ClearCards();
    // The server's counts go on rising through a test, and the tap on card 3 above is already
    // among them. The number is taken before the buttons are tapped, so that a greater one proves
    // a new request.
    const int asksForCard3 = app.server.count("/3.json");
    app.whileHeld("/2.json", [&] {
        app.tap("bt_Prev");
        app.tap("bt_Next");
        app.waitUntil([&] { return app.server.count("/3.json") > asksForCard3; }, "card 3 asked for again");
    });
    app.step(2);
    EXPECT_EQ(shown(), 3);
}

/// A card's voice sends the music away until just after its end. A learner who leaves the card at once and lowers the
/// music before then hears it come back at the volume that they have chosen.
TEST_F(Collection, MusicLoweredWhileACardsVoiceHoldsItBackComesBackAtTheNewVolume) {
    seed({{Sentences, 3}});
    openCollection();
    app.tap("bt_MyCard2/bt_Card");
    app.tap(app.waitFor("Popup_UGUI_MyCardDetail/bt_Card"));
    app.step(0.5);
    const AudioSource& music = SoundController::Instance().bgmAudioSource();
    // Shows that the music is held down at this moment. Without this check the test could pass on
    // a voice that never touched the music.
    ASSERT_LT(music.volume(), MyAccount::GetBGMVolume()) << "the voice sends the music away";
    app.back();
    app.waitUntilGone("Popup_UGUI_MyCardDetail");
    app.back();
    app.waitUntilGone("Popup_UGUI_MyCard");
    openSettings(app);
    app.drag("sd_BGM", {-150, 0});
    const float lowered = MyAccount::GetBGMVolume();
    // The new volume must lie above zero, or silence would pass for the right volume, and below
    // one half, so that it is clearly a lowered one. The five seconds afterwards leave room for
    // the voice to end and the music to come back.
    ASSERT_GT(lowered, 0);
    ASSERT_LT(lowered, 0.5f);
    app.step(5);
    EXPECT_TRUE(musicPlaysAt(lowered));
}

// A card's voice ends when the detail steps to another card, whose own voice plays at its tap.
TEST_F(Collection, TheDetailStepsToAnotherCardWithoutTheVoiceOfTheCardLeft) {
    seed({{Sentences, 3}});
    openCollection();
    app.tap("bt_MyCard2/bt_Card");
    // Taken once and used for each card, as the detail keeps the same sound controller while it
    // steps. The reference holds as long as the detail is open.
    CardPlayerSoundController& sounds = Popup_UGUI_MyCardDetail::Instance()->card()->sounds();
    const auto voiceOf = [&](int card) {
        app.tap(app.waitFor("Popup_UGUI_MyCardDetail/bt_Card"));
        app.waitUntil([&] { return sounds.audioSource().isPlaying(); }, "the voice");
        // Compares the clip being played with the sentence clip of the moment, so a voice left
        // over from the card before would be noticed even though something is playing.
        EXPECT_EQ(sounds.audioSource().clip(), sounds.SentenceClip());
        EXPECT_EQ(Popup_UGUI_MyCardDetail::Instance()->CardIndex(), card);
    };
    const auto stepTo = [&](const char* button, int card) {
        app.tap(button);
        app.waitUntil([&] { return Popup_UGUI_MyCardDetail::Instance()->CardIndex() == card; }, "the card stepped to");
        EXPECT_FALSE(sounds.audioSource().isPlaying()) << "card " << card << " shows";
    };
    voiceOf(2);
    stepTo("bt_Next", 3);
    voiceOf(3);
    // Passes card 2 without playing it, then plays card 1, so that both a step away from a
    // sounding card and one away from a silent card are covered.
    stepTo("bt_Prev", 2);
    stepTo("bt_Prev", 1);
    voiceOf(1);
}

// Follows the count through the filter: 4 of the current course, 4 + 3 + 2 = 9 with all courses, 7
// once the beginners' course with its 2 cards is out, and 9 again at the end.
TEST_F(Collection, TheFilterNarrowsByCourseAndDifficultyAndClearingItBringsEveryCardBack) {
    seed({{Sentences, 4}, {Words, 3}, {WordsOnly, 2}});
    // Has to come before the collection opens, because the filter narrows itself to the current
    // course on opening.
    MyAccount::SetCurrentContentsType(Sentences);
    openCollection();
    EXPECT_EQ(collection().allCards()->cardCount(), 4) << "a new course narrows the filter to itself";

    app.tap("bt_Filter");
    app.tap("tg_AllCourses");
    app.screenshot("CollectionFilter");
    app.tap("tg_DifficultyTab");
    EXPECT_TRUE(app.isShown("tg_Difficulty2"));
    app.tap("bt_Ok");
    app.waitUntilGone("Popup_UGUI_MyCardFilter");
    EXPECT_EQ(collection().allCards()->cardCount(), 9);
    EXPECT_EQ(app.waitForText("bt_MyCard9/tmp_Number"), "9") << "cards of several courses go by position";

    app.tap("bt_Filter");
    app.tap("tg_DifficultyTab");
    app.tap("tg_Difficulty0"); // the beginners', of which the word-only course is
    // Read before bt_Ok is tapped: switching a difficulty off has already switched off the course
    // that belongs to it. The filter is keyed by the course's enum name.
    EXPECT_FALSE(collection().Filtering.CourseFilter.value(enumName(WordsOnly)));
    app.tap("tg_CourseTab");
    app.tap("bt_Ok");
    app.waitUntilGone("Popup_UGUI_MyCardFilter");
    EXPECT_EQ(collection().allCards()->cardCount(), 7);

    // The last change is made from the bookmarks page and closed with the back key instead of
    // bt_Ok. It still counts, and for the page of all cards too, which goes from 7 back to 9.
    app.tap("tg_Bookmarks");
    app.tap("bt_Filter");
    app.tap("tg_AllCourses");
    app.back();
    app.waitUntilGone("Popup_UGUI_MyCardFilter");
    app.tap("tg_AllCards");
    EXPECT_EQ(collection().allCards()->cardCount(), 9);
}

// The list follows the filter while the count above it does not: with the word course current, the
// list holds the word cards alone, and the count includes the bookmarked sentence card. The same
// is checked on three ways of filling the page: first load, bookmark change and filter change.
TEST_F(Collection, BookmarkedCardsOfWordsAloneAreListedWhicheverWayThePageLoadsAndAllAreCounted) {
    seed({{WordsOnly, 3}, {Sentences, 2}});
    app.server.db().run(R"(UPDATE user_cards SET attributes = ? WHERE course = ? AND card = 2
                           AND learner_id = (SELECT id FROM learners WHERE guid = ?))",
                        Studied | 1 << int(CardAttributeFlag::Bookmark), Sentences, MyAccount::UserGUID());
    // seed has signed in already, so the bookmark written to the database after it needs one more
    // sign-in to be seen.
    app.quit();
    app.signIn();
    MyAccount::SetCurrentContentsType(WordsOnly);
    openCollection();
    app.tap("bt_MyCard1/tg_Bookmark1");
    app.tap("tg_Bookmarks");
    EXPECT_EQ(shownNumbers(*collection().bookmarks()), QList<int>{1}) << "on the first load";
    EXPECT_EQ(app.waitForText("tmp_BookmarkCount"), "2 bookmarked") << "the sentence card too";

    app.tap("tg_AllCards");
    app.tap("bt_MyCard3/tg_Bookmark1");
    app.tap("tg_Bookmarks");
    EXPECT_EQ(shownNumbers(*collection().bookmarks()), (QList<int>{1, 3})) << "after a bookmark change";
    EXPECT_EQ(app.waitForText("tmp_BookmarkCount"), "3 bookmarked");

    app.tap("bt_Filter");
    app.tap("tg_AllCourses");
    app.tap("bt_Ok");
    app.waitUntilGone("Popup_UGUI_MyCardFilter");
    EXPECT_EQ(collection().bookmarks()->datas().size(), 3) << "after a filter change, of both courses";
}

// The study page counts the favourites again after a bookmark made or taken off since it was first shown.
TEST_F(Collection, TheStudyPagesFavouritesFollowTheBookmarksMadeSinceItShowed) {
    seed({{Sentences, 3}});
    openCollection();
    // Shows the study page once before any bookmark is made. The later visits then come back to a
    // page that already holds its counts, which is where an old number could stay.
    app.tap("tg_MyStudy");
    const auto expectFavourites = [&](const QString& count, const char* when) {
        app.tap("tg_MyStudy");
        EXPECT_EQ(app.waitForText("t_FavoriteCardPlayerCount"), count) << when;
        EXPECT_EQ(app.waitForText("t_FavoriteCardStudyCount"), count) << when;
    };
    expectFavourites("0", "at first");
    app.tap("tg_AllCards");
    app.tap("bt_MyCard1/tg_Bookmark1");
    app.tap("bt_MyCard3/tg_Bookmark1");
    expectFavourites("2", "after two bookmarks");
    app.tap("tg_Bookmarks");
    app.tap("bt_MyCard1/tg_Bookmark1");
    expectFavourites("1", "after one taken off");
    EXPECT_EQ(collection().bookmarks()->cardCount(), 1);
}

// Takes two memos through posting, four edits and a deletion, then closes the popup and opens it
// again. Of the edits one is saved, one comes down to nothing, and one is turned away and then
// cancelled, so a single change should reach the server.
TEST_F(Collection, MemosArePostedEditedAndDeletedAndStayAsTheyWereLeft) {
    seed({{Sentences, 3}});
    openCollection();
    app.tap("bt_MyCard2/bt_Card");
    app.tap("bt_Memo");
    app.waitUntilTextShows("No memos yet. Write the first one.");
    for (const QString memo : {"first <b>memo</b> 🍳", "second memo"}) {
        app.type("tmp_Input_Write", memo);
        app.tap("bt_Write");
        // The first request belongs to the opening of the page, the second to the list loaded
        // after the first post. For the second memo the condition holds already, so it is the wait
        // for MemoListItem1 below that makes sure both are there.
        app.waitUntil([&] { return app.server.count("CardMemoListReq") >= 2; }, "the memos again");
    }
    app.waitFor("MemoListItem1");
    EXPECT_EQ(app.waitForText("MemoListItem1/tmp_Memo"), "first memo") << "without the tag and the emoji";
    app.waitUntilTextShows("Memo 2");

    app.tap("MemoListItem0/bt_Edit");
    app.type("MemoListItem0/tmp_Input_Edit", "second memo, edited");
    app.tap("MemoListItem0/bt_Save");
    EXPECT_EQ(app.waitForText("MemoListItem0/tmp_Memo"), "second memo, edited");
    app.tap("MemoListItem0/bt_Edit");
    app.type("MemoListItem0/tmp_Input_Edit", "🍳");
    app.tap("MemoListItem0/bt_Save");
    EXPECT_EQ(app.waitForText("MemoListItem0/tmp_Memo"), "second memo, edited") << "an empty edit changes nothing";
    // Takes a word from the game's own table, so the test needs no word of its own; it relies on
    // the table having at least one.
    const QString banned = BannedWordTable::bannedWordList().first();
    app.tap("MemoListItem0/bt_Edit");
    app.type("MemoListItem0/tmp_Input_Edit", "a " + banned + " memo");
    app.tap("MemoListItem0/bt_Save");
    app.waitUntilTextShows("These words can't be used: " + banned);
    app.tap("Popup_UGUI_MessageBox/bt_Ok");
    app.waitUntilGone("Popup_UGUI_MessageBox");
    EXPECT_TRUE(app.isShown("MemoListItem0/tmp_Input_Edit")) << "still open, to be mended";
    EXPECT_EQ(app.find("MemoListItem0/tmp_Input_Edit")->property("text").toString(), "a " + banned + " memo");
    app.screenshot("StudyMemoBannedEdit");
    app.tap("MemoListItem0/bt_Cancel");
    EXPECT_EQ(app.waitForText("MemoListItem0/tmp_Memo"), "second memo, edited") << "the old text is back";
    // Counts the changes sent over all the edits so far. The edit of an emoji alone, the banned
    // one and the cancelled one have sent nothing.
    EXPECT_EQ(app.server.count("CardMemoModifyNtf"), 1);

    app.tap("MemoListItem1/bt_Delete");
    app.tap("bt_Yes");
    app.waitUntilGone("MemoListItem1");
    app.screenshot("StudyMemos");
    app.back();
    app.waitUntilGone("Popup_UGUI_Study");

    // Opens the popup anew, so the texts now come from a fresh load and not from the rows that
    // were edited on the screen.
    app.tap("bt_Memo");
    EXPECT_EQ(app.waitForText("MemoListItem0/tmp_Memo"), "second memo, edited");
    EXPECT_FALSE(app.isShown("MemoListItem1"));
    app.waitUntilTextShows("Memo 1");
}

// A card that holds the most memos takes no more: the learner is told so, and keeps what they wrote until one has gone.
TEST_F(Collection, AMemoPastTheHundredthIsRefusedWithAWordAndStaysInItsField) {
    // Fills the card to its limit, so the very next memo is the one too many.
    openMemosOf(100);
    const auto field = [&] { return app.find("tmp_Input_Write")->property("text").toString(); };
    const auto stored = [&] {
        return *app.server.db().value<int>("SELECT count(*) FROM card_memos WHERE memo = 'one more'");
    };
    app.type("tmp_Input_Write", "one more");
    app.tap("bt_Write");
    app.waitUntilTextShows("A card keeps up to 100 memos. Delete one to write another.");
    app.screenshot("StudyMemoFull");
    EXPECT_EQ(stored(), 0);
    EXPECT_EQ(field(), "one more");
    EXPECT_EQ(app.waitForText("MemoListItem0/tmp_Memo"), "memo 100");
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox")) << "the game goes on";

    app.tap("MemoListItem0/bt_Delete");
    app.tap("bt_Yes");
    app.waitUntil(
        [&] {
            // The row may be missing for a moment while the list changes, so the item is tested
            // for null before its text is read.
            const QQuickItem* newest = app.find("MemoListItem0/tmp_Memo");
            return newest && JourneyDriver::textOf(newest) == "memo 99";
        },
        "the newest memo gone");
    // Nothing is typed again: the text that the refused post left in the field is sent as it
    // stands. The count of two that follows includes the refused post, which had reached the
    // server as well.
    app.tap("bt_Write");
    app.waitUntil([&] { return app.server.count("CardMemoPostingNtf") == 2; }, "the memo sent again");
    EXPECT_EQ(app.waitForText("MemoListItem0/tmp_Memo"), "one more");
    EXPECT_EQ(field(), "");
    EXPECT_EQ(stored(), 1);
}

// A second Save, by a tap or by Enter, before the server has answered the first posts nothing more: the memo is stored
// once, and at the card's limit the learner hears of it once.
TEST_F(Collection, ASecondSaveWhileAMemoIsOnItsWayPostsNothingMore) {
    // Starts two below the limit. "once" makes 99 and "the hundredth" makes 100, so "one too many"
    // is the first to be refused. Three posts are expected in all, though Save is given twice for
    // the first memo and twice for the last.
    openMemosOf(98);
    const auto posted = [&] { return app.server.count("CardMemoPostingNtf"); };
    const auto stored = [&](const QString& memo) {
        return *app.server.db().value<int>("SELECT count(*) FROM card_memos WHERE memo = ?", memo);
    };
    const auto newest = [&](const QString& memo) {
        app.waitUntil([&] { return app.waitForText("MemoListItem0/tmp_Memo") == memo; }, "the memo at the top");
    };
    app.type("tmp_Input_Write", "once");
    tapTwice(app, "bt_Write");
    EXPECT_FALSE(app.find("bt_Write")->isEnabled()) << "while the memo is on its way";
    newest("once");
    app.step(1);
    EXPECT_EQ(posted(), 1);
    EXPECT_EQ(stored("once"), 1);
    EXPECT_EQ(app.waitForText("MemoListItem1/tmp_Memo"), "memo 98");
    app.type("tmp_Input_Write", "the hundredth");
    app.tap("bt_Write");
    newest("the hundredth");

    app.type("tmp_Input_Write", "one too many");
    // Enter goes to the window and not to the button, so a button that is switched off would not
    // stop the second one by itself. This covers the other way to save.
    QTest::keyClick(&app.window(), Qt::Key_Return);
    QTest::keyClick(&app.window(), Qt::Key_Return);
    app.waitUntilTextShows("A card keeps up to 100 memos. Delete one to write another.");
    app.step(1);
    EXPECT_EQ(posted(), 3);
    EXPECT_EQ(stored("one too many"), 0);
    EXPECT_EQ(app.find("tmp_Input_Write")->property("text").toString(), "one too many");
    EXPECT_TRUE(app.canTap("bt_Write")) << "Save again, once the refusal has come";
}

// A memo or a question that is not sent stays in its field for the learner to mend; one that is sent leaves it.
TEST_F(Collection, WhatIsWrittenStaysInItsFieldUntilItIsSent) {
    seed({{Sentences, 3}});
    openCollection();
    app.tap("bt_MyCard2/bt_Card");
    app.tap("bt_Memo");
    app.waitUntilTextShows("No memos yet. Write the first one.");
    const auto field = [&] { return app.find("tmp_Input_Write")->property("text").toString(); };
    // The banned memo is held back by a message box, so the text that was typed has to be in the
    // field still, whole and unchanged. The valid memo after it is the counterpart: it leaves the
    // field empty.
    const QString banned = "a " + BannedWordTable::bannedWordList().first() + " memo";
    app.type("tmp_Input_Write", banned);
    app.tap("bt_Write");
    app.tap("Popup_UGUI_MessageBox/bt_Ok");
    EXPECT_EQ(field(), banned);
    app.type("tmp_Input_Write", "a memo");
    app.tap("bt_Write");
    app.waitUntil([&] { return app.server.count("CardMemoPostingNtf") == 1; }, "the memo sent");
    EXPECT_EQ(field(), "");
    app.back();
    app.waitUntilGone("Popup_UGUI_Study");

    app.tap("bt_Question");
    app.waitFor("BoardListItem0");
    // With a tab and a zero-width space, which the server would refuse, so they go before it is sent.
    const QString question = QString("Why\u200B so?\there");
    app.type("tmp_Input_Write", question);
    app.tap("bt_Write");
    app.waitUntilTextShows("Every learner of this card can read your question.");
    // Declining the confirmation must leave the question as it was typed, including the tab and
    // the zero-width space. They are taken out of what is sent, not out of the field, which is why
    // the field is compared with the raw text.
    app.tap("bt_No");
    app.waitUntilGone("Popup_UGUI_MessageBox");
    EXPECT_EQ(field(), question);
    app.screenshot("StudyQuestionKept");
    app.tap("bt_Write");
    app.waitUntilTextShows("Every learner of this card can read your question.");
    app.tap("bt_Yes");
    app.waitUntil([&] { return app.server.count("BoardPostNtf") == 1; }, "the question sent");
    EXPECT_EQ(field(), "");
    // Both characters are dropped without a space in their place, so "so?", a tab and "here" come
    // out as "so?here".
    EXPECT_EQ(app.waitForText("BoardListItem0/tmp_Post"), "Why so?here") << "posted, and the game goes on";
    app.type("tmp_Input_Write", "And another one?");
    app.tap("bt_Write");
    app.waitUntilTextShows("You posted a moment ago. Please wait a little before the next post.");
    app.tap("bt_Ok");
    EXPECT_EQ(field(), "And another one?");
}

// The server refuses the change to "Hello", and the learner then changes the memo to "Hello,
// world". If the refused change were sent again after the newer one, the memo would end as "Hello"
// in the database and on the page.
TEST_F(Collection, AMemoEditWhoseFirstTryFailsIsNotPutBackOverTheOneMadeAfterIt) {
    seed({{Sentences, 3}});
    app.server.db().run("INSERT INTO card_memos SELECT randomblob(12), id, ?, 2, 'Helo', "
                        "CAST(strftime('%s', 'now') AS INTEGER) FROM learners WHERE guid = ?",
                        Sentences, MyAccount::UserGUID());
    openCollection();
    app.tap("bt_MyCard2/bt_Card");
    app.tap("bt_Memo");
    EXPECT_EQ(app.waitForText("MemoListItem0/tmp_Memo"), "Helo");
    app.server.inject("CardMemoModifyNtf", {.refuses = true});
    const auto edit = [&](const QString& text) {
        app.tap("MemoListItem0/bt_Edit");
        app.type("MemoListItem0/tmp_Input_Edit", text);
        app.tap("MemoListItem0/bt_Save");
    };
    edit("Hello");
    app.waitFor("Popup_ToastMessage");
    // The learner edits it again as soon as the page lets them, trying again first if the game asks them to.
    app.step(1);
    // The game may ask the learner to try again or may not; both are accepted, and the test goes
    // on once the edit button can be tapped.
    if (app.isShown("Popup_UGUI_MessageBox")) {
        app.screenshot("StudyMemoTryAgain");
        app.tapText("OK");
    }
    app.waitUntil([&] { return app.canTap("MemoListItem0/bt_Edit"); }, "the memos", 15);
    edit("Hello, world");
    app.waitUntil([&] { return app.server.count("CardMemoModifyNtf") >= 2; }, "both edits sent", 15);
    app.step(6); // past the moment when a call that failed is sent again
    // The query needs no condition, because the one memo inserted above is the only row in the
    // table.
    EXPECT_EQ(app.server.db().value<QString>("SELECT memo FROM card_memos"), "Hello, world");
    EXPECT_EQ(app.waitForText("MemoListItem0/tmp_Memo"), "Hello, world");
}

TEST_F(Collection, AMemoPageAskedForBeforeTheListStartedAgainIsDropped) {
    openMemosOfFifteen();
    const auto rows = [&] { return app.find("sc_Memos")->property("count").toInt(); };
    ASSERT_EQ(rows(), 10);

    // The second page is held back until the list has started again for the new memo. The spinner keeps touches
    // away while the page is out, so the memo is sent as a tap in the same frame as the page's request would be.
    app.type("tmp_Input_Write", "a new memo");
    app.whileHeld("CardMemoListReq", [&] {
        app.drag("sc_Memos", {0, -1600}, 0.2);
        app.waitUntil([&] { return app.server.count("CardMemoListReq") == 2; }, "the second page asked for");
        // Calls the button's signal directly, which gets past the spinner that keeps touches away.
        // A normal tap could not send the memo while the page is out.
        QMetaObject::invokeMethod(app.find("bt_Write"), "clicked");
        EXPECT_EQ(app.waitForText("MemoListItem0/tmp_Memo"), "a new memo");
    });
    app.step(1);
    // The first page now holds the new memo and memos 15 to 7. Had the late page with memos 5 to 1
    // been added to it, there would be 15 rows, with memo 6 left out.
    EXPECT_EQ(rows(), 10) << "the first page of the fresh list alone";
    EXPECT_EQ(app.waitForText("MemoListItem0/tmp_Memo"), "a new memo");
}

TEST_F(Collection, AMemoDeletedFromTheSecondPageLeavesTheOthersShown) {
    openMemosOfFifteen();
    QQuickItem* list = app.find("sc_Memos");
    const auto rows = [&] { return list->property("count").toInt(); };
    app.drag("sc_Memos", {0, -1600}, 0.2);
    app.waitUntil([&] { return rows() == 15; }, "the second page");
    app.tap("MemoListItem10/bt_Delete"); // memo 5, the first of the second page
    // Taken before the deletion is confirmed. Compared with the position afterwards, it shows
    // whether the list stayed near the place or jumped away, as it would on starting again from
    // the top.
    const double scrolled = list->property("contentY").toDouble();
    app.tap("bt_Yes");
    app.waitUntil([&] { return rows() == 14; }, "the memo gone, the second page kept");
    app.step(1);
    EXPECT_EQ(rows(), 14);
    EXPECT_NEAR(list->property("contentY").toDouble(), scrolled, 300);
    // Memo N stands in row 15 - N at first, which puts memo 5 in row 10. With it gone, memo 4
    // moves up from row 11.
    EXPECT_EQ(app.waitForText("MemoListItem10/tmp_Memo"), "memo 4");
}

/// Another learner's question while the learner pages through a card's questions pushes the last one shown into the
/// next page, which shows each question once.
TEST_F(Collection, AQuestionOfAnotherLearnersBetweenPagesLeavesEachQuestionShownOnce) {
    seed({{Sentences, 3}});
    const auto ask = [&](const QString& message, qint64 written) {
        // Writes the post past the game, in the name of a learner taken from the society table.
        // The values are bound in the order board, course, message and time; the card is fixed at
        // 2.
        app.server.db().run("INSERT INTO card_posts SELECT randomblob(12), min(learner_id), ?, ?, 2, ?, ? FROM society",
                            int(BoardType::StudyInCard), Sentences, message, written);
    };
    // All are at least five days old and one minute apart, so question 1 is the newest of them and
    // the order has no ties.
    for (int question = 1; question <= 15; ++question)
        ask(QString("Older question %1").arg(question), WallClock::unixSeconds() - 86400 * 5 - question * 60);
    openCollection();
    app.tap("bt_MyCard2/bt_Card");
    app.tap("bt_Question");
    QQuickItem* list = app.waitFor("sc_Questions");
    app.waitUntil([&] { return list->property("count").toInt() == 10; }, "the first page");
    // Stored after the first page was loaded, it moves each older question one place down. A next
    // page taken by position alone would begin with the tenth question again.
    ask("Asked just now", WallClock::unixSeconds());
    for (int flick = 0; flick < 4; ++flick) {
        app.drag("sc_Questions", {0, -1400}, 0.2);
        app.step(1.5);
    }
    StudyQnAPage& questions = *Popup_UGUI_Study::Instance()->questions();
    // Looks the role up by its name and reads the model, not the items on the screen, since rows
    // scrolled out of sight may have no item. All loaded rows are compared this way.
    const int cell = questions.roleNames().key("cell");
    QStringList shown;
    for (int row = 0; row < questions.rowCount(); ++row)
        shown << questions.data(questions.index(row), cell).value<QObject*>()->property("post").toString();
    // Fifteen older questions and two seeded ones make 17. The one asked in between is not among
    // them, because it belongs above the page that was loaded first.
    EXPECT_EQ(shown.size(), 17) << "the two seeded and the older ones: " << shown.join(" | ").toStdString();
    // A set keeps one of each text, so the sizes agree only if no question is listed twice.
    EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()).size(), shown.size()) << shown.join(" | ").toStdString();
}

/// The learner deletes their own questions of a card one after another, from rows that the list has loaded over several
/// pages and moved about as it scrolled: each row shows the question that the server holds in its place, and the one
/// deleted is gone from it.
TEST_F(Collection, OwnQuestionsDeletedOneAfterAnotherThroughThePagesLeaveTheRowsAsTheServerHoldsThem) {
    seed({{Sentences, 3}});
    // Twenty-four older questions on the second card, the learner's own and another's in turn.
    for (int question = 1; question <= 24; ++question) {
        // An odd number makes the question the learner's own and an even one another learner's,
        // which gives twelve of each. With the two seeded questions that is 26 rows, enough for
        // more than two pages, and the own ones are spread over all of them.
        app.server.db().run(R"(INSERT INTO card_posts
                               SELECT randomblob(12), CASE WHEN ? THEN (SELECT id FROM learners WHERE guid = ?)
                                                           ELSE (SELECT min(learner_id) FROM society) END,
                                      ?, ?, 2, ?, ?)",
                            question % 2 == 1, MyAccount::UserGUID(), int(BoardType::StudyInCard), Sentences,
                            QString("Question %1").arg(question), WallClock::unixSeconds() - 86400 * 5 - question * 60);
    }
    openCollection();
    app.tap("bt_MyCard2/bt_Card");
    app.tap("bt_Question");
    const PagedList questions{"sc_Questions", "BoardListItem%1/tmp_Post", "BoardDeleteNtf", [&] {
                                  return app.server.db().column<QString>(
                                      "SELECT message FROM card_posts WHERE board = ? AND course = ? AND card = 2 "
                                      "ORDER BY written DESC, rowid DESC",
                                      int(BoardType::StudyInCard), Sentences);
                              }};
    // Twelve deletions are exactly the learner's own questions, so afterwards no delete button may
    // be left in sight.
    deleteOneAfterAnother(questions, 12, "StudyQuestionsDeleted");
    EXPECT_TRUE(app.findAll("bt_Delete").isEmpty()) << "none of the learner's own left";
}

TEST_F(Collection, MemosDeletedOneAfterAnotherThroughThePagesLeaveTheRowsAsTheServerHoldsThem) {
    // Each of the 25 memos is the learner's own, so there is a delete button on every row, unlike
    // with the questions. Deleting 12 leaves 13, and the list has to stay right across the border
    // between its pages.
    openMemosOf(25);
    const PagedList memos{"sc_Memos", "MemoListItem%1/tmp_Memo", "CardMemoDeleteNtf", [&] {
                              return app.server.db().column<QString>(
                                  "SELECT memo FROM card_memos WHERE course = ? AND card = 2 ORDER BY written DESC",
                                  Sentences);
                          }};
    deleteOneAfterAnother(memos, 12, "StudyMemosDeleted");
}

TEST_F(Collection, AQuestionJoinsTheCardsBoardAfterItsPreCheckAndTheDictionaryOpensTheWord) {
    seed({{Sentences, 3}});
    openCollection();
    app.tap("bt_MyCard1/bt_Card");
    app.tap("bt_Question");
    app.waitFor("BoardListItem1");
    app.waitUntilTextShows("Questions 2");
    EXPECT_EQ(app.waitForText("BoardListItem0/tmp_Nickname"), "Haruto") << "the board is seeded";

    app.type("tmp_Input_Write", "Why?");
    // Adds twelve more lines to the first by keys, as a learner would, so the field's limit is met
    // while typing. Thirteen lines are tried and twelve stay, which is eleven line breaks.
    for (int line = 2; line <= 13; ++line) {
        QTest::keyClick(&app.window(), Qt::Key_Return);
        for (const QChar letter : QStringLiteral("Why?"))
            QTest::sendKeyEvent(QTest::Click, &app.window(), Qt::Key_unknown, QString(letter), {});
    }
    EXPECT_EQ(app.find("tmp_Input_Write")->property("text").toString().count('\n'), 11) << "twelve lines at most";
    // Emoji alone leave nothing to ask; tags are taken out of a question.
    app.type("tmp_Input_Write", "🙂👍");
    app.tap("bt_Write");
    app.step(0.5);
    // The text is empty once the emoji are out, and the game stops before it asks the server even
    // for the check that comes before a post.
    EXPECT_EQ(app.server.count("PreCheckBoardPostReq"), 0);
    app.type("tmp_Input_Write", "Is <b>“have”</b> possible here too? 🙂");
    app.tap("bt_Write");
    app.waitUntilTextShows("Every learner of this card can read your question.");
    app.tap("bt_Yes");
    app.waitUntilTextShows("Questions 3");
    EXPECT_EQ(app.waitForText("BoardListItem0/tmp_Post"), "Is “have” possible here too?");
    EXPECT_EQ(app.server.count("PreCheckBoardPostReq"), 1);
    app.screenshot("StudyQuestions");

    app.type("tmp_Input_Write", "And another one?");
    app.tap("bt_Write");
    app.waitUntilTextShows("You posted a moment ago. Please wait a little before the next post.");
    app.tap("bt_Ok");

    // Another's question is liked once and answered; the learner's own is edited, and deleted.
    app.tap("BoardListItem1/tg_Like");
    EXPECT_EQ(app.waitForText("BoardListItem1/tmp_Like"), "1");
    app.tap("BoardListItem1/tg_Like");
    EXPECT_EQ(app.waitForText("BoardListItem1/tmp_Like"), "1");
    EXPECT_EQ(app.server.count("BoardLikeUpdateNtf"), 1);
    app.tap("BoardListItem1/tg_Comment");
    app.type("Popup_UGUI_Comment/input_Comment", "Because it is one cup.");
    app.tap("Popup_UGUI_Comment/bt_Post");
    app.tap("bt_Yes");
    app.waitUntilTextShows("Because it is one cup.");
    app.screenshot("StudyQuestionComments");
    app.back();
    app.waitUntilGone("Popup_UGUI_Comment");
    EXPECT_EQ(app.waitForText("BoardListItem1/tmp_Comment"), "1");

    app.tap("BoardListItem0/bt_Edit");
    app.type("BoardListItem0/tmp_Input_Post", "Is “have” possible here, too?");
    app.tap("BoardListItem0/bt_SubmitEdit");
    EXPECT_EQ(app.waitForText("BoardListItem0/tmp_Post"), "Is “have” possible here, too?");
    app.tap("BoardListItem0/bt_Delete");
    app.tap("bt_Yes");
    app.waitUntilTextShows("Questions 2");
    EXPECT_EQ(app.server.count("BoardModifyNtf"), 1);
    EXPECT_EQ(app.server.count("BoardDeleteNtf"), 1);
    EXPECT_EQ(app.waitForText("BoardListItem0/tmp_Nickname"), "Haruto");

    app.tap("tg_Dictionary");
    app.tap("bt_Chunk0");
    EXPECT_THAT(app.waitForText("tmp_Address").toStdString(), testing::HasSubstr("text="));
    app.tap("bt_OpenDictionary");
    // The device keeps a record of the addresses it was asked to open, so the test can compare the
    // one opened with the one on the page.
    EXPECT_EQ(Device::Instance().record().openedUrls.value(0), app.textOf(app.find("tmp_Address")));
    app.screenshot("StudyDictionary");
    Device::Instance().setOnline(false);
    app.tap("bt_OpenDictionary");
    app.waitFor("tmp_Offline");
    // Still one: the tap made while offline shows tmp_Offline and opens nothing.
    EXPECT_EQ(Device::Instance().record().openedUrls.size(), 1);
}

// Reaches the study popup from the result of a lesson instead of the collection. Each button of
// the result opens it at a page of its own, and the tabs lead on from there.
TEST(LessonStudy, TheResultsMemoQuestionAndDictionaryButtonsOpenTheCardsStudyPopup) {
    JourneyDriver app;
    signInAs(app, {.studied = 2});
    startLesson(app, {.card = 3});
    playToResult(app);
    app.tap("UIResult/bt_Memo");
    app.waitUntilTextShows("No memos yet. Write the first one.");
    app.tap("tg_QnA");
    app.waitFor("BoardListItem0");
    app.tap("tg_Dictionary");
    app.tap("bt_OpenDictionary");
    EXPECT_EQ(Device::Instance().record().openedUrls.size(), 1);
    app.back();
    app.waitUntilGone("Popup_UGUI_Study");
    app.tap("UIResult/bt_Dictionary");
    app.waitFor("tmp_Address");
    app.back();
    app.waitUntilGone("Popup_UGUI_Study");

    // The explanation plays the lesson's card.
    app.tap("UIResult/bt_ExplanationTab");
    app.tap("UIResult/bt_Tip");
    app.tap("Popup_UGUI_Study/bt_Sound");
    // These are the sounds of the card in the lesson, not of one in the popup. The tap on the
    // popup's sound button is expected to make this controller play.
    const CardPlayerSoundController& sounds = LearningManager::Instance().questions->card().CardUI->sounds();
    app.waitUntil([&] { return sounds.isPlaying(); }, "the card's sound");
}

// The number on the result's button and the one on the board have to agree: two seeded questions
// at first, three after the post. With no memo on the card, the memo button has no badge at all.
TEST(LessonStudy, AQuestionAskedFromTheResultRaisesTheCountOnItsButtonAndOnTheBoard) {
    JourneyDriver app;
    signInAs(app, {.studied = 2});
    startLesson(app, {.card = 3});
    playToResult(app);
    EXPECT_EQ(app.waitForText("UIResult/m_QnA_Badge"), "2") << "the seeded questions";
    EXPECT_FALSE(app.isShown("UIResult/m_Memo_Badge"));

    app.tap("UIResult/bt_QnA");
    app.waitUntilTextShows("Questions 2");
    app.type("tmp_Input_Write", "Could I say “every single morning”?");
    app.tap("bt_Write");
    app.tap("bt_Yes");
    app.waitUntilTextShows("Questions 3");
    EXPECT_EQ(app.waitForText("BoardListItem0/tmp_Post"), "Could I say “every single morning”?");
    app.back();
    app.waitUntilGone("Popup_UGUI_Study");
    EXPECT_EQ(app.waitForText("UIResult/m_QnA_Badge"), "3");
    app.screenshot("ResultQuestionCount");
}

TEST(LessonStudy, AWrongSentenceLeadsToOneQuestionAboutItForTheStudyBoard) {
    JourneyDriver app;
    signInAs(app, {.studied = 1});
    // A review asks the sentence at a level that explains a wrong answer rather than hinting at it.
    startLesson(app, {.room = RoomType::ReviewRoom, .stage = CardAttributeFlag::Review1});
    waitForQuestion(app);
    // The step that asks for the sentence comes at no fixed place, so the steps before it are
    // answered correctly until it is reached. The ASSERT gives up after eight, which keeps a
    // lesson without such a step from running on.
    for (int step = 0; LearningManager::Instance().CurrentStep() != StudyStepType::Sentence; ++step) {
        ASSERT_LT(step, 8) << "a lesson without a sentence";
        answerStep(app);
        waitForQuestion(app);
    }
    answerStep(app, false);
    // The explanation may open by itself after a wrong answer or wait behind its button; the test
    // takes either way to it.
    if (!app.isShown("UICheckingExplanation"))
        app.tap("bt_Explanation");
    app.waitFor("UICheckingExplanation/bt_StudyQuestion");
    app.screenshot("CheckingExplanationAsk");
    app.tap("UICheckingExplanation/bt_StudyQuestion");
    app.waitFor("Popup_StudyQuestion");
    const QString sentence = LearningInfo::Instance().Card->sentence;
    EXPECT_EQ(app.waitForText("t_CorrectAnswer"), sentence);
    EXPECT_FALSE(app.canTap("bt_Submit")) << "nothing typed yet";
    app.type("i_Input", "Why is my order of the words wrong?");
    app.screenshot("StudyQuestion");
    app.tap("bt_Submit");
    app.waitUntilTextShows("Your question goes to the study board, where every learner can read it.");
    app.tap("bt_Yes");
    app.waitUntilGone("Popup_StudyQuestion");
    const auto posted = app.server.last<ThPacket::Board::BoardPostNtf>();
    // The question goes to the general study board, not to the StudyInCard board that a card's own
    // questions use. The message still carries the number of the card that it is about.
    EXPECT_EQ(*posted.boardType, BoardType::Study);
    EXPECT_EQ(*posted.message, "Why is my order of the words wrong?");
    EXPECT_EQ(*posted.cardIndex, 1);

    app.tap("UICheckingExplanation/bt_StudyQuestion");
    app.waitUntilTextShows("You have asked your question in this lesson already.");
    EXPECT_FALSE(app.isShown("Popup_StudyQuestion"));
    // The second attempt ends at the notice, so the server has still received one post for this
    // lesson.
    EXPECT_EQ(app.server.count("BoardPostNtf"), 1);
}

// Opens the player on five cards of one course. openPlayer signs in again through seed, so it can
// be called from wherever the test stands, and the reference it returns holds until that player
// closes.
class Player : public Collection {
protected:
    Popup_UGUI_MyCardPlayer& openPlayer() {
        seed({{Sentences, 5}});
        openCollection();
        app.tap("bt_Player");
        app.waitFor("sc_ScrollView");
        return *Popup_UGUI_MyCardPlayer::Instance();
    }
};

// Each choice of the bookmarked cards or all of them fills the carousel anew: it shows the cards chosen, keeps its
// rows bound to cells while they last, and lets go of the cells that it no longer shows.
TEST_F(Player, BookmarksOnlyShowsTheBookmarkedCardsAndLetsGoOfTheCellsNoLongerShown) {
    seed({{Sentences, 5}});
    openCollection();
    // A card shows its picture; the word of the cell it is drawn for tells which card it is.
    const auto wordOn = [&](const QString& card) {
        // Follows the item's "cell" to the object behind it. A cell that had been destroyed would
        // give null here, so reading the word also tests the binding.
        return app.waitFor(card)->property("cell").value<QObject*>()->property("vocabulary").toString();
    };
    QStringList words;
    for (int card = 1; card <= 5; ++card)
        words << wordOn(QString("bt_MyCard%1").arg(card));
    app.tap("bt_MyCard2/tg_Bookmark1");
    app.tap("bt_MyCard4/tg_Bookmark1");
    app.tap("bt_Player");
    app.waitFor("sc_ScrollView");
    const PlayerCards& cards = *Popup_UGUI_MyCardPlayer::Instance()->cards();
    // QPointer turns null when its object is destroyed. A list of them taken before a change
    // therefore shows afterwards which cells are gone, without keeping any of them alive.
    const auto cells = [&] {
        QList<QPointer<QObject>> all;
        for (int row = 0; row < cards.rowCount(); ++row)
            all << cards.data(cards.index(row), Qt::UserRole).value<QObject*>();
        return all;
    };
    const auto expectShown = [&](const QStringList& chosen) {
        app.waitUntil([&] { return cards.rowCount() == chosen.size(); }, "the chosen cards");
        for (int row = 0; row < chosen.size(); ++row) {
            EXPECT_EQ(wordOn(QString("sc_ScrollView/bt_MyCard%1").arg(row + 1)), chosen[row]);
            // Steps on after each comparison, so that the next card is brought into view before it
            // is looked up.
            app.tap("bt_Next");
        }
        EXPECT_FALSE(app.isShown(QString("sc_ScrollView/bt_MyCard%1").arg(chosen.size() + 1)));
    };
    expectShown(words);

    for (const bool bookmarksOnly : {true, false, true}) {
        const QList<QPointer<QObject>> before = cells();
        app.tap("tg_Bookmark");
        expectShown(bookmarksOnly ? QStringList{words[1], words[3]} : words);
        app.step(0.1);
        // All pointers have to be null, so even cards that are in the new list too get new cells.
        EXPECT_EQ(before.count(nullptr), before.size()) << "the cells of the cards shown before";
    }
    // Turned on and off quickly, and slowly, the rows that the carousel drew before never show a cell that has gone.
    for (const double wait : {1.0, 0.0, 0.05, 0.3}) {
        // Each round taps twice and so ends as it began. The loop above has left the choice on
        // bookmarks only, and after all four rounds the two bookmarked cards are still expected.
        app.tap("tg_Bookmark");
        app.step(wait);
        app.tap("tg_Bookmark");
        app.step(wait);
    }
    expectShown({words[1], words[3]});
    app.back();
    app.waitUntilGone("Popup_UGUI_MyCardPlayer");
    app.step(0.5);
}

TEST_F(Player, ARangeOfThreeCardsPlaysOnceWithItsIntervalBetweenTheSoundsAndTheCloseCountsThem) {
    Popup_UGUI_MyCardPlayer& player = openPlayer();
    // Two taps move the start of the range from card 1 to card 3, which leaves 3, 4 and 5. Two
    // taps on bt_PlayType choose playing once, and one on bt_Interval chooses three seconds.
    app.tap("bt_Right");
    app.tap("bt_Right");
    app.tap("bt_PlayType");
    app.tap("bt_PlayType");
    app.tap("bt_Interval");
    EXPECT_EQ(app.waitForText("bt_Interval"), "3\"");
    app.screenshot("CardPlayer");

    struct Played {
        int card;
        double start, length;
    };
    QList<Played> played;
    // The player is the context object, so the connection ends with it. The clip can still be
    // missing while a card loads, hence the null test; comparing names keeps out other voices, and
    // what is left is one entry for each sentence heard.
    QObject::connect(&AudioMixer::Instance(), &AudioMixer::voiceStarted, &player, [&](const QString& name, float) {
        const AudioClipPtr& sentence = player.sounds().SentenceClip();
        if (sentence && name == sentence->name)
            played.append({player.property("currentIndex").toInt() + 1, GameClock::now(), sentence->length()});
    });
    app.tap("bt_Play");
    EXPECT_TRUE(Device::Instance().keepsScreenAwake());
    app.waitUntil([&] { return !player.IsPlaying; }, "the end of the range", 60);
    ASSERT_EQ(played.size(), 3);
    for (int card = 0; card < 3; ++card)
        EXPECT_EQ(played[card].card, card + 3);
    // The interval, 0.2 s after the sounds and 0.1 s before the next card's, which has to load first.
    for (int gap = 1; gap < 3; ++gap) {
        // The silence is the time from the end of one sentence to the start of the next. If one
        // starts at 10.0 and lasts 2.0, and the next starts at 15.35, it is 3.35. The lower bound
        // is 3 + 0.2 + 0.1 = 3.3 less one frame, as times fall on frames, and the upper one leaves
        // up to 0.2 for loading.
        const double silence = played[gap].start - played[gap - 1].start - played[gap - 1].length;
        EXPECT_GE(silence, 3.3 - GameClock::FrameLength);
        EXPECT_LT(silence, 3.5);
    }
    EXPECT_FALSE(Device::Instance().keepsScreenAwake());

    app.back();
    app.waitUntilGone("Popup_UGUI_MyCardPlayer");
    app.waitUntil([&] { return app.server.count("CountLogNtf") > 0; }, "the count");
    // The count is sent when the player closes, not card by card, so one message reports all
    // three.
    const auto count = app.server.last<ThPacket::Log::CountLogNtf>();
    EXPECT_EQ(*count.type, "cardPlayer");
    EXPECT_EQ(*count.count, 3);
}

// Played once over cards 2 to 4, previous on the first card and next on the last play that card again, and the
// playback ends after the range's last card rather than leaving it or starting over.
TEST_F(Player, PreviousAndNextDuringAPlaybackStayWithinTheRangeAndPlayingOnceEndsAfterIt) {
    Popup_UGUI_MyCardPlayer& player = openPlayer();
    app.tap("bt_Right");
    // Moves the upper end one card down, by the width that the slider itself gives for a step.
    // With the lower end moved up once, the range becomes 2 to 4, which the two labels confirm.
    app.drag("HighHandle", {-app.waitFor("sd_CardRange")->property("step").toReal(), 0});
    EXPECT_EQ(app.waitForText("t_StartIndex"), "2");
    EXPECT_EQ(app.waitForText("t_EndIndex"), "4");
    app.tap("bt_PlayType");
    app.tap("bt_PlayType");

    QList<int> played;
    QObject::connect(&AudioMixer::Instance(), &AudioMixer::voiceStarted, &player, [&](const QString& name, float) {
        const AudioClipPtr& sentence = player.sounds().SentenceClip();
        if (sentence && name == sentence->name)
            played.append(player.property("currentIndex").toInt() + 1);
    });
    app.tap("bt_Play");
    app.waitUntil([&] { return played.size() == 1; }, "the range's first card");
    app.tap("bt_Prev");
    app.waitUntil([&] { return !played.isEmpty() && played.last() == 4; }, "the range's last card", 60);
    app.tap("bt_Next");
    app.waitUntil([&] { return !player.IsPlaying; }, "the end of the playback", 60);
    // Card 2 starts and is played again after Previous, 3 follows, and 4 is played again after
    // Next. A step out of the range would show as a 1 or a 5, and a playback that started over as
    // another 2 at the end.
    EXPECT_EQ(played, (QList<int>{2, 2, 3, 4, 4}));
}

// A range of one card can be chosen neither before a playback nor after it; one of more cards can again after it.
TEST_F(Player, TheRangeOfASingleCardStaysFixedAfterAPlayback) {
    // Runs the same steps with one card and with two. The button for the range is expected to work
    // exactly when there is more than one card, except during the playback, when it is out of
    // reach for both.
    for (const int cards : {1, 2}) {
        seed({{Sentences, cards}});
        openCollection();
        app.tap("bt_Player");
        app.waitFor("sc_ScrollView");
        Popup_UGUI_MyCardPlayer& player = *Popup_UGUI_MyCardPlayer::Instance();
        EXPECT_EQ(app.canTap("bt_Right"), cards > 1) << cards << " cards, at first";
        app.tap("bt_Play");
        app.waitUntil([&] { return player.sounds().isPlaying(); }, "the first card's sound");
        EXPECT_FALSE(app.canTap("bt_Right")) << "while it plays";
        app.tap("bt_Stop");
        EXPECT_EQ(app.canTap("bt_Right"), cards > 1) << cards << " cards, after the playback";
        app.backToHome();
    }
}

TEST_F(Player, APlaybackHoldsItsCardWhileTheGameIsAwayAndGoesOnWhenItIsBack) {
    Popup_UGUI_MyCardPlayer& player = openPlayer();
    app.tap("bt_Play");
    app.waitUntil([&] { return player.sounds().isPlaying(); }, "the first card's sound");
    Engine::instance().setPaused(true);
    EXPECT_FALSE(player.sounds().audioSource().isPlaying()) << "its sound is held";
    // Long enough for the sound and the wait after it to run out several times over, so a timer
    // that kept going would have moved on to another card.
    app.step(30); // a desktop's timers run on meanwhile
    EXPECT_EQ(player.property("currentIndex").toInt(), 0) << "no card goes by unheard";
    Engine::instance().setPaused(false);
    EXPECT_TRUE(player.IsPlaying);
    // Being held while the game is away is not the learner's pause. The flag has to stay false, so
    // that the playback goes on by itself on return; the end of the test checks the opposite case.
    EXPECT_FALSE(player.IsPause);
    app.waitUntil([&] { return player.property("currentIndex").toInt() == 1; }, "the next card", 20);

    // One that the learner paused stays so.
    app.tap("bt_Play");
    ASSERT_TRUE(player.IsPause);
    Engine::instance().setPaused(true);
    Engine::instance().setPaused(false);
    EXPECT_TRUE(player.IsPause);
}

TEST_F(Player, LeavingTheGameWhileTheLearnerRecordsClosesTheMicrophoneAndPlaysNothingWhileAway) {
    Popup_UGUI_MyCardPlayer& player = openPlayer();
    // Gives the microphone a spoken sentence as its input. The samples are set again before the
    // next recording.
    Microphone::Instance().useSamples(Voice::say("I drink a cup of coffee every morning"), Signal::SpeechRate);
    app.tap("bt_Record");
    app.waitUntil([&] { return player.property("recording").toBool(); }, "the recording");
    app.step(1.5);
    Engine::instance().setPaused(true);
    EXPECT_FALSE(Microphone::Instance().isRecording());
    EXPECT_FALSE(player.property("recording").toBool());
    app.step(5); // a desktop's timers run on meanwhile
    EXPECT_FALSE(player.property("replaying").toBool()) << "no voice plays back unheard";
    Engine::instance().setPaused(false);
    EXPECT_TRUE(app.waitFor("tg_Bookmark")->isEnabled()) << "the recording is over, and the list may change again";

    // The second half leaves the game later, while the finished recording is being played back,
    // which has to stop just as the recording did.
    app.step(1);
    Microphone::Instance().useSamples(Voice::say("I drink a cup of coffee every morning"), Signal::SpeechRate);
    app.tap("bt_Record");
    app.waitUntil([&] { return player.property("recording").toBool(); }, "another recording");
    app.waitUntil([&] { return player.property("replaying").toBool(); }, "the recording played back", 20);
    Engine::instance().setPaused(true);
    EXPECT_FALSE(player.property("replaying").toBool()) << "a replay stops too";
    Engine::instance().setPaused(false);
}

// A link that leads to another of home's screens closes the player, and with it a recording that it was making.
TEST_F(Player, ALinkThatClosesThePlayerWhileTheLearnerRecordsClosesTheMicrophone) {
    Popup_UGUI_MyCardPlayer& player = openPlayer();
    Microphone::Instance().useSamples(Voice::say("I drink a cup of coffee every morning"), Signal::SpeechRate);
    app.tap("bt_Record");
    app.waitUntil([&] { return player.property("recording").toBool(); }, "the recording");
    // Hands the link to the game that is already running, which it finds by the data folder. Home
    // then shows another screen and the player is closed from outside, without its own back key.
    ASSERT_TRUE(RunningGame::send(app.dataFolder(), "lumora://english/playapp?message=friends"));
    app.waitUntilGone("Popup_UGUI_MyCardPlayer");
    EXPECT_FALSE(Microphone::Instance().isRecording());
    app.step(5);
    EXPECT_FALSE(Microphone::Instance().isRecording()) << "nobody listens any more";
}

// Closed in the moment between the record tap and the microphone's first sound, the player puts the microphone away
// at once all the same, whichever way it closes.
TEST_F(Player, ClosedBeforeTheMicrophoneIsHeardThePlayerStillPutsItAway) {
    // Each entry pairs a name for the trace with a way to close. The list runs both through the
    // same checks, with a player opened anew for each.
    const std::pair<const char*, std::function<void()>> closings[] = {
        {"the back key", [&] { app.back(); }},
        {"a link",
         [&] { EXPECT_TRUE(RunningGame::send(app.dataFolder(), "lumora://english/playapp?message=friends")); }},
    };
    for (const auto& [way, close] : closings) {
        SCOPED_TRACE(way);
        const Popup_UGUI_MyCardPlayer& player = openPlayer();
        // The last argument puts two seconds of silence before the voice. That keeps open the
        // moment in which the microphone is on but the player does not yet count as recording, and
        // the checks after the tap prove that the test is in it.
        Microphone::Instance().useSamples(Voice::say("I drink a cup of coffee every morning"), Signal::SpeechRate, 2);
        app.tap("bt_Record");
        ASSERT_TRUE(Microphone::Instance().isRecording());
        EXPECT_FALSE(player.property("recording").toBool()) << "nothing heard yet";
        close();
        app.waitUntilGone("Popup_UGUI_MyCardPlayer");
        EXPECT_FALSE(Microphone::Instance().isRecording());
        // Waits beyond the two silent seconds, so a start that was still pending when the player
        // closed would show itself here.
        app.step(5);
        EXPECT_FALSE(Microphone::Instance().isRecording()) << "nobody listens any more";
    }
}

// Left in that same moment, the game puts the microphone away too, as it does with a recording that has been heard.
TEST_F(Player, LeavingTheGameBeforeTheMicrophoneIsHeardPutsItAway) {
    const Popup_UGUI_MyCardPlayer& player = openPlayer();
    Microphone::Instance().useSamples(Voice::say("I drink a cup of coffee every morning"), Signal::SpeechRate, 2);
    app.tap("bt_Record");
    ASSERT_TRUE(Microphone::Instance().isRecording());
    Engine::instance().setPaused(true);
    EXPECT_FALSE(Microphone::Instance().isRecording());
    app.step(5); // a desktop's timers run on meanwhile
    EXPECT_FALSE(Microphone::Instance().isRecording()) << "nobody listens while the game is away";
    EXPECT_FALSE(player.property("recording").toBool());
    Engine::instance().setPaused(false);
}

// From the record tap on, before the microphone has been heard as after, the buttons that play or move to another card
// are out of reach, and the carousel stands still: a tap on one plays nothing over the recording, and neither a tap nor
// a swipe leaves its card.
TEST_F(Player, NothingPlaysOverARecordingFromTheRecordTapOn) {
    Popup_UGUI_MyCardPlayer& player = openPlayer();
    Microphone::Instance().useSamples(Voice::say("I drink a cup of coffee every morning"), Signal::SpeechRate);
    app.tap("bt_Record");
    // A recording is made first, so that there is a voice for bt_PlayVoice to play. Otherwise that
    // button could be out of reach merely because nothing had been recorded.
    app.waitUntil([&] { return player.property("replaying").toBool(); }, "the first recording played back", 20);
    app.waitUntil([&] { return !player.property("replaying").toBool(); }, "the end of the playback", 20);
    app.step(3); // the record button's rest

    Microphone::Instance().useSamples(Voice::say("I drink a cup of coffee every morning"), Signal::SpeechRate, 2);
    app.tap("bt_Record");
    for (const bool isHeard : {false, true}) {
        SCOPED_TRACE(isHeard ? "once the microphone is heard" : "before the microphone is heard");
        if (isHeard)
            app.waitUntil([&] { return player.property("recording").toBool(); }, "the recording");
        for (const char* button : {"bt_Play", "bt_PlayVoice", "bt_Prev", "bt_Next", "tg_Bookmark"}) {
            SCOPED_TRACE(button);
            EXPECT_FALSE(app.canTap(button));
            // Touches the place of the button even though it cannot be tapped in the usual way.
            // This shows that the touch has no effect on what lies beneath it either.
            tapWhereDrawn(app, button);
            EXPECT_FALSE(player.IsPlaying);
            EXPECT_FALSE(player.property("replaying").toBool());
            EXPECT_EQ(player.property("currentIndex").toInt(), 0);
            EXPECT_FALSE(player.options()->property("bookmark").toBool()) << "the list turned to the bookmarks";
            EXPECT_TRUE(Microphone::Instance().isRecording());
        }
        app.drag("sc_ScrollView", {-400, 0}, 0.2);
        app.step(0.5);
        EXPECT_EQ(player.property("currentIndex").toInt(), 0) << "a swipe moved to another card";
        EXPECT_EQ(app.find("sc_ScrollView")->property("currentIndex").toInt(), 0) << "the carousel moved";
        // The first pass has to fit into the two silent seconds. If the voice were heard before
        // its end, the checks would have been made in the wrong state, so the test stops here
        // instead of passing by chance.
        ASSERT_EQ(player.property("recording").toBool(), isHeard) << "the taps took longer than the silent start";
        app.screenshot(isHeard ? "CardPlayerRecording" : "CardPlayerRecordingUnheard");
    }
    app.waitUntil([&] { return player.property("replaying").toBool(); }, "the new recording played back", 20);
    app.drag("sc_ScrollView", {-400, 0}, 0.2);
    app.step(0.5);
    // While the recording is played back the carousel stands still as well, and the swipe does not
    // end the replay.
    EXPECT_EQ(app.find("sc_ScrollView")->property("currentIndex").toInt(), 0) << "the carousel left the voice's card";
    EXPECT_TRUE(player.property("replaying").toBool());
}

// Goes through the buttons during a playback, then a recording and its replay, and finally two new
// sign-ins to see what is kept. The interpretation switched off at the start is the option looked
// for at the end.
TEST_F(Player, PausePreviousAndNextWorkWhilePlayingAndTheOptionsAndTheLearnersVoiceStay) {
    Popup_UGUI_MyCardPlayer& player = openPlayer();
    app.tap("tg_Show_Interpretation");
    app.tap("bt_Play");
    app.waitUntil([&] { return player.sounds().isPlaying(); }, "the first card's sound");
    app.tap("bt_Next");
    EXPECT_EQ(player.property("currentIndex").toInt(), 1);
    EXPECT_TRUE(player.IsPlaying);
    app.tap("bt_Prev");
    EXPECT_EQ(player.property("currentIndex").toInt(), 0);
    app.tap("bt_Play");
    EXPECT_TRUE(player.IsPause);
    app.step(10);
    EXPECT_EQ(player.property("currentIndex").toInt(), 0) << "a pause holds the card";
    app.tap("bt_Play");
    EXPECT_FALSE(player.IsPause);
    app.tap("bt_Stop");
    EXPECT_FALSE(player.IsPlaying);

    Microphone::Instance().useSamples(Voice::say("I drink a cup of coffee every morning"), Signal::SpeechRate);
    app.tap("bt_Record");
    app.waitUntil([&] { return player.property("recording").toBool(); }, "the recording");
    app.waitUntil([&] { return player.property("replaying").toBool(); }, "the recording played back", 20);
    EXPECT_TRUE(player.property("hasRecording").toBool());
    EXPECT_TRUE(player.IsPlaying) << "a replay counts as playing";
    EXPECT_FALSE(player.options()->property("bookmarkEnabled").toBool());
    app.waitUntil([&] { return !player.property("replaying").toBool(); }, "the end of the playback", 20);
    app.screenshot("CardPlayerRecorded");
    app.back();
    app.waitUntilGone("Popup_UGUI_MyCardPlayer");

    for (int card = 1; card <= 2; ++card) {
        app.server.db().run(R"(INSERT INTO user_cards (learner_id, course, card, attributes)
                               SELECT id, ?, ?, ? FROM learners WHERE guid = ?)",
                            Words, card, Studied, MyAccount::UserGUID());
    }
    app.quit();
    app.signIn();
    // Each course keeps its own options: the words' course starts from its defaults and keeps what changed there.
    const auto optionsOf = [&](ContentsType course) {
        MyAccount::SetCurrentContentsType(course);
        openCollection();
        app.tap("bt_Player");
        app.waitFor("sc_ScrollView");
        const MyCardPlayerOptionControl& options = *Popup_UGUI_MyCardPlayer::Instance()->options();
        return std::pair{options.showSentence(), options.showInterpretation()};
    };
    const auto close = [&] {
        app.back();
        app.waitUntilGone("Popup_UGUI_MyCardPlayer");
        app.back();
        app.waitUntilGone("Popup_UGUI_MyCard");
    };
    EXPECT_EQ(optionsOf(Sentences), std::pair(true, false)) << "kept for the course";
    EXPECT_TRUE(Popup_UGUI_MyCardPlayer::Instance()->property("hasRecording").toBool());
    close();
    // The words' course still has both shown, although the interpretation was switched off in the
    // other course. After its sentence is switched off and the game has been started again, the
    // two courses give opposite pairs.
    EXPECT_EQ(optionsOf(Words), std::pair(true, true));
    app.tap("tg_Show_Sentence");
    close();
    app.quit();
    app.signIn();
    EXPECT_EQ(optionsOf(Sentences), std::pair(true, false));
    close();
    EXPECT_EQ(optionsOf(Words), std::pair(false, true));
}

// The learner's voice counts as the card's only once it is written to the device; a recording in which nothing was
// heard leaves the one before.
TEST_F(Player, ARecordingIsKeptOnlyOnceWrittenAndOneInWhichNothingWasHeardSaysSo) {
    Popup_UGUI_MyCardPlayer& player = openPlayer();
    const auto record = [&](std::vector<float> sound) {
        Microphone::Instance().useSamples(std::move(sound), Signal::SpeechRate);
        app.tap("bt_Record");
        app.waitUntil([&] { return player.property("recording").toBool(); }, "the recording");
        app.waitUntil([&] { return !player.property("recording").toBool(); }, "the end of the recording", 20);
    };
    // The file's name is made from the card's course and number, so the card has to be loaded
    // before the path can be worked out.
    app.waitUntil([&] { return player.card() != nullptr; }, "the card");
    const QString name = VoiceRecordPlayer::Instance().FileName(player.card()->contentsType, player.card()->cardIndex);
    QFile file(DataFolder::filePath("recording/" + name + ".wav"));
    // Makes a directory with the very name of the sound file, which cannot then be opened for
    // writing. The recording itself goes well and just its storing fails. The directory is removed
    // again before the next attempt.
    ASSERT_TRUE(QDir().mkpath(file.fileName())) << "a folder where the file should go";
    record(Voice::say("I drink a cup of coffee every morning"));
    app.step(1);
    EXPECT_FALSE(player.property("replaying").toBool());
    EXPECT_FALSE(player.property("hasRecording").toBool()) << "nothing was kept";
    ASSERT_TRUE(QDir(file.fileName()).removeRecursively());
    app.step(2);

    record(Voice::say("I drink a cup of coffee every morning"));
    app.waitUntil([&] { return player.property("replaying").toBool(); }, "the recording played back");
    app.waitUntil([&] { return !player.property("replaying").toBool(); }, "the end of the playback", 20);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray kept = file.readAll();
    file.close();
    app.step(3);

    record(Voice::silence(5));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file has to be the same byte for byte, so the silent recording has neither replaced nor
    // touched it.
    EXPECT_EQ(file.readAll(), kept);
    EXPECT_FALSE(player.property("replaying").toBool()) << "no silence played back";
    EXPECT_TRUE(player.property("hasRecording").toBool());
    app.waitUntilTextShows(StringTable::GetString("result_of_speaking_nosound"));
    app.screenshot("CardPlayerNothingHeard");
    app.tap("bt_PlayVoice");
    EXPECT_TRUE(player.property("replaying").toBool());
    EXPECT_GT(VoiceRecordPlayer::Instance().RecordedAudioClip->length(), 1) << "the voice kept before";
}

// A recording whose file cannot be read, as one cut short by a full disk, is no recording: the voice recorded on
// another card never plays in its place.
TEST_F(Player, ARecordingThatCannotBeReadIsNoneAndNoOtherCardsVoiceStandsForIt) {
    Popup_UGUI_MyCardPlayer& player = openPlayer();
    const auto showCard = [&](const QString& button, int index) {
        app.tap(button);
        app.waitUntil([&] { return player.property("currentIndex").toInt() == index && player.card(); }, "the card");
    };
    // The second card has to be shown first, as the name of its file comes from the loaded card.
    // The damaged file is then in place before the player comes back to that card.
    showCard("bt_Next", 1);
    QFile damaged(DataFolder::filePath(
        "recording/" + VoiceRecordPlayer::Instance().FileName(player.card()->contentsType, player.card()->cardIndex) +
        ".wav"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(damaged).path()));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The length is given because the text contains zero bytes, at which a plain string would end.
    // What is written is the beginning of a sound file without any sound in it.
    damaged.write(QByteArray("RIFF\x24\x10\x00\x00WAVEfmt ", 16));
    damaged.close();

    // Records on the first card, so that a voice is loaded when the player moves on. It is this
    // voice that must not be left standing for the second card.
    showCard("bt_Prev", 0);
    Microphone::Instance().useSamples(Voice::say("I drink a cup of coffee every morning"), Signal::SpeechRate);
    app.tap("bt_Record");
    app.waitUntil([&] { return player.property("replaying").toBool(); }, "the recording played back", 20);
    app.waitUntil([&] { return !player.property("replaying").toBool(); }, "the end of the playback", 20);
    ASSERT_TRUE(player.property("hasRecording").toBool());

    showCard("bt_Next", 1);
    EXPECT_FALSE(player.property("hasRecording").toBool());
    EXPECT_FALSE(VoiceRecordPlayer::Instance().RecordedAudioClip) << "the first card's voice is not this one's";
    EXPECT_FALSE(damaged.exists()) << "it is given up, so that the card can be recorded again";
    app.screenshot("CardPlayerRecordingUnreadable");
}

// During the wait between two cards, Next and Stop both have to end that wait. If it stayed
// behind, it could run out during a later card, and a pause and resume there would end up one card
// further.
TEST_F(Player, NextOrStopAfterACardsSoundsLeavesNoWaitBehindSoAPauseNeverSkipsACard) {
    Popup_UGUI_MyCardPlayer& player = openPlayer();
    app.tap("bt_Interval");
    app.tap("bt_Interval");
    EXPECT_EQ(app.waitForText("bt_Interval"), "7\"");
    // Pauses and resumes in the middle of a sound with two taps on the same button. The index must
    // not have moved, and the sound must be playing again.
    const auto pauseAndResumeWhileItPlays = [&](int card) {
        app.waitUntil([&] { return player.sounds().isPlaying(); }, "the card's sound");
        app.tap("bt_Play");
        app.tap("bt_Play");
        EXPECT_EQ(player.property("currentIndex").toInt(), card) << "the card plays on";
        EXPECT_TRUE(player.sounds().isPlaying());
    };

    app.tap("bt_Play");
    app.waitUntil([&] { return player.isWaiting(); }, "the wait after the first card", 20);
    app.tap("bt_Next");
    EXPECT_FALSE(player.isWaiting());
    pauseAndResumeWhileItPlays(1);

    app.waitUntil([&] { return player.isWaiting(); }, "the wait after the second card", 20);
    app.tap("bt_Stop");
    EXPECT_FALSE(player.isWaiting());
    // Stop leaves the player on the second card, so the new playback starts there and the same
    // index is expected again.
    app.tap("bt_Play");
    pauseAndResumeWhileItPlays(1);
}

TEST_F(Player, ACardWhoseRecordCannotBeLoadedShowsNoOtherCardsSentenceAndSaysSo) {
    Popup_UGUI_MyCardPlayer& player = openPlayer();
    const auto sentence = [&] { return player.description()->property("sentence").toString(); };
    app.waitUntil([&] { return !sentence().isEmpty(); }, "the first card's sentence");
    const QString first = sentence();
    HTTPDownloader::Instance().ClearCards();
    app.server.inject("/Cards/", {.times = TestServer::Always, .refuses = true});
    app.tap("bt_Next");
    app.waitUntilTextShows("This card could not be loaded. Please try again.");
    app.screenshot("CardPlayerCardFailed");
    // The player does move to the card that failed; what stays empty is its record. That differs
    // from the detail, which remains on the card it had.
    EXPECT_EQ(player.property("currentIndex").toInt(), 1);
    EXPECT_NE(sentence(), first) << "the sentence shown is another card's";
    EXPECT_FALSE(player.card());

    app.server.heal();
    // Goes to the third card and back, so the second one is asked for again now that the server
    // answers. Index 1 is the card with number 2.
    app.tap("bt_Next");
    app.tap("bt_Prev");
    app.waitUntil([&] { return player.card() && player.card()->cardIndex == 2; }, "the second card, loaded");
    EXPECT_EQ(sentence(), player.card()->sentence);
}

TEST_F(Player, ARecordThatArrivesForACardLeftBehindNeverReplacesTheCurrentOne) {
    Popup_UGUI_MyCardPlayer& player = openPlayer();
    const BasicCardInfoPtr fourth = UserCardProcessor::GetBasicCardInfo(Sentences, 4);
    std::shared_ptr<Card> kept;
    // Loads the fourth card's record ahead of time, so that the player can have it at once later
    // while the third card's still has to come from the server.
    HTTPDownloader::Instance().RequestCard(fourth->cardDBUrl, {&player, [&](const auto& card) { kept = card; }});
    app.waitUntil([&] { return kept != nullptr; }, "the fourth card, kept");

    // Positions count from 0, so 2 is the third card and 3 the fourth. The two calls come straight
    // after each other, which makes the answer for the card left behind the later one.
    player.OnCenter(2); // its record is on its way
    player.OnCenter(3); // and this one's comes at once
    std::shared_ptr<Card> third;
    // Asks for the third card's record as well, in order to know when it has arrived. Without that
    // the test might look before the late answer could do any harm.
    HTTPDownloader::Instance().RequestCard(UserCardProcessor::GetBasicCardInfo(Sentences, 3)->cardDBUrl,
                                           {&player, [&](const auto& card) { third = card; }});
    app.waitUntil([&] { return third != nullptr; }, "the third card's record");
    app.step(1);
    ASSERT_TRUE(player.card());
    EXPECT_EQ(player.card()->cardIndex, 4);
    EXPECT_EQ(player.description()->property("sentence").toString(), kept->sentence);
}

// In a sentence course, the cards of a course that answers with words in the list are heard once the word sound is
// on, and the choice outlasts a list without words, whether chosen in the player or met at the next opening.
TEST_F(Player, TheWordCardsOfAMixedListPlayTheirWordsWhateverTheCurrentCourse) {
    // One sentence card and two word cards make three. Only the sentence card gets a bookmark, so
    // the bookmark choice in the player later gives a list without a single word.
    seed({{Sentences, 1}, {Words, 2}});
    MyAccount::SetCurrentContentsType(Sentences);
    openCollection();
    app.tap("bt_MyCard1/tg_Bookmark1");
    app.tap("bt_Filter");
    app.tap("tg_AllCourses");
    app.tap("bt_Ok");
    app.waitUntilGone("Popup_UGUI_MyCardFilter");
    ASSERT_EQ(collection().allCards()->cardCount(), 3);
    app.tap("bt_Player");
    app.waitFor("sc_ScrollView");
    Popup_UGUI_MyCardPlayer& player = *Popup_UGUI_MyCardPlayer::Instance();
    EXPECT_FALSE(player.options()->soundVoca()) << "off at first, as for any sentence course";
    app.tap("tg_Sound_Voca");
    EXPECT_TRUE(player.options()->soundVoca());
    app.screenshot("CardPlayerMixedCourses");

    int words = 0;
    QObject::connect(&AudioMixer::Instance(), &AudioMixer::voiceStarted, &player, [&](const QString& name, float) {
        const AudioClipPtr& word = player.sounds().VocaClip();
        // Adds one when the voice that starts is the current card's word, and nothing when there
        // is no word clip.
        words += word && name == word->name;
    });
    app.tap("bt_Play");
    app.waitUntil([&] { return words > 0; }, "a word heard", 30);
    app.tap("bt_Stop");

    app.tap("tg_Bookmark");
    ASSERT_EQ(player.cards()->rowCount(), 1) << "the sentence card alone";
    EXPECT_FALSE(player.options()->soundVoca()) << "it has no word to play";
    EXPECT_FALSE(app.find("tg_Sound_Voca")->isEnabled());
    // Two taps leave the sentence sound as it was, but the options are stored each time. What is
    // stored for the word sound must still be the learner's choice, not the off state that this
    // list shows.
    app.tap("tg_Sound_Sentence"); // each toggle keeps the options
    app.tap("tg_Sound_Sentence");
    app.tap("tg_Bookmark");
    EXPECT_TRUE(player.options()->soundVoca()) << "back with the word cards";

    // Closes the player on the list without words, so the next opening has to bring back the
    // choice from what was stored.
    app.tap("tg_Bookmark");
    app.back();
    app.waitUntilGone("Popup_UGUI_MyCardPlayer");
    app.tap("bt_Player");
    app.waitFor("sc_ScrollView");
    EXPECT_TRUE(Popup_UGUI_MyCardPlayer::Instance()->options()->soundVoca()) << "closed on the sentence card alone";
}

} // namespace

// Looks at the scroll position after a bookmark change, first at the end of the list and then in
// the middle. Eighteen cards fill six rows, too many to be seen at once, so the first and the last
// card tell which end is in view.
TEST_F(Collection, TheCollectionOpensAtItsEndAndABookmarkLeavesItWhereItWas) {
    seed({{Sentences, 18}});
    openCollection();
    EXPECT_TRUE(app.isShown("bt_MyCard18"));
    EXPECT_FALSE(app.isShown("bt_MyCard1")) << "the first row is out of view";
    QQuickItem* list = app.find("sc_AllCards");
    const double end = list->property("contentY").toDouble();
    app.tap("bt_MyCard16/tg_Bookmark1");
    app.step(1);
    EXPECT_NEAR(list->property("contentY").toDouble(), end, 1);

    constexpr double Up = 900;
    // Sets the position directly instead of dragging, so the distance from the end is known
    // exactly.
    list->setProperty("contentY", end - Up);
    app.step(1);
    app.tap("bt_MyCard10/tg_Bookmark1");
    app.step(1);
    // The list may shift by up to 420 to line up with the row. A jump back to the end would be 900
    // away and so would fail.
    EXPECT_NEAR(list->property("contentY").toDouble(), end - Up, 420) << "to the row";
    EXPECT_TRUE(app.isShown("bt_MyCard10"));
}

TEST_F(Collection, ABookmarkTakenOffInTheBookmarksLeavesTheListWhereItWas) {
    seed({{Sentences, 18}});
    app.server.db().run(
        "UPDATE user_cards SET attributes = ? WHERE learner_id = (SELECT id FROM learners WHERE guid = ?)",
        Studied | 1 << int(CardAttributeFlag::Bookmark), MyAccount::UserGUID());
    // The bookmarks were written straight to the database for all eighteen cards, so the game has
    // to sign in again to show them.
    app.quit();
    app.signIn();
    openCollection();
    app.tap("tg_Bookmarks");
    app.waitFor("sc_Bookmarks/bt_MyCard1");
    QQuickItem* list = app.find("sc_Bookmarks");
    app.drag("sc_Bookmarks", {0, -3000}, 0.2);
    app.step(2);
    const double scrolled = list->property("contentY").toDouble();
    // Makes the later comparison mean something: from more than 500 down, a return to the top
    // would be outside the tolerance of 420.
    ASSERT_GT(scrolled, 500) << "the list scrolls";
    app.tap("sc_Bookmarks/bt_MyCard17/tg_Bookmark1");
    app.waitUntil([] { return collection().bookmarks()->cardCount() == 17; }, "the card out of the bookmarks");
    app.step(1);
    EXPECT_NEAR(list->property("contentY").toDouble(), scrolled, 420) << "to the row";
    EXPECT_TRUE(app.isShown("sc_Bookmarks/bt_MyCard18"));
}

namespace {

/// A card's detail and its study popup, opened from the collection and closed back to home, leave nothing behind
/// after the first time: no objects and no connections on what outlives them.
TEST_F(Collection, ACardsDetailAndItsStudyPopupLeaveNothingBehindRoundAfterRound) {
    seed({{Sentences, 3}});
    // The block is run several times and compared from round to round, so it has to end where it
    // began, at home. What is created once and kept, as on the first opening, is allowed; what
    // grows with each round is not.
    LiveObjects::expectNothingPilesUp([&] {
        openCollection();
        app.tap("bt_MyCard2/bt_Card");
        app.waitFor("Popup_UGUI_MyCardDetail");
        app.tap("bt_Memo");
        // Lets the request for the memos finish before the popup is closed, so that each round
        // covers the same work.
        app.waitUntil([&] { return !app.isWaiting(); }, "the memos");
        app.backToHome();
        app.step(2);
    });
}

} // namespace
