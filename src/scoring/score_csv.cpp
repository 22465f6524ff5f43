/*
 * Formats scoring results as tables of strings and as CSV bytes. ResultsRows and ItemsRows build
 * header-first tables. Lines turns a table into file bytes, passing each cell through Cell, which
 * neutralises formula-like text and quotes cells that hold the separator, a quote or a line break.
 * FormatDecimal rounds and marks decimals. ChoiceLetters fixes the item table's letter columns, so
 * tests with different alphabets share one set of columns.
 */
#include "scoring/score_csv.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

// A number as these files write it: an optional sign, digits, a decimal mark and digits.
bool IsNumber(const QString& text) {
    // The whole text must match: "-2,5" and "7.25" do, while ".5" and "1e3" do not.
    static const QRegularExpression number(u"^[-+]?[0-9]+([.,][0-9]+)?$"_s);
    return number.match(text).hasMatch();
}

// A spreadsheet takes a cell that begins with one of these as a formula and runs it: a name
// read from a sheet or a test named in a key must stay text. Numbers keep their sign.
QString Neutralised(const QString& text) {
    static const QString formulaStarts = u"=+-@\t\r"_s;
    // "-2,5" stays as it is, while "-abc" and "=SUM(A1)" gain a leading apostrophe.
    if (text.isEmpty() || !formulaStarts.contains(text.front()) || IsNumber(text)) return text;
    return u'\'' + text;
}

QString Cell(const QString& cell) {
    const QString text = Neutralised(cell);
    // Quoting happens only when a cell holds ';', a quote, CR or LF.
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r'))
        return text;
    QString quoted = text;
    // Embedded quotes are doubled: a"b becomes "a""b".
    quoted.replace(u"\""_s, u"\"\""_s);
    return u'"' + quoted + u'"';
}

QByteArray Lines(const QList<QStringList>& rows) {
    QString text;
    for (const QStringList& row : rows) {
        QStringList cells;
        for (const QString& cell : row) cells.append(Cell(cell));
        text += cells.join(u';') + u"\r\n"_s;
    }
    // The three UTF-8 byte-order-mark bytes come first; each row, including the last, ends with CR
    // LF.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

}  // namespace

QString FormatDecimal(double value, int decimals, DecimalMark mark) {
    if (std::isnan(value)) return {};
    const double unit = std::pow(10.0, decimals);
    // Rounds half away from zero at the given places: 12.3456 with 2 places becomes 1234.56, then
    // 1235, then 12.35.
    double rounded = std::round(value * unit) / unit;
    // -0.001 at 2 places rounds to -0, which compares equal to 0 and is replaced by +0.
    if (rounded == 0) rounded = 0;  // no "-0,00"
    QString text = QString::number(rounded, 'f', decimals);
    if (mark == DecimalMark::Comma) text.replace(u'.', u',');
    return text;
}

QString ChoiceLetters(const ScoreResults& results) {
    QString letters;
    for (const TestResults& test : results.tests)
        for (const QChar c : test.alphabet)
            if (c != u' ' && !letters.contains(c)) letters += c;
    return letters;
}

QString ItemFlags(const TestResults& test, const ItemRow& item, int language) {
    if (item.cancelled) return {};
    QStringList flags;
    if (item.negativeR) flags << MessageText({MessageCode::ItemNegativeR, {}}, language);
    // beatingLetter is an index into test.alphabet; -1 means no wrong letter beat the key.
    if (item.beatingLetter >= 0)
        flags << MessageText(
            {MessageCode::ItemWrongBeatsKey, {QString(test.alphabet[item.beatingLetter])}},
            language);
    return flags.join(u", "_s);
}

QList<QStringList> ResultsRows(const ScoreResults& results, DecimalMark mark, int language) {
    QList<QStringList> rows;
    // The files' column names, fixed by their format.
    QStringList header{u"Öğrenci No"_s, u"Ad Soyad"_s, u"Kitapçık"_s};
    for (const TestResults& test : results.tests)
        header << test.name + u" D"_s << test.name + u" Y"_s << test.name + u" B"_s
               << test.name + u" Net"_s;
    header << u"Toplam Net"_s << u"Puan"_s << u"Sıra"_s << u"Durum"_s;
    rows.append(header);
    for (const StudentRow& s : results.students) {
        QStringList row{s.number, s.name, s.booklet};
        for (std::size_t t = 0; t < results.tests.size(); ++t) {
            // An unscored student keeps number, name and booklet but gets four empty cells per
            // test, so every row has the header's width.
            if (!s.scored) {
                row << QString() << QString() << QString() << QString();
                continue;
            }
            const TestScore& score = s.tests[t];
            row << QString::number(score.correct) << QString::number(score.wrong)
                << QString::number(score.blank) << FormatDecimal(score.net, kNetDecimals, mark);
        }
        if (s.scored)
            row << FormatDecimal(s.totalNet, kNetDecimals, mark)
                << FormatDecimal(s.score, kScoreDecimals, mark) << QString::number(s.rank);
        else
            row << QString() << QString() << QString();
        // Durum is filled only for unscored students, with their status worded in the language.
        row << (s.scored ? QString() : MessageText(s.status, language));
        rows.append(row);
    }
    return rows;
}

QList<QStringList> ItemsRows(const ScoreResults& results, DecimalMark mark, bool withFlags,
                             int language) {
    const QString letters = ChoiceLetters(results);
    QList<QStringList> rows;
    QStringList header{u"Test"_s, u"Soru"_s, u"Anahtar"_s, u"p"_s, u"r"_s};
    for (const QChar c : letters) header << QString(c);
    header << u"Boş"_s << u"Çoklu"_s;
    if (withFlags) header << MessageText({MessageCode::ItemWarnings, {}}, language);
    rows.append(header);
    for (const TestResults& test : results.tests) {
        for (const ItemRow& item : test.items) {
            QStringList row{test.name, QString::number(item.question), QString(item.key),
                            FormatDecimal(item.p, kStatDecimals, mark),
                            FormatDecimal(item.r, kStatDecimals, mark)};
            for (const QChar c : letters) {
                // Choice counts are indexed by position in this test's own alphabet; a letter it
                // lacks gets an empty cell.
                const qsizetype l = test.alphabet.indexOf(c);
                row << (l >= 0 ? QString::number(item.choices[static_cast<std::size_t>(l)])
                               : QString());
            }
            row << QString::number(item.blank) << QString::number(item.multiple);
            if (withFlags)
                row << (item.cancelled ? MessageText({MessageCode::ItemCancelled, {}}, language)
                                       : ItemFlags(test, item, language));
            rows.append(row);
        }
    }
    return rows;
}

QByteArray ResultsCsv(const ScoreResults& results, DecimalMark mark) {
    // The files take the default Turkish wording and no warnings column.
    return Lines(ResultsRows(results, mark));
}

QByteArray ItemsCsv(const ScoreResults& results, DecimalMark mark) {
    return Lines(ItemsRows(results, mark));
}

}  // namespace varmok
