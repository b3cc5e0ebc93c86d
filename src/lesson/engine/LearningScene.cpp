#include "lesson/engine/LearningScene.h"

#include "engine/Engine.h"
#include "lesson/engine/LearningTest.h"

#include <QQmlEngine>

void LearningScene::Start() {
    if (LearningTest::IsTest())
        LearningTest::Instance().run();
    else
        manager()->Init();
    // What the scene before left behind is garbage now. Collecting it in this frame, which is long anyway, keeps the
    // collection from falling due in the middle of the lesson and holding up one of its frames.
    Engine::views().qmlEngine().collectGarbage();
}
