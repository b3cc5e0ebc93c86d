/*
 * Walks a learner through a counted run of highlight steps, holding back taps for a moment at
 * each. Completion of the item calls startStep(), which resets the count, pushes the back-key
 * handler and starts the arming wait. Taps reach OnClick() through OnTap(), the back key directly,
 * and OnClick() begins the next wait or ends the guide. The subclasses differ only in the keys
 * given to setTexts().
 */
#include "home/guide/GuideBase.h"

#include "core/Format.h"
#include "tables/StringTable.h"
#include "ui/popup/AndroidBackButton.h"

namespace {

constexpr double FirstStepDelay = 2;
constexpr double LaterStepDelay = 1;

} // namespace

GuideBase::GuideBase(QQuickItem* parent) : QQuickItem(parent) {}

void GuideBase::componentComplete() {
    QQuickItem::componentComplete();
    startStep();
}

void GuideBase::startStep() {
    // With no steps there is neither handler nor wait, though a derivative still sets its texts
    // after this return.
    if (!CanPlay())
        return;
    m_count = 0;
    emit changed();
    pushBackKey();
    m_arming = AttachEvent(FirstStepDelay);
}

void GuideBase::setTexts(const QStringList& keys) {
    m_texts.clear();
    for (const QString& key : keys)
        m_texts.append(StringTable::GetString(key));
    emit changed();
}

Routine GuideBase::AttachEvent(double delay) {
    m_isArmed = false;
    emit changed();
    co_await seconds(delay);
    m_isArmed = true;
    emit changed();
}

void GuideBase::pushBackKey() {
    AndroidBackButton::PushCloseInfo({this, [this] { OnClick(); }});
}

void GuideBase::OnTap() {
    if (m_isArmed)
        OnClick();
}

void GuideBase::OnClick() {
    // A back key can come mid-wait, and the old wait must not go on to arm the next step early.
    m_arming.stop();
    ++m_count;
    // With 2 steps the first click makes the count 1 and goes on; the second makes it 2 and ends.
    if (m_count >= m_steps) {
        OnCompletedGuide();
        return;
    }
    emit changed();
    pushBackKey();
    m_arming = AttachEvent(LaterStepDelay);
}

void GuideBase::OnCompletedGuide() {
    // The item lives on until the frame's end, so it is unarmed and hidden first.
    m_isArmed = false;
    setVisible(false);
    destroyAtFrameEnd(this);
}

void GuideChecking::startStep() {
    GuideBase::startStep();
    setTexts({"guide_learning_checking_2"});
}

void GuideListening::startStep() {
    GuideBase::startStep();
    setTexts({format("guide_learning_unscramble_{0}", 1), format("guide_learning_unscramble_{0}", 2)});
}

void GuideSentenceMultipleChoice::startStep() {
    GuideBase::startStep();
    setTexts({"guide_learning_verticalunscramble_1", "guide_learning_verticalunscramble_2"});
}

void GuideSpeaking::startStep() {
    GuideBase::startStep();
    setTexts({"guide_learning_speaking_1"});
}

void GuideSpelling::startStep() {
    GuideBase::startStep();
    setTexts({"guide_learning_spellingvoca_1", "guide_learning_spellingvoca_2"});
}

void GuideUnscramble::startStep() {
    GuideBase::startStep();
    setTexts({"guide_learning_unscramble_1", "guide_learning_verticalunscramble_2"});
}

void GuideUnscrambleVertical::startStep() {
    GuideBase::startStep();
    setTexts({"guide_learning_verticalunscramble_1", "guide_learning_verticalunscramble_2"});
}

void GuideVocaMultipleChoice::startStep() {
    GuideBase::startStep();
    setTexts({"guide_learning_multiplechoicevoca_1", "guide_learning_multiplechoicevoca_2"});
}
