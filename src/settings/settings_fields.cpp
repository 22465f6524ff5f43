/*
 * Maps each settings field name to two functions: one reads the field from AppSettings as JSON,
 * the other checks a text value and puts it on a SettingsModel panel. Fields() builds that table
 * once, in settings-file order, and SettingsFieldNames and SettingsToJson both walk it.
 * SetSettingsField finds the named row, runs its setter on a copy of the panel and keeps the copy
 * only when the setter reports no problem. Setters are built by small factories (Choice, Flag,
 * Text, WholeNumberIn) that return an error text, where an empty text means the value was
 * accepted. The Brand row has no setter and is handled by SetBrand.
 */
#include "settings_fields.h"

#include "layout/codepage.h"

#include <QJsonValue>

#include <functional>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace varmok {

namespace {

using Json = std::function<QJsonValue(const AppSettings&)>;
using Setter = std::function<QString(SettingsModel&, const QString&)>;

// A null set marks a field that SetSettingsField hands to SetBrand.
struct Field {
    QString name;
    Json json;
    Setter set;
};

// Surrounding spaces are allowed, but toInt fails on empty text, a decimal point or overflow: " 3
// " gives 3, while "3.0" gives nothing.
std::optional<int> WholeNumber(const QString& value) {
    bool ok = false;
    const int n = value.trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return n;
}

Setter WholeNumberIn(int last, const QString& what, std::function<void(SettingsModel&, int)> put) {
    return [last, what, put](SettingsModel& panel, const QString& value) -> QString {
        const auto n = WholeNumber(value);
        // The range is 0..last inclusive, so with last 1 the value "2" gives "takes an option
        // number 0..1".
        if (!n || *n < 0 || *n > last) return u"takes %1 0..%2"_s.arg(what).arg(last);
        put(panel, *n);
        return {};
    };
}

// A choice given as the number its file line holds.
Setter Choice(int lastOption, std::function<void(SettingsModel&, int)> select) {
    return WholeNumberIn(lastOption, u"an option number"_s, std::move(select));
}

// Selecting an option fills the panel's optional group through the member pointer.
Setter Choice(int lastOption, std::optional<int> SettingsModel::*group) {
    return Choice(lastOption, [group](SettingsModel& panel, int n) { panel.*group = n; });
}

Setter Flag(std::function<void(SettingsModel&, bool)> tick) {
    return [tick](SettingsModel& panel, const QString& value) -> QString {
        const QString v = value.trimmed();
        // After trimming the value must be exactly 0 or 1, so "true" and "2" are both rejected.
        if (v != u"0"_s && v != u"1"_s) return u"takes 0 or 1"_s;
        tick(panel, v == u"1"_s);
        return {};
    };
}

Setter Flag(bool SettingsModel::*box) {
    return Flag([box](SettingsModel& panel, bool ticked) { panel.*box = ticked; });
}

// A text the settings file can hold on one line of its code page.
QString TextProblem(const QString& value) {
    // A line break would push every later field onto the wrong line of the file.
    if (value.contains(u'\r') || value.contains(u'\n')) return u"cannot hold a line break"_s;
    // A round trip through the file's code page rejects any character that does not come back
    // unchanged.
    if (AnsiToText(TextToAnsi(value)) != value)
        return u"holds characters the settings file cannot store"_s;
    return {};
}

struct TextRule {
    int maxLength = -1;  // -1: any length
    bool digitsOnly = false;
};

Setter Text(TextRule rule, std::function<void(SettingsModel&, const QString&)> put) {
    return [rule, put](SettingsModel& panel, const QString& value) -> QString {
        if (QString problem = TextProblem(value); !problem.isEmpty()) return problem;
        // Length is counted in UTF-16 units, after the line-break and code-page checks.
        if (rule.maxLength >= 0 && value.size() > rule.maxLength)
            return u"takes at most %1 characters"_s.arg(rule.maxLength);
        if (rule.digitsOnly) {
            for (const QChar c : value) {
                // Signs and spaces fail here, while empty text passes as it is.
                if (c < u'0' || c > u'9') return u"takes digits only"_s;
            }
            // This bound matters only for five-digit fields: PortGroupText "40000" passes the
            // length and digit checks but fails here.
            if (!value.isEmpty() && value.toInt() > 32767) return u"takes at most 32767"_s;
        }
        put(panel, value);
        return {};
    };
}

Setter Text(TextRule rule, QString SettingsModel::*box) {
    return Text(rule, [box](SettingsModel& panel, const QString& v) { panel.*box = v; });
}

// A csv extension locks the separator settings; both separator rows consult this before a change.
QString CsvLockProblem(const SettingsModel& panel) {
    return IsCsvExtension(panel.extension) ? u"is fixed while DataExtension is csv"_s : QString();
}

const std::vector<Field>& Fields() {
    using S = SettingsModel;
    // int16 fields become JSON numbers, and QString fields become JSON strings.
    auto n = [](std::int16_t AppSettings::*f) {
        return [f](const AppSettings& s) { return QJsonValue(s.*f); };
    };
    auto t = [](QString AppSettings::*f) {
        return [f](const AppSettings& s) { return QJsonValue(s.*f); };
    };
    // The 33 rows follow the line order of ComposeSettingsFile. Setters that call panel methods
    // (DoubleSidedMachine, DataExtension, DensityCheck, SeparatorEnabled) bring the panel's linked
    // rules along with the value.
    static const std::vector<Field> fields = {
        {u"Port"_s, n(&AppSettings::Port), Choice(kPortUsb731, &S::port)},
        {u"SerialSpeed"_s, n(&AppSettings::SerialSpeed), Choice(1, &S::serialSpeed)},
        {u"TwoOutputTrays"_s, n(&AppSettings::TwoOutputTrays),
         Choice(kAnswerYes, &S::twoOutputTrays)},
        {u"DoubleSidedMachine"_s, n(&AppSettings::DoubleSidedMachine),
         Choice(kAnswerYes, [](S& p, int v) { p.SelectDoubleSidedMachine(v); })},
        {u"DoubleSidedSheet"_s, n(&AppSettings::DoubleSidedSheet),
         Choice(kAnswerYes, &S::doubleSidedSheet)},
        {u"DataExtension"_s, t(&AppSettings::DataExtension),
         Text({3, false}, [](S& p, const QString& v) { p.SetExtension(v); })},
        {u"FormWaitSeconds"_s, t(&AppSettings::FormWaitSeconds), Text({2, true}, &S::formWait)},
        {u"DensityCheck"_s, n(&AppSettings::DensityCheck),
         Flag([](S& p, bool v) { p.SetDensityCheck(v); })},
        {u"DensityUpperLimit"_s, n(&AppSettings::DensityUpperLimit),
         Text({1, true}, &S::densityLimit)},
        {u"StopOnError"_s, n(&AppSettings::StopOnError), Flag(&S::stopOnError)},
        {u"ReservedNumber"_s, n(&AppSettings::ReservedNumber),
         WholeNumberIn(7200, u"a whole number"_s,
                       [](S& p, int v) { p.reservedNumber = static_cast<std::int16_t>(v); })},
        {u"BarcodePresent"_s, n(&AppSettings::BarcodePresent), Flag(&S::barcodePresent)},
        {u"PrinterEnabled"_s, n(&AppSettings::PrinterEnabled), Flag(&S::printerEnabled)},
        {u"PrintPositionMm"_s, n(&AppSettings::PrintPositionMm),
         Text({4, true}, &S::printPosition)},
        {u"ImprintSequenceNo"_s, n(&AppSettings::ImprintSequenceNo), Flag(&S::imprintSequenceNo)},
        {u"ImprintReadMark"_s, n(&AppSettings::ImprintReadMark), Flag(&S::imprintReadMark)},
        {u"ImprintDateTime"_s, n(&AppSettings::ImprintDateTime), Flag(&S::imprintDateTime)},
        {u"Brand"_s, t(&AppSettings::Brand), nullptr},
        {u"Sr410Mode"_s, n(&AppSettings::Sr410Mode), Flag(&S::sr410Mode)},
        {u"StarSetting"_s, t(&AppSettings::StarSetting),
         [](S& p, const QString& v) -> QString {
             // The value is matched untrimmed, so " 02" is rejected.
             static const QStringList kStars = {u"01"_s, u"02"_s, u"03"_s,
                                                u"04"_s, u"05"_s, u"06"_s};
             if (!kStars.contains(v)) return u"takes one of 01, 02, 03, 04, 05, 06"_s;
             p.starSetting = v;
             return {};
         }},
        {u"UseOtherTempFile"_s, n(&AppSettings::UseOtherTempFile), Flag(&S::useOtherTempFile)},
        {u"NanhaoSpeed"_s, n(&AppSettings::NanhaoSpeed), Choice(1, &S::nanhaoSpeed)},
        {u"ReadingLine"_s, t(&AppSettings::ReadingLine), Text({2, false}, &S::readingLine)},
        {u"SeparatorEnabled"_s, n(&AppSettings::SeparatorEnabled),
         [](S& p, const QString& v) -> QString {
             // Turning the separator off is refused under csv: with extension csv, "0" gives the
             // lock error. "1" goes on to the flag check.
             if (v.trimmed() != u"1"_s) {
                 if (QString locked = CsvLockProblem(p); !locked.isEmpty()) return locked;
             }
             return Flag([](S& q, bool on) { q.SetSeparatorEnabled(on); })(p, v);
         }},
        {u"Separator"_s, t(&AppSettings::Separator),
         [](S& p, const QString& v) -> QString {
             // The value ";" stays allowed under csv, and the comparison is untrimmed.
             if (v != u";"_s) {
                 if (QString locked = CsvLockProblem(p); !locked.isEmpty()) return locked;
             }
             return Text({4, false}, &S::separator)(p, v);
         }},
        {u"PortGroupText"_s, n(&AppSettings::PortGroupText), Text({5, true}, &S::portGroup)},
        {u"Language"_s, n(&AppSettings::Language), Choice(kLanguageEnglish, &S::language)},
        {u"ImprintNotReadMark"_s, n(&AppSettings::ImprintNotReadMark),
         Flag(&S::imprintNotReadMark)},
        {u"ImprintFileName"_s, n(&AppSettings::ImprintFileName), Flag(&S::imprintFileName)},
        {u"ImprintText"_s, t(&AppSettings::ImprintText), Text({6, false}, &S::imprintText)},
        {u"StopAfterSheets"_s, n(&AppSettings::StopAfterSheets), Text({3, true}, &S::stopAfter)},
        {u"LastLayout"_s, t(&AppSettings::LastLayout), Text({}, &S::lastLayout)},
        {u"Utf8Output"_s, n(&AppSettings::Utf8Output), Flag(&S::utf8Output)},
    };
    return fields;
}

// The brand goes by its option number or its name.
QString SetBrand(SettingsModel& panel, const QString& value) {
    const QString v = value.trimmed();
    int option = -1;
    // The value is trimmed, and the name matches in any letter case; for example, " 1 " selects
    // the same option as the second name.
    if (v == u"0"_s || v.compare(u"Sekonic"_s, Qt::CaseInsensitive) == 0) option = kBrandSekonic;
    if (v == u"1"_s || v.compare(u"Nanhao"_s, Qt::CaseInsensitive) == 0) option = kBrandNanhao;
    if (option < 0) return u"takes 0 (Sekonic) or 1 (Nanhao)"_s;
    // SelectBrand is used so that the panel applies whatever follows from the brand choice.
    panel.SelectBrand(option);
    return {};
}

}  // namespace

const QStringList& SettingsFieldNames() {
    // The list is built once, on the first call, from the field table.
    static const QStringList names = [] {
        QStringList list;
        for (const Field& f : Fields()) list << f.name;
        return list;
    }();
    return names;
}

QJsonObject SettingsToJson(const AppSettings& settings) {
    QJsonObject object;
    // Every field, Brand included, is written through its getter.
    for (const Field& f : Fields()) object[f.name] = f.json(settings);
    return object;
}

QString SetSettingsField(SettingsModel& panel, const QString& field, const QString& value) {
    for (const Field& f : Fields()) {
        if (f.name != field) continue;
        // Working on a copy means a rejected value leaves the panel untouched, including any
        // changes a setter's panel method made.
        SettingsModel changed = panel;
        const QString problem = f.set ? f.set(changed, value) : SetBrand(changed, value);
        // For example, SerialSpeed set to "2" gives: SerialSpeed takes an option number 0..1: "2".
        if (!problem.isEmpty()) return u"%1 %2: \"%3\""_s.arg(field, problem, value);
        panel = std::move(changed);
        return {};
    }
    // Names are compared case-sensitively; the error lists every accepted name in table order.
    return u"unknown settings field \"%1\"; the fields are %2"_s.arg(
        field, SettingsFieldNames().join(u", "_s));
}

}  // namespace varmok
