#pragma once

#include <QStringList>

#include <memory>
#include <random>
#include <span>
#include <vector>

struct ps_decoder_s;

/// PocketSphinx with its American English model. It takes mono sound at Signal::SpeechRate. Every call may take long,
/// and an object serves one thread at a time.
class SphinxDecoder {
public:
    enum class Purpose {
        Dictation, ///< hear() and transcribe()
        Alignment, ///< align()
    };

    /// Where a word lies in a recording.
    struct Segment {
        /// The dictionary entry: a second way to say "read" is "read(2)".
        QString entry;
        int firstFrame = 0;
        int frameCount = 0;
        /// By how much the word fits an average frame worse than the sound that fits it best; 0 is a perfect fit.
        float misfit = 0;
    };
    static constexpr int FramesPerSecond = 100;

    static bool isModelInstalled();
    /// Null if the model cannot be loaded.
    static std::unique_ptr<SphinxDecoder> load(Purpose purpose);
    ~SphinxDecoder();

    /// Takes the next piece of a running utterance and returns a first guess at all of it so far.
    QString hear(std::span<const float> samples);
    /// Ends the running utterance, if there is one.
    void forget();
    /// What was said in a whole recording, the likeliest reading first. Empty if it holds no words.
    QStringList transcribe(std::span<const float> samples, int maxReadings);

    /// The phones of a dictionary entry; empty if there is no such entry.
    QStringList phonesOf(const QString& entry) const;
    void addEntry(const QString& entry, const QStringList& phones);
    /// One segment for each of the given entries, said in that order; none if they cannot be fitted in.
    std::vector<Segment> align(std::span<const float> samples, const QStringList& entries);

private:
    explicit SphinxDecoder(ps_decoder_s* decoder) : m_decoder(decoder) {}
    Q_DISABLE_COPY_MOVE(SphinxDecoder)

    void process(std::span<const float> samples, bool isWhole);
    void decodeWhole(std::span<const float> samples);
    bool expect(const QStringList& entries);

    ps_decoder_s* m_decoder;
    std::minstd_rand m_dither;
    bool m_isHearing = false;
};
