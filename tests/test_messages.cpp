// The program's own messages: every one has its Turkish words in the translation file, and
// they are worded in the language asked for.
#include "messages/message.h"

#include <QTest>

#include <cerrno>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;

// Lets the "code" data column hold a MessageCode.
Q_DECLARE_METATYPE(MessageCode)

namespace {

// Counts which of %1 to %9 appear at least once. A repeated hole counts once, so "%1 or %1" gives
// 1. Comparing counts catches a translation that drops or adds an argument.
int Holes(const QString& text) {
    int holes = 0;
    for (int n = 1; n <= 9; ++n) holes += text.contains(u"%"_s + QString::number(n)) ? 1 : 0;
    return holes;
}

}  // namespace

class TestMessages : public QObject {
    Q_OBJECT

  private slots:
    // A message added to the catalogue without its Turkish fails here, not on an operator's
    // screen in English.
    void everyMessageHasItsTurkish() {
        const QStringList sources = AllMessageSources();
        // A floor of 20 catches a catalogue that comes back empty or cut short, where the loop
        // below would pass with nothing checked.
        QVERIFY(sources.size() >= 20);
        for (const QString& source : sources) {
            const QString turkish = TurkishOf(source);
            QVERIFY2(!turkish.isEmpty(), qPrintable(source));
            // A Turkish text equal to its English source means it was copied rather than
            // translated.
            QVERIFY2(turkish != source, qPrintable(source));
            QCOMPARE(Holes(turkish), Holes(source));
        }
        // Each code must also have an English source, so no code shows up as an empty message.
        for (MessageCode code : AllMessageCodes()) QVERIFY(!MessageSource(code).isEmpty());
    }

    void wordedInTheLanguage_data() {
        QTest::addColumn<MessageCode>("code");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("folder, Turkish")
            << MessageCode::IsFolder << QStringList{u"/veri/a"_s} << kMessageTurkish
            << u"/veri/a bir klasör, dosya değil."_s;
        QTest::newRow("folder, English")
            << MessageCode::IsFolder << QStringList{u"/veri/a"_s} << kMessageEnglish
            << u"/veri/a is a folder, not a file."_s;
        // The "%2" inside the argument must come out as it is rather than be filled in again.
        QTest::newRow("an argument holding a hole stays as it is")
            << MessageCode::RecordNotInCodePage << QStringList{u"%2 Ж"_s} << kMessageTurkish
            << u"Kayıtta 1254 kod sayfasının taşıyamadığı karakterler var: %2 Ж"_s;
        QTest::newRow("no arguments") << MessageCode::FileNotOpen << QStringList{}
                                      << kMessageTurkish << u"Dosya açık değil."_s;
        // SystemError takes the errno as a decimal string and gives the program's own words for
        // ENOSPC in either language.
        QTest::newRow("full disk, Turkish")
            << MessageCode::SystemError << QStringList{QString::number(ENOSPC)} << kMessageTurkish
            << u"Diskte yer kalmadı"_s;
        QTest::newRow("full disk, English")
            << MessageCode::SystemError << QStringList{QString::number(ENOSPC)} << kMessageEnglish
            << u"No space left on device"_s;
        // EXDEV has no words of the program's own, so the text falls back to Qt's system string
        // for it, even when Turkish is asked for.
        QTest::newRow("a system failure without words of ours")
            << MessageCode::SystemError << QStringList{QString::number(EXDEV)} << kMessageTurkish
            << qt_error_string(EXDEV);
    }

    void wordedInTheLanguage() {
        QFETCH(MessageCode, code);
        QFETCH(QStringList, args);
        QFETCH(int, language);
        QFETCH(QString, text);
        QCOMPARE(MessageText({code, args}, language), text);
    }
};

QTEST_MAIN(TestMessages)
#include "test_messages.moc"
