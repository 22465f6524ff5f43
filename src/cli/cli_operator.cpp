/*
 * Answers the run's dialogs for the command line. Each Ask/Show method puts the sheet line into
 * the text with WithSheetLine, takes one answer from NextAnswer, records question and answer with
 * Record, then matches the answer against what the dialog accepts. NextAnswer serves the answers
 * file line by line (used_ counts those taken) once LoadAnswers has set fromFile_, and otherwise
 * prompts at the terminal. Every dead end goes through GiveUp, which throws OperatorGaveUp instead
 * of returning.
 */
#include "cli_operator.h"

#include "cli_output.h"
#include "file_safety/safe_file.h"

#include <QJsonObject>

namespace varmok::cli {

using namespace Qt::Literals::StringLiterals;

// Reads at most kSmallFileLimit bytes. Splitting on LF and chopping a trailing CR accepts both
// line ends: "yes\r\nno\r\n" gives "yes", "no" and a last "", which is then dropped.
QString CliOperator::LoadAnswers(const QString& path) {
    const FileBytes file = ReadPlainFile(path, kSmallFileLimit, true);
    if (!file.ok()) return file.error;
    const QString text = QString::fromUtf8(file.bytes);
    answers_ = text.split(u'\n');
    for (QString& a : answers_) {
        if (a.endsWith(u'\r')) a.chop(1);
    }
    // Only that one trailing empty string goes; an empty line elsewhere stays an answer, and the
    // run gives up on reaching it because no dialog accepts an empty answer.
    if (!answers_.isEmpty() && answers_.last().isEmpty()) answers_.removeLast();
    // Set even when the file holds no answers, so the first question then gives up instead of
    // falling back to the terminal.
    fromFile_ = true;
    return {};
}

void CliOperator::Record(const QString& dialog, const QString& text, const QString& title,
                         const QString& defaultText, const QString& answer) {
    QJsonObject event{{u"dialog"_s, dialog},
                      {u"title"_s, title},
                      {u"text"_s, text},
                      {u"default"_s, defaultText},
                      {u"answer"_s, answer}};
    transcript_.Write(event);
}

QString CliOperator::WithSheetLine(const QString& text) const {
    // An unset function and an empty result both leave the text as it is.
    const QString line = sheetLine ? sheetLine() : QString();
    if (line.isEmpty()) return text;
    // Above the question itself, the text's last line; the core breaks lines with a carriage
    // return.
    const qsizetype last = text.lastIndexOf(u'\r');
    if (last < 0) return line + u'\r' + text;
    // Example: "A\rB?" has its last CR at index 1, so the result is "A\r" + line + "\rB?". A text
    // with no CR gets the line and a CR in front of it.
    return text.left(last + 1) + line + text.mid(last);
}

void CliOperator::GiveUp(const QString& reason) { throw OperatorGaveUp{reason}; }

QString CliOperator::NextAnswer(const QString& dialog, const QString& text, const QString& title,
                                const QString& defaultText) {
    // Answers from the file come back exactly as written, so an input box needs its "text:" prefix
    // in the file. The terminal adds that prefix itself below.
    if (fromFile_) {
        if (used_ >= answers_.size()) {
            // The unanswered question is recorded with an empty answer first, so the transcript
            // ends at the question the run stopped on.
            Record(dialog, text, title, defaultText, QString());
            GiveUp(u"the answers ran out at the question \"%1\""_s.arg(text));
        }
        return answers_[used_++];
    }
    if (!terminal_) {
        Record(dialog, text, title, defaultText, QString());
        GiveUp(u"no answers file and no terminal for the question \"%1\""_s.arg(text));
    }
    // CR line breaks become LF here, or each line would overwrite the last on the terminal.
    const QString shown = TerminalText(text);
    std::fprintf(stderr, "\n[%s] %s\n", title.toUtf8().constData(), shown.toUtf8().constData());
    // The prompt lists the answers the dialog takes. For an input box it shows the offered text in
    // brackets, and the text is typed without the "text:" prefix.
    if (dialog == u"yesno"_s)
        std::fputs("(yes/no) > ", stderr);
    else if (dialog == u"yesnocancel"_s)
        std::fputs("(yes/no/cancel) > ", stderr);
    else if (dialog == u"ok"_s)
        std::fputs("(ok) > ", stderr);
    else
        std::fprintf(stderr, "[%s] text: > ", defaultText.toUtf8().constData());
    char line[4096];
    // fgets returns null at end of input or on a read error, and either gives up the run.
    if (!std::fgets(line, sizeof line, terminal_)) GiveUp(u"the terminal closed"_s);
    // trimmed drops the newline that fgets keeps and any spaces around the answer, so " yes \n"
    // matches "yes".
    QString answer = QString::fromUtf8(line).trimmed();
    // At the terminal an empty line keeps the offered text, as Enter does in an input box.
    if (dialog == u"input"_s) answer = u"text:"_s + (answer.isEmpty() ? defaultText : answer);
    return answer;
}

// Only a lowercase "yes" or "no" is accepted. The icon has no terminal form and is not used.
Answer CliOperator::AskYesNo(const QString& question, const QString& title, MessageIcon) {
    const QString text = WithSheetLine(question);
    const QString a = NextAnswer(u"yesno"_s, text, title, QString());
    // Recorded after the answer is taken and before it is checked, so even an answer that ends the
    // run appears in the transcript.
    Record(u"yesno"_s, text, title, QString(), a);
    if (a == u"yes"_s) return Answer::Yes;
    if (a == u"no"_s) return Answer::No;
    // GiveUp is [[noreturn]], so no value has to follow it.
    GiveUp(u"\"%1\" does not answer a Yes/No question: \"%2\""_s.arg(a, text));
}

Answer CliOperator::AskYesNoCancel(const QString& question, const QString& title, MessageIcon) {
    const QString text = WithSheetLine(question);
    const QString a = NextAnswer(u"yesnocancel"_s, text, title, QString());
    Record(u"yesnocancel"_s, text, title, QString(), a);
    if (a == u"yes"_s) return Answer::Yes;
    if (a == u"no"_s) return Answer::No;
    if (a == u"cancel"_s) return Answer::Cancel;
    GiveUp(u"\"%1\" does not answer a Yes/No/Cancel question: \"%2\""_s.arg(a, text));
}

// A message also takes one answer, "ok", so an answers file needs a line for every message as
// well.
void CliOperator::ShowMessage(const QString& message, const QString& title, MessageIcon) {
    const QString text = WithSheetLine(message);
    const QString a = NextAnswer(u"ok"_s, text, title, QString());
    Record(u"ok"_s, text, title, QString(), a);
    if (a != u"ok"_s) GiveUp(u"\"%1\" does not answer a message: \"%2\""_s.arg(a, text));
}

QString CliOperator::AskText(const QString& question, const QString& title,
                             const QString& defaultText) {
    const QString prompt = WithSheetLine(question);
    const QString a = NextAnswer(u"input"_s, prompt, title, defaultText);
    Record(u"input"_s, prompt, title, defaultText, a);
    if (!a.startsWith(u"text:"_s))
        GiveUp(u"\"%1\" does not answer an input box: \"%2\""_s.arg(a, prompt));
    // mid(5) removes the five-character "text:" prefix; "text:" on its own gives an empty text.
    return a.mid(5);
}

}  // namespace varmok::cli
