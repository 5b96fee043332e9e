#include "resource_access/base_dir.hpp"

#include "resource_access/fatal_stop.hpp"
#include "resource_access/text_file.hpp"

#include <array>
#include <unistd.h>
#include <utf8cpp/utf8.h>

namespace roadtester {

std::string base_dir_of_exe_path(std::string_view exe_path) {
    const std::size_t slash = exe_path.rfind('/');
    if (slash == std::string_view::npos || slash == 0) {
        return "/";
    }
    std::string dir(exe_path.substr(0, slash));
    dir.push_back('/');
    return dir;
}

std::string quoted_path_for_message(std::string_view path_bytes) {
    static constexpr std::array<char, 16> kHex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                                  '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    std::string out = "\"";
    auto byte_escape = [&out](unsigned char byte) {
        out.append("\\x").push_back(kHex[byte >> 4U]);
        out.push_back(kHex[byte & 0xFU]);
    };
    auto valid_escape = [&out, &byte_escape](std::string_view valid) {
        for (const char c : valid) {
            if (c == '"' || c == '\\') {
                out.push_back('\\');
                out.push_back(c);
            } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                byte_escape(static_cast<unsigned char>(c));
            } else {
                out.push_back(c);
            }
        }
    };
    auto it = path_bytes.begin();
    while (it != path_bytes.end()) {
        const auto bad = utf8::find_invalid(it, path_bytes.end());
        valid_escape(std::string_view(it, bad));
        if (bad == path_bytes.end()) {
            break;
        }
        // Each stray byte on its own, as the byte it is.
        byte_escape(static_cast<unsigned char>(*bad));
        it = bad + 1;
    }
    out.push_back('"');
    return out;
}

std::optional<std::string> read_exe_link() {
    std::string target(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", target.data(), target.size());
        if (length < 0) {
            return std::nullopt;
        }
        // readlink truncates silently: a full buffer may be a cut-off path.
        if (static_cast<std::size_t>(length) < target.size()) {
            target.resize(static_cast<std::size_t>(length));
            return target;
        }
        target.resize(target.size() * 2);
    }
}

std::string base_dir_from_exe_link(const std::optional<std::string>& link_target) {
    if (!link_target) {
        return std::string(kUnknownProcessPath);
    }
    if (!is_valid_utf8(*link_target)) {
        fatal_stop(kPathNotUtf8Message, quoted_path_for_message(*link_target));
    }
    return base_dir_of_exe_path(*link_target);
}

std::string cur_dir1() {
    return base_dir_from_exe_link(read_exe_link());
}

} // namespace roadtester
