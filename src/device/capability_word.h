#pragma once

#include <QChar>
#include <QString>

#include <cstdint>

namespace varmok {

// The reader's capability word, read through its upper-case hexadecimal digits counted from
// the right; a digit the text is too short to hold counts as 0.
class CapabilityWord {
  public:
    explicit CapabilityWord(std::uint32_t word) : digits_(QString::number(word, 16).toUpper()) {}

    QChar digit(int fromRight) const {
        const qsizetype i = digits_.size() - fromRight;
        return fromRight >= 1 && i >= 0 ? digits_[i] : QChar(u'0');
    }
    bool connectionFault() const { return digit(1) == u'F'; }
    bool hasBackUnit() const { return digit(5) == u'1'; }
    bool hasPrinter() const { return digit(7) == u'1'; }

  private:
    QString digits_;
};

}  // namespace varmok
