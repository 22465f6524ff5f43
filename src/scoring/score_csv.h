#pragma once

#include "scoring/score_results.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace varmok {

enum class DecimalMark { Comma, Point };

// `value` with `decimals` places and the chosen mark; empty for not-a-number.
QString FormatDecimal(double value, int decimals, DecimalMark mark);

// Places printed for each kind of figure, in the files and the report alike.
inline constexpr int kNetDecimals = 2;
inline constexpr int kScoreDecimals = 3;
inline constexpr int kStatDecimals = 3;

// The tables of results.csv and items.csv, header first; the window shows the same. The
// headers are the files' column names in every language; Durum and the warnings are worded in
// `language` (the files' in Turkish).
QList<QStringList> ResultsRows(const ScoreResults& results, DecimalMark mark,
                               int language = kMessageTurkish);
// `withFlags` adds a column of warnings (the window's table has it, the file not).
QList<QStringList> ItemsRows(const ScoreResults& results, DecimalMark mark, bool withFlags = false,
                             int language = kMessageTurkish);

// The flags of a question, as the report and the window show them: a negative r, a wrong
// letter chosen more often than the key. Empty when none (and for a cancelled question).
QString ItemFlags(const TestResults& test, const ItemRow& item, int language = kMessageTurkish);

// results.csv and items.csv: UTF-8 with a byte-order mark, ";" between cells, CR LF.
QByteArray ResultsCsv(const ScoreResults& results, DecimalMark mark);
QByteArray ItemsCsv(const ScoreResults& results, DecimalMark mark);

// The letters of the item table's columns: every test's alphabet, each letter once.
QString ChoiceLetters(const ScoreResults& results);

}  // namespace varmok
