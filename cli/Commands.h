// The commands of robotcfg.
#pragma once

#include "cli/Options.h"

/// Exit statuses.
constexpr int kExitOk = 0;
// A refused line, or a change found by format --check, --diff or --list, or configurations that
// differ.
constexpr int kExitRejected = 1;
// Bad arguments, unreadable or unwritable files; format lets this outrank kExitRejected.
constexpr int kExitUsage = 2;

int runCheck(const TOptions &options);
int runFormat(const TOptions &options);
int runGenerate(const TOptions &options);
int runShow(const TOptions &options);
int runDiff(const TOptions &options);
int runModels(const TOptions &options);
int runSaveModel(const TOptions &options);
int runInit(const TOptions &options);
int runCompletion(const TOptions &options);

int runSet(const TOptions &options);
int runApply(const TOptions &options);
int runServe(const TOptions &options);
int runLsp(const TOptions &options);
