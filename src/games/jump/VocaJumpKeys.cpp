/*
 * Chooses the letters for the keys, mixing the right ones with decoys. CreateWrong builds the
 * shuffled offer for normal play and keyLabels cuts it to the panel, while feverLabels makes its
 * own pair.
 */
#include "games/jump/VocaJumpKeys.h"

#include "core/Random.h"

#include <QStringList>

#include <cmath>

namespace VocaJumpKeys {

namespace {

constexpr auto Keyboard = "qwertyuiopasdfghjklzxcvbnm";

QString decoyFrom(QString text, QChar right) {
    text.remove(right);
    text.remove(' ');
    return text.isEmpty() ? QString() : QString(text.at(Random::index(text.size())));
}

} // namespace

QString CreateWrong(const QString& missing, const QString& word, bool isKorean, const QString& pool) {
    // Grows with the gap, repeated letters included: 1 missing letter asks for 2 wrong ones, 3 ask
    // for 3.
    const int count = int(std::lround(missing.size() * 0.5)) + 1;
    QString distinct;
    for (const QChar letter : missing) {
        if (!distinct.contains(letter))
            distinct += letter;
    }
    QString wrong;
    if (isKorean) {
        const auto isCandidate = [&distinct](QChar syllable) {
            return !syllable.isSpace() && !distinct.contains(syllable);
        };
        QString candidates;
        for (const QChar syllable : pool) {
            if (isCandidate(syllable) && !candidates.contains(syllable))
                candidates += syllable;
        }
        // The loop below draws until it has this many different syllables, so the number is capped
        // at what the pool can give; otherwise it would not end. An empty pool gives 0 and is
        // never drawn from.
        const qsizetype wanted = std::min<qsizetype>(count, candidates.size());
        while (wrong.size() < wanted) {
            const QChar syllable = pool.at(Random::index(pool.size()));
            if (isCandidate(syllable) && !wrong.contains(syllable))
                wrong += syllable;
        }
    } else {
        wrong = Keyboard;
        for (const QChar letter : word) {
            // Each letter stands once in Keyboard, so one removal is enough, and a letter repeated
            // in the word finds nothing the second time.
            if (const qsizetype place = wrong.indexOf(letter); place >= 0)
                wrong.remove(place, 1);
        }
        Random::shuffle(wrong);
        wrong = wrong.left(count);
    }
    QString offered = wrong + distinct;
    Random::shuffle(offered);
    return offered;
}

QStringList keyLabels(const QString& offered) {
    QStringList labels;
    for (const QChar letter : offered.left(KeyRowLength))
        labels.append(letter);
    return labels;
}

QStringList feverLabels(QChar right, const QString& word, const QString& sentence) {
    // The upper bound is excluded, so this is 0 or 1, an index into the two labels.
    const int rightKey = Random::range(0, 2);
    QString decoy = decoyFrom(word, right);
    if (decoy.isEmpty())
        decoy = decoyFrom(sentence, right);
    if (decoy.isEmpty())
        decoy = " ";
    QStringList labels{decoy, decoy};
    labels[rightKey] = right;
    return labels;
}

} // namespace VocaJumpKeys
