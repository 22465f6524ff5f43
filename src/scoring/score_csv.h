#pragma once

#include "scoring/score_results.h"

#include <QByteArray>
#include <QString>

namespace varmok {

enum class DecimalMark { Comma, Point };

// `value` with `decimals` places and the chosen mark; empty for not-a-number.
QString FormatDecimal(double value, int decimals, DecimalMark mark);

// Places printed for each kind of figure, in the files and the report alike.
inline constexpr int kNetDecimals = 2;
inline constexpr int kScoreDecimals = 3;
inline constexpr int kStatDecimals = 3;

// results.csv and items.csv: UTF-8 with a byte-order mark, ";" between cells, CR LF.
QByteArray ResultsCsv(const ScoreResults& results, DecimalMark mark);
QByteArray ItemsCsv(const ScoreResults& results, DecimalMark mark);

// The letters of the item table's columns: every test's alphabet, each letter once.
QString ChoiceLetters(const ScoreResults& results);

}  // namespace varmok
