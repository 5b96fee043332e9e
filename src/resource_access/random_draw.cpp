#include "resource_access/random_draw.hpp"

#include "resource_access/fatal_stop.hpp"

#include <array>
#include <cerrno>
#include <numeric>
#include <pcg_random.hpp>
#include <random>
#include <sys/random.h>
#include <vector>

namespace roadtester {

namespace {

constexpr std::string_view kNoCandidate = "Random draw without a candidate";

/// The thread's generator (PCG: small, fast and well tested), seeded once from
/// the operating system's random source; never from a constant or the clock,
/// so every run differs.
pcg32& thread_generator() {
    thread_local pcg32 generator = [] {
        std::array<std::uint64_t, 2> seed{};
        auto* bytes = reinterpret_cast<unsigned char*>(seed.data());
        std::size_t got = 0;
        while (got < sizeof(seed)) {
            const ssize_t n = ::getrandom(bytes + got, sizeof(seed) - got, 0);
            if (n < 0) {
                if (errno == EINTR) {
                    continue;
                }
                fatal_stop("Can not seed the random generator", os_error_description(errno));
            }
            got += static_cast<std::size_t>(n);
        }
        return pcg32(seed[0], seed[1]);
    }();
    return generator;
}

/// Shuffles the whole list (Fisher-Yates, last position down to 1) and gives
/// its first element as number text.
std::string shuffle_and_take_first(std::vector<std::int32_t> list) {
    auto& generator = thread_generator();
    for (auto i = static_cast<std::uint32_t>(list.size() - 1); i > 0; --i) {
        // uniform_int_distribution rejects out-of-range words, so j is exactly uniform.
        std::uniform_int_distribution<std::uint32_t> position(0, i);
        std::swap(list[i], list[position(generator)]);
    }
    return std::to_string(list.front());
}

} // namespace

std::string rand_range_num(std::int32_t n) {
    if (n < 2) {
        fatal_stop(kNoCandidate, "rand_range_num needs n of at least 2, got " + std::to_string(n));
    }
    std::vector<std::int32_t> list(static_cast<std::size_t>(n - 1));
    std::iota(list.begin(), list.end(), 1);
    return shuffle_and_take_first(std::move(list));
}

std::string rand_pick(std::span<const std::int32_t> candidates) {
    if (candidates.empty()) {
        fatal_stop(kNoCandidate, "the list of candidates is empty");
    }
    return shuffle_and_take_first({candidates.begin(), candidates.end()});
}

} // namespace roadtester
