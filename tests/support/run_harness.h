/*
 * Builds one reading run for tests. The constructor writes the layout and an empty stack folder,
 * and AddSheet adds numbered sheet files. Run loads a SimulatedReader from that folder and wires
 * it through a recording API, a device, the scripted operator and the recording view into a
 * ReadingRun. The public fields settings, op, language and onCall must be set before Run. After
 * Run, calls and journal hold what the reader saw, and SheetCalls and QuestionTexts boil these
 * down for assertions.
 */
#pragma once

#include "device/omr_device.h"
#include "device/recording_omr_api.h"
#include "device/simulated_reader.h"
#include "layout/codepage.h"
#include "layout/sheet_file.h"
#include "reading/reading_run.h"
#include "support/recording_run_view.h"
#include "support/scripted_operator.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace varmok::test {

using namespace Qt::Literals::StringLiterals;

// One reading run over a stack of sheets written into a temporary folder, with a scripted
// operator and every reader call recorded.
class RunHarness {
  public:
    explicit RunHarness(const QStringList& layoutLines) {
        QDir(dir.path()).mkdir(u"stack"_s);
        // The lines are joined with CR LF, a final CR LF is added, and the text is converted with
        // TextToAnsi before it is written.
        WriteFile(u"TEST.fmt"_s, TextToAnsi(QString(layoutLines.join(u"\r\n"_s) + u"\r\n"_s)));
    }

    // A sheet whose front marks are at (line, channel) with full density.
    static SheetImage Sheet(const QList<QPoint>& marks, std::uint32_t status = 0) {
        SheetImage s;
        s.status = status;
        for (const QPoint& p : marks) s.front.set(p.x(), p.y(), 15);
        return s;
    }

    void AddSheet(const SheetImage& sheet) {
        // The counter is zero-padded to four digits, so the third sheet added is stack/0003.sheet
        // and the names sort in the order the sheets were added.
        const QString name = u"stack/%1.sheet"_s.arg(++sheets_, 4, 10, QChar(u'0'));
        WriteFile(name, FormatSheetFile(sheet, true));
    }
    void SetReaderConf(const QByteArray& text) { WriteFile(u"stack/reader.conf"_s, text); }

    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QString dataPath() const { return path(dataName); }

    void WriteFile(const QString& name, const QByteArray& bytes) const {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray ReadFile(const QString& name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    RunSummary Run() {
        SimulatedReader reader;
        if (!reader.Load(path(u"stack"_s))) qWarning() << reader.errorString();
        RecordingOmrApi api(&reader);
        // Forwards to the harness's onCall only when a test has set one; the member is read at
        // each call.
        if (onCall) api.onCall = [&](const OmrCall& call) { onCall(call); };
        OmrDevice device(api, op);
        ReadingRun::Services services{api, device, op, view, program, dir.path()};
        services.language = language;
        ReadingRun run(std::move(services), settings);
        // Points at the live run only while Reader executes, so an onCall callback can reach it;
        // it is null before and after.
        current = &run;
        const RunSummary summary = run.Reader(path(u"TEST.fmt"_s), dataPath());
        current = nullptr;
        calls = api.calls();
        journal = reader.journal().entries();
        return summary;
    }

    // The reader calls from the first sheet fed on, as "name(arg,arg)".
    QStringList SheetCalls() const {
        QStringList out;
        bool feeding = false;
        for (const OmrCall& c : calls) {
            // Calls before the first OMR_FeedSheet are skipped; once one is seen, every later call
            // is kept.
            feeding = feeding || c.name == u"OMR_FeedSheet"_s;
            if (!feeding) continue;
            QStringList args;
            // Only these three calls show their first argument, so a move with argument 1 reads
            // OMR_MoveHopper(1); the others appear as the bare name.
            if (c.name == u"OMR_EjectSheet"_s || c.name == u"OMR_MoveHopper"_s ||
                c.name == u"OMR_GetMarks"_s)
                args << c.args.value(0).toString();
            out << c.name + (args.isEmpty() ? QString() : u"("_s + args.join(u',') + u")"_s);
        }
        return out;
    }

    QStringList QuestionTexts() const {
        QStringList out;
        for (const auto& q : op.asked) out << q.text;
        return out;
    }

    QTemporaryDir dir;
    QString dataName = u"DATA.dat"_s;
    RunSettings settings;
    ScriptedOperator op;
    RecordingRunView view;
    ProgramState program;
    std::function<void(const OmrCall&)> onCall;
    std::function<int()> language;  // empty: the settings' language
    ReadingRun* current = nullptr;
    QList<OmrCall> calls;
    QList<JournalEntry> journal;

  private:
    int sheets_ = 0;
};

}  // namespace varmok::test
