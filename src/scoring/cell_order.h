#pragma once

#include <QCollator>
#include <QString>

namespace varmok {

// How a results table orders a column when its header is clicked: cells that are numbers
// ("12", "-2,5", "7.25") by their value and before the others, other text by the Turkish
// alphabet (C before Ç, I before İ, O before Ö), empty cells last.
class CellOrder {
  public:
    CellOrder();
    bool Less(const QString& a, const QString& b) const;

  private:
    QCollator collator_;
};

}  // namespace varmok
