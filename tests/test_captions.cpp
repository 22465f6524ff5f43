/*
 * Checks the bilingual caption table and the functions built on it: CaptionOf lookups per
 * language, the design captions, ApplyCaptions pushing every row through a setter, and
 * ToggleLanguage switching settings, panel and captions together. Language 0 gives the Turkish
 * column and 1 the English one. Any other number finds nothing and applies nothing. A local Window
 * holds the captions the front end would show. Its setter records each caption it is given and
 * counts the calls, so a test can see exactly what a call changed.
 */
#include "layout/codepage.h"
#include "settings/captions.h"
#include "settings/settings_file.h"
#include "support/table_fixture.h"

#include <QSet>
#include <QTest>

#include <map>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;

namespace {

// The captions the window shows, as the front end would keep them.
class Window {
  public:
    // Starts each table control at its design caption, which differs from the Turkish column in
    // three rows, then adds the fixed captions that no language changes. DesignCaption is
    // dereferenced unchecked, so every table control must have a design caption.
    Window() {
        for (const BilingualCaption& row : CaptionTable())
            captions[row.control] = *DesignCaption(row.control);
        for (const FixedCaption& fixed : FixedCaptions()) captions[fixed.control] = fixed.caption;
    }
    // The returned setter captures this, so it must not outlive the Window. Each call overwrites
    // one control's caption and bumps calls.
    CaptionSetter setter() {
        return [this](const QString& control, const QString& caption) {
            captions[control] = caption;
            ++calls;
        };
    }
    // Uses at(), so asking for a control the window never held throws instead of adding an empty
    // caption.
    QString operator[](const QString& control) const { return captions.at(control); }

    std::map<QString, QString> captions;
    int calls = 0;
};

}  // namespace

class CaptionsTest : public QObject {
    Q_OBJECT

  private slots:
    // Samples rows from across the table, including the toggle button, whose caption names the
    // other language, and Option2 controls whose English Yes or No comes from different Turkish
    // words.
    void lookups_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("turkish");
        QTest::addColumn<QString>("english");
        QTest::newRow("title") << u"Var_Mok"_s << u"Varmok Okuma Programı Sürüm 4.109D"_s
                               << u"Varmok Reading Software Version 4.109D"_s;
        QTest::newRow("read") << u"Command1"_s << u"&Oku"_s << u"&Read"_s;
        QTest::newRow("settings") << u"Command3"_s << u"&Ayarlar"_s << u"Settin&gs"_s;
        QTest::newRow("exit") << u"Command2"_s << u"Çı&kış"_s << u"E&xit"_s;
        QTest::newRow("toggle") << u"Command13"_s << u"&English"_s << u"&Türkçe"_s;
        QTest::newRow("tray yes") << u"Option2(2)"_s << u"Var"_s << u"Yes"_s;
        QTest::newRow("tray no") << u"Option2(3)"_s << u"Yok"_s << u"No"_s;
        QTest::newRow("machine no") << u"Option2(5)"_s << u"Hayır"_s << u"No"_s;
        QTest::newRow("sheet yes") << u"Option2(6)"_s << u"Evet"_s << u"Yes"_s;
        QTest::newRow("ok") << u"Command4"_s << u"Tamam"_s << u"OK"_s;
        QTest::newRow("layout label") << u"Label5"_s << u"Form Dosyası"_s << u"Layout File"_s;
        QTest::newRow("date") << u"Check5(2)"_s << u"Tarih && Saat"_s << u"Date && Time"_s;
        QTest::newRow("file name") << u"Check5(4)"_s << u"Dosya adı"_s << u"File Name"_s;
        QTest::newRow("separation") << u"Frame21"_s << u"Ayırma"_s << u"Seperation"_s;
        QTest::newRow("density") << u"Label6"_s << u"Kullanılacak mı?"_s << u"Use"_s;
        QTest::newRow("folder") << u"Command15"_s << u"Klasöre Git"_s << u"Go To Folder"_s;
    }
    void lookups() {
        QFETCH(QString, control);
        QFETCH(QString, turkish);
        QFETCH(QString, english);
        QCOMPARE(CaptionOf(control, kLanguageTurkish), std::optional<QString>(turkish));
        QCOMPARE(CaptionOf(control, kLanguageEnglish), std::optional<QString>(english));
        // Language 2 is outside the two columns, so even a known control has no caption in it.
        QCOMPARE(CaptionOf(control, 2), std::nullopt);
    }

    // Every row against the fixture, in order, so that a typo in any caption fails.
    void everyRowMatchesTheFixture_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("turkish");
        QTest::addColumn<QString>("english");
        const QList<QStringList> rows = varmok::test::TableFixture(u"caption_table.tsv"_s);
        // The fixture and the table must both hold 48 rows; the index column lets the test check
        // each row's position as well as its content.
        QCOMPARE(rows.size(), 48);
        for (int i = 0; i < rows.size(); ++i) {
            const QStringList& r = rows[i];
            QCOMPARE(r.size(), 3);
            QTest::newRow(qPrintable(r[0])) << i << r[0] << r[1] << r[2];
        }
    }
    void everyRowMatchesTheFixture() {
        QFETCH(int, index);
        QFETCH(QString, control);
        QFETCH(QString, turkish);
        QFETCH(QString, english);
        const auto& table = CaptionTable();
        QCOMPARE(table.size(), std::size_t{48});
        const BilingualCaption& row = table[static_cast<std::size_t>(index)];
        QCOMPARE(row.control, control);
        QCOMPARE(row.turkish, turkish);
        QCOMPARE(row.english, english);
        QCOMPARE(CaptionOf(control, 0), std::optional<QString>(turkish));
        QCOMPARE(CaptionOf(control, 1), std::optional<QString>(english));

        // Applying a language sets exactly that caption on the control.
        for (const int language : {0, 1}) {
            QString applied;
            ApplyCaptions(language, [&](const QString& c, const QString& caption) {
                // Only the row under test is captured; the calls for every other control are
                // ignored.
                if (c == control) applied = caption;
            });
            QCOMPARE(applied, language == 0 ? turkish : english);
        }
    }

    // Table controls must be unique, and no fixed caption may share a control with the table or be
    // found by CaptionOf.
    void fixedCaptionsStayOutOfTheTable() {
        QSet<QString> table;
        for (const BilingualCaption& row : CaptionTable()) {
            QVERIFY2(!table.contains(row.control), qPrintable(row.control));
            table.insert(row.control);
        }
        QCOMPARE(table.size(), 48);
        for (const FixedCaption& fixed : FixedCaptions()) {
            QVERIFY2(!table.contains(fixed.control), qPrintable(fixed.control));
            QCOMPARE(CaptionOf(fixed.control, kLanguageEnglish), std::nullopt);
        }
        QCOMPARE(CaptionOf(u"Frame13", kLanguageEnglish), std::nullopt);  // "Printer"
        QCOMPARE(CaptionOf(u"NoSuchControl", kLanguageTurkish), std::nullopt);
    }

    // The three design captions differ from the Turkish column by an ampersand, a trailing space
    // and a capital letter; counting mismatches over all rows shows there are no others.
    void designDiffersInThreePlaces() {
        QCOMPARE(DesignCaption(u"Command4"), std::optional<QString>(u"&Tamam"_s));
        QCOMPARE(DesignCaption(u"Label5"), std::optional<QString>(u"Form Dosyası "_s));
        QCOMPARE(DesignCaption(u"Check5(4)"), std::optional<QString>(u"Dosya Adı"_s));
        int differences = 0;
        for (const BilingualCaption& row : CaptionTable())
            differences += *DesignCaption(row.control) != row.turkish;
        QCOMPARE(differences, 3);
    }

    void applyCaptions_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("applied");
        QTest::addColumn<QString>("readButton");
        QTest::newRow("Turkish") << 0 << true << u"&Oku"_s;
        QTest::newRow("English") << 1 << true << u"&Read"_s;
        // For languages other than 0 or 1, ApplyCaptions returns false without calling the setter,
        // so the read button keeps its design caption "&Oku".
        QTest::newRow("2") << 2 << false << u"&Oku"_s;
        QTest::newRow("-1") << -1 << false << u"&Oku"_s;
    }
    void applyCaptions() {
        QFETCH(int, language);
        QFETCH(bool, applied);
        QFETCH(QString, readButton);
        Window w;
        const auto before = w.captions;
        QCOMPARE(ApplyCaptions(language, w.setter()), applied);
        QCOMPARE(w[u"Command1"_s], readButton);
        // A successful apply calls the setter once per table row, 48 times, and never for a fixed
        // caption, which keeps its text.
        QCOMPARE(w.calls, applied ? 48 : 0);
        if (!applied) QCOMPARE(w.captions, before);
        for (const FixedCaption& fixed : FixedCaptions()) QCOMPARE(w[fixed.control], fixed.caption);
    }

    void toggleSwitchesBothWays() {
        Window w;
        AppSettings s;
        SettingsModel panel;
        // An empty settings list is applied first to give s and panel their starting state, so the
        // toggle starts from Turkish.
        ApplySettingsLines({}, panel, s);

        // The toggle button's current caption decides the direction: "&English" switches to
        // English, updating the settings, the panel's pending language and every table caption.
        ToggleLanguage(w[u"Command13"_s], s, panel, w.setter());
        QCOMPARE(s.Language, 1);
        QCOMPARE(panel.language, std::optional<int>(kLanguageEnglish));
        QCOMPARE(w[u"Command13"_s], u"&Türkçe"_s);
        QCOMPARE(w[u"Command1"_s], u"&Read"_s);
        QCOMPARE(w[u"Option2(3)"_s], u"No"_s);
        // Frame13 is not in the table and Label2(4) keeps its Turkish text, so neither changes
        // with the language.
        QCOMPARE(w[u"Frame13"_s], u"Printer"_s);
        QCOMPARE(w[u"Label2(4)"_s], u"Okunan Kağıt Sayısı"_s);
        QVERIFY(panel.panelShown);
        // Confirming the panel writes the new language.
        QCOMPARE(SettingsFileLines(ComposeSettingsFile(panel, s))[26], u" 1 "_s);

        ToggleLanguage(w[u"Command13"_s], s, panel, w.setter());
        QCOMPARE(s.Language, 0);
        QCOMPARE(panel.language, std::optional<int>(kLanguageTurkish));
        QCOMPARE(w[u"Command13"_s], u"&English"_s);
        // Switching back applies the Turkish column, so Command4 shows "Tamam" rather than its
        // design caption "&Tamam".
        QCOMPARE(w[u"Command4"_s], u"Tamam"_s);
    }

    void unknownLanguageKeepsTheDesignUntilToggled() {
        QStringList lines(33, u" 0 "_s);
        lines[26] = u" 2 "_s;
        AppSettings s;
        SettingsModel panel;
        ApplySettingsLines(lines, panel, s);
        Window w;
        // Nothing is applied, so the window keeps its design captions, "&Tamam" included.
        QVERIFY(!ApplyCaptions(s.Language, w.setter()));
        QCOMPARE(w[u"Command13"_s], u"&English"_s);
        QCOMPARE(w[u"Command4"_s], u"&Tamam"_s);

        // The toggle caption is still "&English", so toggling leaves the unknown language and
        // moves to English.
        ToggleLanguage(w[u"Command13"_s], s, panel, w.setter());
        QCOMPARE(s.Language, 1);
        QCOMPARE(w[u"Command4"_s], u"OK"_s);
    }

    void toggleWithAnotherCaptionKeepsTheLanguage() {
        Window w;
        AppSettings s;
        s.Language = kLanguageEnglish;
        SettingsModel panel;
        // A caption that matches neither language leaves the language and the panel's pending
        // value alone. The current language is still applied and the panel is still shown.
        ToggleLanguage(u"?"_s, s, panel, w.setter());
        QCOMPARE(s.Language, 1);
        QVERIFY(!panel.language.has_value());
        QCOMPARE(w[u"Command1"_s], u"&Read"_s);
        QVERIFY(panel.panelShown);
    }
};

QTEST_GUILESS_MAIN(CaptionsTest)
#include "test_captions.moc"
