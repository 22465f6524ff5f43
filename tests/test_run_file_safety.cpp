#include "support/file_size_limit.h"
#include "support/run_harness.h"

#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;
using varmok::test::FileSizeLimit;
using varmok::test::RunHarness;

namespace {

const QString kHeader = u"10=48=9==*= ="_s;
// A fixed one-character class, a running number three wide, and one answer A-E on line 3.
const QStringList kLayout = {kHeader, u"01=01=01=01=0=Y= =D=Sınıf=Sınıf="_s,
                             u"01=03=02=02=0=Y= =R=No=No="_s, u"03=03=01=05=0=Y=ABCDE=Y=S1=S1="_s};
// One answer whose letters take two bytes in UTF-8 and one in the code page.
const QStringList kWideLetterLayout = {kHeader, u"03=03=01=02=0=Y=ŞĞ=Y=S=S="_s};

QPoint Choice(int line, int channel) { return {line, channel}; }

QStringList Messages(const RunHarness& h) {
    QStringList out;
    for (const auto& q : h.op.asked) {
        if (q.kind == u"ok"_s) out << q.text;
    }
    return out;
}

}  // namespace

class RunFileSafetyTest : public QObject {
    Q_OBJECT

  private slots:
    void unusableLayoutIsRefusedBeforeTheReader_data() {
        QTest::addColumn<QByteArray>("layout");  // empty: a folder stands in its place
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("message");
        const QString missing = u"Dosya bulunamadı. Lütfen başka dosya ismi girin"_s;
        QTest::newRow("a folder") << QByteArray() << false << missing;
        QTest::newRow("a folder, in English")
            << QByteArray() << true << u"File not found. Please select another one"_s;
        QTest::newRow("an empty file")
            << QByteArray("") << false << u"form dosyasında hiç alan yok"_s;
        QTest::newRow("a header and no field")
            << QByteArray("10=48=9==*= =\r\n") << false << u"form dosyasında hiç alan yok"_s;
        QTest::newRow("no field, in English")
            << QByteArray("10=48=9==*= =\r\n\r\n01=01=01=01=0=Y=A=Y=a=a=\r\n") << true
            << u"defines no fields"_s;
    }
    void unusableLayoutIsRefusedBeforeTheReader() {
        QFETCH(QByteArray, layout);
        QFETCH(bool, english);
        QFETCH(QString, message);
        RunHarness h(kLayout);
        h.settings.language = english ? 1 : 0;
        QVERIFY(QFile::remove(h.path(u"TEST.fmt"_s)));
        if (layout.isNull())
            QVERIFY(QDir(h.dir.path()).mkdir(u"TEST.fmt"_s));
        else
            h.WriteFile(u"TEST.fmt"_s, layout);
        h.AddSheet(RunHarness::Sheet({Choice(3, 1)}));

        const RunSummary s = h.Run();
        QCOMPARE(s.end, RunEnd::Refused);
        QVERIFY(h.calls.isEmpty());
        QCOMPARE(Messages(h).size(), 1);
        QVERIFY2(Messages(h).first().contains(message), qPrintable(Messages(h).first()));
        QVERIFY(!QFileInfo::exists(h.dataPath()));
    }

    void recordCutShortIsToldAndMovedAside_data() {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("torn");
        QTest::newRow("append") << Answer::Yes << QByteArray("7004A\r\n7005B\r\n7006C\r\n")
                                << QByteArray("700\r\n");
        QTest::newRow("overwrite")
            << Answer::No << QByteArray("7006C\r\n") << QByteArray("700\r\n");
        // Nothing is written when the operator does not go on; the next run tells it again.
        QTest::newRow("cancel") << Answer::Cancel << QByteArray("7004A\r\n7005B\r\n700")
                                << QByteArray();
    }
    void recordCutShortIsToldAndMovedAside() {
        QFETCH(Answer, answer);
        RunHarness h(kLayout);
        // A crash in the middle of the third record left three of its bytes.
        h.WriteFile(u"DATA.dat"_s, "7004A\r\n7005B\r\n700");
        h.AddSheet(RunHarness::Sheet({Choice(3, 3)}));
        h.op.answers = {answer, Answer::No};
        if (answer != Answer::Cancel) h.op.texts = {u"7"_s, u"6"_s};
        h.Run();

        QTEST(h.ReadFile(u"DATA.dat"_s), "data");
        QTEST(h.ReadFile(u"DATA.dat.torn"_s), "torn");
        // Only whole records count: two, and the running number follows the second.
        QCOMPARE(h.view.earlierCount, 2);
        QCOMPARE(h.op.asked.value(1).text,
                 u"Daha önceden okutulan kağıt sayısı : 2\rBu kağıtlar önceden okutulan "
                 u"kağıtların üzerine eklensin mi?"_s);
        const QString told = h.op.asked.value(0).text;
        QCOMPARE(h.op.asked.value(0).kind, u"ok"_s);
        QVERIFY2(told.contains(u"yarım kalmış (3 bayt"_s), qPrintable(told));
        QVERIFY2(told.contains(h.dataPath() + u".torn"_s), qPrintable(told));
        if (answer != Answer::Cancel) QCOMPARE(h.op.asked.value(3).defaultText, u"6"_s);
    }

    void copyThatStopsFollowingIsTold_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("copy");
        QTest::addColumn<int>("saved");
        // The copy's place is taken by a folder: told at the start, the sheets saved all the same.
        // A link to a pipe would be replaced by a plain file; it stays a link.
        QTest::newRow("a link to a FIFO in its place")
            << u"link"_s << QByteArray("\xDE\r\n\xD0\r\n") << QByteArray() << 2;
        QTest::newRow("a folder in its place")
            << u"folder"_s << QByteArray("\xDE\r\n\xD0\r\n") << QByteArray() << 2;
        // Full after the first record: the second copy line is taken back, not left half.
        QTest::newRow("full in the middle of a line")
            << u"full"_s << QByteArray("\xDE\r\n\xD0\r\n") << QByteArray("\xC5\x9E\r\n") << 2;
        // The copy of another data file cannot be rebuilt: it stays, and that is said.
        QTest::newRow("an old copy that cannot be rebuilt")
            << u"old"_s << QByteArray("\xDE\r\n").repeated(5) << QByteArray("OTHER FILE\r\n") << 1;
    }
    void copyThatStopsFollowingIsTold() {
        QFETCH(QString, how);
        QFETCH(int, saved);
        RunHarness h(kWideLetterLayout);
        h.settings.utf8Output = true;
        h.AddSheet(RunHarness::Sheet({Choice(3, 1)}));
        h.AddSheet(RunHarness::Sheet({Choice(3, 2)}));
        h.op.answers = {Answer::No};  // the empty tray ends the run
        const QString copyPath = h.path(u"geciciUTF8.txt"_s);
        rlim_t limit = RLIM_INFINITY;
        if (how == u"folder"_s) {
            QVERIFY(QDir(h.dir.path()).mkdir(u"geciciUTF8.txt"_s));
        } else if (how == u"link"_s) {
            QCOMPARE(::mkfifo(QFile::encodeName(h.path(u"pipe"_s)).constData(), 0666), 0);
            QVERIFY(QFile::link(h.path(u"pipe"_s), copyPath));
        } else if (how == u"full"_s) {
            limit = 3 + 4;  // the first copy line, and the second's data line, but not its copy
        } else {
            h.WriteFile(u"geciciUTF8.txt"_s, "OTHER FILE\r\n");
            h.WriteFile(u"DATA.dat"_s, QByteArray("\xDE\r\n").repeated(4));
            h.op.answers = {Answer::Yes, Answer::No};
            limit = 12 + 3;  // the data file takes one more record; the rebuilt copy (16) not
        }
        RunSummary s;
        {
            const FileSizeLimit sizeLimit(limit);
            s = h.Run();
        }
        QCOMPARE(s.saved, saved);
        QTEST(h.ReadFile(u"DATA.dat"_s), "data");
        // Read only what is a plain file: reading a pipe would wait for ever.
        QTEST(QFileInfo(copyPath).isFile() ? h.ReadFile(u"geciciUTF8.txt"_s) : QByteArray(),
              "copy");
        QCOMPARE(QFileInfo(copyPath).isDir(), how == u"folder"_s);
        QCOMPARE(QFileInfo(copyPath).isSymLink(), how == u"link"_s);
        if (how == u"link"_s) {
            struct stat st {};
            QCOMPARE(::lstat(QFile::encodeName(h.path(u"pipe"_s)).constData(), &st), 0);
            QVERIFY(S_ISFIFO(st.st_mode));
        }
        const QStringList told = Messages(h);
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().startsWith(u"UTF-8 kopyası "_s + copyPath +
                                         u" artık veri dosyasını izlemiyor: "_s),
                 qPrintable(told.first()));
        QVERIFY(told.first().contains(u"veri dosyasındakilerden farklı olabilir"_s));
    }
};

QTEST_GUILESS_MAIN(RunFileSafetyTest)
#include "test_run_file_safety.moc"
