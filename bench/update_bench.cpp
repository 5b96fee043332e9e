// The cost of one press in the core (`update` against the sample bank beside
// this program), next to the bare system calls such a press must make.

#include "app/app.hpp"
#include "resource_access/base_dir.hpp"

#include <array>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

using roadtester::MyApp;
using roadtester::MyAppMessage;

void press(benchmark::State& state, MyAppMessage message, bool answer) {
    MyApp app = roadtester::new_app();
    roadtester::update(app, message);
    for (auto _ : state) {
        if (answer) {
            roadtester::update(app, MyAppMessage::GiveAnswer);
        } else {
            roadtester::update(app, message);
        }
        benchmark::DoNotOptimize(app.question_text.data());
    }
}

/// What a press cannot do without: its link reads and one whole-file read.
void bare_calls(benchmark::State& state, int link_reads, const char* below_base) {
    const std::string path = roadtester::cur_dir1() + below_base;
    std::array<char, 4096> link{};
    std::string buffer(65536, '\0');
    for (auto _ : state) {
        for (int i = 0; i < link_reads; ++i) {
            benchmark::DoNotOptimize(::readlink("/proc/self/exe", link.data(), link.size()));
        }
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        benchmark::DoNotOptimize(::read(fd, buffer.data(), buffer.size()));
        ::close(fd);
    }
}

} // namespace

BENCHMARK_CAPTURE(press, GoZakon, MyAppMessage::GoZakon, false);
BENCHMARK_CAPTURE(press, GoZnacka, MyAppMessage::GoZnacka, false);
BENCHMARK_CAPTURE(press, GoKrizovatka, MyAppMessage::GoKrizovatka, false);
BENCHMARK_CAPTURE(press, GoLaw, MyAppMessage::GoLaw, false);
BENCHMARK_CAPTURE(press, GoSign, MyAppMessage::GoSign, false);
BENCHMARK_CAPTURE(press, GoIntersection, MyAppMessage::GoIntersection, false);
BENCHMARK_CAPTURE(press, GiveAnswer_za, MyAppMessage::GoZakon, true);
BENCHMARK_CAPTURE(press, GiveAnswer_sig, MyAppMessage::GoSign, true);
BENCHMARK_CAPTURE(press, GiveAnswer_int, MyAppMessage::GoIntersection, true);
BENCHMARK_CAPTURE(bare_calls, question_2_links_1_read, 2, "/resources/sk/otza/za_100.txt");
BENCHMARK_CAPTURE(bare_calls, intersection_3_links_1_read, 3, "/resources/en/otazkytxt/t5o25.txt");
BENCHMARK_CAPTURE(bare_calls, answer_1_link_1_read, 1, "/resources/sk/otza/zao_100.txt");

BENCHMARK_MAIN();
