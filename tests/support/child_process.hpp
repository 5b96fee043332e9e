#pragma once

#include <map>
#include <string>
#include <vector>

namespace roadtester::testing {

/// What a finished child process left behind.
struct ChildResult {
    int exit_code = -1; ///< exit status, or -1 when ended by a signal
    int signal = 0;     ///< the signal that ended it, or 0
    std::string out;    ///< everything written to standard output
    std::string err;    ///< everything written to standard error
};

/// Runs a program with the arguments (argv[0] is the program path) and the
/// environment changes given (an empty value removes the variable), waits for
/// it and collects its output.
ChildResult run_child(const std::string& program, const std::vector<std::string>& args,
                      const std::map<std::string, std::string>& env_changes = {});

} // namespace roadtester::testing
