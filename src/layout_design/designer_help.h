#pragma once

#include <QString>
#include <QStringView>

namespace varmok {

// The section of Markdown text under the level-2 heading that starts with `heading`, up to the
// next level-2 heading (a "## " inside a code block is no heading), without its pictures,
// which the help window has no files for. Empty when there is no such heading.
QString MarkdownSection(const QString& markdown, QStringView heading);

// The README's designer section, built into the program: what F1 shows.
QString DesignerHelpMarkdown();

}  // namespace varmok
