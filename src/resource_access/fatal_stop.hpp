#pragma once

#include <string>
#include <string_view>

namespace roadtester {

/// Exit status of every fatal stop; start-up failures of the window use 1.
inline constexpr int kFatalStopStatus = 2;

/// Writes "<message>: <description>" as one line to standard error and ends the
/// process at once with kFatalStopStatus. Runs no destructors and raises no
/// signal, so it is safe from inside the GUI toolkit's event handlers.
[[noreturn]] void fatal_stop(std::string_view message, std::string_view description);

/// The description of an operating-system failure: its text and its number,
/// e.g. "No such file or directory (os error 2)".
std::string os_error_description(int error_number);

} // namespace roadtester
