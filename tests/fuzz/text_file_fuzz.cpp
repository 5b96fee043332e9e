// Fuzzes the whole-file text read and the escaping of executable paths
// against a validator written straight from the UTF-8 definition (RFC 3629).

#include "resource_access/base_dir.hpp"
#include "resource_access/text_file.hpp"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

/// RFC 3629, table 3-7 of Unicode: the well-formed byte sequences.
bool reference_utf8(std::string_view s) {
    std::size_t i = 0;
    auto byte = [&s](std::size_t at) { return static_cast<unsigned char>(s[at]); };
    auto in = [](unsigned char b, unsigned char lo, unsigned char hi) {
        return b >= lo && b <= hi;
    };
    while (i < s.size()) {
        const unsigned char b0 = byte(i);
        std::size_t length = 0;
        unsigned char lo = 0x80;
        unsigned char hi = 0xBF;
        if (b0 <= 0x7F) {
            length = 1;
        } else if (in(b0, 0xC2, 0xDF)) {
            length = 2;
        } else if (b0 == 0xE0) {
            length = 3, lo = 0xA0;
        } else if (in(b0, 0xE1, 0xEC) || in(b0, 0xEE, 0xEF)) {
            length = 3;
        } else if (b0 == 0xED) {
            length = 3, hi = 0x9F;
        } else if (b0 == 0xF0) {
            length = 4, lo = 0x90;
        } else if (in(b0, 0xF1, 0xF3)) {
            length = 4;
        } else if (b0 == 0xF4) {
            length = 4, hi = 0x8F;
        } else {
            return false;
        }
        if (i + length > s.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const unsigned char limit_lo = k == 1 ? lo : 0x80;
            const unsigned char limit_hi = k == 1 ? hi : 0xBF;
            if (!in(byte(i + k), limit_lo, limit_hi)) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

const std::string& scratch_path() {
    static const std::string path = [] {
        std::string pattern = "/tmp/roadtester-fuzz-text-XXXXXX";
        const int fd = ::mkstemp(pattern.data());
        ::close(fd);
        return pattern;
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(scratch_path(), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    const roadtester::TextFile file = roadtester::try_read_text_file(scratch_path());
    const bool valid = reference_utf8(bytes);
    if (file.ok() != valid || roadtester::is_valid_utf8(bytes) != valid) {
        std::abort();
    }
    if (file.ok() ? file.text != bytes : file.failure != "stream did not contain valid UTF-8") {
        std::abort();
    }

    // A path of any bytes is written for a message as one line of UTF-8.
    const std::string quoted = roadtester::quoted_path_for_message(bytes);
    if (!reference_utf8(quoted) || quoted.size() < 2 || quoted.front() != '"' ||
        quoted.back() != '"' || quoted.find('\n') != std::string::npos) {
        std::abort();
    }
    if (valid) {
        const std::string base = roadtester::base_dir_of_exe_path(bytes);
        if (base.empty() || base.back() != '/' || !reference_utf8(base)) {
            std::abort();
        }
    }
    return 0;
}
