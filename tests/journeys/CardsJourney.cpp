/*
 * Exercises the card widgets against a test server, some through taps on QML put together in the
 * test and some by calls on the controls themselves. The fixture writes the learner's cards into
 * the server's database and then loads the account, so that client and server start out agreeing.
 * Tests take a filled control from card(), act on it, let time pass through app, and compare the
 * control's state with the requests that the server counted.
 */
#include "cards/CardDescriptionControl.h"
#include "cards/CardTierControl.h"
#include "cards/CardUIControl.h"
#include "cards/LearningCardRangeControl.h"
#include "content/HTTPDownloader.h"
#include "model/MyAccount.h"
#include "model/ReadyLearningInfo.h"
#include "model/UserCardProcessor.h"
#include "protocol/UserCard.h"
#include "support/AnalyticsLog.h"
#include "support/JourneyWidgets.h"
#include "tables/Card.h"
#include "tables/ContentsTable.h"

#include <QJsonObject>
#include <QQuickItem>

namespace {

// Both courses are given cards of the same indexes, so a control that goes by the index alone and
// mixes up the courses is caught.
constexpr auto PictureCourse = ContentsType{5};
constexpr auto WordCourse = ContentsType{30};

class Cards : public WidgetJourney {
protected:
    Cards() {
        for (const ContentsType course : {PictureCourse, WordCourse}) {
            // The gap between 4 and 7 matters to the range test. The learner's id is selected from
            // sessions, so a session must exist by now, or the statement inserts nothing.
            for (const int index : {1, 2, 3, 4, 7}) {
                app.server.db().run("INSERT INTO user_cards (learner_id, course, card, basic_stars, listening_stars) "
                                    "SELECT learner_id, ?, ?, 3, 2 FROM sessions",
                                    course, index);
            }
        }
        // Has to follow the inserts, since the account takes over the cards that the server holds
        // at this moment.
        loadAccount();
        MyAccount::SetCurrentContentsType(PictureCourse);
    }

    // Returns a control whose card record has already come, so callers may dereference card() at
    // once.
    CardUIControl& card(ContentsType course, int index, bool isObtained = true) {
        auto& control = make<CardUIControl>();
        const BasicCardInfoPtr info = UserCardProcessor::GetBasicCardInfo(course, index);
        // The callback holds isObtained by reference, which is sound because the wait below keeps
        // this call alive until Init has run.
        HTTPDownloader::Instance().RequestCard(info->cardDBUrl,
                                               {&control, [&, info](const CardUIControl::CardPtr& record) {
                                                    control.Init(info, record, isObtained, isObtained);
                                                }});
        app.waitUntil([&] { return control.card() != nullptr; }, "the card");
        return control;
    }
};

TEST_F(Cards, ABookmarkMovesItsCardsOtherTogglesAndSurvivesTheNextSignIn) {
    auto& first = card(PictureCourse, 2);
    auto& word = card(WordCourse, 2);
    auto& twin = make<BookmarkControl>();
    twin.Init(PictureCourse, 2);
    auto& text = make<CardDescriptionControl>();
    text.Init(*first.card(), true);
    auto& tier = make<CardTierControl>();
    tier.Init(2, true);
    show(R"(ScrollColumn { anchors.fill: parent
        CardUIControlView { objectName: "first"; control: page.first
                            CardDescriptionControlView { width: parent.width; control: page.text; hasButton: true } }
        CardUIControlView { objectName: "word"; control: page.word; implicitHeight: 380 }
        RowLayout { CardUIControlView { control: page.locked; implicitWidth: 200; implicitHeight: 260 }
                    CardUIControlView { control: page.lockedWord; implicitWidth: 200; implicitHeight: 260 }
                    CardTierControlView { control: page.tier } } })",
         {{"first", &first},
          {"word", &word},
          {"text", &text},
          {"tier", &tier},
          {"locked", &card(PictureCourse, 3, false)},
          {"lockedWord", &card(WordCourse, 3, false)}});

    // One tap has to reach twin, a toggle of the same course and card that is not on the page, and
    // leave the word course's card 2 alone. The count of one shows that twin followed without
    // sending a notice of its own.
    app.tap("first/tg_Bookmark1");
    app.screenshot("CardWidgets");
    EXPECT_TRUE(twin.Value());
    EXPECT_FALSE(word.Bookmark()->Value());
    EXPECT_EQ(app.server.count("ChangeBookmarkNtf"), 1);

    // The account's current course is still PictureCourse, so the logged course must come from the
    // card that was tapped.
    app.tap("word/tg_Bookmark1");
    const auto bookmarks = AnalyticsLog::eventsNamed("[[User]] Bookmark");
    ASSERT_FALSE(bookmarks.isEmpty());
    EXPECT_EQ(bookmarks.last()["Contents Type"].toString(), ContentsTable::GetContentsTypeString(WordCourse));

    // Loads the account again and builds new controls, so the bookmark can come from the server
    // alone; card 1, not tapped, guards against every card coming back marked.
    loadAccount();
    EXPECT_TRUE(card(PictureCourse, 2).Bookmark()->Value());
    EXPECT_FALSE(card(PictureCourse, 1).Bookmark()->Value());
}

TEST_F(Cards, ACardWhoseFilesNeverArriveShowsAPlaceholderAndTriesOnceForEachTap) {
    const BasicCardInfoPtr info = UserCardProcessor::GetBasicCardInfo(PictureCourse, 1);
    const QString voice = QUrl(info->voiceUrl).path();
    // Faults are matched by path, hence the URLs are cut down to theirs. Both the voice and the
    // picture fail until heal().
    for (const QString& path : {voice, QUrl(info->cardImageUrl).path()})
        app.server.inject(path, {.times = TestServer::Always, .status = 404});
    auto& control = card(PictureCourse, 1);
    int plays = 0;
    control.SetSoundEvent({&control, [&] { ++plays; }});
    show("CardUIControlView { control: page.card }", {{"card", &control}});
    // IsDownloaded() tells that a load has ended, not that it succeeded: this wait passes while
    // the voice gets a 404.
    const auto waitForSound = [&] { app.waitUntil([&] { return control.sounds().IsDownloaded(); }, "the load's end"); };
    waitForSound();
    EXPECT_TRUE(app.isShown("PicturePlaceholder"));

    app.tap("bt_Card");
    waitForSound();
    // Counted after the tap's own load has ended, so a repeat that nobody tapped for would raise
    // it during the step.
    const int requests = app.server.count(voice);
    app.step(5);
    EXPECT_EQ(app.server.count(voice), requests);
    EXPECT_EQ(plays, 0);

    app.server.heal();
    app.tap("bt_Card");
    waitForSound();
    // One and not two: the tap that failed is not made good later with a sound of its own.
    EXPECT_EQ(plays, 1);
    app.waitUntilGone("PicturePlaceholder");
}

TEST_F(Cards, ADislikeReplacesALikeAndOnlyARaisedBadgeIsStamped) {
    auto& control = card(PictureCourse, 1);
    control.SetLike(true, false);
    show("CardUIControlView { control: page.card }", {{"card", &control}});
    app.tap("tg_Dislike");
    app.waitUntil([&] { return app.server.count("CardLikeUpdateNtf") == 1; }, "the notice");
    // One notice carries both changes, the dislike set and the earlier like withdrawn.
    const auto notice = app.server.last<ThPacket::UserCard::CardLikeUpdateNtf>();
    EXPECT_TRUE(*notice.dislike && !*notice.like);

    QList<int> stamped;
    // Connected before Play, so no stamp is missed. The class badge ends on grade 3 yet is absent
    // from the stamped list.
    QObject::connect(control.badges(), &BadgeControl::gained, [&](int badge) { stamped.append(badge); });
    control.badges()->Play(1, 3, true, true);
    app.screenshot("CardBadges", 1.3);
    EXPECT_THAT(stamped, testing::ElementsAre(BadgeControl::Listening, BadgeControl::Speaking));
    EXPECT_EQ(control.badges()->grade(BadgeControl::Class), 3);
}

TEST_F(Cards, TheWordPlaysBeforeTheSentenceAndAPauseHoldsBoth) {
    auto& sounds = card(WordCourse, 1).sounds();
    app.waitUntil([&] { return sounds.IsDownloaded(); }, "the sounds");
    int finishes = 0;
    sounds.onFinished = {&sounds, [&] { ++finishes; }};
    sounds.Play(true, true, true, 0, true, true);
    app.step(0.2);
    sounds.Pause();
    // Long enough for the word to run out if it were still playing; the clip staying the word's
    // shows that the pause also holds back the step to the sentence.
    app.step(10);
    EXPECT_EQ(sounds.audioSource().clip(), sounds.VocaClip());

    sounds.audioSource().UnPause();
    app.waitUntil([&] { return sounds.audioSource().clip() == sounds.SentenceClip(); }, "the sentence");
    EXPECT_EQ(finishes, 0);
    app.step(10);
    // A Play with everything off adds nothing to the count: the word and the sentence together
    // have reported a single finish.
    sounds.Play(false, false, false, 0, false, false);
    EXPECT_EQ(finishes, 1);
}

TEST_F(Cards, ASoundThatArrivesForAnEarlierCardIsDropped) {
    auto& sounds = card(PictureCourse, 2).sounds();
    app.waitUntil([&] { return sounds.IsDownloaded(); }, "the sounds");
    const AudioClipPtr second = sounds.SentenceClip();
    const auto infoOf = [](int index) { return UserCardProcessor::GetBasicCardInfo(PictureCourse, index); };

    // The second Init follows with no step between, so card 1's load is overtaken while under way,
    // and its callback fails the test if it is called at all.
    sounds.Init(infoOf(1), CardPlayerTabType::CardReview, {&sounds, [] { FAIL() << "the earlier card reported"; }});
    sounds.Init(infoOf(2));
    app.step(2);
    EXPECT_EQ(sounds.SentenceClip(), second);
}

TEST_F(Cards, TheRangeSelectsByCardIndexAndItsHandlesCannotCrossOrGetStuck) {
    auto& range = make<LearningCardRangeControl>();
    range.Init(CardAttributeFlag::Study);
    range.SetSliderValue(2, 4);
    show("Panel { x: 60; y: 600; width: 960; height: 480\n"
         "LearningCardRangeControlView { anchors { fill: parent; margins: 40 } control: page.range } }",
         {{"range", &range}});
    // Read from the shared ReadyLearningInfo rather than from the control, to show that the choice
    // is passed on.
    const auto chosen = [] {
        return std::pair(ReadyLearningInfo::Instance().StartIndex, ReadyLearningInfo::Instance().EndIndex);
    };
    app.screenshot("CardRange");
    EXPECT_EQ(chosen(), std::pair(2, 4));

    app.tap("bt_Left");
    EXPECT_EQ(chosen(), std::pair(1, 4));
    // From (1, 4) the high handle goes to 7, the learner's last card, and the low one, dragged
    // well past it, stops there too: (7, 7).
    app.drag("HighHandle", {200, 0});
    app.drag("LowHandle", {700, 0});
    EXPECT_EQ(chosen(), std::pair(7, 7));
    // With both handles on 7, pulling the high one back moves the start instead, giving (3, 7);
    // otherwise two handles on the last card could not be parted this way.
    app.drag("HighHandle", {-260, 0});
    EXPECT_EQ(chosen(), std::pair(3, 7));
    EXPECT_EQ(app.waitForText("t_StartIndex"), "3");

    app.tap("bt_PlayType");
    EXPECT_EQ(ReadyLearningInfo::Instance().PlayType, PlayerType::repeat_on);
}

} // namespace
