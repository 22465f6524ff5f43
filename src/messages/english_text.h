#pragma once

#include "messages/message.h"

namespace varmok {

// A message of ours in English: the words the page readers' and the scanner's reasons carry
// into the journal and onto the command line, which keep them as they were written.
inline QString EnglishText(MessageCode code, QStringList args = {}) {
    return MessageText({code, std::move(args)}, kMessageEnglish);
}

}  // namespace varmok
