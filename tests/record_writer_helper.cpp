// Writes numbered records through the run's files until it is killed, and says after each one
// that the record counts as saved. It continues after the last whole record of the file.

#include "layout/codepage.h"
#include "reading/run_files.h"
#include "support/numbered_records.h"

#include <QFile>
#include <QStringList>

#include <cstdio>

using namespace varmok;
using namespace varmok::test;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: record_writer_helper DATAFILE\n");
        return 2;
    }
    const QString path = QFile::decodeName(argv[1]);
    int next = 0;
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly)) {
        for (const QString& line : AnsiToText(existing.readAll()).split(QStringLiteral("\r\n")))
            if (const int n = WholeRecordNumber(line); n >= 0) next = n + 1;
        existing.close();
    }

    const FormLayout layout = NumberedRecordLayout();
    RunFiles files(layout, RunSettings{}, path, QStringLiteral("."));
    const QString error = MessageText(
        files.Open(QFile::exists(path) ? RunFiles::OpenMode::Append : RunFiles::OpenMode::New),
        kMessageEnglish);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "open: %s\n", qPrintable(error));
        return 1;
    }
    FieldTexts values = MakeFieldTexts();
    for (;; ++next) {
        values[1] = NumberedRecord(next);
        const RunFiles::Saved saved = files.SaveSheet(values);
        if (!saved.error.isEmpty()) {
            std::fprintf(stderr, "save: %s\n",
                         qPrintable(MessageText(saved.error, kMessageEnglish)));
            return 1;
        }
        std::printf("saved %d\n", next);
        std::fflush(stdout);
    }
}
