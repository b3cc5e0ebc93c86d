/*
 * Reads words from the standard input until it ends, and prints each with its phonetic keys on one
 * line, separated by tabs.
 */
#include "bench/Bench.h"
#include "speech/phonetic/Phonetic.h"

#include <QTextStream>

int Bench::printKeys() {
    QTextStream in(stdin);
    QTextStream out(stdout);
    for (QString word; in.readLineInto(&word);) {
        const Phonetic::Keys keys = Phonetic::doubleMetaphone(word);
        out << word << '\t' << Phonetic::metaphone3(word) << '\t' << keys.primary << '\t' << keys.alternate << '\n';
    }
    return EXIT_SUCCESS;
}
