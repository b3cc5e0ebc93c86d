/*
 * Scores a spoken text by aligning it with the voiced part of the recording twice, first as words
 * and then as the phones of those words. Each aligned segment's misfit becomes a score from 0 to
 * 100, phones are grouped into syllables, and the words are summed up into overall scores. Words
 * that cannot be spoken join the list only after that sum, so they do not affect it. The decoder
 * is loaded on first use and shared by all calls under one lock.
 */
#include "hearing/PronunciationAssessor.h"

#include "hearing/Pronunciation.h"
#include "hearing/Signal.h"
#include "hearing/SphinxDecoder.h"

#include <algorithm>
#include <cmath>

using namespace Speech;

namespace {

using Segment = SphinxDecoder::Segment;

constexpr int TicksPerFrame = TicksPerSecond / SphinxDecoder::FramesPerSecond;
constexpr int TicksPerSample = TicksPerSecond / Signal::SpeechRate;
// A quarter of a second. Only the part of a pause beyond it counts as hesitation.
constexpr int LongestFluentPause = TicksPerSecond / 4;
constexpr float MispronouncedBelow = 60;

/// The misfits at which a score is still 100 and already 0.
struct Scale {
    float flawless;
    float unrecognisable;

    // Falls in a straight line between the two misfits and is flat outside them. On WordScale, a
    // misfit of 65 gives (95 - 65) / 60, a score of 50, and a word counts as mispronounced from a
    // misfit a little over 59.
    float score(float misfit) const {
        return std::round(100 * std::clamp((unrecognisable - misfit) / (unrecognisable - flawless), 0.0f, 1.0f));
    }
};
constexpr Scale WordScale{35, 95};
/// Phonemes are aligned with less knowledge of their neighbours, so even good ones fit worse.
constexpr Scale PhonemeScale{55, 135};

// Frames count from the start of the voiced part; origin moves them to the time of the whole
// recording.
ScoredSpan scored(const Segment& segment, const Scale& scale, qint32 origin) {
    return {scale.score(segment.misfit), origin + segment.firstFrame * TicksPerFrame,
            segment.frameCount * TicksPerFrame};
}

// Needs at least one phoneme. The score is the plain mean, while the duration runs from the first
// start to the last end, gaps included.
SyllablesItem syllableOf(const QList<PhonemesItem>& phonemes) {
    SyllablesItem syllable;
    for (const PhonemesItem& phoneme : phonemes) {
        syllable.Syllable += phoneme.Phoneme;
        syllable.AccuracyScore += phoneme.AccuracyScore / float(phonemes.size());
    }
    syllable.Offset = phonemes.first().Offset;
    syllable.Duration = phonemes.last().Offset + phonemes.last().Duration - syllable.Offset;
    return syllable;
}

/// Every vowel after the first begins a syllable, together with the consonant before it.
QList<SyllablesItem> syllablesOf(const QStringList& phones, const QList<PhonemesItem>& phonemes) {
    QList<SyllablesItem> syllables;
    qsizetype start = 0;
    bool hasVowel = false;
    for (qsizetype i = 0; i < phones.size(); ++i) {
        // The exchange runs for vowels only and lets the first one pass. So a cut always has a
        // vowel somewhere before it, and phones[i - 1] exists.
        if (!Pronunciation::isVowel(phones[i]) || !std::exchange(hasVowel, true))
            continue;
        // For B AH T ER the second vowel is at 3 and T stands before it, so the cut is at 2: B AH
        // and T ER. Between two adjacent vowels the cut is at the second. No syllable comes out
        // empty.
        const qsizetype next = Pronunciation::isVowel(phones[i - 1]) ? i : i - 1;
        syllables.append(syllableOf(phonemes.mid(start, next - start)));
        start = next;
    }
    syllables.append(syllableOf(phonemes.mid(start)));
    return syllables;
}

/// Aligns the phones of the aligned words. Empty if they cannot be fitted in.
std::vector<Segment> alignPhones(SphinxDecoder& decoder, std::span<const float> voice, std::span<const Segment> words) {
    QStringList entries;
    for (const Segment& word : words) {
        for (const QString& phone : decoder.phonesOf(word.entry)) {
            // The prefix keeps a phone's entry apart from the word entries in the same decoder.
            entries.append(u'_' + phone);
            decoder.addEntry(entries.last(), {phone});
        }
    }
    return decoder.align(voice, entries);
}

WordsItem scoreWord(const Segment& segment, const QStringList& phones, std::span<const Segment> aligned,
                    qint32 origin) {
    WordsItem word{scored(segment, WordScale, origin)};
    word.ErrorType = word.AccuracyScore < MispronouncedBelow ? "Mispronunciation" : "None";
    // Reads the first phones.size() segments of aligned, so the caller must pass a span that
    // starts at this word's phones.
    for (qsizetype i = 0; i < phones.size(); ++i)
        word.Phonemes.append({scored(aligned[i], PhonemeScale, origin), phones[i].toLower()});
    word.Syllables = syllablesOf(phones, word.Phonemes);
    return word;
}

/// The overall scores of words that have been heard. A word weighs as much as it lasts.
NBestItem summarise(const QList<WordsItem>& words) {
    double weightedScore = 0;
    double speaking = 0;
    double hesitating = 0;
    // Starting from the first word's own offset leaves silence before it out of the hesitation.
    qint32 previousEnd = words.first().Offset;
    for (const WordsItem& word : words) {
        weightedScore += double(word.AccuracyScore) * word.Duration;
        speaking += word.Duration;
        // A pause of 0.6 s adds 0.35 s. With 3 s of words and 1 s of such excess, fluency is 75.
        hesitating += std::max(word.Offset - previousEnd - LongestFluentPause, 0);
        previousEnd = word.Offset + word.Duration;
    }
    const auto wellSaid = std::ranges::count(words, QStringLiteral("None"), &WordsItem::ErrorType);

    NBestItem best;
    best.AccuracyScore = float(std::round(weightedScore / speaking));
    best.FluencyScore = float(std::round(100 * speaking / (speaking + hesitating)));
    best.CompletenessScore = std::round(100 * float(wellSaid) / float(words.size()));
    // Accuracy weighs three fifths: 80, with fluency 100 and completeness 50, gives 390 / 5 = 78.
    best.PronScore = std::round((3 * best.AccuracyScore + best.FluencyScore + best.CompletenessScore) / 5);
    best.Confidence = best.AccuracyScore / 100;
    return best;
}

/// Screens pair the words with the text's by position, so what could not be said keeps its place: a mark that stands
/// alone cannot be wrong, and a word in another script has not been heard.
QList<WordsItem> inWrittenOrder(QList<WordsItem> heard, const QStringList& written) {
    for (qsizetype i = 0; i < written.size(); ++i) {
        const QString word = Pronunciation::bareWord(written[i]);
        // The heard words keep the text's order, so a mismatch at i means that this token was not
        // aligned. For "Hi - there" the dash is inserted at 1 and "there" moves to 2.
        if (i < heard.size() && heard[i].Word == word)
            continue;
        heard.insert(i, word.isEmpty() ? WordsItem{{100}, written[i], "None"} : WordsItem{{0}, word, "Omission"});
    }
    return heard;
}

} // namespace

PronunciationAssessor::PronunciationAssessor() = default;
PronunciationAssessor::~PronunciationAssessor() = default;

ScoreResult PronunciationAssessor::assess(std::span<const float> recording, const QString& text) {
    const QStringList written = text.split(u' ');
    if (written.size() > MaxWords || recording.size() > MaxSeconds * Signal::SpeechRate)
        return {RecognitionStatus::Error};
    const auto voice = Signal::voicedPart(recording);
    if (voice.empty())
        return {RecognitionStatus::InitialSilenceTimeout};

    // Held to the end, because each call adds its own entries to the shared decoder. If loading
    // fails, the pointer stays null and the next call tries again.
    const std::scoped_lock lock(m_mutex);
    if (!m_decoder)
        m_decoder = SphinxDecoder::load(SphinxDecoder::Purpose::Alignment);
    if (!m_decoder)
        return {RecognitionStatus::Error};

    QStringList entries;
    for (const QString& token : written) {
        const QString word = Pronunciation::bareWord(token);
        const QStringList phones = Pronunciation::phonesOf(word, *m_decoder);
        m_decoder->addEntry(word, phones);
        if (!phones.isEmpty())
            entries.append(word);
    }
    const std::vector<Segment> wordSegments = m_decoder->align(voice, entries);
    const std::vector<Segment> phoneSegments = alignPhones(*m_decoder, voice, wordSegments);
    if (phoneSegments.empty())
        return {RecognitionStatus::NoMatch};

    // voice is a view into recording, so the pointer difference is the number of samples cut from
    // the front. The limit of 30 s, or 300 million ticks, keeps the times within 32 bits.
    const auto origin = qint32((voice.data() - recording.data()) * TicksPerSample);
    QList<WordsItem> words;
    // The phone segments lie in one run in word order. Each word takes as many as it has phones,
    // so the count here must match the one in alignPhones.
    std::span unusedPhones = phoneSegments;
    for (const Segment& segment : wordSegments) {
        const QStringList phones = m_decoder->phonesOf(segment.entry);
        words.append(scoreWord(segment, phones, unusedPhones, origin));
        words.last().Word = entries[words.size() - 1];
        unusedPhones = unusedPhones.subspan(phones.size());
    }

    NBestItem best = summarise(words);
    best.Lexical = best.ITN = best.MaskedITN = entries.join(u' ');
    best.Display = text;
    best.Words = inWrittenOrder(words, written);
    // Measured on the words that were heard, since the inserted ones have an offset of 0.
    const qint32 start = words.first().Offset;
    return {RecognitionStatus::Success, start, words.last().Offset + words.last().Duration - start, {best}};
}
