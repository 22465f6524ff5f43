/*
 * Tests the About window that AboutWindowHost shows for the main window. The host creates the
 * window on the first ShowAbout, then reuses it and brings it forward, even after its Kapat button
 * has hidden it. The window is not modal and leaves its owner enabled. Other tests check its fixed
 * size, its text box, the language of its text and the picture it uses.
 */
#include "gui/about_window.h"
#include "settings/settings_model.h"

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;

namespace {

// Any second AboutWindow created by the host would raise this count to 2.
int AboutWindowCount() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<AboutWindow*>(widget)) ++count;
    return count;
}

}  // namespace

class AboutWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void createdOnceAndBroughtForward() {
        QWidget owner;
        owner.show();
        // The host creates no window until ShowAbout is first called.
        AboutWindowHost host(&owner);
        QCOMPARE(host.window(), nullptr);

        AboutWindow* first = host.ShowAbout(kLanguageTurkish);
        QVERIFY(first);
        QVERIFY(first->isVisible());
        QCOMPARE(first->objectName(), u"frmhakkimizda"_s);
        QCOMPARE(first->windowTitle(), u"Hakkımızda"_s);
        // It does not block the main window.
        QVERIFY(!first->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(owner.isEnabled());

        // The operator goes back to the main window, then asks for the About window again.
        owner.activateWindow();
        // Activation passes through the window system and may arrive late, so QTRY keeps polling
        // until the timeout.
        QTRY_COMPARE(QApplication::activeWindow(), &owner);
        QCOMPARE(host.ShowAbout(kLanguageTurkish), first);
        QTRY_COMPARE(QApplication::activeWindow(), first);
        QCOMPARE(AboutWindowCount(), 1);

        // "Kapat" closes it; showing it again brings back the same window.
        auto* close = first->findChild<QPushButton*>(u"Command1"_s);
        QVERIFY(close);
        QCOMPARE(close->text(), u"&Kapat"_s);
        QVERIFY(close->isDefault());
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!first->isVisible());
        // The host reuses the hidden window even when the language changes; the text test checks
        // that its text follows the new language.
        QCOMPARE(host.ShowAbout(kLanguageEnglish), first);
        QVERIFY(first->isVisible());
        QCOMPARE(AboutWindowCount(), 1);
    }

    void geometry() {
        AboutWindow window;
        // 12480 × 7560 twips.
        QCOMPARE(window.size(), QSize(832, 504));
        auto* text = window.findChild<QPlainTextEdit*>(u"Text1"_s);
        QVERIFY(text);
        QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(text->font().family(), u"Arial"_s);
    }

    // The text follows the language and covers what an operator needs to know.
    void text_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("topics");
        QTest::newRow("Turkish") << int(kLanguageTurkish)
                                 << QStringList{u"Garanti"_s,       u"yıllık bakım"_s,
                                                u"09:00 - 18:00"_s, u"Orijinal formlar"_s,
                                                u"şablon"_s,        u"Kabloları"_s,
                                                u"zımba"_s,         u"Besleme makarasını"_s,
                                                u"yönde"_s,         u"güç adaptörü"_s};
        QTest::newRow("English") << int(kLanguageEnglish)
                                 << QStringList{u"Warranty"_s,       u"yearly maintenance"_s,
                                                u"09:00 to 18:00"_s, u"Genuine forms"_s,
                                                u"template"_s,       u"cables"_s,
                                                u"staples"_s,        u"feed roller"_s,
                                                u"direction"_s,      u"power adapter"_s};
        // A value that matches neither language constant must fall back to the Turkish text; one
        // topic is enough to tell it apart.
        QTest::newRow("any other language reads as Turkish") << 2 << QStringList{u"Garanti"_s};
    }
    void text() {
        QFETCH(int, language);
        QFETCH(QStringList, topics);
        QWidget owner;
        AboutWindowHost host(&owner);
        // Shown once in the other language first: the text must follow the language.
        host.ShowAbout(language == kLanguageEnglish ? kLanguageTurkish : kLanguageEnglish);
        const QString shown =
            host.ShowAbout(language)->findChild<QPlainTextEdit*>(u"Text1"_s)->toPlainText();
        // The failure message names the missing topic.
        for (const QString& topic : topics) QVERIFY2(shown.contains(topic), qPrintable(topic));
    }

    void picture() {
        // If kAboutPicture names nothing that can be loaded, the image is null.
        const QImage picture(QString::fromLatin1(kAboutPicture));
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), QSize(158, 402));
    }
};

// QTEST_MAIN creates the QApplication that topLevelWidgets and activeWindow rely on. The moc
// include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(AboutWindowTest)
#include "test_about_window.moc"
