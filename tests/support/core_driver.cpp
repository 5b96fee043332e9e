// Presses buttons on the real core from the command line, so that tests can
// run it from inside a fixture resource tree: its own directory is the base.
//
//   core_driver [--each] MESSAGE[*COUNT]...
//
// Prints the state (after every message with --each, else once at the end) as
// six records "<field> <byte count>\n<bytes>\n", in the order of MyApp.

#include "app/app.hpp"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

using roadtester::MyApp;
using roadtester::MyAppMessage;

namespace {

void print_state(const MyApp& app) {
    const std::pair<const char*, const std::string*> fields[] = {
        {"image_path", &app.image_path},   {"question_text", &app.question_text},
        {"answer_text", &app.answer_text}, {"question_number", &app.question_number},
        {"test_number", &app.test_number}, {"category", &app.category},
    };
    for (const auto& [name, value] : fields) {
        std::cout << name << ' ' << value->size() << '\n' << *value << '\n';
    }
}

bool parse_message(std::string_view name, MyAppMessage& message) {
    for (const MyAppMessage candidate : roadtester::kAllMessages) {
        if (roadtester::message_name(candidate) == name) {
            message = candidate;
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    bool each = false;
    MyApp app = roadtester::new_app();
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--each") {
            each = true;
            continue;
        }
        long count = 1;
        if (const auto star = arg.find('*'); star != std::string_view::npos) {
            count = std::strtol(std::string(arg.substr(star + 1)).c_str(), nullptr, 10);
            arg = arg.substr(0, star);
        }
        MyAppMessage message{};
        if (!parse_message(arg, message)) {
            std::cerr << "unknown message: " << arg << '\n';
            return 64;
        }
        for (long n = 0; n < count; ++n) {
            // Flushed first: a fatal stop inside update must not lose earlier states.
            std::cout.flush();
            roadtester::update(app, message);
            if (each) {
                print_state(app);
            }
        }
    }
    if (!each) {
        print_state(app);
    }
    return 0;
}
