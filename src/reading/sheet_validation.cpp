/*
 * Checks and corrects the decoded values of one sheet field by field. It turns coded marks into
 * numbers, asks the operator to fix faulty fields and, with two output trays, runs silent checks.
 * ValidateSheet resets the verdict and the group flags, then runs one FieldCheck per field in
 * layout order. Each check edits that field's entry in ctx.values in place and can end the whole
 * sheet early as Rejected or Dropped. Group flags set by "K" fields are read by the silent checks
 * of later "V" and "S" fields, so the order of the fields matters.
 */
#include "reading/sheet_validation.h"

#include "layout/numbers.h"
#include "reading/value_conversions.h"

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

const QString kFixTitle = u"Okuma"_s;
const QString kTypeIn = u"Lütfen yazınız"_s;

// One field's checks; `value` is the field's entry, changed in place.
class FieldCheck {
  public:
    // field_ and value_ are references into the layout and into ctx.values, so the values must not
    // be resized while a check runs. With firstBackField 0, every field counts as a front-side
    // field in the prompt name.
    FieldCheck(ValidationContext& ctx, SheetVerdict& verdict, int index)
        : ctx_(ctx),
          verdict_(verdict),
          index_(index),
          field_(ctx.layout.field(index)),
          value_(ctx.values[static_cast<std::size_t>(index)]) {
        const bool back = ctx.layout.firstBackField > 0 && index >= ctx.layout.firstBackField;
        promptName_ = field_.title + (back ? u" Arka Yüz"_s : u" Ön Yüz"_s);
    }

    ValidationEnd Run() {
        if (ctx_.sheet) ctx_.sheet->field = index_;
        const QChar type = field_.typeLetter();
        // These are the second and third characters of the type code, upper-cased; a two-character
        // code gives an empty third.
        const QString code = field_.typeCode.mid(1, 1).toUpper();
        const QString third =
            field_.typeCode.size() > 2 ? field_.typeCode.mid(2, 1).toUpper() : QString();
        // An empty code passes a null QChar to GroupNumber.
        const int group = GroupNumber(code.isEmpty() ? QChar() : code[0]);
        const QString& blank = ctx_.layout.blankText;
        const QString& multi = ctx_.layout.multiMarkText;

        if (type == u'N') value_ = BinaryMarksToNumber(value_);
        if (type == QChar(0x130)) value_ = NibblesToNumbers(value_, code);
        if (type == u'I') {
            if (field_.direction == u'Y')
                value_ = NibblesToNumbers(value_, u"1");
            else if (field_.direction == u'D')
                value_ = BitRowsToNumbers(value_, field_.charCount);
        }
        // A "K" field without a blank sets its group's flag when the group number is at most 10,
        // or when the value is exactly the one character whose code is that number.
        if (type == u'K' && !value_.contains(blank)) {
            if (group <= 10 || value_ == QString(QChar(group))) ctx_.groupFlags.Set(group);
        }
        if (HasFaultyMarkQuestion(type) &&
            !FaultyMarkQuestionPassedOver(ctx_.layout, ctx_.values, index_)) {
            // For "Ç" fields the prompt carries every value of the sheet, each after a blank, and
            // the operator is asked even when there is no multi-mark.
            if (type == u'Ç') {
                for (int i = 1; i <= ctx_.layout.fieldCount; ++i)
                    promptName_ += u' ' + ctx_.values[static_cast<std::size_t>(i)];
            }
            if (type == u'Ç' || value_.contains(multi)) {
                if (!Correct()) return ValidationEnd::Rejected;
            }
        }
        if (type == u'E' || third == u"E") value_ = JoinCharacters(value_, ctx_.separator);
        if (type == u'B') {
            const double low = NumberOrZero(field_.lowerBound);
            const double high = NumberOrZero(field_.upperBound);
            // This keeps asking until the value lies inside the bounds, and text that is not a
            // number counts as zero. With bounds 1 to 5, an empty entry is asked for again.
            // Answering no drops the sheet without a record.
            while (NumberOrZero(value_) < low || NumberOrZero(value_) > high) {
                if (Ask(u"Hatalı kodlanan alanlar var! Kaydedilsin mi?"_s) == Answer::No)
                    return ValidationEnd::Dropped;
                value_ = FitToWidth(ctx_.op.AskText(kTypeIn, kFixTitle, value_), field_.charCount);
            }
        }
        if (QStringView(u"WGA").contains(type) && value_.contains(blank)) {
            if (!Correct()) return ValidationEnd::Rejected;
        }
        if (type == u'G') {
            // A value counts as seen when the run's group values, this sheet's earlier unique
            // values or the record sink hold it. Only unseen values are collected for saving.
            bool seen = ctx_.groupValues.Contains(value_) || verdict_.uniqueValues.contains(value_);
            // Saved at another station of the exam: the same question, the panel says where.
            if (!seen && ctx_.records) {
                if (auto where = ctx_.records->SavedElsewhere(value_)) {
                    seen = true;
                    if (ctx_.sheet) ctx_.sheet->seenElsewhere = std::move(where);
                }
            }
            if (!seen) {
                verdict_.uniqueValues.append(value_);
            } else if (Ask(u"Bu bilgi daha önce kaydedildi, tekrar kaydedilsin mi?"_s) ==
                       Answer::Yes) {
                verdict_.sheetOk = true;
            } else {
                verdict_.sheetOk = false;
                return ValidationEnd::Rejected;
            }
        }
        if (type == u'P' && !value_.trimmed().isEmpty() && value_.contains(blank)) {
            if (!CorrectWithConfirmation()) return ValidationEnd::Rejected;
        }
        // An empty "T" field takes the field's running counter, fitted to its width, and the
        // counter then moves on by one when it starts with a number. For example, counter "7"
        // gives value 7 and leaves "8".
        if (type == u'T' && value_.trimmed().isEmpty()) {
            QString& counter = ctx_.counterValues[static_cast<std::size_t>(index_)];
            value_ = FitNumber(counter, field_.charCount);
            if (const auto number = LeadingNumber(counter)) counter = ShortestDecimal(*number + 1);
        }
        if (type == u'Ş') {
            // The comparison ignores case and surrounding blanks.
            const QString& stopValue = ctx_.fallbackValues[static_cast<std::size_t>(index_)];
            if (value_.trimmed().toUpper() == stopValue.trimmed().toUpper())
                verdict_.stopRequested = true;
        }
        // Silent checks run only with two output trays.
        if (ctx_.twoOutputTrays) SilentChecks(type, group);
        return ValidationEnd::Done;
    }

  private:
    Answer Ask(const QString& text) {
        return ctx_.op.AskYesNo(text, kProgramTitle, MessageIcon::Question);
    }

    // Asks whether to keep the faulty field; false when the operator rejects the sheet.
    bool ConfirmFaulty() {
        // This asks until the operator either keeps the faulty value or confirms the sheet goes
        // among the faulty ones; answering no to both questions starts again.
        for (;;) {
            if (Ask(u"Hatalı kodlanan alan var ("_s + promptName_ + u")! Kaydedilsin mi?"_s) ==
                Answer::Yes)
                break;
            if (Ask(u"Hatalı kağıt arasına atılacak onaylıyor musunuz?"_s) == Answer::Yes) {
                verdict_.sheetOk = false;
                return false;
            }
        }
        ctx_.view.MarkField(index_, field_, colours::kFaultyField);
        return true;
    }

    bool Correct() {
        if (!ConfirmFaulty()) return false;
        // A field with an option list is fitted to its option width, any other field to its
        // character count.
        const int width = field_.hasOptionList() ? field_.optionWidth : field_.charCount;
        value_ = FitToWidth(ctx_.op.AskText(kTypeIn + promptName_, kFixTitle, value_), width);
        ctx_.view.MarkField(index_, field_, colours::kCorrectedField);
        return true;
    }

    bool CorrectWithConfirmation() {
        if (!ConfirmFaulty()) return false;
        // Cancel asks for the text again, with the last entry as the default. Yes keeps the value,
        // and no rejects the sheet.
        for (;;) {
            value_ = FitToWidth(ctx_.op.AskText(kTypeIn + promptName_, kFixTitle, value_),
                                field_.charCount);
            const Answer a = ctx_.op.AskYesNoCancel(
                value_ +
                    u" onaylıyormusunuz?\rEvet : Onaylıyorum okumaya devam et\r"
                    u"Hayır : Onaylamıyorum hatalı kagit\rİptal : Tekrar düzelteceğim"_s,
                kProgramTitle, MessageIcon::Question);
            if (a == Answer::Yes) {
                ctx_.view.MarkField(index_, field_, colours::kCorrectedField);
                return true;
            }
            if (a == Answer::No) {
                verdict_.sheetOk = false;
                return false;
            }
        }
    }

    // These checks never ask the operator. Each failure marks the sheet not ok and appends the
    // field number, so a field failing two checks is listed twice.
    void SilentChecks(QChar type, int group) {
        const QString& blank = ctx_.layout.blankText;
        const QString& multi = ctx_.layout.multiMarkText;
        const bool armed = ctx_.groupFlags.IsSet(group);
        auto fail = [&] {
            verdict_.sheetOk = false;
            verdict_.faultyWindows += SignedNumberText(index_);
        };
        if (QStringView(u"ZQUA").contains(type) && value_.contains(multi)) fail();
        if (type == u'U' && value_.contains(blank)) fail();
        if (type == u'V' && armed) {
            if (value_.contains(blank)) fail();
            if (value_.contains(multi)) fail();
        }
        if (type == u'S' && armed && value_.contains(multi)) fail();
    }

    ValidationContext& ctx_;
    SheetVerdict& verdict_;
    int index_;
    const FieldDef& field_;
    QString& value_;
    QString promptName_;
};

}  // namespace

bool HasFaultyMarkQuestion(QChar type) { return QStringView(u"YWGAÇ").contains(type); }

bool FaultyMarkQuestionPassedOver(const FormLayout& layout, const FieldTexts& values, int index) {
    // With field 344 holding "E", fields 24, 32, ..., 336 are passed over, and field 28 is not.
    return index >= 24 && index <= 343 && index % 8 == 0 && layout.fieldCount >= 344 &&
           values[344] == u"E"_s;
}

ValidationEnd ValidateSheet(ValidationContext& ctx, SheetVerdict& verdict) {
    verdict = SheetVerdict{};
    // A flag armed by one sheet must not arm the checks of the next one.
    ctx.groupFlags.Clear();
    // The first field that ends in anything but Done stops the sheet, and later fields keep their
    // unconverted entries.
    for (int i = 1; i <= ctx.layout.fieldCount; ++i) {
        const ValidationEnd end = FieldCheck(ctx, verdict, i).Run();
        if (end != ValidationEnd::Done) return end;
    }
    return ValidationEnd::Done;
}

}  // namespace varmok
