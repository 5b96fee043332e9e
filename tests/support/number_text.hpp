#pragma once

#include <algorithm>
#include <string_view>

namespace roadtester::testing {

/// Decimal digits with no sign, no blank and no leading zero.
inline bool is_number_text(std::string_view text) {
    return !text.empty() && text.front() != '0' &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace roadtester::testing
