#pragma once

#include "app/my_app.hpp"

#include <string>
#include <string_view>

namespace roadtester::english {

/// Failure message of law and sign reads.
inline constexpr std::string_view kReadFailure = "ERROR: Cant read the file, sorry...";
/// Start of the failure message of intersection reads; the base directory follows.
inline constexpr std::string_view kIntersectionReadFailure =
    "ERROR: Cant read the file, sorry... Path: ";

/// Random law question (1..14) of a random test (1..34), common empty picture; "law".
void go_law(MyApp& app);
/// Random sign question (16..22) of a random test, with its picture; "sig".
void go_sign(MyApp& app);
/// Random intersection question (24..26) of a random test, with its picture; "int".
void go_intersection(MyApp& app);

/// Answer lines for "law", "sig" and "int", built from the numbers given.
void answer_law(MyApp& app, const std::string& question_number, const std::string& test_number);
void answer_sign(MyApp& app, const std::string& question_number, const std::string& test_number);
void answer_intersection(MyApp& app, const std::string& question_number,
                         const std::string& test_number);

} // namespace roadtester::english
