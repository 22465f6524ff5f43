#include "reading/sheet_record.h"

#include <algorithm>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr int kFirstBlankFlag = 344;
constexpr int kBlankFlagCount = 6;
constexpr int kFirstAnswerField = 24;
constexpr int kAnswerStep = 8;
constexpr int kAnswersPerBlock = 40;

bool Written(const FieldDef& f) { return f.typeLetter() != u'Q'; }

qsizetype LabelIndent(const FormLayout& layout) {
    qsizetype longest = 0;
    for (int i = 1; i <= layout.fieldCount; ++i)
        longest = std::max(longest, layout.field(i).label.size());
    // Labels already carry their ": "; a layout without labels still indents by those two.
    return std::max<qsizetype>(longest, 2);
}

}  // namespace

FieldTexts BlankedAnswerBlocks(const FormLayout& layout, const FieldTexts& values) {
    FieldTexts out = values;
    for (int k = 0; k < kBlankFlagCount; ++k) {
        const int flag = kFirstBlankFlag + k;
        // Beyond the layout a value is left over from another layout, not a flag of this sheet.
        if (flag > layout.fieldCount) break;
        if (values[static_cast<std::size_t>(flag)] != u"E"_s) continue;
        for (int j = 0; j < kAnswersPerBlock; ++j)
            out[static_cast<std::size_t>(kFirstAnswerField + k + kAnswerStep * j)] = u" "_s;
    }
    return out;
}

SheetRecord BuildSheetRecord(const FormLayout& layout, const FieldTexts& values,
                             const RecordFormat& format) {
    const FieldTexts saved = BlankedAnswerBlocks(layout, values);
    SheetRecord out;
    if (format.showFieldLabels) {
        const QString indent(LabelIndent(layout), u' ');
        out.view = indent + QStringView(kRulerTens) + u"\r\n"_s + indent +
                   QStringView(kRulerUnits) + u"\r\n"_s;
    } else {
        out.view = QStringView(kRulerTens) + u"\r\n"_s + QStringView(kRulerUnits) + u"\r\n"_s;
    }
    for (int i = 1; i <= layout.fieldCount; ++i) {
        const FieldDef& f = layout.field(i);
        if (!Written(f)) continue;
        const QString& value = saved[static_cast<std::size_t>(i)];
        out.record += value;
        // A separator follows every written value but the layout's last field, so a layout
        // ending in "Q" fields ends its records with a separator.
        if (format.separatorEnabled && i != layout.fieldCount) out.record += format.separator;
        if (format.showFieldLabels) out.view += f.label;
        out.view += value + u"\r\n"_s;
    }
    return out;
}

QString BuildRejectLine(const FormLayout& layout, const FieldTexts& values) {
    QString line;
    for (int i = 1; i <= layout.fieldCount; ++i)
        if (Written(layout.field(i))) line += values[static_cast<std::size_t>(i)];
    return line;
}

QString Underscored(const QString& view) {
    QString out = view;
    out.replace(u' ', u'_');
    return out;
}

}  // namespace varmok
