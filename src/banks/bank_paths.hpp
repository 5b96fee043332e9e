#pragma once

// File naming of both question banks. The program and the bank checker both
// take every path from here, so the two can never disagree.

#include "resource_access/resource_path.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace roadtester::bank_paths {

template <std::int32_t First, std::int32_t Last> constexpr auto number_list() {
    std::array<std::int32_t, Last - First + 1> list{};
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(list.size()); ++i) {
        list[static_cast<std::size_t>(i)] = First + i;
    }
    return list;
}

// Slovak bank: laws 1..524; signs 1..143 and intersections 144..287 share files.
inline constexpr std::int32_t kSkLawDraw = 525;
inline constexpr std::int32_t kSkSignDraw = 144;
inline constexpr auto kSkIntersectionNumbers = number_list<144, 287>();

// English bank: tests 1..34; laws 1..14, signs 16..22, intersections 24..26.
inline constexpr std::int32_t kEnLawDraw = 15;
inline constexpr std::int32_t kEnTestDraw = 35;
inline constexpr auto kEnSignNumbers = number_list<16, 22>();
inline constexpr auto kEnIntersectionNumbers = number_list<24, 26>();

inline std::string empty_picture(std::string_view base) {
    return resource_path(base, {kEmptyPictureSuffix});
}
inline std::string sk_law_question(std::string_view base, std::string_view n) {
    return resource_path(base, {"/resources/sk/otza/za_", n, ".txt"});
}
inline std::string sk_law_answer(std::string_view base, std::string_view n) {
    return resource_path(base, {"/resources/sk/otza/zao_", n, ".txt"});
}
inline std::string sk_sign_question(std::string_view base, std::string_view n) {
    return resource_path(base, {"/resources/sk/otzn/z_", n, ".txt"});
}
inline std::string sk_sign_answer(std::string_view base, std::string_view n) {
    return resource_path(base, {"/resources/sk/otzn/zo_", n, ".txt"});
}
inline std::string sk_sign_picture(std::string_view base, std::string_view n) {
    return resource_path(base, {"/resources/sk/znackyobr/z", n, ".jpg"});
}
inline std::string en_question(std::string_view base, std::string_view t, std::string_view q) {
    return resource_path(base, {"/resources/en/otazkytxt/t", t, "o", q, ".txt"});
}
inline std::string en_answer(std::string_view base, std::string_view t, std::string_view q) {
    return resource_path(base, {"/resources/en/odtxt/t", t, "od", q});
}
inline std::string en_picture(std::string_view base, std::string_view t, std::string_view q) {
    return resource_path(base, {"/resources/en/znackyobr/t", t, "o", q, ".jpg"});
}

} // namespace roadtester::bank_paths
