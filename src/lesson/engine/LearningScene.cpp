#include "lesson/engine/LearningScene.h"

#include "lesson/engine/LearningTest.h"

void LearningScene::Start() {
    if (LearningTest::IsTest())
        LearningTest::Instance().run();
    else
        manager()->Init();
}
