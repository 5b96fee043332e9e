#pragma once

#include <string>
#include <vector>

namespace roadtester {

/// One file of the resource tree that the program may ask for.
struct BankFile {
    enum class Kind { Text, Picture };
    Kind kind;
    std::string path; ///< composed exactly as the banks compose it
};

/// Every file the two banks can ask for below the base directory given
/// (which ends in "/"), in a fixed order: the common picture, the Slovak tree,
/// then the English tree test by test.
std::vector<BankFile> all_bank_files(const std::string& base_dir);

} // namespace roadtester
