#include "content.hpp"

#include <array>

namespace roadtester::sample {

QuizText format_choice(const Choice& choice, Language language, int rotation) {
    const bool sk = language == Language::Slovak;
    const char* const* options = sk ? choice.sk_options : choice.en_options;
    // Option i is shown at letter (i + rotation) mod 3, so letter k shows
    // option (k - rotation) mod 3.
    const std::array<char, 3> letters = {'a', 'b', 'c'};
    QuizText text;
    text.question = std::string(sk ? choice.sk_question : choice.en_question) + "\n";
    for (int k = 0; k < 3; ++k) {
        const int option = ((k - rotation) % 3 + 3) % 3;
        text.question +=
            std::string(1, letters[static_cast<std::size_t>(k)]) + ") " + options[option] + "\n";
    }
    const int right = (choice.correct + rotation) % 3;
    text.answer = std::string(1, letters[static_cast<std::size_t>(right)]) + ") " +
                  options[choice.correct] + ". " + (sk ? choice.sk_reason : choice.en_reason) +
                  "\n";
    return text;
}

} // namespace roadtester::sample
