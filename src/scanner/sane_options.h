#pragma once

#include <QString>
#include <QStringList>

#include <sane/sane.h>

#include <optional>
#include <utility>

namespace varmok {

// The options of one open SANE device, by their SANE names. Every descriptor is fetched before
// any option is touched (some backends insist), and again whenever setting one changes others.
class SaneOptions {
  public:
    explicit SaneOptions(SANE_Handle handle) : handle_(handle) { Reload(); }

    bool Has(const QString& name) const { return Find(name) >= 0; }
    // Active and settable.
    bool CanSet(const QString& name) const;

    // Sets `name` from the text a user types: yes/no for switches, numbers (a comma list for
    // arrays), a text or one of the offered texts (any letter case). An error text naming the
    // option, empty when it was set. A number outside what the option offers is refused; one
    // the device rounded or clamped leaves a note.
    QString Set(const QString& name, const QString& value);
    // The notes Set left since the last call: values the device took otherwise than given.
    QStringList TakeNotes() { return std::exchange(notes_, {}); }
    // Sets a number option to the offered value nearest to `value`; false when it cannot.
    bool SetNearest(const QString& name, double value);

    // The texts a text option offers; empty when it offers no list.
    QStringList Choices(const QString& name) const;
    // The numbers a number option offers as a list; empty when it offers a range or nothing.
    QList<double> NumberChoices(const QString& name) const;
    // The range a number option offers, when it offers one.
    std::optional<std::pair<double, double>> Range(const QString& name) const;
    // The current value of a number or switch option, when it has one.
    std::optional<double> Number(const QString& name) const;
    // The current value of a text option.
    QString Text(const QString& name) const;
    // The unit of a number option.
    SANE_Unit Unit(const QString& name) const;

  private:
    void Reload();
    int Find(const QString& name) const;
    const SANE_Option_Descriptor* Descriptor(int index) const;
    QString Apply(int index, void* value, SANE_Int* info = nullptr);

    SANE_Handle handle_;
    QList<QString> names_;  // by option index; empty for groups and nameless options
    QStringList notes_;
};

}  // namespace varmok
