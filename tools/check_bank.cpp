// roadtester-check [DIR]: lists every file of the question bank below
// DIR/resources that the program may ask for and cannot use, then a summary.
// DIR defaults to the directory of this program (where it is installed beside
// roadtester). Exit status 0 only for a complete, valid bank. Reads only.

#include "banks/bank_files.hpp"
#include "resource_access/base_dir.hpp"
#include "resource_access/fatal_stop.hpp"
#include "resource_access/text_file.hpp"
#include "window/picture_file.hpp"

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <string>
#include <sys/stat.h>

namespace {

using roadtester::BankFile;

/// Why a picture cannot be shown, or nothing when it can.
std::string picture_problem(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return roadtester::os_error_description(errno);
    }
    if (S_ISDIR(info.st_mode)) {
        return roadtester::os_error_description(EISDIR);
    }
    if (roadtester::decode_picture(QString::fromStdString(path)).isNull()) {
        return "not a picture that can be shown (corrupt, another format than its name says, "
               "or too large)";
    }
    return {};
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 2 ||
        (argc == 2 && (std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help"))) {
        std::fprintf(stderr, "usage: roadtester-check [DIR]\n"
                             "Checks the question bank in DIR/resources (default: beside the "
                             "program).\n");
        return 2;
    }
    int qt_argc = 1;
    const QCoreApplication application(qt_argc, argv);
    std::string base = argc == 2 ? std::string(argv[1]) : roadtester::cur_dir1();
    if (base.empty() || base.back() != '/') {
        base.push_back('/');
    }

    const std::vector<BankFile> files = roadtester::all_bank_files(base);
    std::size_t bad = 0;
    for (const BankFile& file : files) {
        std::string problem;
        if (file.kind == BankFile::Kind::Text) {
            problem = roadtester::try_read_text_file(file.path).failure;
        } else {
            problem = picture_problem(file.path);
        }
        if (!problem.empty()) {
            ++bad;
            // Named below DIR, without the doubled "/" of the composed path.
            std::printf("%s: %s\n", file.path.substr(base.size() + 1).c_str(), problem.c_str());
        }
    }
    if (bad == 0) {
        std::printf("All %zu files of the question bank in %s are present and valid.\n",
                    files.size(), base.c_str());
        return 0;
    }
    std::printf("%zu of %zu files of the question bank in %s are missing or unusable.\n", bad,
                files.size(), base.c_str());
    return 1;
}
