/*
 * Converts between a loaded FormLayout and a LayoutSpec of fields as written, and back again
 * through layout file text. SpecFromLayout undoes the loader's derivations: widened labels,
 * spacing, and a bound equal to the title. SpecLines writes the header line and one line per
 * field. LayoutFromSpec feeds those lines to ParseLayoutBytes so the result is what the loader
 * makes of them.
 */
#include "layout_spec.h"

#include "layout/codepage.h"
#include "layout/layout_loader.h"
#include "layout/numbers.h"

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

// The label as written: the loader widened it to the longest label and added ": ".
QString LabelAsWritten(const QString& widened) {
    QString label = widened;
    // Example: "Ad    : " becomes "Ad".
    if (label.endsWith(u": "_s)) label.chop(2);
    while (label.endsWith(u' ')) label.chop(1);
    return label;
}

// Only 0 to 9 get a leading zero; x2 and y2 are written unpadded.
QString TwoDigits(int n) { return n >= 0 && n < 10 ? u"0"_s + QString::number(n) : QString::number(n); }

QString FieldLine(const FieldSpec& f, bool startsBack) {
    // A gap of 2 across is written "Y2"; with no gap the letter stands alone.
    const QString direction = f.gap > 0 ? QString(f.direction) + QString::number(f.gap)
                                        : QString(f.direction);
    // A bound of its own goes in value 10 and the title after it; otherwise value 10 is the
    // title.
    const bool ownBound = !f.highest.isEmpty() && f.highest != f.title;
    // The fifth value is always "0", and a "/" before x1 marks the first back field.
    QStringList values{(startsBack ? u"/"_s : QString()) + TwoDigits(f.x1),
                       QString::number(f.x2),
                       TwoDigits(f.y1),
                       QString::number(f.y2),
                       u"0"_s,
                       direction,
                       f.alphabet,
                       f.typeCode,
                       f.label,
                       ownBound ? f.highest : f.title};
    QString line = values.join(u'=') + u'=';
    if (ownBound) line += f.title;
    return line;
}

}  // namespace

LayoutSpec SpecFromLayout(const FormLayout& layout) {
    LayoutSpec spec;
    spec.header.lineCount = layout.expectedLineCount;
    spec.header.threshold = layout.densityThreshold;
    spec.header.reversed = layout.reversedOrientation;
    spec.header.multiMarkText = layout.multiMarkText;
    spec.header.blankText = layout.blankText;
    spec.utf8 = layout.isUtf8;
    spec.firstBackField = layout.firstBackField;
    for (int i = 1; i <= layout.fieldCount; ++i) {
        const FieldDef& d = layout.field(i);
        FieldSpec f;
        f.x1 = d.x1;
        f.x2 = d.x2;
        f.y1 = d.y1;
        f.y2 = d.y2;
        // A field with no direction is written as across.
        f.direction = d.direction.isNull() ? QChar(u'Y') : d.direction;
        // Spacing 3 is written back as gap 2; 0 or 1 gives no gap.
        f.gap = d.spacing > 0 ? d.spacing - 1 : 0;
        f.alphabet = d.alphabet;
        f.typeCode = d.typeCode;
        f.label = LabelAsWritten(d.label);
        f.title = d.title;
        // A bound that is just the title read as a number is dropped, so FieldLine writes the
        // title alone as value 10.
        if (!d.upperBound.isEmpty() && d.upperBound != ShortestDecimal(NumberOrZero(d.title)))
            f.highest = d.upperBound;
        spec.fields.append(f);
    }
    return spec;
}

QStringList SpecLines(const LayoutSpec& spec) {
    const HeaderSpec& h = spec.header;
    QStringList lines;
    // The channel value is always written as 48, and a reversed sheet as "T".
    lines << QStringList{QString::number(h.lineCount), u"48"_s, QString::number(h.threshold),
                         h.reversed ? u"T"_s : QString(), h.multiMarkText, h.blankText}
                     .join(u'=') +
                 u'=';
    for (qsizetype i = 0; i < spec.fields.size(); ++i)
        lines << FieldLine(spec.fields[i], spec.firstBackField == i + 1);
    return lines;
}

FormLayout LayoutFromSpec(const LayoutSpec& spec) {
    // Through the loader's own parse: the designer never works out a decoder by itself.
    const QString text = SpecLines(spec).join(u"\r\n"_s) + u"\r\n"_s;
    FormLayout layout = ParseLayoutBytes(QByteArray("\xEF\xBB\xBF") + text.toUtf8());
    // The marker serves only the parse; the encoding flag comes back from the spec.
    layout.isUtf8 = spec.utf8;
    return layout;
}

}  // namespace varmok
