#pragma once

#include "core/Port.h"
#include "protocol/Forward.h"

#include <QList>

#include <memory>

struct Card;

/// The one way to move between scenes after start-up. A scene that the game does not have says "not available yet".
namespace LoadLevelController {

/// With `popupWord` the loading screen covers the change, unless the tutorial is playing.
void LoadLevel(const QString& sceneName, bool popupWord = false, bool additive = false);
/// Takes the road home for "Building", and loads any other scene plainly.
void LoadLevelNoticeQuick(const QString& sceneName);

/// The road home: fetches the building and the friend rooms, then loads "Building".
void LoadLevelBuilding();
void LoadLevelBuilding(ContentsType contentsType);
/// The road back to the title, where the version check and sign-in run again.
void LoadLevelStart();

void LoadLevelLearning();
/// The true-or-false quiz over a unit, with the unit's cards.
void LoadLevelInOX(int unit, const QList<std::shared_ptr<Card>>& cardList);
void LoadLevelInBattle();
void LoadLevelInVocaTest(int reviewUnitIndex);
void LoadLevelInQuizQuiz();

/// False when the last load began in the scene "EventPopup".
bool CanShowEventPopup();

} // namespace LoadLevelController

/// Tells the mini-games what to play before their scenes load.
class MiniGameSetup : public Port<MiniGameSetup> {
public:
    virtual void prepareOXQuiz(int /*unit*/, const QList<std::shared_ptr<Card>>& /*cardList*/) {}
    virtual void prepareVocaJump(int /*unit*/) {}
};

/// The guide of the tutorial's first lesson, which may take over from the road home.
class FirstLessonGuide : public Port<FirstLessonGuide> {
public:
    /// Whether the guide leads on from here; otherwise the learner goes home as ever.
    virtual bool next() { return false; }
};
