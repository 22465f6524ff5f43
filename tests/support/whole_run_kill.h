#pragma once

// Whole reading runs of varmok-cli killed at random moments and resumed by appending, with what
// every kill left checked: the data file holds only whole CR LF records, none of the records the
// run said were saved is missing, the running numbers follow on from run to run, and the UTF-8
// copy mirrors the data file. Used by test_whole_run_kill and by the kill_runs program.

#include "layout/codepage.h"
#include "layout/form_layout.h"
#include "layout/layout_loader.h"

#include <QByteArrayList>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QThread>

#include <algorithm>

namespace varmok::test {

struct KillFigures {
    int kills = 0;
    int finishedBeforeKill = 0;  // runs that ended on their own before the kill came
    int killedReadingBack = 0;   // before the run asked whether to append
    int killedOpening = 0;       // between that question and the first sheet: the copy's rebuild
    int killedInSheets = 0;
    int torn = 0;            // data file lines that are not whole records
    int lost = 0;            // records a run said it saved that are not in the data file
    int copyMismatches = 0;  // kills after which the copy is no whole prefix of the data file
    int numberFaults = 0;    // records out of sequence, running numbers that do not follow on
    int records = 0;         // records in the data file at the end
    int leftoverFiles = 0;   // files other than the run's own left in the program folder
    QStringList faults;      // the first few faults, described

    void fault(int& counter, const QString& text, int amount = 1) {
        counter += amount;
        if (faults.size() < 20) faults << text;
    }
    bool clean() const {
        return torn == 0 && lost == 0 && copyMismatches == 0 && numberFaults == 0;
    }
};

class WholeRunKill {
  public:
    // `dir`: an empty folder. `earlierRecords`: records the data file holds before the first
    // run, so that reading them back and rebuilding the copy take a while.
    WholeRunKill(QString cli, QString examples, QString dir, int earlierRecords, int sheetsPerRun)
        : cli_(std::move(cli)),
          examples_(std::move(examples)),
          dir_(std::move(dir)),
          earlier_(earlierRecords),
          perRun_(sheetsPerRun) {}

    QString dataPath() const { return dir_ + QStringLiteral("/home/SINAV.dat"); }
    QString copyPath() const { return dir_ + QStringLiteral("/home/geciciUTF8.txt"); }

    // The program folder with the example layout and settings (UTF-8 copy on), a pool of
    // synthesized sheets with unique student numbers, and the earlier records.
    QString Prepare(int poolSheets) {
        QDir(dir_).mkpath(QStringLiteral("home"));
        QDir(dir_).mkpath(QStringLiteral("pool"));
        const QString home = dir_ + QStringLiteral("/home");
        if (!QFile::copy(examples_ + QStringLiteral("/exam/sekonic.ini"),
                         home + QStringLiteral("/sekonic.ini")))
            return QStringLiteral("cannot copy the example settings");
        // The example layout with the student number as a plain field: the pool of sheets is
        // fed again and again, and the same number must not be asked about.
        QFile exam(examples_ + QStringLiteral("/exam/SINAV.fmt"));
        if (!exam.open(QIODevice::ReadOnly)) return exam.errorString();
        QByteArrayList fmt = exam.readAll().split('\n');
        fmt[1].replace("=G=", "=X=");
        // And a running number wide enough for every record the kills leave.
        if (!fmt[5].startsWith("01=04=47=47=0=Y= =R=")) return QStringLiteral("unexpected layout");
        fmt[5].replace(0, 5, "01=08");
        QFile fmtFile(home + QStringLiteral("/SINAV.fmt"));
        if (!fmtFile.open(QIODevice::WriteOnly)) return fmtFile.errorString();
        fmtFile.write(fmt.join('\n'));
        fmtFile.close();
        if (Cli({QStringLiteral("settings"), QStringLiteral("--home"), home,
                 QStringLiteral("--set"), QStringLiteral("Utf8Output=1")}) != 0)
            return QStringLiteral("varmok-cli settings failed");
        layout_ = LoadLayout(home + QStringLiteral("/SINAV.fmt"));

        // Record positions of the student number and the running number.
        int offset = 0;
        for (int i = 1; i <= layout_.fieldCount; ++i) {
            const FieldDef& f = layout_.field(i);
            if (f.typeLetter() == u'Q') continue;
            if (i == 1) {
                numberAt_ = offset;
                numberWidth_ = f.recordWidth;
            }
            if (f.typeLetter() == u'R') {
                counterAt_ = offset;
                counterWidth_ = f.recordWidth;
            }
            offset += f.recordWidth;
        }
        recordWidth_ = offset;
        if (numberWidth_ != 10 || counterWidth_ != 8) return QStringLiteral("unexpected layout");

        // Values: the example lines in turn, each with a student number of its own.
        QFile examplesFile(examples_ + QStringLiteral("/exam/values.txt"));
        if (!examplesFile.open(QIODevice::ReadOnly)) return examplesFile.errorString();
        QStringList lines = QString::fromUtf8(examplesFile.readAll()).split(u'\n');
        lines.removeAll(QString());
        // Only sheets no question is asked about: no double mark, a booklet type marked.
        lines.removeIf(
            [](const QString& l) { return l.contains(u'*') || (l.size() > 30 && l[30] == u' '); });
        QStringList values;
        for (int n = 0; n < poolSheets; ++n) {
            QString line = lines[n % lines.size()];
            line.replace(0, numberWidth_, Digits(3000000000LL + n, numberWidth_));
            line.insert(counterAt_, QStringLiteral("0000"));  // the running number's new width
            values << line;
        }
        QFile valuesFile(dir_ + QStringLiteral("/values.txt"));
        if (!valuesFile.open(QIODevice::WriteOnly)) return valuesFile.errorString();
        valuesFile.write(values.join(u'\n').toUtf8() + '\n');
        valuesFile.close();
        if (Cli({QStringLiteral("synth"), QStringLiteral("--layout"),
                 home + QStringLiteral("/SINAV.fmt"), QStringLiteral("--values"),
                 valuesFile.fileName(), QStringLiteral("--out"), dir_ + QStringLiteral("/pool")}) !=
            0)
            return QStringLiteral("varmok-cli synth failed");
        pool_ = QDir(dir_ + QStringLiteral("/pool"))
                    .entryList({QStringLiteral("*.sheet")}, QDir::Files, QDir::Name);
        if (pool_.size() != poolSheets) return QStringLiteral("synth made too few sheets");
        pool_.sort();

        // One run of a few sheets gives a record as the program writes it (option texts make
        // it wider than the fields' widths); the earlier records are copies of it with numbers
        // of their own.
        const RunOutcome first = Run(3, -1);
        if (first.exitCode != 0) return QStringLiteral("a first run failed: ") + first.err;
        QFile data(dataPath());
        if (!data.open(QIODevice::ReadOnly)) return data.errorString();
        const QByteArray firstRecord = data.readAll().split('\n').value(0).chopped(1);
        data.close();
        if (firstRecord.size() < recordWidth_) return QStringLiteral("a record too short");
        recordWidth_ = static_cast<int>(firstRecord.size());
        if (firstRecord.mid(counterAt_, counterWidth_) != CounterText(1).toLatin1())
            return QStringLiteral("the running number is written otherwise");
        QByteArray all;
        all.reserve(static_cast<qsizetype>(earlier_) * (recordWidth_ + 2));
        for (int n = 1; n <= earlier_; ++n) {
            QByteArray r = firstRecord;
            r.replace(numberAt_, numberWidth_, EarlierNumber(n).toLatin1());
            r.replace(counterAt_, counterWidth_, CounterText(n).toLatin1());
            all += r + "\r\n";
        }
        QFile::remove(copyPath());
        QFile::remove(dataPath());
        if (earlier_ > 0) {
            if (!data.open(QIODevice::WriteOnly)) return data.errorString();
            data.write(all);
        }
        return {};
    }

    // One run on the next sheets of the pool, killed after `delayMs`, then checked.
    void KillOnce(int delayMs, KillFigures& k) {
        const RunOutcome r = Run(perRun_, delayMs);
        if (!r.killed) {
            ++k.finishedBeforeKill;
        } else {
            ++k.kills;
            if (!r.askedAppend)
                ++k.killedReadingBack;
            else if (r.reportedSaved < 0 && !r.fedSheet)
                ++k.killedOpening;
            else
                ++k.killedInSheets;
        }
        Check(r, false, k);
    }

    // A last run that ends by itself; afterwards the copy must equal the data file.
    void Finish(KillFigures& k) {
        const RunOutcome r = Run(perRun_, -1);
        if (r.exitCode != 0)
            k.fault(k.numberFaults, QStringLiteral("the last run failed: ") + r.err);
        Check(r, true, k);
        const QStringList own = {QStringLiteral("SINAV.fmt"), QStringLiteral("sekonic.ini"),
                                 QStringLiteral("SINAV.dat"), QStringLiteral("SINAV.dat.hat"),
                                 QStringLiteral("geciciUTF8.txt")};
        for (const QString& name : QDir(dir_ + QStringLiteral("/home")).entryList(QDir::Files))
            if (!own.contains(name)) ++k.leftoverFiles;
    }

    // How long a run takes to open the data file and its copy and find the tray empty; the
    // copy is then checked to equal the data file.
    int OpenMilliseconds(KillFigures& k) {
        QElapsedTimer timer;
        timer.start();
        const RunOutcome r = Run(0, -1);
        const int ms = static_cast<int>(timer.elapsed());
        Check(r, true, k);
        return ms;
    }
    int OpenMilliseconds() {
        KillFigures k;
        return OpenMilliseconds(k);
    }

    // A moment to kill at: two times in three inside the opening (reading back, the copy's
    // rebuild), else among the first sheets after it.
    static int KillDelay(QRandomGenerator& random, int openMs) {
        if (random.bounded(3) < 2) return static_cast<int>(random.bounded(std::max(openMs, 1)));
        return openMs + static_cast<int>(random.bounded(300));
    }

  private:
    struct RunOutcome {
        bool killed = false;
        int exitCode = -1;
        int recordsBefore = 0;
        int reportedSaved = -1;  // the last "sheets saved" count the run printed (this run's)
        bool askedAppend = false;
        bool fedSheet = false;
        bool copyStopped = false;  // the run told that the copy no longer follows
        QString offeredCounter;    // what the run offered as the next running number
        QString err;
    };

    static QString Digits(qint64 n, int width) {
        return QString::number(n).rightJustified(width, u'0');
    }
    QString PoolNumber(int n) const {
        return Digits(3000000000LL + n % static_cast<int>(pool_.size()), numberWidth_);
    }
    QString EarlierNumber(int n) const { return Digits(2000000000LL + n, numberWidth_); }
    QString CounterText(int n) const { return Digits(n, counterWidth_); }

    int Cli(const QStringList& arguments) const {
        QProcess p;
        p.start(cli_, arguments);
        p.waitForFinished(300000);
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    QList<QByteArray> DataLines(QByteArray* tail = nullptr) const {
        QFile f(dataPath());
        if (!f.open(QIODevice::ReadOnly)) return {};
        QList<QByteArray> lines = f.readAll().split('\n');
        const QByteArray last = lines.takeLast();
        if (tail) *tail = last;
        return lines;
    }

    RunOutcome Run(int sheets, int delayMs) {
        RunOutcome out;
        QByteArray tail;
        const QList<QByteArray> before = DataLines(&tail);
        out.recordsBefore = static_cast<int>(before.size());
        const bool exists = QFile::exists(dataPath());
        const int firstSheet = std::max(0, out.recordsBefore - earlier_);

        // The stack: the pool's sheets that are not yet in the data file.
        const QString stack = dir_ + QStringLiteral("/stack");
        QDir(stack).removeRecursively();
        QDir(dir_).mkpath(QStringLiteral("stack"));
        for (int j = 0; j < sheets; ++j)
            QFile::link(dir_ + QStringLiteral("/pool/") + pool_[(firstSheet + j) % pool_.size()],
                        stack + QStringLiteral("/%1.sheet").arg(j, 6, 10, QChar(u'0')));
        QFile conf(stack + QStringLiteral("/reader.conf"));
        conf.open(QIODevice::WriteOnly);
        conf.write("model = SR-3500\ncapabilities = 1010000\n");
        conf.close();

        QByteArray answers;
        if (exists) answers += "yes\n";
        answers += "text:S101\ntext:" + CounterText(out.recordsBefore + 1).toLatin1() + "\n";
        answers += "no\nno\nno\n";
        QFile answersFile(dir_ + QStringLiteral("/answers.txt"));
        answersFile.open(QIODevice::WriteOnly | QIODevice::Truncate);
        answersFile.write(answers);
        answersFile.close();

        const QString transcript = dir_ + QStringLiteral("/transcript.jsonl");
        QFile::remove(transcript);  // a run killed early must not leave the last run's behind
        QProcess p;
        p.start(cli_,
                {QStringLiteral("read"), QStringLiteral("--home"), dir_ + QStringLiteral("/home"),
                 QStringLiteral("--layout"), QStringLiteral("SINAV"), QStringLiteral("--data"),
                 dataPath(), QStringLiteral("--stack"), stack, QStringLiteral("--answers"),
                 answersFile.fileName(), QStringLiteral("--transcript"), transcript});
        p.waitForStarted();
        if (delayMs >= 0) {
            if (!p.waitForFinished(delayMs)) {
                p.kill();
                out.killed = true;
            }
        }
        p.waitForFinished(300000);
        if (!out.killed) out.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        out.err = QString::fromUtf8(p.readAllStandardError());
        for (const QByteArray& line : p.readAllStandardOutput().split('\n'))
            if (line.startsWith("sheets saved: "))
                out.reportedSaved = line.mid(14, line.indexOf(',') - 14).toInt();

        QFile t(transcript);
        if (t.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : t.readAll().split('\n')) {
                const QJsonObject e = QJsonDocument::fromJson(line).object();
                const QString dialog = e.value(QStringLiteral("dialog")).toString();
                if (dialog == QStringLiteral("yesnocancel")) out.askedAppend = true;
                if (dialog == QStringLiteral("input") &&
                    e.value(QStringLiteral("text")).toString().contains(u"Artan"))
                    out.offeredCounter = e.value(QStringLiteral("default")).toString();
                if (e.value(QStringLiteral("call")).toString() == QStringLiteral("OMR_FeedSheet"))
                    out.fedSheet = true;
                if (dialog == QStringLiteral("ok") &&
                    e.value(QStringLiteral("text")).toString().contains(u"izlemiyor"))
                    out.copyStopped = true;
            }
        }
        if (!exists) out.askedAppend = true;  // a new data file has nothing to read back
        return out;
    }

    void Check(const RunOutcome& r, bool finished, KillFigures& k) {
        QByteArray tail;
        const QList<QByteArray> lines = DataLines(&tail);
        k.records = static_cast<int>(lines.size());
        const QString at = QStringLiteral("kill %1: ").arg(k.kills);

        if (!tail.isEmpty())
            k.fault(k.torn, at + QStringLiteral("the data file ends in a torn record"));
        for (int i = 0; i < lines.size(); ++i) {
            const QByteArray& line = lines[i];
            if (!line.endsWith('\r') || line.size() != recordWidth_ + 1) {
                k.fault(k.torn, at + QStringLiteral("line %1 is no whole record").arg(i + 1));
                continue;
            }
            if (i < r.recordsBefore - 1) continue;  // checked after an earlier kill
            const QByteArray number = line.mid(numberAt_, numberWidth_);
            const QString expected = i < earlier_ ? EarlierNumber(i + 1) : PoolNumber(i - earlier_);
            if (number != expected.toLatin1())
                k.fault(k.numberFaults, at + QStringLiteral("record %1 is sheet %2, not %3")
                                                 .arg(i + 1)
                                                 .arg(QString::fromLatin1(number), expected));
            if (line.mid(counterAt_, counterWidth_) != CounterText(i + 1).toLatin1())
                k.fault(k.numberFaults,
                        at + QStringLiteral("record %1 has running number %2")
                                 .arg(i + 1)
                                 .arg(QString::fromLatin1(line.mid(counterAt_, counterWidth_))));
        }
        if (!r.offeredCounter.isEmpty() && r.offeredCounter.toInt() != r.recordsBefore + 1)
            k.fault(k.numberFaults,
                    at + QStringLiteral("offered running number %1 after %2 records")
                             .arg(r.offeredCounter)
                             .arg(r.recordsBefore));
        // The progress counts the sheets of this run, after the records it appended to.
        const int saidSaved = r.reportedSaved < 0 ? -1 : r.recordsBefore + r.reportedSaved;
        if (saidSaved > k.records)
            k.fault(k.lost,
                    at + QStringLiteral("%1 records said saved, %2 in the file")
                             .arg(saidSaved)
                             .arg(k.records),
                    saidSaved - k.records);

        // The copy: the data file's lines in UTF-8, whole; all of them once a run has ended,
        // at least those the run said were saved, unless it told that the copy stopped.
        QFile copyFile(copyPath());
        QList<QByteArray> copy;
        QByteArray copyTail;
        if (copyFile.open(QIODevice::ReadOnly)) {
            copy = copyFile.readAll().split('\n');
            copyTail = copy.takeLast();
        }
        bool same = copyTail.isEmpty() && copy.size() <= lines.size();
        for (int i = 0; same && i < copy.size(); ++i)
            same = copy[i] == AnsiToText(lines[i]).toUtf8();
        if (finished) same = same && copy.size() == lines.size();
        if (saidSaved > 0 && !r.copyStopped) same = same && copy.size() >= saidSaved;
        if (!same)
            k.fault(k.copyMismatches,
                    at + QStringLiteral("the copy holds %1 lines for %2 records (%3 said saved, "
                                        "%4 bytes of a torn line; the run said: %5)")
                             .arg(copy.size())
                             .arg(lines.size())
                             .arg(saidSaved)
                             .arg(copyTail.size())
                             .arg(r.err.right(300)));
    }

    QString cli_;
    QString examples_;
    QString dir_;
    int earlier_;
    int perRun_;
    FormLayout layout_;
    QStringList pool_;
    int numberAt_ = -1;
    int numberWidth_ = 0;
    int counterAt_ = -1;
    int counterWidth_ = 0;
    int recordWidth_ = 0;
};

}  // namespace varmok::test
