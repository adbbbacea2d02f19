#pragma once

namespace VMR::Platform {

class CommandLine;

// The application's data-folder options ("--data-dir", "--read-only-dir") on a program's own command
// line: the read-only folder must exist, the data folder is made by the run when missing.
void AddDataFolderOptions(CommandLine& commandLine);

}  // namespace VMR::Platform
