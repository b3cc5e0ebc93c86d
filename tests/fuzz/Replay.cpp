// Stands in for libFuzzer outside the fuzz build: runs the target over every file in the folders that it is given,
// so that the seeds and the inputs that once broke a reader stay tests.

#include "FuzzInput.h"

#include <QDirIterator>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize) // targets that need nothing set up once do not define it
        LLVMFuzzerInitialize(&argc, &argv);
    int count = 0;
    for (int folder = 1; folder < argc; ++folder) {
        QDirIterator files(QString::fromLocal8Bit(argv[folder]), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(file.fileName()));
                return 1;
            }
            const QByteArray input = file.readAll();
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size()));
            ++count;
        }
    }
    std::printf("%d inputs read\n", count);
    return count > 0 ? 0 : 1; // a target without seeds tests nothing
}
