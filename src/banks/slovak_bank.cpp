#include "banks/slovak_bank.hpp"

#include "banks/bank_paths.hpp"
#include "resource_access/base_dir.hpp"
#include "resource_access/random_draw.hpp"
#include "resource_access/text_file.hpp"

namespace roadtester::slovak {

namespace {

/// Signs and intersections share pictures, question files and answer files.
void show_sign_file_question(MyApp& app, std::string number, std::string_view category) {
    app.question_number = std::move(number);
    app.image_path = bank_paths::sk_sign_picture(cur_dir1(), app.question_number);
    app.question_text =
        read_text_file(bank_paths::sk_sign_question(cur_dir1(), app.question_number), kReadFailure);
    app.category = category;
    app.answer_text.clear();
}

void answer_line(MyApp& app, const std::string& answer_path, std::string_view head,
                 const std::string& question_number) {
    app.answer_text.assign(head).append(question_number).append(" je: ");
    app.answer_text.append(read_text_file(answer_path, kReadFailure));
}

} // namespace

void go_zakon(MyApp& app) {
    // The law picture does not depend on the number, so it is stored first.
    app.image_path = bank_paths::empty_picture(cur_dir1());
    app.question_number = rand_range_num(bank_paths::kSkLawDraw);
    app.question_text =
        read_text_file(bank_paths::sk_law_question(cur_dir1(), app.question_number), kReadFailure);
    app.category = "za";
    app.answer_text.clear();
}

void go_znacka(MyApp& app) {
    show_sign_file_question(app, rand_range_num(bank_paths::kSkSignDraw), "zn");
}

void go_krizovatka(MyApp& app) {
    show_sign_file_question(app, rand_pick(bank_paths::kSkIntersectionNumbers), "kri");
}

void answer_zakon(MyApp& app, const std::string& question_number) {
    answer_line(app, bank_paths::sk_law_answer(cur_dir1(), question_number),
                "Odpoveď na otázku zákony ", question_number);
}

void answer_znacka(MyApp& app, const std::string& question_number) {
    answer_line(app, bank_paths::sk_sign_answer(cur_dir1(), question_number),
                "Odpoveď na otázku značky ", question_number);
}

void answer_krizovatka(MyApp& app, const std::string& question_number) {
    answer_line(app, bank_paths::sk_sign_answer(cur_dir1(), question_number),
                "Odpoveď na otázku križovatky ", question_number);
}

} // namespace roadtester::slovak
