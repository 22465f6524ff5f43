/*
 * Shows an answer sheet as a table model. Each test takes kColumnsPerTest adjacent columns
 * (question, key, answer, result), and each row holds one answer. The row count is the longest
 * test's answer count, so shorter tests leave empty cells below their last answer. SetSheet
 * replaces the whole sheet inside a model reset, so attached views reload everything.
 */
#include "gui/answer_sheet_model.h"

#include <QColor>

#include <algorithm>

namespace varmok::gui {

using namespace Qt::Literals::StringLiterals;

QColor OutcomeColour(AnswerOutcome outcome) {
    switch (outcome) {
        case AnswerOutcome::Right:
            return {205, 235, 200};
        case AnswerOutcome::Wrong:
            return {250, 205, 200};
        case AnswerOutcome::Blank:
            return {232, 232, 232};
        case AnswerOutcome::Cancelled:
            return {250, 236, 190};
    }
    // Reached only for an outcome outside the four cases, and gives an invalid colour.
    return {};
}

void AnswerSheetModel::SetSheet(AnswerSheet sheet, int language) {
    beginResetModel();
    sheet_ = std::move(sheet);
    language_ = language;
    endResetModel();
}

int AnswerSheetModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    // Takes the longest test, since the tests sit side by side in one table.
    std::size_t most = 0;
    for (const SheetTest& t : sheet_.tests) most = std::max(most, t.answers.size());
    return static_cast<int>(most);
}

int AnswerSheetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(sheet_.tests.size()) * kColumnsPerTest;
}

const SheetAnswer* AnswerSheetModel::answer(const QModelIndex& index) const {
    if (!index.isValid()) return nullptr;
    const auto test = static_cast<std::size_t>(index.column() / kColumnsPerTest);
    const auto row = static_cast<std::size_t>(index.row());
    // A row past a shorter test's last answer gives null, which data() shows as an empty cell.
    if (test >= sheet_.tests.size() || row >= sheet_.tests[test].answers.size()) return nullptr;
    return &sheet_.tests[test].answers[row];
}

QVariant AnswerSheetModel::data(const QModelIndex& index, int role) const {
    const SheetAnswer* a = answer(index);
    if (!a) return {};
    const int column = index.column() % kColumnsPerTest;
    // The outcome colour covers all four columns of the answer, not only the result.
    if (role == Qt::BackgroundRole) return OutcomeColour(a->outcome);
    if (role == Qt::TextAlignmentRole)
        return column == QuestionColumn ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                        : QVariant(Qt::AlignCenter);
    if (role != Qt::DisplayRole) return {};
    switch (column) {
        case QuestionColumn: {
            const SheetTest& test =
                sheet_.tests[static_cast<std::size_t>(index.column()) / kColumnsPerTest];
            // For a reordered test, the sheet's question number is followed in brackets by
            // `questionInA` after an "A".
            return test.reordered ? u"%1 (A %2)"_s.arg(a->question).arg(a->questionInA)
                                  : QString::number(a->question);
        }
        case KeyColumn:
            return QString(a->key);
        case AnswerColumn:
            return QString(a->answer);
        default:
            break;
    }
    // The result column's text goes by the outcome, and a wrong answer is reported separately when
    // it had more than one mark.
    MessageCode code = MessageCode::SheetBlank;
    switch (a->outcome) {
        case AnswerOutcome::Right:
            code = MessageCode::SheetRight;
            break;
        case AnswerOutcome::Wrong:
            code = a->multiple ? MessageCode::SheetMultiple : MessageCode::SheetWrong;
            break;
        case AnswerOutcome::Blank:
            code = MessageCode::SheetBlank;
            break;
        case AnswerOutcome::Cancelled:
            code = MessageCode::SheetCancelled;
            break;
    }
    return MessageText({code, {}}, language_);
}

QVariant AnswerSheetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // Rows are numbered from 1.
    if (orientation == Qt::Vertical) return section + 1;
    const auto test = static_cast<std::size_t>(section / kColumnsPerTest);
    if (test >= sheet_.tests.size()) return {};
    // The test's name over its first column, the column's own name under it.
    static constexpr MessageCode kNames[] = {MessageCode::SheetQuestion, MessageCode::SheetKey,
                                             MessageCode::SheetAnswer, MessageCode::SheetResult};
    const int column = section % kColumnsPerTest;
    const QString name = MessageText({kNames[column], {}}, language_);
    // Only the test's first column carries its name. The other columns start with an empty line,
    // so every header keeps two lines and the column names stay level.
    const QString over = column == QuestionColumn ? sheet_.tests[test].name : QString();
    return QString(over + u'\n' + name);
}

}  // namespace varmok::gui
