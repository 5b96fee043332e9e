#include "app/app.hpp"

#include "banks/english_bank.hpp"
#include "banks/slovak_bank.hpp"

namespace roadtester {

std::string_view message_name(MyAppMessage message) {
    switch (message) {
    case MyAppMessage::GoZakon:
        return "GoZakon";
    case MyAppMessage::GoZnacka:
        return "GoZnacka";
    case MyAppMessage::GoKrizovatka:
        return "GoKrizovatka";
    case MyAppMessage::GiveAnswer:
        return "GiveAnswer";
    case MyAppMessage::GoLaw:
        return "GoLaw";
    case MyAppMessage::GoSign:
        return "GoSign";
    case MyAppMessage::GoIntersection:
        return "GoIntersection";
    }
    return "?";
}

std::ostream& operator<<(std::ostream& out, MyAppMessage message) {
    return out << message_name(message);
}

MyApp new_app() {
    return MyApp{
        .image_path = {},
        .question_text = std::string(kInitialQuestionText),
        .answer_text = std::string(kInitialAnswerText),
        .question_number = "1",
        .test_number = "1",
        .category = "za",
    };
}

std::string title(const MyApp& /*app*/) {
    return std::string(kWindowTitle);
}

namespace {

/// The answer button: runs the answer line of the stored category code, built
/// from copies of the numbers; an unknown code changes nothing.
void give_answer(MyApp& app) {
    const std::string question_number = app.question_number;
    const std::string test_number = app.test_number;
    const std::string category = app.category;
    if (category == "za") {
        slovak::answer_zakon(app, question_number);
    } else if (category == "zn") {
        slovak::answer_znacka(app, question_number);
    } else if (category == "kri") {
        slovak::answer_krizovatka(app, question_number);
    } else if (category == "law") {
        english::answer_law(app, question_number, test_number);
    } else if (category == "sig") {
        english::answer_sign(app, question_number, test_number);
    } else if (category == "int") {
        english::answer_intersection(app, question_number, test_number);
    }
}

} // namespace

void update(MyApp& app, MyAppMessage message) {
    switch (message) {
    case MyAppMessage::GoZakon:
        slovak::go_zakon(app);
        return;
    case MyAppMessage::GoZnacka:
        slovak::go_znacka(app);
        return;
    case MyAppMessage::GoKrizovatka:
        slovak::go_krizovatka(app);
        return;
    case MyAppMessage::GiveAnswer:
        give_answer(app);
        return;
    case MyAppMessage::GoLaw:
        english::go_law(app);
        return;
    case MyAppMessage::GoSign:
        english::go_sign(app);
        return;
    case MyAppMessage::GoIntersection:
        english::go_intersection(app);
        return;
    }
}

} // namespace roadtester
