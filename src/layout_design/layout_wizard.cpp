/*
 * Turns a questionnaire's answers into a FormLayout, and parses the command-line list of tests.
 * MakeWizardLayout checks the answers in a fixed order and refuses on the first fault with a
 * worded message. It then works out the height of the identity block and, when the line count is
 * left at 0, raises it until the test columns fit the channels. Fields are placed in record order
 * through Placer, which fills layout.fields from index 1. The finished layout is derived and then
 * checked, and any error from those checks refuses it too.
 */
#include "layout_design/layout_wizard.h"

#include "layout/codepage.h"
#include "layout/decoding_rules.h"
#include "layout/field_derivation.h"
#include "layout/layout_checks.h"
#include "layout/mark_matrix.h"
#include "messages/message.h"

#include <QSet>

#include <algorithm>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr int kChannels = MarkMatrix::kChannels;
constexpr int kLines = MarkMatrix::kLines;
constexpr int kNumberLines = 10;
constexpr std::int16_t kThreshold = 9;

// Builds one message in the operator's language; the arguments are moved into the message rather
// than copied.
QString Worded(MessageCode code, bool english, QStringList args = {}) {
    return MessageText({code, std::move(args)}, MessageLanguage(english));
}

// Characters a layout file or a decoder gives a meaning of their own.
bool HasReservedCharacter(const QString& text) {
    for (QChar c : text)
        if (c == u'=' || c == u'~' || c == u'\r' || c == u'\n' || c == QChar(0x20AC)) return true;
    return false;
}

// What is wrong with the letters a field offers, one message for each fault.
struct LetterProblems {
    MessageCode tooFew;
    MessageCode tooMany;
    MessageCode reserved;
    MessageCode twice;
};

// Message codes for booklet letters; kChoiceProblems below holds the same four faults for answer
// choices, so LettersProblem serves both fields.
constexpr LetterProblems kBookletProblems{
    MessageCode::WizardBookletTooFew, MessageCode::WizardBookletTooMany,
    MessageCode::WizardBookletReserved, MessageCode::WizardBookletTwice};
constexpr LetterProblems kChoiceProblems{
    MessageCode::WizardChoicesTooFew, MessageCode::WizardChoicesTooMany,
    MessageCode::WizardChoicesReserved, MessageCode::WizardChoicesTwice};

// Letters a field can offer: at least `minimum`, each once, none reserved, no blank.
QString LettersProblem(const QString& letters, int minimum, const LetterProblems& problems,
                       bool english) {
    // The checks run in this order and the first fault wins: choices "AAB" pass the size check (3
    // >= 2) and the reserved check, and fail only at the repeat check.
    if (letters.size() < minimum)
        return Worded(problems.tooFew, english, {QString::number(minimum)});
    // The upper bound is one less than the channel count, whatever the minimum.
    if (letters.size() > kChannels - 1)
        return Worded(problems.tooMany, english, {QString::number(kChannels - 1)});
    if (HasReservedCharacter(letters) || letters.contains(u' '))
        return Worded(problems.reserved, english);
    // A set drops repeated letters, so a set smaller than the string means some letter appears
    // twice: "AAB" gives a set of 2 against 3 letters.
    if (QSet<QChar>(letters.begin(), letters.end()).size() != letters.size())
        return Worded(problems.twice, english);
    return {};
}

// Appends fields one after another. Add raises fieldCount before writing, so the first field lands
// in slot 1 and slot 0 is never written here.
struct Placer {
    FormLayout layout;

    void Add(int x1, int x2, int y1, int y2, QChar direction, const QString& alphabet,
             const QString& type, const QString& label, const QString& title,
             int firstQuestion = 0) {
        layout.fieldCount = static_cast<std::int16_t>(layout.fieldCount + 1);
        FieldDef& f = layout.fields[static_cast<std::size_t>(layout.fieldCount)];
        f.x1 = static_cast<std::int16_t>(x1);
        f.x2 = static_cast<std::int16_t>(x2);
        f.y1 = static_cast<std::int16_t>(y1);
        f.y2 = static_cast<std::int16_t>(y2);
        f.direction = direction;
        f.alphabet = alphabet;
        f.typeCode = type;
        f.labelText = label;
        f.upperText = title;
        // Only test columns pass a first question; the identity fields pass 0 and leave
        // questionText as it was.
        if (firstQuestion > 0) f.questionText = QString::number(firstQuestion);
    }
};

// The tests' first line: the line above it carries their names, when the sheet has room.
int TestsFirstLine(int lines) { return lines > 1 ? 2 : 1; }

// The columns a test of `questions` takes on a sheet of `lines` timing lines.
int ColumnsOf(int questions, int lines) {
    // Rows in one column run from the first test line down to the last line: 30 lines give 29
    // rows, and 1 line gives 1 row.
    const int rows = lines - TestsFirstLine(lines) + 1;
    // Rounds up, so 60 questions on 29 rows need 3 columns.
    return (questions + rows - 1) / rows;
}

// The last channel the tests take, placed from channel `start` with a free channel between
// two columns.
int TestsEnd(const std::vector<WizardTest>& tests, int lines, int choices, int start) {
    int channel = start;
    for (const WizardTest& test : tests)
        channel += ColumnsOf(test.questions, lines) * (choices + 1);
    // Subtracting 2 drops the free channel after the last column and steps back from the next
    // position to the last used one. From start 10 with one 5-choice column, channel reaches 16
    // and the end is 14, so the column spans 10-14. With no tests the result is start - 2.
    return channel - 2;
}

}  // namespace

// Splits on commas and takes the text after each part's last colon as the count, so "A:B:20" gives
// name "A:B" with 20. Names and counts are not checked here; MakeWizardLayout refuses empty names
// and counts below 1.
bool ParseWizardTests(const QString& text, std::vector<WizardTest>& tests, QString& error,
                      bool english) {
    // On failure, `tests` keeps the parts parsed before the bad one.
    tests.clear();
    if (text.trimmed().isEmpty()) return true;
    for (const QString& part : text.split(u',')) {
        const qsizetype colon = part.lastIndexOf(u':');
        bool ok = false;
        const int count = colon < 0 ? 0 : part.mid(colon + 1).trimmed().toInt(&ok);
        if (colon < 0 || !ok) {
            error = Worded(MessageCode::WizardNotNameCount, english, {part});
            return false;
        }
        tests.push_back({part.left(colon).trimmed(), count});
    }
    return true;
}

WizardResult MakeWizardLayout(const WizardAnswers& answers, bool english) {
    WizardResult result;
    // Every refusal returns an empty layout together with the reason, so callers need only test
    // ok().
    auto refuse = [&](const QString& why) {
        result.error = why;
        result.layout = FormLayout{};
        return result;
    };

    if (answers.numberDigits < 0 || answers.numberDigits > kChannels)
        return refuse(
            Worded(MessageCode::WizardNumberDigits, english, {QString::number(kChannels)}));
    if (answers.nameLetters < 0 || answers.nameLetters > kChannels)
        return refuse(
            Worded(MessageCode::WizardNameLetters, english, {QString::number(kChannels)}));
    // An empty booklet string means no booklet field, so only a non-empty one is checked, with a
    // minimum of 1 letter.
    if (!answers.bookletTypes.isEmpty()) {
        const QString problem = LettersProblem(answers.bookletTypes, 1, kBookletProblems, english);
        if (!problem.isEmpty()) return refuse(problem);
    }
    // Choices matter only when there are tests, and then at least 2 letters are needed.
    if (!answers.tests.empty()) {
        const QString problem = LettersProblem(answers.choices, 2, kChoiceProblems, english);
        if (!problem.isEmpty()) return refuse(problem);
    }
    QSet<QString> names;
    for (const WizardTest& test : answers.tests) {
        if (test.name.trimmed().isEmpty() || HasReservedCharacter(test.name))
            return refuse(Worded(MessageCode::WizardBadTestName, english, {test.name}));
        // Names are compared as given, untrimmed, so "Math" and "Math " count as two tests.
        if (names.contains(test.name))
            return refuse(Worded(MessageCode::WizardTestTwice, english, {test.name}));
        names.insert(test.name);
        if (test.questions < 1)
            return refuse(Worded(MessageCode::WizardTestWithoutQuestions, english, {test.name}));
    }
    if (answers.numberDigits == 0 && answers.nameLetters == 0 && answers.bookletTypes.isEmpty() &&
        answers.tests.empty())
        return refuse(Worded(MessageCode::WizardNoField, english));
    // 0 asks for the fewest lines that fit; any other value must lie within 1..kLines.
    if (answers.timingLines != 0 && (answers.timingLines < 1 || answers.timingLines > kLines))
        return refuse(Worded(MessageCode::WizardTimingLines, english, {QString::number(kLines)}));

    // The number, the name and the booklet type stand one under the other at the left, each
    // followed by a free line for its title; the tests stand in columns to their right.
    const int nameLines = static_cast<int>(alphabets::kTurkishCapitals.size());
    // Each identity field takes its rows plus one free title line, and the booklet takes 1 + 1.
    int identityLines = 0;
    if (answers.numberDigits > 0) identityLines += kNumberLines + 1;
    if (answers.nameLetters > 0) identityLines += nameLines + 1;
    if (!answers.bookletTypes.isEmpty()) identityLines += 2;
    // The last free line is dropped: number and booklet give 11 + 2 - 1 = 12 lines, and no
    // identity field gives 0.
    identityLines = std::max(identityLines - 1, 0);
    const int identityChannels = std::max(
        {answers.numberDigits, answers.nameLetters, static_cast<int>(answers.bookletTypes.size())});
    // Tests start after the widest identity field with one free channel between, or at channel 2
    // when there is no identity field.
    const int testsStart = identityChannels > 0 ? identityChannels + 2 : 2;
    const int choices = static_cast<int>(answers.choices.size());

    int lines = answers.timingLines;
    if (lines == 0) {
        // The search stops at kLines even if the tests still overflow; the check on lastChannel
        // below refuses that case.
        lines = std::max(identityLines, 1);
        while (lines < kLines && TestsEnd(answers.tests, lines, choices, testsStart) > kChannels)
            ++lines;
    }
    if (identityLines > lines)
        return refuse(Worded(MessageCode::WizardIdentityLines, english,
                             {QString::number(identityLines), QString::number(lines)}));
    const int lastChannel = TestsEnd(answers.tests, lines, choices, testsStart);
    // Without tests lastChannel is only testsStart - 2, so it is not compared with the channel
    // count.
    if (!answers.tests.empty() && lastChannel > kChannels)
        return refuse(Worded(MessageCode::WizardTestsChannels, english,
                             {QString::number(lines), QString::number(lastChannel)}));

    Placer placer;
    FormLayout& layout = placer.layout;
    layout.expectedLineCount = static_cast<std::int16_t>(lines);
    layout.densityThreshold = kThreshold;

    int line = 1;
    if (answers.numberDigits > 0) {
        placer.Add(line, line + kNumberLines - 1, 1, answers.numberDigits, u'D', u"0123456789"_s,
                   u"G"_s, Worded(MessageCode::WizardNumberLabel, english),
                   Worded(MessageCode::WizardNumberTitle, english));
        // Steps past the field and the free line kept for its title.
        line += kNumberLines + 1;
    }
    if (answers.nameLetters > 0) {
        placer.Add(line, line + nameLines - 1, 1, answers.nameLetters, u'D',
                   alphabets::kTurkishCapitals, u"X"_s,
                   Worded(MessageCode::WizardNameLabel, english),
                   Worded(MessageCode::WizardNameTitle, english));
        line += nameLines + 1;
    }
    if (!answers.bookletTypes.isEmpty()) {
        // The booklet field is one line high, with one channel per booklet letter.
        placer.Add(line, line, 1, static_cast<int>(answers.bookletTypes.size()), u'K',
                   answers.bookletTypes, u"W"_s, Worded(MessageCode::WizardBookletLabel, english),
                   Worded(MessageCode::WizardBookletTitle, english));
    }

    int channel = testsStart;
    for (const WizardTest& test : answers.tests) {
        const int columns = ColumnsOf(test.questions, lines);
        // Columns as even as they can be, the longer ones first.
        int first = 1;
        for (int c = 0; c < columns; ++c) {
            // The remainder goes to the first columns: 23 questions in 2 columns give 12, then 11,
            // numbered 1-12 and 13-23.
            const int count = test.questions / columns + (c < test.questions % columns ? 1 : 0);
            const int last = first + count - 1;
            // A split test carries its question range in the title, for example "Math 13-23".
            const QString title =
                columns == 1 ? test.name : u"%1 %2-%3"_s.arg(test.name).arg(first).arg(last);
            const int top = TestsFirstLine(lines);
            placer.Add(top, top + count - 1, channel, channel + choices - 1, u'Y', answers.choices,
                       u"Y"_s, title, title, first);
            // Leaves one free channel before the next column, matching the count used in TestsEnd.
            channel += choices + 1;
            first = last + 1;
        }
    }

    // Texts the Turkish code page lacks are kept by writing the file in UTF-8.
    for (int i = 1; i <= layout.fieldCount; ++i) {
        const FieldDef& f = layout.field(i);
        bool exact = true;
        TextToAnsi(QString(f.alphabet + f.labelText + f.upperText), &exact);
        if (!exact) layout.isUtf8 = true;
    }
    DeriveLayout(layout);
    // Even when every answer passed, an error from the layout checks refuses the layout.
    if (HasErrors(CheckLayout(layout)))
        return refuse(Worded(MessageCode::WizardNotPlaced, english));
    result.layout = layout;
    return result;
}

}  // namespace varmok
