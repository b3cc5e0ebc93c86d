/*
 * Creates a view in the popup layer and drives it by signal alone. Both fades go through play(),
 * which announces the change to the view and separately schedules the callback.
 */
#include "ui/widgets/motion/Fade.h"

#include "ui/UICreator.h"
#include "ui/popup/PopupBaseManager.h"

#include <QQuickItem>

Fade::~Fade() {
    delete m_view;
}

void Fade::InitInstance() {
    if (QQuickItem* layer = PopupBaseManager::Instance().layer())
        m_view = UICreator::Create(UICreator::UIType::Fade, layer, {{"fade", QVariant::fromValue(this)}});
}

void Fade::FadeIn(double duration, double delay, Callback<> callback) {
    play(1, 0, duration, delay, std::move(callback));
}

void Fade::FadeOut(double duration, double delay, Callback<> callback) {
    play(0, 1, duration, delay, std::move(callback));
}

void Fade::play(qreal from, qreal to, double duration, double delay, Callback<> callback) {
    emit fadeRequested(from, to, qRound(delay * 1000), qRound(duration * 1000));
    // The callback goes by the clock, not by word from the view: a delay of 0.5 and a duration of
    // 1 signal 500 and 1000 milliseconds, and it is due after 1.5 seconds.
    after(this, delay + duration, std::move(callback));
}
