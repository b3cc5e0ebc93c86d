#pragma once

#include "engine/GenericMonoSingleton.h"
#include "engine/Routine.h"
#include "engine/speech/SpeechRecognizer.h"
#include "hearing/Transcriber.h"

#include <QThreadPool>

#include <atomic>
#include <span>

/// Recognises English with PocketSphinx, on a thread of its own. The first listening loads the model there, while the
/// microphone already records: a learner who skips speaking never holds its 80 MB.
class SphinxRecognizer : public SpeechRecognizer, public GenericMonoSingleton<SphinxRecognizer> {
    Q_OBJECT
public:
    static constexpr bool KeepAcrossScenes = true;

    SphinxRecognizer();
    ~SphinxRecognizer() override;

    void setLanguage(const QString& tag) override { m_language = tag; }
    bool isAvailable() const override;
    void setFavouredText(const QString& text) override { m_favouredText = text; }
    void start() override;
    void stop() override;
    void cancel() override;
    bool isRecording() const override { return m_isRecording; }

private:
    Routine listen();
    void guess(std::span<const float> piece);
    void endListening();

    /// Runs a job on the worker thread, after those before it.
    void work(std::function<void()> job);
    /// From the worker thread: runs an action on the main thread, unless that listening has been given up.
    template <class Action>
    void report(int listening, Action action);

    QString m_language = QStringLiteral("en-US");
    QString m_favouredText;
    bool m_isRecording = false;
    QString m_partialText;
    Routine m_listenRoutine;
    /// Counts the listenings, so that what is left of an earlier one can be told and dropped.
    std::atomic<int> m_listening = 0;
    /// The listening that still wants partial results, or 0.
    std::atomic<int> m_guessing = 0;

    Transcriber m_transcriber; ///< Touched by the worker only.
    QThreadPool m_worker;
};
