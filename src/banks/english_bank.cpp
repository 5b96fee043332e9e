#include "banks/english_bank.hpp"

#include "banks/bank_paths.hpp"
#include "resource_access/base_dir.hpp"
#include "resource_access/random_draw.hpp"
#include "resource_access/text_file.hpp"

namespace roadtester::english {

namespace {

/// The intersection message names the base directory (never the file), looked
/// up again every time it is composed.
std::string intersection_failure() {
    return std::string(kIntersectionReadFailure) + cur_dir1();
}

enum class Picture { Common, OwnPicture };

/// The steps shared by the three handlers; the question number was drawn first.
void show_question(MyApp& app, std::string question_number, Picture picture,
                   std::string_view category) {
    app.question_number = std::move(question_number);
    app.test_number = rand_range_num(bank_paths::kEnTestDraw);
    app.image_path = picture == Picture::Common
                         ? bank_paths::empty_picture(cur_dir1())
                         : bank_paths::en_picture(cur_dir1(), app.test_number, app.question_number);
    const std::string question_path =
        bank_paths::en_question(cur_dir1(), app.test_number, app.question_number);
    const std::string failure =
        category == "int" ? intersection_failure() : std::string(kReadFailure);
    app.question_text = read_text_file(question_path, failure);
    app.category = category;
    app.answer_text.clear();
}

void answer_line(MyApp& app, const std::string& question_number, const std::string& test_number,
                 std::string_view head, bool with_test, bool intersection) {
    const std::string answer_path = bank_paths::en_answer(cur_dir1(), test_number, question_number);
    app.answer_text.assign(head).append(question_number);
    if (with_test) {
        app.answer_text.append(" / test ").append(test_number);
    }
    app.answer_text.append(" is: ");
    const std::string failure = intersection ? intersection_failure() : std::string(kReadFailure);
    app.answer_text.append(read_text_file(answer_path, failure));
}

} // namespace

void go_law(MyApp& app) {
    show_question(app, rand_range_num(bank_paths::kEnLawDraw), Picture::Common, "law");
}

void go_sign(MyApp& app) {
    show_question(app, rand_pick(bank_paths::kEnSignNumbers), Picture::OwnPicture, "sig");
}

void go_intersection(MyApp& app) {
    show_question(app, rand_pick(bank_paths::kEnIntersectionNumbers), Picture::OwnPicture, "int");
}

void answer_law(MyApp& app, const std::string& question_number, const std::string& test_number) {
    // The law line carries no test number, though its file is named with one.
    answer_line(app, question_number, test_number, "Answer to the question from laws ", false,
                false);
}

void answer_sign(MyApp& app, const std::string& question_number, const std::string& test_number) {
    answer_line(app, question_number, test_number, "Answer to the question from signs ", true,
                false);
}

void answer_intersection(MyApp& app, const std::string& question_number,
                         const std::string& test_number) {
    answer_line(app, question_number, test_number, "Answer to the question from intersections ",
                true, true);
}

} // namespace roadtester::english
