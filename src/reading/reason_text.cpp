#include "reading/reason_text.h"

#include "messages/message.h"

#include <optional>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

// The arguments a reason worded from `source` was filled with, when it was; one hole at most.
std::optional<QStringList> ArgumentsOf(const QString& source, const QString& reason) {
    const qsizetype hole = source.indexOf(u"%1"_s);
    if (hole < 0)
        return reason == source ? std::optional<QStringList>(QStringList{}) : std::nullopt;
    const QString before = source.left(hole);
    const QString after = source.mid(hole + 2);
    if (reason.size() < before.size() + after.size() || !reason.startsWith(before) ||
        !reason.endsWith(after))
        return std::nullopt;
    return QStringList{reason.mid(before.size(), reason.size() - before.size() - after.size())};
}

}  // namespace

QString ReasonText(const QString& reason, bool english) {
    if (english || reason.isEmpty()) return reason;
    // Of the sources that fit, the one with the most words of its own: "%1 does not exist."
    // also fits "x is a link to a file that does not exist."
    std::optional<Message> best;
    qsizetype bestWords = -1;
    for (MessageCode code : AllMessageCodes()) {
        if (code == MessageCode::SystemError) continue;
        const QString source = MessageSource(code);
        const auto args = ArgumentsOf(source, reason);
        if (args && source.size() > bestWords) {
            best = Message{code, *args};
            bestWords = source.size();
        }
    }
    if (best) return MessageText(*best, kMessageTurkish);
    for (int error : WordedSystemErrors()) {
        if (reason == qt_error_string(error))
            return MessageText({MessageCode::SystemError, {QString::number(error)}},
                               kMessageTurkish);
    }
    return reason;
}

}  // namespace varmok
