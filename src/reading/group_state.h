#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <array>

namespace varmok {

// Values of unique-value fields already recorded, for the whole program's life. Values are
// compared whole and exactly: they are decoded marks, so letter case carries meaning.
class GroupValues {
  public:
    bool Contains(const QString& value) const { return values_.contains(value); }
    void Add(const QString& value) { values_.insert(value); }
    void AddAll(const QStringList& values) {
        for (const QString& v : values) values_.insert(v);
    }
    qsizetype size() const { return values_.size(); }

  private:
    QSet<QString> values_;
};

// Groups armed by group-key fields of the current sheet, 0..90.
class GroupFlags {
  public:
    static constexpr int kCount = 91;
    bool IsSet(int group) const { return group >= 0 && group < kCount && flags_[group]; }
    void Set(int group) {
        if (group >= 0 && group < kCount) flags_[group] = true;
    }
    void Clear() { flags_.fill(false); }

  private:
    std::array<bool, kCount> flags_{};
};

}  // namespace varmok
