/*
 * Records speech in pieces of a fifth of a second and turns it into text on a pool of one thread.
 * The main thread runs listen(), which measures each piece for voice and queues guesses; stop()
 * queues the whole recording for the final readings. Each listening has its number from
 * m_listening, and results come back through report(), which drops those whose number has passed.
 * stop() keeps the number so that its outcome still arrives, while cancel() raises it and so
 * silences whatever is queued.
 */
#include "engine/speech/SphinxRecognizer.h"

#include "engine/BackgroundWork.h"
#include "engine/speech/Microphone.h"
#include "hearing/Signal.h"
#include "hearing/SphinxDecoder.h"

#include <QTimer>

namespace {

constexpr int MaxSeconds = 30;
constexpr size_t PieceLength = Signal::SpeechRate / 5;
constexpr double PieceTimeout = 3;
constexpr float VoiceLoudness = 0.015f;
/// The quiet that ends an utterance: long enough for a learner to think in mid-sentence.
constexpr size_t ClosingQuiet = 6 * PieceLength;

} // namespace

SpeechRecognizer& SpeechRecognizer::instance() {
    return SphinxRecognizer::Instance();
}

SphinxRecognizer::SphinxRecognizer() {
    // A single thread runs the jobs in the order queued, so m_transcriber needs no lock.
    m_worker.setMaxThreadCount(1);
}

SphinxRecognizer::~SphinxRecognizer() {
    // Jobs not yet begun are dropped; the running one is waited for, because it uses members of
    // this object.
    m_worker.clear();
    m_worker.waitForDone();
}

bool SphinxRecognizer::isAvailable() const {
    return m_language.startsWith(u"en") && SphinxDecoder::isModelInstalled();
}

template <class Action>
void SphinxRecognizer::report(int listening, Action action) {
    // The number is compared when the action runs on the main thread, not when it is posted, so a
    // cancel() in between still counts.
    QTimer::singleShot(0, this, [this, listening, action = std::move(action)] {
        if (listening == m_listening)
            action();
    });
}

void SphinxRecognizer::start() {
    // Besides ending an earlier listening, this raises the number: the first listening is 1, as 0
    // in m_guessing means none.
    cancel();
    if (!isAvailable()) {
        emit errorOnStart(QStringLiteral("no recogniser for ") + m_language);
        return;
    }
    if (!Microphone::Instance().start(MaxSeconds, Signal::SpeechRate)) {
        emit errorOnStart(QStringLiteral("no microphone"));
        return;
    }
    m_isRecording = true;
    m_partialText.clear();
    m_guessing = m_listening.load();
    // Queued before listen() can queue a guess, so no guess reaches a transcriber still holding
    // the last utterance.
    work([this] { m_transcriber.restart(); });
    m_listenRoutine = listen();
}

void SphinxRecognizer::stop() {
    if (!m_isRecording)
        return;
    const auto samples = Microphone::Instance().samples();
    // A copy, since endListening() below frees the microphone's buffer while the job may still be
    // waiting.
    std::vector recording(samples.begin(), samples.end());
    work([this, listening = m_listening.load(), recording = std::move(recording), favoured = m_favouredText] {
        const QStringList readings = m_transcriber.transcribe(recording, favoured);
        const QString error = m_transcriber.load() ? "no match" : "the model cannot be loaded";
        report(listening, [this, readings, error] {
            if (readings.isEmpty())
                emit errorOccurred(error);
            else
                emit finalResults(readings);
        });
    });
    // Zeroing m_guessing makes guesses still in the queue return at once, so they do not hold up
    // the final reading.
    endListening();
    emit endOfSpeech();
}

void SphinxRecognizer::cancel() {
    ++m_listening;
    endListening();
}

void SphinxRecognizer::endListening() {
    m_guessing = 0;
    m_listenRoutine.stop();
    if (std::exchange(m_isRecording, false))
        Microphone::Instance().end();
}

Routine SphinxRecognizer::listen() {
    const Microphone& microphone = Microphone::Instance();
    const int listening = m_listening;
    size_t position = 0;
    std::optional<size_t> lastVoice;
    const auto hasPiece = [&] { return microphone.samples().size() >= position + PieceLength; };

    // Quiet counts only after a voice: if the last loud piece is the 10th, the loop ends after the
    // 16th. With no voice at all it runs until the microphone stops.
    while (!lastVoice || position - *lastVoice < ClosingQuiet) {
        const bool isAlive = co_await until([&] { return hasPiece() || !microphone.isRecording(); }, PieceTimeout);
        if (!isAlive || microphone.isLost()) {
            cancel();
            emit errorOccurred(QStringLiteral("audio recording error"));
            co_return;
        }
        // The recording is full. A rest shorter than a piece is not measured, but stop() still
        // passes it on.
        if (!hasPiece())
            break;

        const auto piece = microphone.samples().subspan(position, PieceLength);
        const float loudness = Signal::loudness(piece);
        position += PieceLength;
        if (loudness > VoiceLoudness)
            lastVoice = position;
        if (lastVoice)
            guess(piece);
        emit loudnessChanged(loudness);
        if (m_guessing != listening)
            co_return; // A listener has ended it.
    }
    stop();
}

void SphinxRecognizer::guess(std::span<const float> piece) {
    work([this, listening = m_listening.load(), samples = std::vector(piece.begin(), piece.end())] {
        if (m_guessing != listening)
            return;
        report(listening, [this, text = m_transcriber.guess(samples)] {
            if (!text.isEmpty() && std::exchange(m_partialText, text) != text)
                emit partialResult(text);
        });
    });
}

void SphinxRecognizer::work(std::function<void()> job) {
    m_worker.start([job = std::move(job), token = BackgroundWork()] { job(); });
}
