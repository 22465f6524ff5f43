// An earlier data file from the fuzzer, read back as a run starts from it. The first byte
// picks the code page, the separators and the language; the layout is the example exam's,
// which has unique and running-number fields.
#include "layout/layout_loader.h"
#include "reading/earlier_records.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using namespace varmok;

QString DataPath() {
    static const QString path = [] {
        const char* dir = std::getenv("TMPDIR");
        return QStringLiteral("%1/varmok-fuzz-%2.dat")
            .arg(QString::fromLocal8Bit(dir && *dir ? dir : "/tmp"))
            .arg(::getpid());
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FormLayout exam = LoadLayout(QStringLiteral(VARMOK_EXAMPLES "/exam/SINAV.fmt"));
    if (size == 0) return 0;
    const std::uint8_t options = data[0];
    FormLayout layout = exam;
    layout.isUtf8 = options & 1;
    const QString separator = (options & 2) ? QStringLiteral(";") : QString();
    const QString characterSeparator = (options & 4) ? QStringLiteral(",") : QString();

    {
        QFile file(DataPath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        file.write(reinterpret_cast<const char*>(data + 1), static_cast<qint64>(size - 1));
    }
    const EarlierRecords r = ReadEarlierRecords(DataPath(), layout, separator, characterSeparator);
    if (!r.readable) std::abort();
    QString shown;
    SplitRecordLine(layout, r.lastRecordLines, separator, characterSeparator, &shown);
    return 0;
}
