/*
 * Puts a step's guide view on the popup layer, unless there is no layer, no such view, or a
 * visible one of that name already.
 */
#include "home/guide/StepGuides.h"

#include "engine/Engine.h"
#include "ui/UICreator.h"
#include "ui/popup/PopupBaseManager.h"

#include <QQuickItem>

void LessonStepGuides::showStepGuide(const QString& name) {
    QQuickItem* layer = PopupBaseManager::Instance().layer();
    if (!layer || !Engine::views().exists(name))
        return;
    for (QQuickItem* shown : layer->childItems()) {
        if (shown->objectName() == name && shown->isVisible())
            return;
    }
    UICreator::Create(layer, name);
}
