#pragma once

#include <string>
#include <vector>

// Runs a program from an argument vector (no shell), waits for it and returns its exit status, or -1
// when it could not be started. Its output is discarded.
int RunProgram(const std::vector<std::string>& arguments);
