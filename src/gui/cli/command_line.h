// The command line without a window: print, draw, export and show.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <string>

#include "cli/command_line_arguments.h"

namespace quorvel {

// Runs a command, help or version with no display: a command that writes no picture on a core
// application, the others on a GUI one. Returns the exit status (0, or 1 after a stopping
// message).
// programFolder finds the folder whose quorvel.ini holds this machine's printer settings, from
// the --home given (empty when none); without it only --home's folder is read.
// dataFolders gives the folders searched for the presets, in order, from the same --home.
using ProgramFolderLookup = std::function<QString(const QString& homeOption)>;
using DataFoldersLookup = std::function<QStringList(const QString& homeOption)>;
int runCommandLine(const CommandRequest& request, int argc, char** argv,
                   const ProgramFolderLookup& programFolder = {},
                   const DataFoldersLookup& dataFolders = {});

// The usage lines of the window and the commands, for --help and bad arguments.
std::string commandLineUsage();

}  // namespace quorvel
