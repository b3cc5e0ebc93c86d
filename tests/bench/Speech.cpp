/*
 * Plays synthesized speech to two graders, a transcriber whose readings are compared with the text
 * and a pronunciation assessor, and counts how often each accepts it. The sentences come from the
 * course files. For each one, ask() must set the sentence and its reference scores before grade()
 * takes recordings. Its own reading should pass, while the next sentence, silence and noise should
 * not, and a Tally per kind collects the outcomes that decide the exit code.
 */
#include "bench/Bench.h"
#include "core/StringExtension.h"
#include "hearing/Transcriber.h"
#include "speech/grading/STTComparison.h"
#include "support/Voice.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

constexpr float PassScore = 60;
constexpr double LeastRightPasses = 90;
constexpr double MostWrongPasses = 5;
constexpr double NoiseSeconds = 1.5;
constexpr char CourseVoice[] = "slt";

/// Card sentences and conversation lines, course by course, so that neighbours are about the same things.
QStringList sampleSentences(const QString& contentFolder) {
    QStringList paths;
    QDirIterator files(contentFolder + "/LumoraEnglish", {"*.json"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        paths.append(files.next());
    // QDirIterator promises no order, so sorting is what keeps neighbours and strided picks the
    // same from run to run.
    paths.sort();

    QStringList sentences;
    for (const QString& path : paths.filter("/Cards/")) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject card = QJsonDocument::fromJson(file.readAll()).object();
        sentences.append(card["sentence"].toString());
        for (const QJsonArray lines = card["dialog"].toArray(); const QJsonValue line : lines)
            sentences.append(line["sentence"].toString());
    }
    for (QString& sentence : sentences)
        sentence = StringExtension::RemoveSlash(sentence);
    // Cards without a sentence have left empty strings. Duplicates go after RemoveSlash, so that
    // sentences made equal by it count once and no sentence is its own neighbour.
    sentences.removeAll(QString());
    sentences.removeDuplicates();
    return sentences;
}

struct Tally {
    const char* name;
    bool shouldPass = false;
    int tries = 0;
    int devicePasses = 0;
    int serverPasses = 0;

    /// Prints the two rates and tells whether both meet their target.
    bool report() const {
        const double device = 100.0 * devicePasses / tries;
        const double server = 100.0 * serverPasses / tries;
        std::printf("%-14s %4d tries   device %5.1f %%   server %5.1f %%\n", name, tries, device, server);
        // The worse of the two rates decides: a right reading at 96 % and 88 % misses its target,
        // as 88 is below 90.
        return shouldPass ? std::min(device, server) >= LeastRightPasses : std::max(device, server) <= MostWrongPasses;
    }
};

/// Grades recordings of one sentence on both roads, as the speaking step does.
class Examiner {
public:
    void ask(const QString& sentence) {
        m_sentence = sentence;
        m_native = m_assessor.assess(Voice::say(sentence, CourseVoice), sentence);
    }

    void grade(std::span<const float> recording, Tally& tally) {
        const QStringList readings = m_transcriber.transcribe(recording, m_sentence);
        // One matching reading among the transcriber's alternatives is enough to pass.
        const bool passesOnDevice = std::ranges::any_of(readings, [this](const QString& reading) {
            return STTComparison().Comparison2(m_sentence, reading, 0) != ResultType::Fail;
        });
        Speech::ScoreResult scores = m_assessor.assess(recording, m_sentence);
        scores.RelativeCalculation(m_native);
        const bool passesOnServer = scores.isUsable() && scores.AccuracyScore() >= PassScore;

        ++tally.tries;
        tally.devicePasses += passesOnDevice;
        tally.serverPasses += passesOnServer;
        // Only outcomes against expectation are printed. value(0) gives an empty string when
        // nothing was heard.
        if (passesOnDevice != tally.shouldPass || passesOnServer != tally.shouldPass)
            std::printf("%s for \"%s\": heard \"%s\", scored %.0f\n", tally.name, qUtf8Printable(m_sentence),
                        qUtf8Printable(readings.value(0)), scores.AccuracyScore());
    }

private:
    Transcriber m_transcriber;
    PronunciationAssessor m_assessor;
    QString m_sentence;
    Speech::ScoreResult m_native;
};

} // namespace

int Bench::measureSpeech(const QString& contentFolder, int stride) {
    const QStringList sentences = sampleSentences(contentFolder);
    // With a single sentence, the "another card" reading would be the right one.
    if (sentences.size() < 2) {
        std::fprintf(stderr, "No sample courses in %s\n", qUtf8Printable(contentFolder));
        return EXIT_FAILURE;
    }

    Examiner examiner;
    Tally right{"right reading", true};
    Tally other{"another card"};
    Tally silence{"silence"};
    Tally noise{"noise"};
    for (int i = 0; i < sentences.size(); i += stride) {
        examiner.ask(sentences[i]);
        examiner.grade(Voice::say(sentences[i]), right);
        // The modulo wraps at the end: of 50 sentences, number 49 is paired with number 0.
        examiner.grade(Voice::say(sentences[(i + 1) % sentences.size()]), other);
        examiner.grade(Voice::silence(NoiseSeconds), silence);
        examiner.grade(Voice::noise(NoiseSeconds, i), noise);
    }

    bool meetsTargets = true;
    // `&=` does not short-circuit, so the later tallies are still printed after one has missed its
    // target.
    for (const Tally& tally : {right, other, silence, noise})
        meetsTargets &= tally.report();
    return meetsTargets ? EXIT_SUCCESS : EXIT_FAILURE;
}
