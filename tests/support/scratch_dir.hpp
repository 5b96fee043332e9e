#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace roadtester::testing {

/// A fresh directory under the system's temporary folder, removed with
/// everything in it when the object goes.
class ScratchDir {
public:
    /// The directory's name starts with the prefix given.
    explicit ScratchDir(std::string_view name_prefix) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / name_prefix).string() + "XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed for " + pattern);
        }
        path_ = pattern;
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace roadtester::testing
