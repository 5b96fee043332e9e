#pragma once

#include "app/my_app.hpp"

#include <string_view>

namespace roadtester::slovak {

/// The one failure message of every Slovak read.
inline constexpr std::string_view kReadFailure = "ERROR: Cant read the file, sorry...";

/// Random law question (1..524) with the common empty picture; category "za".
void go_zakon(MyApp& app);
/// Random sign question (1..143) with its picture; category "zn".
void go_znacka(MyApp& app);
/// Random intersection question (144..287) with its picture; category "kri".
void go_krizovatka(MyApp& app);

/// Answer lines for "za", "zn" and "kri", built from the question number given.
void answer_zakon(MyApp& app, const std::string& question_number);
void answer_znacka(MyApp& app, const std::string& question_number);
void answer_krizovatka(MyApp& app, const std::string& question_number);

} // namespace roadtester::slovak
