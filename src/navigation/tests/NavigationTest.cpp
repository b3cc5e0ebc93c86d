/*
 * Checks the scene history, filled directly or through AddSceneName, and the loading screen's
 * entry for one card as its explanations change. The history is a singleton, so each test that
 * uses it sets the list first.
 */
#include "navigation/Popup_Loading.h"
#include "navigation/SceneController.h"
#include "support/EngineTest.h"
#include "tables/Card.h"

using Navigation = EngineTest;

TEST_F(Navigation, TheHistoryFallsBackToTheTitle) {
    auto& history = SceneController::Instance();
    history.sceneNames = {"Splash"};
    // With one name the index is 1 - 1 - 0 = 0, and only indexes above 0 are looked up.
    EXPECT_EQ(history.GetCurrentSceneName(), "Start");
    EXPECT_EQ(history.GetLastSceneName(), "Start");

    history.sceneNames = {"Splash", "Start", "Building", "Learning"};
    EXPECT_EQ(history.GetCurrentSceneName(), "Learning");
    EXPECT_EQ(history.GetLastSceneName(), "Building");
    // Three steps back is index 0, "Splash", which gives the default; nine steps fall before the
    // list.
    EXPECT_EQ(history.GetLastSceneName(3), "Start");
    EXPECT_EQ(history.GetLastSceneName(9), "Start");
}

TEST_F(Navigation, TheHistoryOfALongPlayKeepsItsFirstAndLatestScenes) {
    auto& history = SceneController::Instance();
    history.sceneNames = {"Splash"};
    for (int card = 0; card < 200; ++card) {
        history.AddSceneName("Learning");
        history.AddSceneName(QString("Building%1").arg(card));
    }
    // Untrimmed, the list would hold 401 names; each one past 64 drops the name at index 1.
    EXPECT_EQ(history.sceneNames.size(), SceneController::MaxHistory);
    EXPECT_EQ(history.sceneNames.first(), "Splash");
    EXPECT_EQ(history.GetCurrentSceneName(), "Building199");
    EXPECT_EQ(history.GetLastSceneName(), "Learning");
    EXPECT_EQ(history.GetLastSceneName(2), "Building198");
}

TEST_F(Navigation, TheLoadingWordComesFromTheCardsExpression) {
    using Entry = Popup_Loading::Entry;
    Card card{.sentence = "Take care.", .sentenceInterpret = "잘 가.", .vocabulary = "ca/re", .vocaInterpret = "주의"};
    EXPECT_EQ(Popup_Loading::entryOf(card, false), std::nullopt);
    EXPECT_EQ(Popup_Loading::entryOf(card, true)->interpretation, "주의");

    const Entry sentence{card.sentence, card.sentenceInterpret};
    // One "=" parts word and meaning, both trimmed; without it the meaning is empty, and two of
    // them or an empty text fall back to the sentence.
    const std::pair<QString, Entry> cases[] = {
        {" take care = 조심해 ", {"take care", "조심해"}},
        {" take care ", {"take care", ""}},
        {"a = b = c", sentence},
        {"", sentence},
    };
    for (const auto& [content, entry] : cases) {
        card.explanations = {{.title = Card::Explanation::ExpressionTitle, .content = content}};
        EXPECT_EQ(Popup_Loading::entryOf(card, false), entry) << content.toStdString();
    }
}
