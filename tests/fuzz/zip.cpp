// A downloaded content pack, unpacked into its folder.

#include "FuzzInput.h"
#include "core/Util.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::silenceLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QTemporaryDir folder;
    const QString archive = folder.filePath("pack.zip");
    QFile file(archive);
    if (!file.open(QIODevice::WriteOnly) || file.write(Fuzz::bytes(data, size)) != qint64(size))
        Fuzz::fail("cannot write the archive");
    file.close();

    Util::UnZipFiles(archive, folder.filePath("pack"), {}, true);
    // Whatever the archive says, all that it leaves is inside its folder.
    QDirIterator left(folder.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    while (left.hasNext()) {
        if (left.next() != folder.filePath("pack"))
            Fuzz::fail("an entry landed outside its folder");
    }
    return 0;
}
