#pragma once

#include "messages/message.h"

#include <QtGlobal>

#include <span>

namespace varmok {

// One message of the catalogue: its code and its English source, the key of its Turkish words
// in the translation file (context "Message").
struct MessageEntry {
    MessageCode code;
    const char* source;
};

// The catalogue, one part a section of the program.
std::span<const MessageEntry> WindowMessages();
std::span<const MessageEntry> RecordMessages();
std::span<const MessageEntry> LayoutMessages();
std::span<const MessageEntry> ScanningMessages();
std::span<const MessageEntry> ScoreMessages();
std::span<const MessageEntry> ExamMessages();

}  // namespace varmok
