/*
 * Runs one PocketSphinx decoder in two ways: on a running utterance fed piece by piece, and on
 * whole recordings. Running speech keeps an utterance open between calls, and m_isHearing records
 * that; decoding a whole recording closes it first. Alignment swaps the search for a chain of the
 * expected words before it decodes. All sound passes through process, which turns it into the
 * 16-bit samples that the library takes.
 */
#include "hearing/SphinxDecoder.h"

#include <QFile>

#include <pocketsphinx.h>
#include <sphinxbase/ckd_alloc.h>
#include <sphinxbase/err.h>

#include <algorithm>

namespace {

constexpr char AcousticModel[] = SPEECH_MODEL_FOLDER "/en-us";
constexpr char LanguageModel[] = SPEECH_MODEL_FOLDER "/en-us.lm.bin";
constexpr char Dictionary[] = SPEECH_MODEL_FOLDER "/cmudict-en-us.dict";
constexpr char AlignmentSearch[] = "alignment";
/// Many paths through the lattice spell the same words, so more are looked at than are wanted.
constexpr int MaxPaths = 40;

// The caller owns the result and must free it. Silence removal is off so that quiet frames are
// kept and frame numbers follow the recording's time.
cmd_ln_t* configuration(SphinxDecoder::Purpose purpose) {
    cmd_ln_t* config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", AcousticModel, "-dict", Dictionary,
                                   "-remove_silence", "no", nullptr);
    if (purpose == SphinxDecoder::Purpose::Dictation) {
        cmd_ln_set_str_r(config, "-lm", LanguageModel);
        // Caps how many sound models stay active in a frame, which bounds the time that dictation
        // takes.
        cmd_ln_set_int32_r(config, "-maxhmmpf", 5000);
        return config;
    }

    // Every sound is scored in every frame, since a word is measured against the best of them all; and hardly a path
    // is given up, so that a badly said word is still found.
    cmd_ln_set_boolean_r(config, "-compallsen", TRUE);
    cmd_ln_set_boolean_r(config, "-bestpath", FALSE);
    for (const char* beam : {"-beam", "-pbeam", "-wbeam"})
        cmd_ln_set_float64_r(config, beam, 1e-300);
    return config;
}

// Tells the decoder's own entries, such as "<sil>" or "[NOISE]", from words. Only the start is
// looked at, so "read(2)" still counts as a word.
bool isFiller(const QString& entry) {
    return entry.startsWith(u'<') || entry.startsWith(u'[') || entry.startsWith(u'(');
}

} // namespace

bool SphinxDecoder::isModelInstalled() {
    return QFile::exists(LanguageModel) && QFile::exists(Dictionary);
}

std::unique_ptr<SphinxDecoder> SphinxDecoder::load(Purpose purpose) {
    err_set_logfp(nullptr);
    cmd_ln_t* config = configuration(purpose);
    ps_decoder_t* decoder = ps_init(config);
    // The decoder holds its own reference to the configuration, so this one is given up whether or
    // not ps_init succeeded.
    cmd_ln_free_r(config);
    return std::unique_ptr<SphinxDecoder>(decoder ? new SphinxDecoder(decoder) : nullptr);
}

SphinxDecoder::~SphinxDecoder() {
    ps_free(m_decoder);
}

QString SphinxDecoder::hear(std::span<const float> samples) {
    // Only the first piece after a forget() starts an utterance; later ones continue it.
    if (!std::exchange(m_isHearing, true))
        ps_start_utt(m_decoder);
    process(samples, false);
    return QString::fromUtf8(ps_get_hyp(m_decoder, nullptr));
}

void SphinxDecoder::forget() {
    // The flag is cleared along with the test, so calling this twice ends the utterance only once.
    if (std::exchange(m_isHearing, false))
        ps_end_utt(m_decoder);
}

QStringList SphinxDecoder::transcribe(std::span<const float> samples, int maxReadings) {
    decodeWhole(samples);
    QStringList readings{QString::fromUtf8(ps_get_hyp(m_decoder, nullptr))};
    if (readings.first().isEmpty())
        return {};

    ps_nbest_t* path = ps_nbest(m_decoder);
    // Stops at whichever comes first: no more paths, MaxPaths looked at, or enough readings. The
    // best reading is in the list already, so a path that repeats it is passed over.
    for (int i = 0; path && i < MaxPaths && readings.size() < maxReadings; ++i, path = ps_nbest_next(path)) {
        const QString reading = QString::fromUtf8(ps_nbest_hyp(path, nullptr));
        if (!reading.isEmpty() && !readings.contains(reading))
            readings.append(reading);
    }
    // ps_nbest_next frees the iterator itself when it runs out, so only a search that stopped
    // early leaves one to free.
    if (path)
        ps_nbest_free(path);
    return readings;
}

QStringList SphinxDecoder::phonesOf(const QString& entry) const {
    // The library allocates this text and leaves it to the caller, hence ckd_free. An unknown word
    // gives null, which becomes an empty list.
    char* phones = ps_lookup_word(m_decoder, qUtf8Printable(entry));
    const QStringList result = QString::fromUtf8(phones).split(u' ', Qt::SkipEmptyParts);
    ckd_free(phones);
    return result;
}

void SphinxDecoder::addEntry(const QString& entry, const QStringList& phones) {
    // An entry that exists keeps its phones. FALSE leaves the present search as it is; the one
    // that expect() builds later finds the new word.
    if (!phones.isEmpty() && phonesOf(entry).isEmpty())
        ps_add_word(m_decoder, qUtf8Printable(entry), qUtf8Printable(phones.join(u' ')), FALSE);
}

std::vector<SphinxDecoder::Segment> SphinxDecoder::align(std::span<const float> samples, const QStringList& entries) {
    if (entries.isEmpty() || !expect(entries))
        return {};
    decodeWhole(samples);

    std::vector<Segment> segments;
    for (ps_seg_t* found = ps_seg_iter(m_decoder); found; found = ps_seg_next(found)) {
        const QString entry = QString::fromUtf8(ps_seg_word(found));
        int first = 0;
        int last = 0;
        int32 score = 0;
        ps_seg_frames(found, &first, &last);
        ps_seg_prob(found, &score, nullptr, nullptr);
        // Both end frames belong to the word: 10 to 39 is 30 frames, and a score of -1200 over
        // them gives a misfit of 40. The minimum of 1 keeps the division valid.
        const int count = std::max(last - first + 1, 1);
        if (!isFiller(entry))
            segments.push_back({entry, first, count, float(-score) / float(count)});
    }
    // If the decoder did not get through the whole chain, the words found cannot be matched to the
    // entries by position, so none are returned.
    if (std::ssize(segments) != entries.size())
        return {};
    return segments;
}

void SphinxDecoder::process(std::span<const float> samples, bool isWhole) {
    // The model has never met perfect silence, so the faintest of noises is added.
    std::uniform_real_distribution<float> noise(-2, 2);
    std::vector<int16> values(samples.size());
    std::ranges::transform(samples, values.begin(), [&](float sample) {
        // Clamping comes before the conversion, because a float outside the range of int16 has no
        // defined result there.
        return int16(std::clamp(sample * 32767 + noise(m_dither), -32767.0f, 32767.0f));
    });
    ps_process_raw(m_decoder, values.data(), values.size(), FALSE, isWhole);
}

void SphinxDecoder::decodeWhole(std::span<const float> samples) {
    // An utterance still open from hear() must end before another can start, so decoding a whole
    // recording also drops any running guess.
    forget();
    // A whole recording is normalised by its own mean, and owes nothing to those before it.
    ps_get_feat(m_decoder)->cmn = CMN_BATCH;
    // Reseeding gives a recording the same noise, and so the same result, whenever it is decoded.
    m_dither.seed();
    // The library counts segment times across a whole stream; starting a new one makes firstFrame
    // count from the start of this recording.
    ps_start_stream(m_decoder);
    ps_start_utt(m_decoder);
    process(samples, true);
    ps_end_utt(m_decoder);
}

// Sets up a search that accepts just these words in this order. N words need N + 1 states: two
// entries give 0 to 1 to 2, with a log probability of 0, which is certainty, on each step.
bool SphinxDecoder::expect(const QStringList& entries) {
    const int count = int(entries.size());
    fsg_model_t* chain = fsg_model_init(AlignmentSearch, ps_get_logmath(m_decoder), 1, count + 1);
    chain->start_state = 0;
    chain->final_state = count;
    for (int i = 0; i < count; ++i)
        fsg_model_trans_add(chain, i, i + 1, 0, fsg_model_word_add(chain, qUtf8Printable(entries[i])));
    const bool isSet = ps_set_fsg(m_decoder, AlignmentSearch, chain) == 0;
    // ps_set_fsg keeps its own reference, so this one is released on success and failure alike.
    fsg_model_free(chain);
    return isSet && ps_set_search(m_decoder, AlignmentSearch) == 0;
}
