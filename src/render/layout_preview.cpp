#include "layout_preview.h"

#include "file_safety/safe_file.h"
#include "layout/codepage.h"
#include "layout/numbers.h"

#include <QFile>

#include <fcntl.h>

namespace varmok {

namespace {

// Values 1 to 4 of a field line as numbers; false when one of them is absent or no number.
bool ReadRect(const QString& line, PreviewRect& rect) {
    const QStringList values = line.split(u'=');
    if (values.size() < 5) return false;  // value 4 ends at the fourth "="
    double numbers[4];
    for (int i = 0; i < 4; ++i) {
        const auto n = LeadingNumber(values[i]);
        if (!n) return false;
        numbers[i] = *n;
    }
    rect = {numbers[0], numbers[1], numbers[2], numbers[3]};
    return true;
}

}  // namespace

bool LayoutPreview::Load(const QString& fmtPath) {
    // Only a plain file: a name typed into the list may hit a pipe, which must not block.
    QString error;
    const int fd = OpenPlainFile(fmtPath, O_RDONLY, false, error);
    if (fd < 0) return false;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return false;
    // Line by line: the preview redraws on every keystroke, and a name may hit any file.
    // The values used here are plain digits, so a UTF-8 layout reads the same way.
    auto nextLine = [&file](QString& line) {
        if (file.atEnd()) return false;
        QByteArray bytes = file.readLine();
        if (bytes.endsWith('\n')) bytes.chop(1);
        if (bytes.endsWith('\r')) bytes.chop(1);
        line = AnsiToText(bytes);
        return true;
    };

    QString line;
    nextLine(line);
    const QStringList header = line.split(u'=');
    reversed_ = header.size() > 4 && header[3] == u"T";

    filled_ = 0;
    sources_.fill(0);
    int fieldNo = 0;
    while (filled_ < kEntries && nextLine(line) && !line.isEmpty()) {
        ++fieldNo;
        if (line.startsWith(u'/')) continue;  // back side
        PreviewRect rect;
        if (!ReadRect(line, rect)) continue;
        ++filled_;
        rects_[static_cast<std::size_t>(filled_)] = rect;
        sources_[static_cast<std::size_t>(filled_)] = fieldNo;
    }
    return true;
}

}  // namespace varmok
