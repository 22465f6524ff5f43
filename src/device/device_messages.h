#pragma once

#include <QString>

#include <cstdint>

namespace varmok {

// The question asked when the reader does not open.
QString ReaderCheckListText(bool english);

// The message of a reader that reports a connection fault (one text in both languages).
QString ConnectionFaultText();

// The status text of `code` (or "<code> nolu hata" / "<code> error" when it has no row),
// a carriage return, and the question whether to go on.
QString StatusQuestionText(std::uint32_t code, bool english);
// The same with a line naming the file of a sheet that could not be read; none when empty.
QString StatusQuestionText(std::uint32_t code, bool english, const QString& sheetName);

}  // namespace varmok
