/*
 * Types a text out with a coroutine. SetText() starts reveal(), which shows a growing beginning of
 * the text and waits after each character. Its end and SkipTypeText() both lead to complete(),
 * which signals and calls the callback.
 */
#include "ui/widgets/text/TypeTextComponent.h"

#include <QRegularExpression>

namespace {

// The closing bracket is optional, so an unclosed tag reaches to the end of the text.
const QRegularExpression SpeedTag(R"(\[speed=([^\]]*)\]?)");
/// An eight-character code in brackets, an opening tag with its name captured, or a closing tag.
const QRegularExpression Markup(R"(\[.{6}\]|<(?|(b|i)|(color)=#.{8}|(size)=[+-]?\d*\.?\d+)>|<(/)(?:b|i|size|color)>)");

// Matches only right at the position, so that a tag further on is not taken early.
QRegularExpressionMatch matchAt(const QRegularExpression& pattern, const QString& text, qsizetype position) {
    return pattern.match(text, position, QRegularExpression::NormalMatch,
                         QRegularExpression::AnchorAtOffsetMatchOption);
}

} // namespace

void TypeTextComponent::SetText(const QString& text, double speed) {
    if (speed > 0)
        m_defaultSpeed = speed;
    m_finalText = QString(text).remove(SpeedTag);
    show({});
    // The earlier reveal has to end first, or both would write the shown text.
    m_reveal.stop();
    // An empty text completes at once, and its callback may have begun the next one.
    if (Routine routine = reveal(text); routine.isRunning())
        m_reveal = routine;
}

void TypeTextComponent::SkipTypeText() {
    show(m_finalText);
    complete();
}

void TypeTextComponent::SetOnComplete(Callback<> onComplete) {
    m_onComplete = std::move(onComplete);
}

void TypeTextComponent::TypeText(const QString& text, double speed, Callback<> onComplete) {
    SetOnComplete(std::move(onComplete));
    SetText(text, speed);
}

// The text is taken by value because the coroutine still reads it after SetText() has returned.
Routine TypeTextComponent::reveal(QString text) {
    double speed = m_defaultSpeed;
    QString typed;
    QString closingTag;
    for (qsizetype i = 0; i < text.size();) {
        if (const auto tag = matchAt(SpeedTag, text, i); tag.hasMatch()) {
            bool isNumber = false;
            const double value = tag.captured(1).toDouble(&isNumber);
            // An unreadable number gives the standard speed, not the default that SetText() was
            // given.
            speed = isNumber ? value : StandardSpeed;
            i = tag.capturedEnd();
        } else if (const auto markup = matchAt(Markup, text, i); markup.hasMatch()) {
            typed += markup.captured();
            // The closing tag is added to what is shown, not to what is typed, so that unfinished
            // markup stays balanced: "<b>Hi</b>" shows as "<b>H</b>", then as "<b>Hi</b>".
            if (markup.hasCaptured(1))
                closingTag = "</" + markup.captured(1) + '>';
            else if (markup.hasCaptured(2))
                closingTag.clear();
            i = markup.capturedEnd();
        } else {
            // A character stored as a surrogate pair is shown whole, never by halves.
            const qsizetype length = text[i].isHighSurrogate() ? 2 : 1;
            typed += text.mid(i, length);
            i += length;
            show(typed + closingTag);
            co_await seconds(speed);
        }
    }
    complete();
}

void TypeTextComponent::show(const QString& text) {
    m_shownText = text;
    emit changed();
}

void TypeTextComponent::complete() {
    // Stops before the callback, which may begin a new text: a later stop would end that one.
    m_reveal.stop();
    emit completed();
    m_onComplete();
}
