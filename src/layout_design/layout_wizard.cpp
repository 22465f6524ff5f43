#include "layout_design/layout_wizard.h"

#include "layout/codepage.h"
#include "layout/decoding_rules.h"
#include "layout/field_derivation.h"
#include "layout/layout_checks.h"
#include "layout/mark_matrix.h"

#include <QSet>

#include <algorithm>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr int kChannels = MarkMatrix::kChannels;
constexpr int kLines = MarkMatrix::kLines;
constexpr int kNumberLines = 10;
constexpr std::int16_t kThreshold = 9;

QString Tr(bool english, const QString& turkish, const QString& englishText) {
    return english ? englishText : turkish;
}

// Characters a layout file or a decoder gives a meaning of their own.
bool HasReservedCharacter(const QString& text) {
    for (QChar c : text)
        if (c == u'=' || c == u'~' || c == u'\r' || c == u'\n' || c == QChar(0x20AC)) return true;
    return false;
}

// Letters a field can offer: at least `minimum`, each once, none reserved, no blank.
QString LettersProblem(const QString& letters, int minimum, const QString& what, bool english) {
    if (letters.size() < minimum)
        return Tr(english, u"%1 en az %2 harf olmalı."_s, u"%1 need at least %2 letters."_s)
            .arg(what)
            .arg(minimum);
    if (letters.size() > kChannels - 1)
        return Tr(english, u"%1 en çok %2 harf olabilir."_s, u"%1 can have at most %2 letters."_s)
            .arg(what)
            .arg(kChannels - 1);
    if (HasReservedCharacter(letters) || letters.contains(u' '))
        return Tr(english, u"%1 boşluk, \"=\", \"~\" ya da \"€\" içeremez."_s,
                  u"%1 cannot hold a blank, \"=\", \"~\" or \"€\"."_s)
            .arg(what);
    if (QSet<QChar>(letters.begin(), letters.end()).size() != letters.size())
        return Tr(english, u"%1 bir harfi iki kez içeriyor."_s, u"%1 hold a letter twice."_s)
            .arg(what);
    return {};
}

struct Placer {
    FormLayout layout;

    void Add(int x1, int x2, int y1, int y2, QChar direction, const QString& alphabet,
             const QString& type, const QString& label, const QString& title) {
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
    }
};

// The columns a test of `questions` takes when a column holds at most `lines` questions.
int ColumnsOf(int questions, int lines) { return (questions + lines - 1) / lines; }

// The last channel the tests take, placed from channel `start` with a free channel between
// two columns.
int TestsEnd(const std::vector<WizardTest>& tests, int lines, int choices, int start) {
    int channel = start;
    for (const WizardTest& test : tests)
        channel += ColumnsOf(test.questions, lines) * (choices + 1);
    return channel - 2;
}

}  // namespace

bool ParseWizardTests(const QString& text, std::vector<WizardTest>& tests, QString& error,
                      bool english) {
    tests.clear();
    if (text.trimmed().isEmpty()) return true;
    for (const QString& part : text.split(u',')) {
        const qsizetype colon = part.lastIndexOf(u':');
        bool ok = false;
        const int count = colon < 0 ? 0 : part.mid(colon + 1).trimmed().toInt(&ok);
        if (colon < 0 || !ok) {
            error = Tr(english, u"\"%1\" AD:SAYI biçiminde değil."_s,
                       u"\"%1\" is not of the form NAME:COUNT."_s)
                        .arg(part);
            return false;
        }
        tests.push_back({part.left(colon).trimmed(), count});
    }
    return true;
}

WizardResult MakeWizardLayout(const WizardAnswers& answers, bool english) {
    WizardResult result;
    auto refuse = [&](const QString& why) {
        result.error = why;
        result.layout = FormLayout{};
        return result;
    };

    if (answers.numberDigits < 0 || answers.numberDigits > kChannels)
        return refuse(Tr(english, u"Öğrenci numarası 0 ile %1 hane arasında olmalı."_s,
                         u"The student number needs 0 to %1 digits."_s)
                          .arg(kChannels));
    if (answers.nameLetters < 0 || answers.nameLetters > kChannels)
        return refuse(Tr(english, u"Ad 0 ile %1 harf arasında olmalı."_s,
                         u"The name needs 0 to %1 letters."_s)
                          .arg(kChannels));
    if (!answers.bookletTypes.isEmpty()) {
        const QString problem =
            LettersProblem(answers.bookletTypes, 1,
                           Tr(english, u"Kitapçık türleri"_s, u"Booklet types"_s), english);
        if (!problem.isEmpty()) return refuse(problem);
    }
    if (!answers.tests.empty()) {
        const QString problem =
            LettersProblem(answers.choices, 2, Tr(english, u"Şıklar"_s, u"Choices"_s), english);
        if (!problem.isEmpty()) return refuse(problem);
    }
    QSet<QString> names;
    for (const WizardTest& test : answers.tests) {
        if (test.name.trimmed().isEmpty() || HasReservedCharacter(test.name))
            return refuse(Tr(english,
                             u"Test adı \"%1\" boş olamaz, \"=\", \"~\" ya da \"€\" içeremez."_s,
                             u"The test name \"%1\" cannot be empty or hold \"=\", \"~\" or "
                             u"\"€\"."_s)
                              .arg(test.name));
        if (names.contains(test.name))
            return refuse(Tr(english, u"\"%1\" testi iki kez verilmiş."_s,
                             u"The test \"%1\" is given twice."_s)
                              .arg(test.name));
        names.insert(test.name);
        if (test.questions < 1)
            return refuse(Tr(english, u"\"%1\" testinin en az bir sorusu olmalı."_s,
                             u"The test \"%1\" needs at least one question."_s)
                              .arg(test.name));
    }
    if (answers.numberDigits == 0 && answers.nameLetters == 0 && answers.bookletTypes.isEmpty() &&
        answers.tests.empty())
        return refuse(Tr(english, u"Forma konacak hiçbir alan yok."_s,
                         u"There is no field to put on the form."_s));
    if (answers.timingLines != 0 && (answers.timingLines < 1 || answers.timingLines > kLines))
        return refuse(Tr(english, u"Zamanlama çizgisi sayısı 1 ile %1 arasında olmalı."_s,
                         u"The timing-line count must lie between 1 and %1."_s)
                          .arg(kLines));

    // The number, the name and the booklet type stand one under the other at the left, each
    // followed by a free line for its title; the tests stand in columns to their right.
    const int nameLines = static_cast<int>(alphabets::kTurkishCapitals.size());
    int identityLines = 0;
    if (answers.numberDigits > 0) identityLines += kNumberLines + 1;
    if (answers.nameLetters > 0) identityLines += nameLines + 1;
    if (!answers.bookletTypes.isEmpty()) identityLines += 2;
    identityLines = std::max(identityLines - 1, 0);
    const int identityChannels = std::max(
        {answers.numberDigits, answers.nameLetters, static_cast<int>(answers.bookletTypes.size())});
    const int testsStart = identityChannels > 0 ? identityChannels + 2 : 2;
    const int choices = static_cast<int>(answers.choices.size());

    int lines = answers.timingLines;
    if (lines == 0) {
        lines = std::max(identityLines, 1);
        while (lines < kLines && TestsEnd(answers.tests, lines, choices, testsStart) > kChannels)
            ++lines;
    }
    if (identityLines > lines)
        return refuse(Tr(english,
                         u"Numara, ad ve kitapçık türü %1 çizgi tutuyor; formda %2 çizgi var."_s,
                         u"The number, name and booklet type take %1 lines; the form has %2."_s)
                          .arg(identityLines)
                          .arg(lines));
    const int lastChannel = TestsEnd(answers.tests, lines, choices, testsStart);
    if (!answers.tests.empty() && lastChannel > kChannels)
        return refuse(Tr(english,
                         u"Testler %1 çizgilik formda %2 kanal tutuyor; bir kağıtta 48 kanal "
                         u"var."_s,
                         u"On a form of %1 lines the tests take %2 channels; a sheet has 48."_s)
                          .arg(lines)
                          .arg(lastChannel));

    Placer placer;
    FormLayout& layout = placer.layout;
    layout.expectedLineCount = static_cast<std::int16_t>(lines);
    layout.densityThreshold = kThreshold;

    int line = 1;
    if (answers.numberDigits > 0) {
        placer.Add(line, line + kNumberLines - 1, 1, answers.numberDigits, u'D', u"0123456789"_s,
                   u"G"_s, Tr(english, u"Öğrenci No"_s, u"Student No"_s),
                   Tr(english, u"Öğrenci Numarası"_s, u"Student Number"_s));
        line += kNumberLines + 1;
    }
    if (answers.nameLetters > 0) {
        placer.Add(line, line + nameLines - 1, 1, answers.nameLetters, u'D',
                   alphabets::kTurkishCapitals, u"X"_s, Tr(english, u"Ad Soyad"_s, u"Name"_s),
                   Tr(english, u"Adı Soyadı"_s, u"Full Name"_s));
        line += nameLines + 1;
    }
    if (!answers.bookletTypes.isEmpty()) {
        placer.Add(line, line, 1, static_cast<int>(answers.bookletTypes.size()), u'K',
                   answers.bookletTypes, u"W"_s, Tr(english, u"Kitapçık"_s, u"Booklet"_s),
                   Tr(english, u"Kitapçık Türü"_s, u"Booklet Type"_s));
    }

    int channel = testsStart;
    for (const WizardTest& test : answers.tests) {
        const int columns = ColumnsOf(test.questions, lines);
        // Columns as even as they can be, the longer ones first.
        int first = 1;
        for (int c = 0; c < columns; ++c) {
            const int count = test.questions / columns + (c < test.questions % columns ? 1 : 0);
            const int last = first + count - 1;
            const QString title =
                columns == 1 ? test.name : u"%1 %2-%3"_s.arg(test.name).arg(first).arg(last);
            placer.Add(1, count, channel, channel + choices - 1, u'Y', answers.choices, u"Y"_s,
                       title, title);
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
    if (HasErrors(CheckLayout(layout)))
        return refuse(Tr(english, u"Alanlar forma yerleştirilemedi."_s,
                         u"The fields could not be placed on the form."_s));
    result.layout = layout;
    return result;
}

}  // namespace varmok
