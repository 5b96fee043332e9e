#include "content.hpp"

#include <array>

namespace roadtester::sample {

QuizText format_choice(const Choice& choice, Language language, int rotation) {
    const bool sk = language == Language::Slovak;
    const char* const* options = sk ? choice.sk_options : choice.en_options;
    // Option i is shown at letter (i + rotation) mod 3.
    std::array<const char*, 3> shown{};
    for (int i = 0; i < 3; ++i) {
        shown[static_cast<std::size_t>((i + rotation) % 3)] = options[i];
    }
    const char letters[] = {'a', 'b', 'c'};
    QuizText text;
    text.question = std::string(sk ? choice.sk_question : choice.en_question) + "\n";
    for (std::size_t i = 0; i < shown.size(); ++i) {
        text.question += std::string(1, letters[i]) + ") " + shown[i] + "\n";
    }
    const int right = (choice.correct + rotation) % 3;
    text.answer = std::string(1, letters[right]) + ") " + options[choice.correct] + ". " +
                  (sk ? choice.sk_reason : choice.en_reason) + "\n";
    return text;
}

} // namespace roadtester::sample
