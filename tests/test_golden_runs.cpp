/*
 * Replays each case folder under the golden data through RunHarness and checks the result. The
 * layout, the stack sheets, the settings and the scripted answers are loaded from the folder. The
 * case is then run the number of times it asks for, always on the same harness. Each run adds to
 * one transcript, which places every operator question before the reader call it came ahead of.
 * The transcript and the final data and reject files are compared with the expected files, or
 * written over them when VARMOK_BLESS is 1. The four test slots differ only in the folder-name
 * prefix they pick.
 */
#include "layout/codepage.h"
#include "support/omr_call_text.h"
#include "support/run_harness.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;
using varmok::test::RunHarness;

// Whole runs kept as folders under tests/data/golden, one per case:
//   case.txt          what the case is about ("#" lines) and the settings, "key = value"
//   layout.fmt        the layout, in UTF-8 (written for the run in the code page)
//   stack/            the sheets and reader.conf, fed again at every run of the case
//   answers           the operator's answers in order: yes, no, cancel, or text:TYPED
//   earlier.dat       the data file before the first run (optional)
//   ("rejectFileIsFolder = 1" in case.txt puts a folder where the reject file goes,
//    "dataFileIsFolder = 1" one where the data file goes)
//   expected.dat      the data file after the last run, in UTF-8
//   expected.hat      the reject file; absent when there must be none
//   expected.transcript  every question and every reader call, in order, and how runs ended
//                     (the run's folder written RUN)
// VARMOK_BLESS=1 writes what the runs gave over the expected files, for review.
namespace {

const QString kGolden = QStringLiteral(VARMOK_TEST_DATA "/golden");

// Gives an empty string when the file cannot be opened, so an absent expected file compares as
// empty text rather than failing here.
QString ReadText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Does nothing when the file cannot be opened; only bless mode writes with it.
void WriteText(const QString& path, const QString& text) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(text.toUtf8());
}

// Drops only trailing empty lines; blank lines in the middle stay. For example, "a\n\nb\n\n" gives
// "a", "", "b".
QStringList Lines(const QString& text) {
    QStringList lines = text.split(u'\n');
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// Name used in the transcript's "end" line; "?" for a value outside the listed cases.
QString EndName(RunEnd end) {
    switch (end) {
        case RunEnd::Refused:
            return u"Refused"_s;
        case RunEnd::DeviceNotReady:
            return u"DeviceNotReady"_s;
        case RunEnd::Stopped:
            return u"Stopped"_s;
        case RunEnd::LimitReached:
            return u"LimitReached"_s;
        case RunEnd::DeviceStopped:
            return u"DeviceStopped"_s;
        case RunEnd::TimingRefused:
            return u"TimingRefused"_s;
        case RunEnd::WriteFailed:
            return u"WriteFailed"_s;
        case RunEnd::EndProgram:
            return u"EndProgram"_s;
        case RunEnd::OperatorGaveUp:
            return u"OperatorGaveUp"_s;
    }
    return u"?"_s;
}

// Question texts use \r as their line break. Writing it as the two characters \r keeps each
// question on one transcript line.
QString Shown(QString text) { return text.replace(u'\r', u"\\r"_s); }

// Builds one "ask" line. The title is added only when it differs from the program title, and the
// default only when it is non-empty. An "input" answer is quoted, an "ok" shows no answer, and any
// other kind shows it bare after "->".
QString QuestionLine(const varmok::test::ScriptedOperator::Question& q) {
    QString line = u"ask "_s + q.kind + u" \""_s + Shown(q.text) + u'"';
    if (q.title != kProgramTitle) line += u" title \""_s + q.title + u'"';
    if (!q.defaultText.isEmpty()) line += u" default \""_s + q.defaultText + u'"';
    if (q.kind == u"input"_s)
        line += u" -> \""_s + q.answer + u'"';
    else if (q.kind != u"ok"_s)
        line += u" -> "_s + q.answer;
    return line;
}

// Only "1" and "yes" count as true; "true" or "Yes" give false.
bool Flag(const QString& value) { return value == u"1"_s || value == u"yes"_s; }

// Applies one "key = value" of case.txt; false for a key it does not know.
struct CaseOptions {
    // Number of harness runs for the case. A non-numeric value gives 0 through toInt, so no run
    // happens.
    int runs = 1;
    bool rejectFileIsFolder = false;
    bool dataFileIsFolder = false;
};

// Numeric keys go through toInt, so text that is not a number becomes 0. language is narrowed to
// 16 bits. A false return makes RunCase fail, naming the key.
bool Apply(RunSettings& s, CaseOptions& c, const QString& key, const QString& value) {
    if (key == u"runs"_s)
        c.runs = value.toInt();
    else if (key == u"rejectFileIsFolder"_s)
        c.rejectFileIsFolder = Flag(value);
    else if (key == u"dataFileIsFolder"_s)
        c.dataFileIsFolder = Flag(value);
    else if (key == u"language"_s)
        s.language = static_cast<std::int16_t>(value.toInt());
    else if (key == u"twoOutputTrays"_s)
        s.twoOutputTrays = Flag(value);
    else if (key == u"doubleSidedSheet"_s)
        s.doubleSidedSheet = Flag(value);
    else if (key == u"stopOnError"_s)
        s.stopOnError = Flag(value);
    else if (key == u"printerEnabled"_s)
        s.printerEnabled = Flag(value);
    else if (key == u"stopAfterSheets"_s)
        s.stopAfterSheets = value.toInt();
    else if (key == u"barcodePresent"_s)
        s.barcodePresent = Flag(value);
    else if (key == u"densityCheck"_s)
        s.densityCheck = Flag(value);
    else if (key == u"densityUpperLimit"_s)
        s.densityUpperLimit = value.toInt();
    else if (key == u"separatorEnabled"_s)
        s.separatorEnabled = Flag(value);
    else if (key == u"separator"_s)
        s.separator = value;
    else if (key == u"imprintSequenceNo"_s)
        s.imprint.sequenceNo = Flag(value);
    else if (key == u"imprintReadMark"_s)
        s.imprint.readMark = Flag(value);
    else if (key == u"imprintNotReadMark"_s)
        s.imprint.notReadMark = Flag(value);
    else
        return false;
    return true;
}

// One data row per folder whose name starts with the prefix, sorted by name, each row named after
// its folder. With no match, a single "no cases" row with an empty folder makes RunCase fail
// instead of the slot passing with nothing run.
void AddCases(const QString& prefix) {
    QTest::addColumn<QString>("folder");
    const QStringList names =
        QDir(kGolden).entryList({prefix + u"*"_s}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names) QTest::newRow(qPrintable(name)) << kGolden + u'/' + name;
    if (names.isEmpty()) QTest::newRow("no cases") << QString();
}

void RunCase(const QString& folder) {
    QVERIFY2(!folder.isEmpty(), "no case folders");
    const QDir dir(folder);
    RunHarness h(Lines(ReadText(dir.filePath(u"layout.fmt"_s))));
    // Only the files at the top of stack/ are copied into the harness, under the same names;
    // subfolders are not walked.
    QDirIterator sheets(dir.filePath(u"stack"_s), QDir::Files);
    while (sheets.hasNext()) {
        const QString path = sheets.next();
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        h.WriteFile(u"stack/"_s + QFileInfo(path).fileName(), f.readAll());
    }
    CaseOptions options;
    // Lines starting with "#" and blank lines are skipped. The key is the trimmed text before the
    // first "=" and the value the trimmed rest, so "a = b = c" sets a to "b = c".
    for (QString line : Lines(ReadText(dir.filePath(u"case.txt"_s)))) {
        if (line.startsWith(u'#') || line.trimmed().isEmpty()) continue;
        const qsizetype eq = line.indexOf(u'=');
        QVERIFY2(eq > 0, qPrintable(line));
        const QString key = line.left(eq).trimmed();
        QVERIFY2(Apply(h.settings, options, key, line.mid(eq + 1).trimmed()), qPrintable(key));
    }
    // yes, no and cancel go to one queue and text:X to another; "text:" alone queues an empty
    // string. Order is kept only within each queue.
    for (const QString& line : Lines(ReadText(dir.filePath(u"answers"_s)))) {
        if (line == u"yes"_s)
            h.op.answers << Answer::Yes;
        else if (line == u"no"_s)
            h.op.answers << Answer::No;
        else if (line == u"cancel"_s)
            h.op.answers << Answer::Cancel;
        else if (line.startsWith(u"text:"_s))
            h.op.texts << line.mid(5);
        else
            QFAIL(qPrintable(u"unknown answer: "_s + line));
    }
    // The earlier data is turned from UTF-8 into the code page before the first run, as the
    // program's own data file would be.
    if (QFile::exists(dir.filePath(u"earlier.dat"_s)))
        h.WriteFile(h.dataName, TextToAnsi(ReadText(dir.filePath(u"earlier.dat"_s))));

    // The reject file's path is the data path with ".hat" added; a folder there stands in the way
    // of the file.
    if (options.rejectFileIsFolder) QVERIFY(QDir().mkpath(h.dataPath() + u".hat"_s));
    if (options.dataFileIsFolder) QVERIFY(QDir().mkpath(h.dataPath()));

    QStringList transcript;
    // Every run uses the same harness, so the data file, the operator's queues and
    // program.rejectCount carry over from one run to the next.
    for (int run = 0; run < options.runs; ++run) {
        QList<qsizetype> askedBefore;
        const qsizetype askedAtStart = h.op.asked.size();
        // For each reader call, records how many questions had been asked before it, so
        // askedBefore[i] pairs with calls[i].
        h.onCall = [&](const OmrCall&) { askedBefore << h.op.asked.size(); };
        const RunSummary s = h.Run();
        // Interleaves the questions with the calls. Say askedAtStart is 2 and askedBefore is {2,
        // 4}: call 0 comes first, then questions 2 and 3, then call 1, then the questions left
        // after the last call. value(i) past the recorded list gives 0, leaving those questions to
        // the final loop.
        qsizetype shown = askedAtStart;
        for (qsizetype i = 0; i < h.calls.size(); ++i) {
            for (; shown < askedBefore.value(i); ++shown)
                transcript << QuestionLine(h.op.asked[shown]);
            transcript << u"call "_s + varmok::test::CallText(h.calls[i]);
        }
        for (; shown < h.op.asked.size(); ++shown) transcript << QuestionLine(h.op.asked[shown]);
        transcript << u"end %1 saved %2 rejected %3 dropped %4 rejectCount %5"_s.arg(EndName(s.end))
                          .arg(s.saved)
                          .arg(s.rejected)
                          .arg(s.dropped)
                          .arg(h.program.rejectCount);
    }
    const QString data = AnsiToText(h.ReadFile(h.dataName));
    // A folder at the reject path is not a file, so rejectFileIsFolder cases count as having no
    // reject file.
    const bool hasReject = QFileInfo(h.dataPath() + u".hat"_s).isFile();
    const QString reject = AnsiToText(h.ReadFile(h.dataName + u".hat"_s));
    // The run's folder is made afresh each time; messages that name a file show it as RUN.
    const QString text =
        transcript.join(u'\n').replace(QDir(h.dir.path()).absolutePath(), u"RUN"_s) + u'\n';

    // Bless mode only writes and returns without comparing. expected.hat is removed when there is
    // no reject file, since its absence is what a later run is checked against.
    if (qEnvironmentVariableIntValue("VARMOK_BLESS") == 1) {
        WriteText(dir.filePath(u"expected.dat"_s), data);
        if (hasReject)
            WriteText(dir.filePath(u"expected.hat"_s), reject);
        else
            QFile::remove(dir.filePath(u"expected.hat"_s));
        WriteText(dir.filePath(u"expected.transcript"_s), text);
        return;
    }
    QCOMPARE(h.op.unexpected, 0);
    QCOMPARE(text, ReadText(dir.filePath(u"expected.transcript"_s)));
    QCOMPARE(data, ReadText(dir.filePath(u"expected.dat"_s)));
    // The reject file's presence is checked on its own, so an empty reject file still differs from
    // none.
    QCOMPARE(hasReject, QFile::exists(dir.filePath(u"expected.hat"_s)));
    if (hasReject) QCOMPARE(reject, ReadText(dir.filePath(u"expected.hat"_s)));
}

}  // namespace

class GoldenRunsTest : public QObject {
    Q_OBJECT

  private slots:
    // Each slot is paired with the _data function that lists its folders by prefix.
    void backSide_data() { AddCases(u"back-"_s); }
    void backSide() {
        QFETCH(QString, folder);
        RunCase(folder);
    }
    void validation_data() { AddCases(u"check-"_s); }
    void validation() {
        QFETCH(QString, folder);
        RunCase(folder);
    }
    void readerAndLoop_data() { AddCases(u"loop-"_s); }
    void readerAndLoop() {
        QFETCH(QString, folder);
        RunCase(folder);
    }
    void preparation_data() { AddCases(u"prep-"_s); }
    void preparation() {
        QFETCH(QString, folder);
        RunCase(folder);
    }
};

QTEST_GUILESS_MAIN(GoldenRunsTest)
#include "test_golden_runs.moc"
