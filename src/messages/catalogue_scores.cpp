/*
 * Holds the source texts for scoring, each paired with its MessageCode in one constexpr array that
 * ScoreMessages returns as a span. They cover errors in the JSON answer key, mismatches between
 * key and layout, why records go unscored, notes on single records, the report and histogram
 * headings, the results window, one student's answer sheet, and the layout designer's window and
 * dialogs. Key and plan texts quote JSON member names such as "wrongPerCorrect",
 * "cancelledCountAs" and "student". A translation needs to keep those as written, because they
 * name members of the key file.
 */
#include "messages/catalogue.h"

namespace varmok {

// Scores and their reports, and the designer's window.
// A plain array: deducing std::array's size from a few hundred entries is beyond clang's limits.
constexpr MessageEntry kScoreMessages[]{
    // Placeholders are numbered per text, not per position, and one number may appear twice.
    // KeyBaseOutOfRange fills both bounds from %1, so with %1 = 100 it reads "base" must be from
    // -100 to 100, and ScoreNotALetter names the character %2 before the field %1. The explanation
    // texts, ReportFiguresExplained above all, state how each figure is computed: the sample
    // standard deviation, KR-20 over the questions not cancelled, and r as a corrected
    // point-biserial. They therefore need to follow any change to those computations.
    MessageEntry{MessageCode::KeyNotJson,
                 QT_TRANSLATE_NOOP("Message", "the key is not valid JSON: %1 at byte %2")},
    MessageEntry{MessageCode::KeyNotObject,
                 QT_TRANSLATE_NOOP("Message", "the key is not a JSON object")},
    MessageEntry{MessageCode::KeyStudentNotObject,
                 QT_TRANSLATE_NOOP("Message", "\"student\" must be an object")},
    MessageEntry{MessageCode::KeyStudentMemberNotText,
                 QT_TRANSLATE_NOOP("Message", "\"student\": \"%1\" must be a text")},
    MessageEntry{MessageCode::KeyMemberNotNumber,
                 QT_TRANSLATE_NOOP("Message", "the key: \"%1\" must be a number")},
    MessageEntry{
        MessageCode::KeyNegativeDeduction,
        QT_TRANSLATE_NOOP("Message", "\"wrongPerCorrect\" must be 0 (no deduction) or more")},
    MessageEntry{MessageCode::KeyDeductionOutOfRange,
                 QT_TRANSLATE_NOOP(
                     "Message", "\"wrongPerCorrect\" must be 0 (no deduction) or from %1 to %2")},
    MessageEntry{MessageCode::KeyBaseOutOfRange,
                 QT_TRANSLATE_NOOP("Message", "\"base\" must be from -%1 to %1")},
    MessageEntry{MessageCode::KeyWeightOutOfRange,
                 QT_TRANSLATE_NOOP("Message", "test \"%1\": \"weight\" must be from -%2 to %2")},
    MessageEntry{
        MessageCode::KeyCancelledRule,
        QT_TRANSLATE_NOOP("Message", "\"cancelledCountAs\" must be \"correct\" or \"removed\"")},
    MessageEntry{MessageCode::KeyNoTests, QT_TRANSLATE_NOOP("Message", "the key has no \"tests\"")},
    MessageEntry{MessageCode::KeyTestNotObject,
                 QT_TRANSLATE_NOOP("Message", "test %1 is not an object")},
    MessageEntry{MessageCode::KeyTestNoName,
                 QT_TRANSLATE_NOOP("Message", "test %1 has no \"name\"")},
    MessageEntry{MessageCode::KeyTestNamedTwice,
                 QT_TRANSLATE_NOOP("Message", "test \"%1\" is named twice")},
    MessageEntry{MessageCode::KeyTestMemberNotText,
                 QT_TRANSLATE_NOOP("Message", "test \"%1\": \"%2\" must be a text")},
    MessageEntry{MessageCode::KeyTestMemberNotNumber,
                 QT_TRANSLATE_NOOP("Message", "test \"%1\": \"%2\" must be a number")},
    MessageEntry{
        MessageCode::KeyTestNoKeys,
        QT_TRANSLATE_NOOP(
            "Message", "test \"%1\" has no \"keys\" (an object of booklet types and their keys)")},
    MessageEntry{
        MessageCode::KeyBookletKeyNotText,
        QT_TRANSLATE_NOOP("Message", "test \"%1\": the key of booklet \"%2\" must be a text")},
    MessageEntry{
        MessageCode::KeyOrderNotObject,
        QT_TRANSLATE_NOOP("Message", "test \"%1\": \"order\" must be an object of booklet types")},
    MessageEntry{
        MessageCode::KeyOrderNotList,
        QT_TRANSLATE_NOOP(
            "Message",
            "test \"%1\": the order of booklet \"%2\" must be a list of question numbers")},
    MessageEntry{
        MessageCode::KeyOrderNotNumber,
        QT_TRANSLATE_NOOP("Message",
                          "test \"%1\": the order of booklet \"%2\" holds something that is not "
                          "a question number")},
    MessageEntry{MessageCode::KeyCancelledNotList,
                 QT_TRANSLATE_NOOP(
                     "Message", "test \"%1\": \"cancelled\" must be a list of question numbers")},
    MessageEntry{
        MessageCode::KeyCancelledNotNumber,
        QT_TRANSLATE_NOOP(
            "Message", "test \"%1\": \"cancelled\" holds something that is not a question number")},
    MessageEntry{MessageCode::PlanNoField,
                 QT_TRANSLATE_NOOP("Message", "test \"%1\": the layout has no field \"%2\"")},
    MessageEntry{
        MessageCode::PlanFieldTwice,
        QT_TRANSLATE_NOOP("Message", "test \"%1\": the layout has more than one field \"%2\"")},
    MessageEntry{
        MessageCode::PlanFieldNotMarked,
        QT_TRANSLATE_NOOP("Message", "test \"%1\": the field \"%2\" does not hold marked answers")},
    MessageEntry{MessageCode::PlanFieldNoQuestions,
                 QT_TRANSLATE_NOOP("Message", "test \"%1\": the field \"%2\" holds no questions")},
    MessageEntry{
        MessageCode::PlanBookletNotInField,
        QT_TRANSLATE_NOOP(
            "Message",
            "test \"%1\", booklet %2: the booklet field \"%3\" cannot hold %2 (its letters: %4)")},
    MessageEntry{
        MessageCode::PlanKeyLength,
        QT_TRANSLATE_NOOP("Message",
                          "test \"%1\", booklet %2: the key has %3 letters, the field \"%4\" "
                          "holds %5 questions")},
    MessageEntry{
        MessageCode::PlanKeyLetter,
        QT_TRANSLATE_NOOP("Message",
                          "test \"%1\", booklet %2: letter \"%3\" of question %4 is not one of "
                          "the field's letters %5")},
    MessageEntry{
        MessageCode::PlanOrderLength,
        QT_TRANSLATE_NOOP(
            "Message", "test \"%1\", booklet %2: the order lists %3 questions, the test has %4")},
    MessageEntry{
        MessageCode::PlanOrderNotEachOnce,
        QT_TRANSLATE_NOOP("Message",
                          "test \"%1\", booklet %2: the order must list each of the questions 1 "
                          "to %3 once (%4 at place %5)")},
    MessageEntry{
        MessageCode::PlanOrderOfA,
        QT_TRANSLATE_NOOP("Message",
                          "test \"%1\", booklet A: booklet A numbers the questions; its order "
                          "can only be 1 to %2")},
    MessageEntry{MessageCode::PlanOrderWithoutKey,
                 QT_TRANSLATE_NOOP("Message", "test \"%1\": booklet %2 has an order but no key")},
    MessageEntry{
        MessageCode::PlanCancelledBeyond,
        QT_TRANSLATE_NOOP("Message",
                          "test \"%1\": cancelled question %2 is not among its %3 questions")},
    MessageEntry{
        MessageCode::PlanNoNumberField,
        QT_TRANSLATE_NOOP("Message", "\"student\": the layout has no number field \"%1\"")},
    MessageEntry{MessageCode::PlanNoNameField,
                 QT_TRANSLATE_NOOP("Message", "\"student\": the layout has no name field \"%1\"")},
    MessageEntry{
        MessageCode::PlanNoBookletField,
        QT_TRANSLATE_NOOP("Message", "\"student\": the layout has no booklet field \"%1\"")},
    MessageEntry{
        MessageCode::PlanStudentFieldTwice,
        QT_TRANSLATE_NOOP("Message", "\"student\": the layout has more than one field \"%1\"")},
    MessageEntry{
        MessageCode::PlanSeveralBooklets,
        QT_TRANSLATE_NOOP("Message",
                          "test \"%1\" has keys for several booklet types, and \"student\" names "
                          "no booklet field")},
    MessageEntry{MessageCode::ScoreLayoutUnreadable,
                 QT_TRANSLATE_NOOP("Message", "cannot read the layout: %1")},
    MessageEntry{MessageCode::ScoreLayoutNoFields,
                 QT_TRANSLATE_NOOP("Message", "the layout %1 defines no fields")},
    MessageEntry{MessageCode::ScoreKeyUnusable,
                 QT_TRANSLATE_NOOP("Message", "cannot use the key: %1")},
    MessageEntry{MessageCode::ScoreKeyDoesNotFit,
                 QT_TRANSLATE_NOOP("Message", "the key does not fit the layout: %1")},
    MessageEntry{MessageCode::ScoreDataUnreadable,
                 QT_TRANSLATE_NOOP("Message", "cannot read the data file: %1")},
    MessageEntry{MessageCode::ScoreFolderNotMade,
                 QT_TRANSLATE_NOOP("Message", "cannot make the folder %1: %2")},
    MessageEntry{MessageCode::ScoreNothingScored,
                 QT_TRANSLATE_NOOP("Message", "none of the %1 records could be scored: %2")},
    MessageEntry{MessageCode::ScoreMostNotScored,
                 QT_TRANSLATE_NOOP("Message",
                                   "%1 of the %2 records are not scored, most for one reason: %3")},
    MessageEntry{
        MessageCode::ScoreCauseDataUtf8,
        QT_TRANSLATE_NOOP("Message",
                          "the data file %1 is written in UTF-8, but the layout reads "
                          "windows-1254, so each Turkish letter comes out as two characters; "
                          "score it with the layout saved in UTF-8")},
    MessageEntry{
        MessageCode::ScoreCauseDataAnsi,
        QT_TRANSLATE_NOOP("Message",
                          "the data file %1 is written in windows-1254, but the layout reads "
                          "UTF-8; score it with the layout saved in windows-1254")},
    MessageEntry{
        MessageCode::LayoutUtf8WithoutMark,
        QT_TRANSLATE_NOOP("Message",
                          "the layout %1 is written in UTF-8 without a byte-order mark, so it "
                          "is read as windows-1254 and each Turkish letter comes out as two "
                          "characters; save it again in UTF-8 with the mark")},
    MessageEntry{
        MessageCode::ScoreCauseRecordWidth,
        QT_TRANSLATE_NOOP("Message",
                          "the records do not fit the layout's columns: is it the layout they "
                          "were read with, and is the separator theirs?")},
    MessageEntry{MessageCode::ScoreCauseBookletField,
                 QT_TRANSLATE_NOOP("Message",
                                   "the field \"%1\" holds no booklet type of the key: is it the "
                                   "booklet field?")},
    MessageEntry{
        MessageCode::ScoreShortRecord,
        QT_TRANSLATE_NOOP("Message", "Short record: %1 characters, the layout expects %2")},
    MessageEntry{MessageCode::ScoreShortSeparatedRecord,
                 QT_TRANSLATE_NOOP("Message", "Short record: %1 fields, the layout expects %2")},
    MessageEntry{MessageCode::ScoreBookletBlank,
                 QT_TRANSLATE_NOOP("Message", "Booklet type blank")},
    MessageEntry{MessageCode::ScoreBookletMultiple,
                 QT_TRANSLATE_NOOP("Message", "Booklet type marked more than once")},
    MessageEntry{MessageCode::ScoreBookletNoKey,
                 QT_TRANSLATE_NOOP("Message", "No key for booklet type \"%1\"")},
    MessageEntry{MessageCode::ScoreAnswersLength,
                 QT_TRANSLATE_NOOP("Message",
                                   "The field of \"%1\" has %2 characters, %3 questions expected")},
    MessageEntry{MessageCode::ScoreTestNoBookletKey,
                 QT_TRANSLATE_NOOP("Message", "Test \"%1\" has no key for booklet %2")},
    MessageEntry{MessageCode::ScoreRecordNote, QT_TRANSLATE_NOOP("Message", "Record %1: %2")},
    MessageEntry{MessageCode::ScoreStudentNote,
                 QT_TRANSLATE_NOOP("Message", "Record %1 (student number %2): %3")},
    MessageEntry{
        MessageCode::ScoreNotALetter,
        QT_TRANSLATE_NOOP("Message",
                          "\"%2\" is not one of the letters of the field \"%1\" (letters count as "
                          "written: \"b\" is not \"B\"); counted wrong")},
    MessageEntry{
        MessageCode::ScoreTornTail,
        QT_TRANSLATE_NOOP(
            "Message",
            "The last %1 bytes of the file are a record cut off without a line end; not read")},
    MessageEntry{MessageCode::ScoreSummary,
                 QT_TRANSLATE_NOOP("Message", "%1 records, %2 scored, %3 not scored.")},
    MessageEntry{MessageCode::ItemNegativeR, QT_TRANSLATE_NOOP("Message", "r negative")},
    MessageEntry{MessageCode::ItemWrongBeatsKey,
                 QT_TRANSLATE_NOOP("Message", "%1 chosen more often than the key")},
    MessageEntry{MessageCode::ItemCancelled, QT_TRANSLATE_NOOP("Message", "cancelled")},
    MessageEntry{MessageCode::ItemWarnings, QT_TRANSLATE_NOOP("Message", "Warning")},
    MessageEntry{MessageCode::ReportTitle, QT_TRANSLATE_NOOP("Message", "Exam results")},
    MessageEntry{MessageCode::ReportStudents, QT_TRANSLATE_NOOP("Message", "Students scored")},
    MessageEntry{MessageCode::ReportMean, QT_TRANSLATE_NOOP("Message", "Mean")},
    MessageEntry{MessageCode::ReportSd, QT_TRANSLATE_NOOP("Message", "Std. dev.")},
    MessageEntry{MessageCode::ReportMedian, QT_TRANSLATE_NOOP("Message", "Median")},
    MessageEntry{MessageCode::ReportFlagged, QT_TRANSLATE_NOOP("Message", "Questions flagged")},
    MessageEntry{
        MessageCode::ReportFiguresExplained,
        QT_TRANSLATE_NOOP(
            "Message",
            "Std. dev.: the sample standard deviation of the nets. KR-20: the Kuder-Richardson "
            "20 reliability over the questions not cancelled. p: the share of scored students "
            "who answered the question correctly. r: the correlation between answering the "
            "question correctly and the number of correct answers to the test's other questions "
            "not cancelled (corrected point-biserial).")},
    MessageEntry{MessageCode::ReportNotes,
                 QT_TRANSLATE_NOOP("Message", "To look at in the data file:")},
    MessageEntry{MessageCode::ReportMoreNotes, QT_TRANSLATE_NOOP("Message", "… and %1 more notes")},
    MessageEntry{
        MessageCode::ReportTestFigures,
        QT_TRANSLATE_NOOP(
            "Message",
            "Students: %1    Mean: %2    Standard deviation: %3    Median: %4    KR-20: %5")},
    MessageEntry{
        MessageCode::ReportFlagsExplained,
        QT_TRANSLATE_NOOP(
            "Message",
            "Marked rows: r negative (the question goes against the rest of the test) or a wrong "
            "choice chosen more often than the key (the key may be wrong).")},
    MessageEntry{MessageCode::ReportRanking, QT_TRANSLATE_NOOP("Message", "Ranking")},
    MessageEntry{MessageCode::ReportBooklet, QT_TRANSLATE_NOOP("Message", "Bkl.")},
    MessageEntry{MessageCode::ReportUnscored, QT_TRANSLATE_NOOP("Message", "Records not scored")},
    MessageEntry{MessageCode::ReportRecord, QT_TRANSLATE_NOOP("Message", "Record")},
    MessageEntry{MessageCode::HistogramTitle,
                 QT_TRANSLATE_NOOP("Message", "Distribution of nets (%1 students)")},
    MessageEntry{MessageCode::HistogramEmpty, QT_TRANSLATE_NOOP("Message", "No student scored")},
    MessageEntry{MessageCode::HistogramMean, QT_TRANSLATE_NOOP("Message", "mean %1")},
    MessageEntry{MessageCode::HistogramTotalTitle,
                 QT_TRANSLATE_NOOP("Message", "Distribution of the total net (%1 students)")},
    MessageEntry{MessageCode::ResultsTitle, QT_TRANSLATE_NOOP("Message", "Results")},
    MessageEntry{MessageCode::ResultsLayoutFile, QT_TRANSLATE_NOOP("Message", "Layout file")},
    MessageEntry{MessageCode::ResultsDataFile, QT_TRANSLATE_NOOP("Message", "Data file")},
    MessageEntry{MessageCode::ResultsAnswerKey, QT_TRANSLATE_NOOP("Message", "Answer key")},
    MessageEntry{MessageCode::ResultsChoose, QT_TRANSLATE_NOOP("Message", "Choose…")},
    MessageEntry{MessageCode::ResultsScore, QT_TRANSLATE_NOOP("Message", "&Score")},
    MessageEntry{MessageCode::ResultsDecimalMark, QT_TRANSLATE_NOOP("Message", "Decimal mark")},
    MessageEntry{MessageCode::ResultsComma, QT_TRANSLATE_NOOP("Message", "comma")},
    MessageEntry{MessageCode::ResultsPoint, QT_TRANSLATE_NOOP("Message", "point")},
    MessageEntry{MessageCode::ResultsWriteFiles, QT_TRANSLATE_NOOP("Message", "&Write Files…")},
    MessageEntry{MessageCode::ResultsClose, QT_TRANSLATE_NOOP("Message", "&Close")},
    MessageEntry{MessageCode::ResultsStudents, QT_TRANSLATE_NOOP("Message", "Students")},
    MessageEntry{MessageCode::ResultsQuestions, QT_TRANSLATE_NOOP("Message", "Questions")},
    MessageEntry{MessageCode::ResultsDistribution, QT_TRANSLATE_NOOP("Message", "Distribution")},
    MessageEntry{MessageCode::ResultsFolder,
                 QT_TRANSLATE_NOOP("Message", "Folder for the results")},
    MessageEntry{MessageCode::ResultsWritten, QT_TRANSLATE_NOOP("Message", "Written: %1")},
    MessageEntry{
        MessageCode::ResultsTestFigures,
        QT_TRANSLATE_NOOP("Message", "Mean %1   Standard deviation %2   Median %3   KR-20 %4")},
    MessageEntry{MessageCode::SheetOpenHint,
                 QT_TRANSLATE_NOOP("Message",
                                   "Double-click a student, or press Enter, to see their answers "
                                   "beside the key")},
    MessageEntry{MessageCode::SheetTitle, QT_TRANSLATE_NOOP("Message", "Answers of %1")},
    MessageEntry{MessageCode::SheetStudent,
                 QT_TRANSLATE_NOOP("Message",
                                   "Student number %1   Booklet %2   Total net %3   Score %4   "
                                   "Rank %5 of %6")},
    MessageEntry{MessageCode::SheetNotScored,
                 QT_TRANSLATE_NOOP("Message", "Student number %1   Not scored: %2")},
    MessageEntry{MessageCode::SheetNoAnswers,
                 QT_TRANSLATE_NOOP("Message",
                                   "The answers of record %1 are not at hand; score the data "
                                   "file again")},
    MessageEntry{MessageCode::SheetQuestion, QT_TRANSLATE_NOOP("Message", "Question")},
    MessageEntry{MessageCode::SheetKey, QT_TRANSLATE_NOOP("Message", "Key")},
    MessageEntry{MessageCode::SheetAnswer, QT_TRANSLATE_NOOP("Message", "Answer")},
    MessageEntry{MessageCode::SheetResult, QT_TRANSLATE_NOOP("Message", "Result")},
    MessageEntry{MessageCode::SheetRight, QT_TRANSLATE_NOOP("Message", "✓ right")},
    MessageEntry{MessageCode::SheetWrong, QT_TRANSLATE_NOOP("Message", "✗ wrong")},
    MessageEntry{MessageCode::SheetMultiple, QT_TRANSLATE_NOOP("Message", "✗ marked twice")},
    MessageEntry{MessageCode::SheetBlank, QT_TRANSLATE_NOOP("Message", "– blank")},
    MessageEntry{MessageCode::SheetCancelled, QT_TRANSLATE_NOOP("Message", "○ cancelled")},
    MessageEntry{MessageCode::SheetReordered,
                 QT_TRANSLATE_NOOP("Message",
                                   "Questions numbered as in booklet %1; booklet A's number, "
                                   "which the questions table uses, in brackets.")},
    MessageEntry{MessageCode::DesignerTitle, QT_TRANSLATE_NOOP("Message", "Layout Designer — %1")},
    MessageEntry{MessageCode::DesignerNew, QT_TRANSLATE_NOOP("Message", "New")},
    MessageEntry{MessageCode::DesignerOpen, QT_TRANSLATE_NOOP("Message", "Open…")},
    MessageEntry{MessageCode::DesignerSave, QT_TRANSLATE_NOOP("Message", "Save")},
    MessageEntry{MessageCode::DesignerSaveAs, QT_TRANSLATE_NOOP("Message", "Save As…")},
    MessageEntry{MessageCode::DesignerUndo, QT_TRANSLATE_NOOP("Message", "Undo")},
    MessageEntry{MessageCode::DesignerRedo, QT_TRANSLATE_NOOP("Message", "Redo")},
    MessageEntry{MessageCode::DesignerDelete, QT_TRANSLATE_NOOP("Message", "Delete Field")},
    MessageEntry{MessageCode::DesignerZoomIn, QT_TRANSLATE_NOOP("Message", "Zoom In")},
    MessageEntry{MessageCode::DesignerZoomOut, QT_TRANSLATE_NOOP("Message", "Zoom Out")},
    MessageEntry{MessageCode::DesignerTry, QT_TRANSLATE_NOOP("Message", "Try It")},
    MessageEntry{MessageCode::DesignerClearMarks, QT_TRANSLATE_NOOP("Message", "Clear Marks")},
    MessageEntry{MessageCode::DesignerPrint, QT_TRANSLATE_NOOP("Message", "Print a Test Form…")},
    MessageEntry{MessageCode::DesignerWizard, QT_TRANSLATE_NOOP("Message", "Wizard…")},
    MessageEntry{MessageCode::DesignerUp, QT_TRANSLATE_NOOP("Message", "Up")},
    MessageEntry{MessageCode::DesignerDown, QT_TRANSLATE_NOOP("Message", "Down")},
    MessageEntry{MessageCode::DesignerFields,
                 QT_TRANSLATE_NOOP("Message", "Fields (record order)")},
    MessageEntry{MessageCode::DesignerProperties, QT_TRANSLATE_NOOP("Message", "Properties")},
    MessageEntry{MessageCode::DesignerFindings, QT_TRANSLATE_NOOP("Message", "Findings")},
    MessageEntry{MessageCode::DesignerRecord, QT_TRANSLATE_NOOP("Message", "Record columns")},
    MessageEntry{MessageCode::DesignerTryResult, QT_TRANSLATE_NOOP("Message", "Try-it result")},
    MessageEntry{MessageCode::DesignerFieldGroup, QT_TRANSLATE_NOOP("Message", "Chosen field")},
    MessageEntry{MessageCode::DesignerHeaderGroup, QT_TRANSLATE_NOOP("Message", "Layout header")},
    MessageEntry{MessageCode::DesignerTypeLabel, QT_TRANSLATE_NOOP("Message", "What it holds")},
    MessageEntry{MessageCode::DesignerDirectionLabel, QT_TRANSLATE_NOOP("Message", "Direction")},
    MessageEntry{MessageCode::DesignerGapLabel,
                 QT_TRANSLATE_NOOP("Message", "Gap between bubbles")},
    MessageEntry{MessageCode::DesignerLettersLabel,
                 QT_TRANSLATE_NOOP("Message", "Letters (options end with ~)")},
    MessageEntry{MessageCode::DesignerCodeLabel,
                 QT_TRANSLATE_NOOP("Message", "Group / orientation code")},
    MessageEntry{MessageCode::DesignerLabelLabel,
                 QT_TRANSLATE_NOOP("Message", "Name in the results (a range: its lowest value)")},
    MessageEntry{MessageCode::DesignerHighestLabel, QT_TRANSLATE_NOOP("Message", "Highest value")},
    MessageEntry{MessageCode::DesignerTitleLabel, QT_TRANSLATE_NOOP("Message", "Title")},
    MessageEntry{MessageCode::DesignerLinesLabel,
                 QT_TRANSLATE_NOOP("Message", "First timing line")},
    MessageEntry{MessageCode::DesignerLinesToLabel,
                 QT_TRANSLATE_NOOP("Message", "Last timing line")},
    MessageEntry{MessageCode::DesignerChannelsLabel, QT_TRANSLATE_NOOP("Message", "First channel")},
    MessageEntry{MessageCode::DesignerChannelsToLabel,
                 QT_TRANSLATE_NOOP("Message", "Last channel")},
    MessageEntry{MessageCode::DesignerBackLabel, QT_TRANSLATE_NOOP("Message", "On the back")},
    MessageEntry{MessageCode::DesignerLineCountLabel, QT_TRANSLATE_NOOP("Message", "Timing lines")},
    MessageEntry{MessageCode::DesignerThresholdLabel,
                 QT_TRANSLATE_NOOP("Message", "Mark threshold")},
    MessageEntry{MessageCode::DesignerMultiMarkLabel,
                 QT_TRANSLATE_NOOP("Message", "Double-mark text")},
    MessageEntry{MessageCode::DesignerBlankLabel, QT_TRANSLATE_NOOP("Message", "Blank text")},
    MessageEntry{MessageCode::DesignerReversedLabel,
                 QT_TRANSLATE_NOOP("Message", "Read turned (180°)")},
    MessageEntry{MessageCode::DesignerUtf8Label, QT_TRANSLATE_NOOP("Message", "Save as UTF-8")},
    MessageEntry{MessageCode::DesignerSaveChanges,
                 QT_TRANSLATE_NOOP(
                     "Message", "Saving will also change this in the file:\n\n%1\n\nSave anyway?")},
    MessageEntry{MessageCode::DesignerDiscard,
                 QT_TRANSLATE_NOOP("Message", "The layout has unsaved changes. Save them?")},
    MessageEntry{MessageCode::DesignerLayoutFiles,
                 QT_TRANSLATE_NOOP("Message", "Layout File (*.fmt)")},
    MessageEntry{MessageCode::DesignerPaper, QT_TRANSLATE_NOOP("Message", "Paper")},
    MessageEntry{MessageCode::DesignerPrintSaveFirst,
                 QT_TRANSLATE_NOOP("Message", "Save the layout before printing it.")},
    MessageEntry{MessageCode::DesignerPrinted,
                 QT_TRANSLATE_NOOP("Message", "Test form written: %1")},
    MessageEntry{MessageCode::DesignerWizardNumber,
                 QT_TRANSLATE_NOOP("Message", "Student number digits")},
    MessageEntry{MessageCode::DesignerWizardName, QT_TRANSLATE_NOOP("Message", "Name letters")},
    MessageEntry{MessageCode::DesignerWizardBooklets,
                 QT_TRANSLATE_NOOP("Message", "Booklet types")},
    MessageEntry{MessageCode::DesignerWizardTests,
                 QT_TRANSLATE_NOOP("Message", "Tests (NAME:COUNT,NAME:COUNT)")},
    MessageEntry{MessageCode::DesignerWizardTestsExample, QT_TRANSLATE_NOOP("Message", "Maths:40")},
    MessageEntry{MessageCode::DesignerWizardChoices, QT_TRANSLATE_NOOP("Message", "Choices")},
    MessageEntry{MessageCode::DesignerWizardLines,
                 QT_TRANSLATE_NOOP("Message", "Timing lines (0: fewest)")},
    MessageEntry{MessageCode::DesignerNoField, QT_TRANSLATE_NOOP("Message", "No field chosen")},
    MessageEntry{MessageCode::DesignerNoFindings, QT_TRANSLATE_NOOP("Message", "No findings")},
    MessageEntry{MessageCode::DesignerWizardFewest,
                 QT_TRANSLATE_NOOP("Message", "fewest that fit")},
    MessageEntry{MessageCode::DesignerFirstQuestionLabel,
                 QT_TRANSLATE_NOOP("Message", "First question number")},
    MessageEntry{
        MessageCode::DesignerOutOfRange,
        QT_TRANSLATE_NOOP("Message", "Not applied: the value must lie between %1 and %2.")},
    MessageEntry{MessageCode::DesignerMenuFile, QT_TRANSLATE_NOOP("Message", "&File")},
    MessageEntry{MessageCode::DesignerMenuEdit, QT_TRANSLATE_NOOP("Message", "&Edit")},
    MessageEntry{MessageCode::DesignerMenuView, QT_TRANSLATE_NOOP("Message", "&View")},
    MessageEntry{MessageCode::DesignerMenuHelp, QT_TRANSLATE_NOOP("Message", "&Help")},
    MessageEntry{MessageCode::DesignerQuit, QT_TRANSLATE_NOOP("Message", "Quit")},
    MessageEntry{MessageCode::DesignerCopy, QT_TRANSLATE_NOOP("Message", "Copy")},
    MessageEntry{MessageCode::DesignerPaste, QT_TRANSLATE_NOOP("Message", "Paste")},
    MessageEntry{MessageCode::DesignerDuplicate, QT_TRANSLATE_NOOP("Message", "Duplicate")},
    MessageEntry{MessageCode::DesignerRepeat, QT_TRANSLATE_NOOP("Message", "Repeat Block…")},
    MessageEntry{MessageCode::DesignerSelectAll, QT_TRANSLATE_NOOP("Message", "Select All")},
    MessageEntry{MessageCode::DesignerHelp, QT_TRANSLATE_NOOP("Message", "Designer Help")},
    MessageEntry{MessageCode::DesignerAbout, QT_TRANSLATE_NOOP("Message", "About")},
    MessageEntry{
        MessageCode::DesignerAboutText,
        QT_TRANSLATE_NOOP(
            "Message", "varmok-designer %1: draws, checks, tries and prints layout files (.fmt).")},
    MessageEntry{MessageCode::DesignerRepeatCopies, QT_TRANSLATE_NOOP("Message", "More copies")},
    MessageEntry{MessageCode::DesignerRepeatStep,
                 QT_TRANSLATE_NOOP("Message", "Step (timing lines or channels)")},
    MessageEntry{MessageCode::DesignerRepeatDown, QT_TRANSLATE_NOOP("Message", "Down")},
    MessageEntry{MessageCode::DesignerRepeatRight, QT_TRANSLATE_NOOP("Message", "To the right")},
    MessageEntry{MessageCode::DesignerRepeatWhere, QT_TRANSLATE_NOOP("Message", "Each copy goes")},
    MessageEntry{MessageCode::DesignerFieldsChosen,
                 QT_TRANSLATE_NOOP("Message", "%1 fields chosen: dragging one moves them all")},
    MessageEntry{
        MessageCode::DesignerNoBlock,
        QT_TRANSLATE_NOOP(
            "Message", "Choose the fields first (click, Shift+click, or Shift and drag a band).")},
    MessageEntry{MessageCode::DesignerBlockNoRoom,
                 QT_TRANSLATE_NOOP("Message",
                                   "There is no free room on the sheet beside or below the chosen "
                                   "fields; nothing was added.")},
    MessageEntry{MessageCode::DesignerBlockOffSheet,
                 QT_TRANSLATE_NOOP("Message",
                                   "The copies would leave the sheet (%1 timing lines × %2 "
                                   "channels); nothing was added.")},
    MessageEntry{
        MessageCode::DesignerBlockTooMany,
        QT_TRANSLATE_NOOP("Message", "A layout holds at most %1 fields; nothing was added.")},
    MessageEntry{MessageCode::DesignerClipboardEmpty,
                 QT_TRANSLATE_NOOP("Message", "The clipboard holds no layout fields.")},
};

// Returns a view over the static array rather than a copy; its length follows the initializer. In
// texts such as "&Score" and "&File", the "&" marks Qt's keyboard mnemonic on the letter after it.
// "Layout File (*.fmt)" is a Qt file-dialog filter whose parenthesised pattern picks the files
// shown, so a translation keeps both the ampersand and the pattern. DesignerSaveChanges breaks its
// lines with \n, unlike the \r of the record texts, and sets the list of changes at %1 between
// blank lines.
std::span<const MessageEntry> ScoreMessages() { return kScoreMessages; }

}  // namespace varmok
