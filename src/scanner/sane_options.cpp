/*
 * Wraps one SANE device's options and addresses them by name. Reload maps each option index to its
 * name, and every getter and setter finds the index by name and fetches the descriptor from SANE
 * again each time. Set turns a typed text into the value layout the descriptor asks for and checks
 * it against the option's constraint. It then hands the value to Apply, which calls SANE and
 * rebuilds the name map when the backend says other options changed. Number and fixed-point values
 * pass through FromWord and ToWord, so callers see plain doubles whatever the option's type.
 */
#include "scanner/sane_options.h"

#include "messages/english_text.h"
#include "scanner/sane_status_text.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <vector>

namespace varmok {

using namespace Qt::Literals::StringLiterals;

namespace {

// A fixed-point word is unscaled to its real value; an integer word is taken as it is.
double FromWord(SANE_Value_Type type, SANE_Word word) {
    return type == SANE_TYPE_FIXED ? SANE_UNFIX(word) : double(word);
}

// An integer option gets the value rounded to nearest, so 2.5 becomes 3; a fixed option gets
// SANE_FIX, so 1.5 becomes 98304 (1.5 times 65536).
SANE_Word ToWord(SANE_Value_Type type, double value) {
    return type == SANE_TYPE_FIXED ? SANE_FIX(value) : SANE_Word(std::lround(value));
}

// The word is accepted in any letter case and with surrounding blanks; anything else, the empty
// text included, gives nullopt so that Set can refuse it.
std::optional<bool> SwitchValue(const QString& text) {
    const QString t = text.trimmed().toLower();
    if (t == u"yes"_s || t == u"true"_s || t == u"on"_s || t == u"1"_s) return true;
    if (t == u"no"_s || t == u"false"_s || t == u"off"_s || t == u"0"_s) return false;
    return std::nullopt;
}

}  // namespace

// Index 0 always gets an empty name, so names_ lines up with option indices; when the option count
// cannot be read, count stays 1 and the map holds no option Find can return.
void SaneOptions::Reload() {
    names_.clear();
    SANE_Int count = 0;
    // Option 0 holds the number of options.
    if (!sane_get_option_descriptor(handle_, 0) ||
        sane_control_option(handle_, 0, SANE_ACTION_GET_VALUE, &count, nullptr) != SANE_STATUS_GOOD)
        count = 1;
    names_.append(QString());
    // Group entries and nameless options keep an empty slot, so later indices still match their
    // options.
    for (int i = 1; i < count; ++i) {
        const SANE_Option_Descriptor* d = sane_get_option_descriptor(handle_, i);
        names_.append(d && d->name && d->type != SANE_TYPE_GROUP ? QString::fromUtf8(d->name)
                                                                 : QString());
    }
}

// indexOf gives the first option with that name, and index 0 is never returned; an empty name is
// refused before the search because group and nameless slots hold empty names.
int SaneOptions::Find(const QString& name) const {
    if (name.isEmpty()) return -1;
    const qsizetype i = names_.indexOf(name);
    return i > 0 ? int(i) : -1;
}

// A negative index from Find yields null, so callers need only check the descriptor.
const SANE_Option_Descriptor* SaneOptions::Descriptor(int index) const {
    return index > 0 ? sane_get_option_descriptor(handle_, index) : nullptr;
}

bool SaneOptions::CanSet(const QString& name) const {
    const SANE_Option_Descriptor* d = Descriptor(Find(name));
    return d && SANE_OPTION_IS_ACTIVE(d->cap) && SANE_OPTION_IS_SETTABLE(d->cap);
}

// info is written out only on success; when a reload is asked for, the names are rebuilt so the
// next Find sees the backend's new set of options.
QString SaneOptions::Apply(int index, void* value, SANE_Int* infoOut) {
    SANE_Int info = 0;
    const SANE_Status status =
        sane_control_option(handle_, index, SANE_ACTION_SET_VALUE, value, &info);
    if (status != SANE_STATUS_GOOD) return SaneStatusText(status);
    if (infoOut) *infoOut = info;
    if (info & SANE_INFO_RELOAD_OPTIONS) Reload();
    return QString();
}

// The checks run from existence to active to settable before the value's type decides how it is
// parsed; each refusal returns before SANE is called.
QString SaneOptions::Set(const QString& name, const QString& value) {
    const int index = Find(name);
    const SANE_Option_Descriptor* d = Descriptor(index);
    if (!d) return EnglishText(MessageCode::ScannerHasNoOption, {name});
    if (!SANE_OPTION_IS_ACTIVE(d->cap))
        return EnglishText(MessageCode::ScannerOptionNotInUse, {name});
    if (!SANE_OPTION_IS_SETTABLE(d->cap))
        return EnglishText(MessageCode::ScannerOptionFixed, {name});
    QString error;
    switch (d->type) {
        case SANE_TYPE_BOOL: {
            const std::optional<bool> on = SwitchValue(value);
            if (!on) return EnglishText(MessageCode::OptionTakesYesOrNo, {name, value});
            SANE_Bool word = *on ? SANE_TRUE : SANE_FALSE;
            error = Apply(index, &word);
            break;
        }
        case SANE_TYPE_INT:
        case SANE_TYPE_FIXED: {
            // An array option spans several words: a 12-byte option with 4-byte words takes 3
            // values. One typed number fills every element, so "300" becomes 300,300,300, while
            // "1,2" is refused for having neither 1 nor 3 parts.
            const qsizetype count = std::max<qsizetype>(1, d->size / qsizetype(sizeof(SANE_Word)));
            const QStringList parts = value.split(u',');
            if (parts.size() != 1 && parts.size() != count)
                return EnglishText(MessageCode::OptionTakesNumbers, {name, QString::number(count)});
            std::vector<SANE_Word> words(static_cast<std::size_t>(count));
            for (qsizetype i = 0; i < count; ++i) {
                bool ok = false;
                const double number = parts[parts.size() == 1 ? 0 : i].trimmed().toDouble(&ok);
                // A value beyond plus or minus 32767*1024 is refused before it is turned into a
                // word.
                if (!ok || !std::isfinite(number) || std::abs(number) > 32767 * 1024.0)
                    return EnglishText(MessageCode::OptionTakesNumber, {name, value});
                // What the device does not offer is refused, not left to the device to bend.
                const QString given = parts[parts.size() == 1 ? 0 : i].trimmed();
                if (const auto range = Range(name);
                    range && (number < range->first || number > range->second))
                    return EnglishText(MessageCode::OptionOutOfRange,
                                       {name, QString::number(range->first),
                                        QString::number(range->second), given});
                // The offered list is compared after the value's round trip through a word, so for
                // an integer option 299.6 rounds to 300 and passes when 300 is offered.
                if (const QList<double> offered = NumberChoices(name);
                    !offered.isEmpty() &&
                    !offered.contains(FromWord(d->type, ToWord(d->type, number)))) {
                    QStringList texts;
                    for (const double v : offered) texts.append(QString::number(v));
                    return EnglishText(MessageCode::OptionNotOffered,
                                       {name, texts.join(u", "_s), given});
                }
                words[static_cast<std::size_t>(i)] = ToWord(d->type, number);
            }
            SANE_Int info = 0;
            error = Apply(index, words.data(), &info);
            // A value the device rounded or clamped is told with the value in force.
            if (error.isEmpty() && (info & SANE_INFO_INEXACT)) {
                const std::optional<double> now = Number(name);
                if (now && count == 1)
                    notes_.append(EnglishText(MessageCode::OptionValueChanged,
                                              {name, value.trimmed(), QString::number(*now)}));
            }
            break;
        }
        case SANE_TYPE_STRING: {
            QString text = value;
            // A matching choice is passed on in the device's own spelling, so a typed "FLATBED"
            // takes whatever letter case the list holds.
            const QStringList choices = Choices(name);
            if (!choices.isEmpty()) {
                const auto match = std::find_if(
                    choices.begin(), choices.end(),
                    [&](const QString& c) { return c.compare(value, Qt::CaseInsensitive) == 0; });
                if (match == choices.end())
                    return EnglishText(MessageCode::OptionTakesOneOf,
                                       {name, choices.join(u", "_s)});
                text = *match;
            }
            QByteArray bytes = text.toUtf8();
            // The text must leave room for the closing NUL: an option of size 32 takes at most 31
            // bytes. The buffer is then padded with NULs to the full size the backend reads.
            if (bytes.size() >= d->size)
                return EnglishText(MessageCode::OptionTakesBytes,
                                   {name, QString::number(d->size - 1)});
            bytes.resize(d->size, '\0');
            error = Apply(index, bytes.data());
            break;
        }
        case SANE_TYPE_BUTTON:
            // A button carries no value; setting it presses it.
            error = Apply(index, nullptr);
            break;
        // Groups hold empty names, so Find does not reach them; this case returns the no-option
        // text all the same.
        case SANE_TYPE_GROUP:
            return EnglishText(MessageCode::ScannerHasNoOption, {name});
    }
    // A refusal by the device is wrapped with the option, the typed value and SANE's words.
    if (!error.isEmpty())
        return EnglishText(MessageCode::ScannerRefusedOption, {name, value, error});
    return QString();
}

// Only active, settable single-word number options qualify. An offered list wins over a range:
// with 150, 200 and 300 offered, 250 is 50 from both 200 and 300, and min_element keeps the first,
// 200. With a range the value is clamped, and with no constraint it is passed as given.
bool SaneOptions::SetNearest(const QString& name, double value) {
    const int index = Find(name);
    const SANE_Option_Descriptor* d = Descriptor(index);
    if (!d || !CanSet(name) || (d->type != SANE_TYPE_INT && d->type != SANE_TYPE_FIXED) ||
        d->size != sizeof(SANE_Word))
        return false;
    double target = value;
    if (const QList<double> list = NumberChoices(name); !list.isEmpty()) {
        target = *std::min_element(list.begin(), list.end(), [&](double a, double b) {
            return std::abs(a - value) < std::abs(b - value);
        });
    } else if (const auto range = Range(name)) {
        target = std::clamp(value, range->first, range->second);
    }
    SANE_Word word = ToWord(d->type, target);
    return Apply(index, &word).isEmpty();
}

QStringList SaneOptions::Choices(const QString& name) const {
    const SANE_Option_Descriptor* d = Descriptor(Find(name));
    QStringList choices;
    if (!d || d->constraint_type != SANE_CONSTRAINT_STRING_LIST) return choices;
    // The string list ends at a null entry.
    for (const SANE_String_Const* s = d->constraint.string_list; s && *s; ++s)
        choices.append(QString::fromUtf8(*s));
    return choices;
}

QList<double> SaneOptions::NumberChoices(const QString& name) const {
    const SANE_Option_Descriptor* d = Descriptor(Find(name));
    QList<double> list;
    if (!d || d->constraint_type != SANE_CONSTRAINT_WORD_LIST) return list;
    // The first word is the length of the list.
    for (SANE_Word i = 1; i <= d->constraint.word_list[0]; ++i)
        list.append(FromWord(d->type, d->constraint.word_list[i]));
    return list;
}

// Only the bounds are given; a range's quantisation step is not reported.
std::optional<std::pair<double, double>> SaneOptions::Range(const QString& name) const {
    const SANE_Option_Descriptor* d = Descriptor(Find(name));
    if (!d || d->constraint_type != SANE_CONSTRAINT_RANGE || !d->constraint.range)
        return std::nullopt;
    return std::pair{FromWord(d->type, d->constraint.range->min),
                     FromWord(d->type, d->constraint.range->max)};
}

// The whole value is read, as large as an array option needs, but only its first element is
// returned; a switch reads as 0 or 1. Inactive options, text options and failed reads give
// nullopt.
std::optional<double> SaneOptions::Number(const QString& name) const {
    const int index = Find(name);
    const SANE_Option_Descriptor* d = Descriptor(index);
    if (!d || !SANE_OPTION_IS_ACTIVE(d->cap) || d->size < SANE_Int(sizeof(SANE_Word)) ||
        (d->type != SANE_TYPE_INT && d->type != SANE_TYPE_FIXED && d->type != SANE_TYPE_BOOL))
        return std::nullopt;
    std::vector<SANE_Word> words(static_cast<std::size_t>(d->size) / sizeof(SANE_Word));
    if (sane_control_option(handle_, index, SANE_ACTION_GET_VALUE, words.data(), nullptr) !=
        SANE_STATUS_GOOD)
        return std::nullopt;
    return FromWord(d->type, words.front());
}

// The buffer holds the option's full size in NULs, and the conversion stops at the first NUL the
// backend leaves; an empty text also stands for any failure.
QString SaneOptions::Text(const QString& name) const {
    const int index = Find(name);
    const SANE_Option_Descriptor* d = Descriptor(index);
    if (!d || d->type != SANE_TYPE_STRING || !SANE_OPTION_IS_ACTIVE(d->cap) || d->size <= 0)
        return QString();
    QByteArray bytes(d->size, '\0');
    if (sane_control_option(handle_, index, SANE_ACTION_GET_VALUE, bytes.data(), nullptr) !=
        SANE_STATUS_GOOD)
        return QString();
    return QString::fromUtf8(bytes.constData());
}

// An unknown name reports SANE_UNIT_NONE, the same as a unitless option.
SANE_Unit SaneOptions::Unit(const QString& name) const {
    const SANE_Option_Descriptor* d = Descriptor(Find(name));
    return d ? d->unit : SANE_UNIT_NONE;
}

}  // namespace varmok
