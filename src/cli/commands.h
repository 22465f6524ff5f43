#pragma once

#include <QStringList>

namespace varmok::cli {

// Exit codes shared by every command.
enum ExitCode { kOk = 0, kFailed = 1, kBadInput = 2 };

// Each command takes its own arguments (the command name first) and returns the exit code.
int RunDecodeCommand(const QStringList& arguments);
int RunSynthCommand(const QStringList& arguments);
int RunSettingsCommand(const QStringList& arguments);
int RunReadCommand(const QStringList& arguments);
int RunRenderCommand(const QStringList& arguments);
int RunScanCommand(const QStringList& arguments);
int RunDegradeCommand(const QStringList& arguments);
int RunPrintCommand(const QStringList& arguments);
int RunLayoutCommand(const QStringList& arguments);
int RunScoreCommand(const QStringList& arguments);
int RunScannersCommand(const QStringList& arguments);

}  // namespace varmok::cli
