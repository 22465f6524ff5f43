#pragma once

#include "layout/form_layout.h"

#include <QList>
#include <QString>

namespace varmok {

// A field as the designer edits it: the values of its line as the user means them, before the
// loader widens labels and works out the decoder.
struct EditedField {
    int x1 = 1;
    int x2 = 1;
    int y1 = 1;
    int y2 = 1;
    QChar direction = u'Y';  // "Y", "D" or "K"
    int gap = 0;             // positions left out between two bubbles (the number after the letter)
    QString alphabet = QStringLiteral("ABCDE");
    QString typeCode = QStringLiteral(" ");
    QString label;          // value 9: shown before the value; a range field's lowest value
    QString upperText;      // value 10 as written
    QString restText;       // the text after the line's last "="
    QString questionText;   // value 5: the question number of the first row, "0" or empty: none
    bool backMark = false;  // "/" written before x1

    // The field's name in the operator's questions: the rest of the line when it holds more
    // than blanks, else value 10.
    QString title() const;
    void SetTitle(const QString& title);
    // A range field's highest value, when value 10 holds it apart from the title.
    QString highest() const;
    void SetHighest(const QString& highest);

    bool operator==(const EditedField&) const = default;
};

struct EditedHeader {
    int lineCount = 40;
    QString channelText = QStringLiteral("48");
    int threshold = 9;
    bool reversed = false;
    QString multiMarkText = QStringLiteral("*");
    QString blankText = QStringLiteral(" ");

    bool operator==(const EditedHeader&) const = default;
};

// The whole layout being edited. Fields from `firstBackField` on lie on the back of the sheet.
struct EditedLayout {
    EditedHeader header;
    QList<EditedField> fields;  // record order
    int firstBackField = 0;     // 1-based; 0 when every field is on the front
    bool utf8 = true;

    bool IsBack(int index) const { return firstBackField > 0 && index >= firstBackField; }
    int frontCount() const {
        return firstBackField > 0 ? firstBackField - 1 : static_cast<int>(fields.size());
    }
    const EditedField& field(int index) const { return fields[index - 1]; }
    bool operator==(const EditedLayout&) const = default;
};

// What the designer edits, taken from a loaded layout.
EditedLayout EditedFromLayout(const FormLayout& layout);
// The layout the edited gives, its fields derived as the loader derives them, so that what the
// designer shows and tries is what a run reads.
FormLayout LayoutFromEdited(const EditedLayout& edited);

}  // namespace varmok
