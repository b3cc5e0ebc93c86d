/*
 * Drives the state of a speaking button: its prompt, the guide box that pops up beside it, the
 * gauge that fills during analysis and the bars that follow the microphone. Whatever takes time is
 * a coroutine. The guide box and the spectrum keep theirs in members, so that a new call or a stop
 * can end the one still running. Changes reach the view through signals.
 */
#include "speech/ui/SpeakingButtonControl.h"

#include "engine/GameClock.h"
#include "engine/speech/Microphone.h"
#include "hearing/Signal.h"
#include "tables/StringTable.h"

#include <array>
#include <numbers>

namespace {

// In seconds.
constexpr double StartGuideDelay = 0.5;
constexpr double GuideTime = 2.5;

/// The middles of the spectrum's octave bands, in hertz.
constexpr std::array BandCentres{31.5, 63.0, 125.0, 250.0, 500.0, 1000.0, 2000.0, 4000.0, 8000.0, 16000.0};
constexpr int BinCount = 1024;
/// How quickly a bar follows its band, per second.
constexpr double Sensibility = 8;
constexpr double Gain = 40;
constexpr double MinLevel = 0.05;

// The loudest bin within half an octave either side of the centre: for 1000 Hz, from about 707 to
// 1414 Hz. The bins span 0 to half the speech rate, and higher frequencies fall on the last bin.
// The + 1 takes in the upper bin and keeps the range from being empty when both ends share one.
double bandLevel(std::span<const float> bins, double centre) {
    const auto binOf = [&](double frequency) {
        return bins.begin() + std::min(static_cast<int>(frequency / Signal::SpeechRate * 2 * BinCount), BinCount - 1);
    };
    return *std::max_element(binOf(centre / std::numbers::sqrt2), binOf(centre * std::numbers::sqrt2) + 1);
}

const char* guideKey(SpeakingButtonControl::GuideBoxType type, Speech::RecognitionStatus status) {
    using enum SpeakingButtonControl::GuideBoxType;
    switch (type) {
    case Start: return "ui_text_speaking_start_action";
    case Stop: return "ui_text_speaking_touchtostop";
    case Excellent: return "result_of_speaking_perfect";
    case Fail: break;
    }
    // Only a failure gets this far. It tells speech that was heard but did not match from no
    // usable sound at all.
    const bool wasHeard = status == Speech::RecognitionStatus::Success || status == Speech::RecognitionStatus::NoMatch;
    return wasHeard ? "result_of_speaking_fail" : "result_of_speaking_nosound";
}

} // namespace

void SpeakingButtonControl::Init(Callback<> clickCallBack) {
    m_onClick = std::move(clickCallBack);
    setRinging(false);
    emptyGauge();
}

void SpeakingButtonControl::InitGuideTextBox() {
    m_guidePop.stop();
    set(m_isGuideShown, false);
}

void SpeakingButtonControl::PlayGuideTextBox(GuideBoxType type, bool on, Speech::RecognitionStatus status) {
    // Turning a box off closes it only if it is the current one, but asking for the stop box to go
    // closes the start box too. Turning one on first ends whatever box is showing or waiting.
    const bool isTouchBox = m_guide == GuideBoxType::Start && type == GuideBoxType::Stop;
    if (on || type == m_guide || isTouchBox)
        InitGuideTextBox();
    if (on)
        m_guidePop = popGuide(type, StringTable::GetString(guideKey(type, status)));
}

// The text is taken by value because the coroutine goes on after its caller has returned. The
// start box appears after a delay and stays until closed, while the others appear at once and hide
// themselves.
Routine SpeakingButtonControl::popGuide(GuideBoxType type, QString text) {
    if (type == GuideBoxType::Start)
        co_await seconds(StartGuideDelay);
    m_guide = type;
    m_guideText = text;
    set(m_isGuideShown, true);
    if (type != GuideBoxType::Start) {
        co_await seconds(GuideTime);
        set(m_isGuideShown, false);
    }
}

void SpeakingButtonControl::showPrompt(Prompt prompt, const QString& message) {
    m_prompt = prompt;
    m_message = message;
    emit changed();
}

void SpeakingButtonControl::PlayReadyTextBox(bool isConversation) {
    showPrompt(Prompt::Ready, StringTable::GetString(isConversation ? "tutorial_speakingcourse_clickmic"
                                                                    : "ui_text_speaking_startrecord"));
    // The first ready prompt alone brings up the start guide.
    if (std::exchange(m_First, false))
        PlayGuideTextBox(GuideBoxType::Start, true);
}

void SpeakingButtonControl::PlayListeningTextBox() {
    showPrompt(Prompt::Listening, StringTable::GetString("listening"));
}

void SpeakingButtonControl::PlayAnalyzingTextBox() {
    showPrompt(Prompt::Analyzing, StringTable::GetString("analyzing"));
}

void SpeakingButtonControl::PlayRetryTextBox() {
    showPrompt(Prompt::Retry, StringTable::GetString("ui_text_speaking_startrecord"));
}

void SpeakingButtonControl::setGauge(qreal fill) {
    if (std::exchange(m_gauge, fill) != fill)
        emit gaugeChanged();
}

Routine SpeakingButtonControl::PlayAnalytics(double duration) {
    set(m_isAnalyzing, true);
    const double start = GameClock::now();
    // The gauge follows elapsed time and not frames: 0.5 of 2 seconds gives 0.25. A duration of 0
    // skips the loop, and with it the division, and fills the gauge at once.
    while (GameClock::now() - start < duration) {
        setGauge((GameClock::now() - start) / duration);
        co_await nextFrame();
    }
    setGauge(1);
}

void SpeakingButtonControl::PlaySpectrum() {
    m_spectrum.stop();
    m_spectrum = followSpectrum();
}

Routine SpeakingButtonControl::followSpectrum() {
    std::array<float, BinCount> bins{};
    std::array<double, BandCentres.size()> means{};
    for (double last = GameClock::now();; co_await nextFrame()) {
        // The share of the old mean that remains, which falls with the time passed so that the
        // bars move alike at any frame rate. After 0.1 seconds it is about 0.45.
        const double kept = std::exp(-Sensibility * (GameClock::now() - last));
        last = GameClock::now();
        Signal::spectrum(Microphone::Instance().samples(), bins);
        m_levels.clear();
        for (size_t band = 0; band < means.size(); ++band) {
            means.at(band) = std::lerp(bandLevel(bins, BandCentres.at(band)), means.at(band), kept);
            // A mean of 0.01 gives a bar of 0.4, and 0.025 or more a full one. Silence still shows
            // the minimum.
            m_levels.append(std::clamp(means.at(band) * Gain, MinLevel, 1.0));
        }
        emit levelsChanged();
    }
}

// The routine has no end of its own, so this is what ends it. It stops before the levels are
// cleared, and the view is then told that there are none.
void SpeakingButtonControl::StopSpectrum() {
    m_spectrum.stop();
    m_levels.clear();
    emit levelsChanged();
}
