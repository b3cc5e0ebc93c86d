/*
 * Keeps one button's state and reports it to the view and its owner. A tap changes the state first
 * and then reaches the owner, which may reverse it with OnClicked(); that call does not notify the
 * owner, so the two cannot call each other in circles.
 */
#include "lesson/questions/inputs/ExampleControl.h"

#include "model/HapticManager.h"

ExampleControl::ExampleControl(Kind kind, ExampleOwner& owner, QObject* parent)
    : QObject(parent), m_kind(kind), m_owner(owner) {}

void ExampleControl::Init(const QString& example, bool isShowAnswer) {
    m_answer = {.Answer = example};
    m_text = isShowAnswer ? m_answer.ShowAnswer() : example;
    m_isShown = true;
    m_isClicked = m_isHinted = m_isApproved = false;
    emit changed();
    emit dealt();
}

void ExampleControl::hide() {
    m_isShown = m_isClicked = m_isHinted = false;
    emit changed();
}

void ExampleControl::OnClickExample() {
    if (!IsEnableClick() || !m_owner.acceptsClicks())
        return;
    HapticManager::Execute();
    OnClicked(!m_isClicked);
    // Released at once so that it can be tapped again, yet the tap still flashes.
    if (m_kind == Kind::Chunk)
        OnClicked(false);
    m_owner.OnClickExample(*this);
}

void ExampleControl::OnClicked(bool isClicked) {
    if (std::exchange(m_isClicked, isClicked) == isClicked)
        return;
    m_isHinted = m_isApproved = false;
    emit changed();
    if (isClicked)
        emit flashed(m_text);
    else
        emit released();
}

void ExampleControl::HintEffect(bool isShow) {
    if (std::exchange(m_isHinted, isShow) != isShow)
        emit changed();
    // Told on each request, even if the hint was already showing, so it can be spoken again.
    if (isShow)
        m_owner.onExampleHinted(*this);
}

void ExampleControl::approve() {
    m_isApproved = true;
    emit changed();
}
