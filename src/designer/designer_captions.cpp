/*
 * Turns short caption keys of the designer window into message texts in the chosen language. A
 * fixed table maps each key to a MessageCode, and MessageText renders that code with the given
 * arguments. The key "language" is handled apart from the table: it gives the name of the language
 * that is not being shown, written in that language's own words. A key not in the table comes back
 * unchanged as its own caption.
 */
#include "designer_captions.h"

#include "messages/message.h"

#include <QHash>

namespace varmok {

using namespace Qt::Literals::StringLiterals;

// The result depends only on the key, `english` and `args`. `args` fills the placeholders of the
// message, as in {code, args}.
QString DesignerCaption(QStringView key, bool english, const QStringList& args) {
    // The static local table is built once, on the first call, and reused by every later call.
    static const QHash<QString, MessageCode> codes{
        {u"window"_s, MessageCode::DesignerTitle},
        {u"new"_s, MessageCode::DesignerNew},
        {u"open"_s, MessageCode::DesignerOpen},
        {u"save"_s, MessageCode::DesignerSave},
        {u"saveAs"_s, MessageCode::DesignerSaveAs},
        {u"undo"_s, MessageCode::DesignerUndo},
        {u"redo"_s, MessageCode::DesignerRedo},
        {u"delete"_s, MessageCode::DesignerDelete},
        {u"zoomIn"_s, MessageCode::DesignerZoomIn},
        {u"zoomOut"_s, MessageCode::DesignerZoomOut},
        {u"try"_s, MessageCode::DesignerTry},
        {u"clearMarks"_s, MessageCode::DesignerClearMarks},
        {u"print"_s, MessageCode::DesignerPrint},
        {u"wizard"_s, MessageCode::DesignerWizard},
        {u"up"_s, MessageCode::DesignerUp},
        {u"down"_s, MessageCode::DesignerDown},
        {u"fields"_s, MessageCode::DesignerFields},
        {u"properties"_s, MessageCode::DesignerProperties},
        {u"findings"_s, MessageCode::DesignerFindings},
        {u"record"_s, MessageCode::DesignerRecord},
        {u"tryResult"_s, MessageCode::DesignerTryResult},
        {u"fieldGroup"_s, MessageCode::DesignerFieldGroup},
        {u"headerGroup"_s, MessageCode::DesignerHeaderGroup},
        {u"typeLabel"_s, MessageCode::DesignerTypeLabel},
        {u"directionLabel"_s, MessageCode::DesignerDirectionLabel},
        {u"gapLabel"_s, MessageCode::DesignerGapLabel},
        {u"lettersLabel"_s, MessageCode::DesignerLettersLabel},
        {u"codeLabel"_s, MessageCode::DesignerCodeLabel},
        {u"labelLabel"_s, MessageCode::DesignerLabelLabel},
        {u"highestLabel"_s, MessageCode::DesignerHighestLabel},
        {u"titleLabel"_s, MessageCode::DesignerTitleLabel},
        {u"linesLabel"_s, MessageCode::DesignerLinesLabel},
        {u"linesToLabel"_s, MessageCode::DesignerLinesToLabel},
        {u"channelsLabel"_s, MessageCode::DesignerChannelsLabel},
        {u"channelsToLabel"_s, MessageCode::DesignerChannelsToLabel},
        {u"backLabel"_s, MessageCode::DesignerBackLabel},
        {u"lineCountLabel"_s, MessageCode::DesignerLineCountLabel},
        {u"thresholdLabel"_s, MessageCode::DesignerThresholdLabel},
        {u"multiMarkLabel"_s, MessageCode::DesignerMultiMarkLabel},
        {u"blankLabel"_s, MessageCode::DesignerBlankLabel},
        {u"reversedLabel"_s, MessageCode::DesignerReversedLabel},
        {u"utf8Label"_s, MessageCode::DesignerUtf8Label},
        {u"saveChanges"_s, MessageCode::DesignerSaveChanges},
        {u"discard"_s, MessageCode::DesignerDiscard},
        {u"layoutFiles"_s, MessageCode::DesignerLayoutFiles},
        {u"page"_s, MessageCode::DesignerPaper},
        {u"printSaveFirst"_s, MessageCode::DesignerPrintSaveFirst},
        {u"printed"_s, MessageCode::DesignerPrinted},
        {u"wizardNumber"_s, MessageCode::DesignerWizardNumber},
        {u"wizardName"_s, MessageCode::DesignerWizardName},
        {u"wizardBooklets"_s, MessageCode::DesignerWizardBooklets},
        {u"wizardTests"_s, MessageCode::DesignerWizardTests},
        {u"wizardTestsExample"_s, MessageCode::DesignerWizardTestsExample},
        {u"wizardChoices"_s, MessageCode::DesignerWizardChoices},
        {u"wizardLines"_s, MessageCode::DesignerWizardLines},
        {u"wizardFewest"_s, MessageCode::DesignerWizardFewest},
        {u"firstQuestionLabel"_s, MessageCode::DesignerFirstQuestionLabel},
        {u"outOfRange"_s, MessageCode::DesignerOutOfRange},
        {u"noField"_s, MessageCode::DesignerNoField},
        {u"none"_s, MessageCode::DesignerNoFindings},
        {u"menuFile"_s, MessageCode::DesignerMenuFile},
        {u"menuEdit"_s, MessageCode::DesignerMenuEdit},
        {u"menuView"_s, MessageCode::DesignerMenuView},
        {u"menuHelp"_s, MessageCode::DesignerMenuHelp},
        {u"quit"_s, MessageCode::DesignerQuit},
        {u"copy"_s, MessageCode::DesignerCopy},
        {u"paste"_s, MessageCode::DesignerPaste},
        {u"duplicate"_s, MessageCode::DesignerDuplicate},
        {u"repeat"_s, MessageCode::DesignerRepeat},
        {u"selectAll"_s, MessageCode::DesignerSelectAll},
        {u"help"_s, MessageCode::DesignerHelp},
        {u"about"_s, MessageCode::DesignerAbout},
        {u"aboutText"_s, MessageCode::DesignerAboutText},
        {u"repeatCopies"_s, MessageCode::DesignerRepeatCopies},
        {u"repeatStep"_s, MessageCode::DesignerRepeatStep},
        {u"repeatDown"_s, MessageCode::DesignerRepeatDown},
        {u"repeatRight"_s, MessageCode::DesignerRepeatRight},
        {u"repeatWhere"_s, MessageCode::DesignerRepeatWhere},
        {u"fieldsChosen"_s, MessageCode::DesignerFieldsChosen},
    };
    // "language" is not in the table: with english true the result is "Türkçe", and with false it
    // is "English".
    if (key == u"language") return OtherLanguageName(english);
    // The view is copied into a QString because the table's keys are QStrings.
    const auto it = codes.constFind(key.toString());
    // An unknown key shows up as itself, for example "zoom" gives "zoom", so a missing table entry
    // is visible instead of blank.
    if (it == codes.cend()) return key.toString();
    // MessageLanguage turns the flag into the language that MessageText renders in.
    return MessageText({*it, args}, MessageLanguage(english));
}

// This gives the language that is not currently shown, so `english` true gives the Turkish name.
QString OtherLanguageName(bool english) {
    // Each language is named in its own words, whichever is shown: not a text to translate.
    return english ? u"Türkçe"_s : u"English"_s;
}

}  // namespace varmok
