#pragma once

// The sample question bank: questions with lettered options, answers naming
// the right option with a one-sentence reason, in Slovak and in English.

#include <QImage>
#include <string>

namespace roadtester::sample {

/// One question and its answer file, in one language.
struct QuizText {
    std::string question;
    std::string answer;
};

enum class Language { Slovak, English };

/// A question with three options, in both languages; `correct` is 0, 1 or 2.
struct Choice {
    const char* sk_question;
    const char* sk_options[3];
    const char* sk_reason;
    const char* en_question;
    const char* en_options[3];
    const char* en_reason;
    int correct;
};

/// Writes a choice as question and answer text; `rotation` moves the right
/// option to another letter so the answers are not always the same letter.
QuizText format_choice(const Choice& choice, Language language, int rotation);

int law_count();
QuizText law_question(int index, Language language);

int sign_count();
QuizText sign_question(int index, Language language);
/// The sign alone on a white ground; `size_class` varies the picture size.
QImage sign_picture(int index, int size_class);

int intersection_count();
QuizText intersection_question(int index, Language language);
QImage intersection_picture(int index, int size_class);

} // namespace roadtester::sample
