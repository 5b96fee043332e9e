#include "banks/bank_files.hpp"

#include "banks/bank_paths.hpp"

namespace roadtester {

std::vector<BankFile> all_bank_files(const std::string& base_dir) {
    using Kind = BankFile::Kind;
    namespace paths = bank_paths;
    std::vector<BankFile> files;
    files.push_back({Kind::Picture, paths::empty_picture(base_dir)});
    for (std::int32_t n = 1; n < paths::kSkLawDraw; ++n) {
        const std::string number = std::to_string(n);
        files.push_back({Kind::Text, paths::sk_law_question(base_dir, number)});
        files.push_back({Kind::Text, paths::sk_law_answer(base_dir, number)});
    }
    for (std::int32_t n = 1; n <= paths::kSkIntersectionNumbers.back(); ++n) {
        const std::string number = std::to_string(n);
        files.push_back({Kind::Text, paths::sk_sign_question(base_dir, number)});
        files.push_back({Kind::Text, paths::sk_sign_answer(base_dir, number)});
        files.push_back({Kind::Picture, paths::sk_sign_picture(base_dir, number)});
    }
    std::vector<std::int32_t> laws;
    for (std::int32_t q = 1; q < paths::kEnLawDraw; ++q) {
        laws.push_back(q);
    }
    for (std::int32_t t = 1; t < paths::kEnTestDraw; ++t) {
        const std::string test = std::to_string(t);
        auto add = [&](std::int32_t q, bool picture) {
            const std::string question = std::to_string(q);
            files.push_back({Kind::Text, paths::en_question(base_dir, test, question)});
            files.push_back({Kind::Text, paths::en_answer(base_dir, test, question)});
            if (picture) {
                files.push_back({Kind::Picture, paths::en_picture(base_dir, test, question)});
            }
        };
        for (const std::int32_t q : laws) {
            add(q, false);
        }
        for (const std::int32_t q : paths::kEnSignNumbers) {
            add(q, true);
        }
        for (const std::int32_t q : paths::kEnIntersectionNumbers) {
            add(q, true);
        }
    }
    return files;
}

} // namespace roadtester
