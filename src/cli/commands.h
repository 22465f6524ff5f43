#pragma once

#include "command_help.h"

#include <QStringList>

namespace varmok::cli {

// Exit codes shared by every command.
enum ExitCode { kOk = 0, kFailed = 1, kBadInput = 2 };

// Each command takes its own arguments (the command name first) and returns the exit code.
// Its help (usage, summary, options) lives in its own file beside it; main.cpp's table lists
// both.
int RunDecodeCommand(const QStringList& arguments);
CommandHelp DecodeCommandHelp();
int RunSynthCommand(const QStringList& arguments);
CommandHelp SynthCommandHelp();
int RunSettingsCommand(const QStringList& arguments);
CommandHelp SettingsCommandHelp();
int RunReadCommand(const QStringList& arguments);
CommandHelp ReadCommandHelp();
int RunRenderCommand(const QStringList& arguments);
CommandHelp RenderCommandHelp();
int RunScanCommand(const QStringList& arguments);
CommandHelp ScanCommandHelp();
int RunDegradeCommand(const QStringList& arguments);
CommandHelp DegradeCommandHelp();
int RunPrintCommand(const QStringList& arguments);
CommandHelp PrintCommandHelp();
int RunLayoutCommand(const QStringList& arguments);
CommandHelp LayoutCommandHelp();
int RunScoreCommand(const QStringList& arguments);
CommandHelp ScoreCommandHelp();
int RunScannersCommand(const QStringList& arguments);
CommandHelp ScannersCommandHelp();
int RunExamCommand(const QStringList& arguments);
CommandHelp ExamCommandHelp();

}  // namespace varmok::cli
