#pragma once

#include <QObject>
#include <QStringList>

/// Turns what the learner says into text. Every signal comes on the main thread. A listening that has started ends
/// with either finalResults() or errorOccurred(), unless it is cancelled.
class SpeechRecognizer : public QObject {
    Q_OBJECT
public:
    /// The recogniser of this device, made on first use and kept for the run.
    static SpeechRecognizer& instance();

    /// A tag such as "en-US" (the default) or "ko-KR".
    virtual void setLanguage(const QString& tag) = 0;
    /// Whether the language can be recognised here. Says nothing of the microphone.
    virtual bool isAvailable() const = 0;
    /// What the learner is asked to say. It is offered as an alternative only if the sound bears it out.
    virtual void setFavouredText(const QString& text) = 0;

    /// Listens until the learner falls silent or stop() is called. Gives errorOnStart() if it cannot.
    virtual void start() = 0;
    /// Stops listening; the outcome follows.
    virtual void stop() = 0;
    /// Stops listening; nothing follows.
    virtual void cancel() = 0;
    virtual bool isRecording() const = 0;

signals:
    /// All that has been understood so far; sent when it changes.
    void partialResult(const QString& text);
    void loudnessChanged(float loudness);
    void endOfSpeech();
    /// The readings of what was said, the likeliest first; never empty.
    void finalResults(const QStringList& alternatives);
    void errorOccurred(const QString& error);
    void errorOnStart(const QString& error);
};
