// A click in the real window and its repaint, under the offscreen platform:
// the work between a press and the new frame.

#include "app/app.hpp"
#include "window/main_window.hpp"
#include "window/startup.hpp"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using roadtester::MainWindow;
using roadtester::MyAppMessage;

std::unique_ptr<MainWindow> shown_window(roadtester::MyApp state) {
    auto window = std::make_unique<MainWindow>(std::move(state));
    window->show();
    QApplication::processEvents();
    return window;
}

void click_and_repaint(benchmark::State& state, MyAppMessage message) {
    const auto window = shown_window(roadtester::new_app());
    for (auto _ : state) {
        window->handle(message);
        window->repaint();
    }
}

/// A new 600 x 400 picture every time: two paths taken in turn.
void new_picture_and_repaint(benchmark::State& state) {
    roadtester::MyApp first = roadtester::new_app();
    roadtester::update(first, MyAppMessage::GoIntersection);
    const auto window = shown_window(roadtester::new_app());
    for (auto _ : state) {
        window->handle(MyAppMessage::GoKrizovatka);
        window->repaint();
    }
}

void large_question(benchmark::State& state) {
    roadtester::MyApp app = roadtester::new_app();
    app.question_text.reserve(10U << 20U);
    while (app.question_text.size() < (10U << 20U)) {
        app.question_text += "Ktorá z týchto značiek prikazuje dať prednosť v jazde? ";
        if (app.question_text.size() % 7 == 0) {
            app.question_text += '\n';
        }
    }
    for (auto _ : state) {
        // Window creation, layout and the first frame with the text in it.
        const auto window = shown_window(app);
        window->repaint();
    }
}

} // namespace

BENCHMARK_CAPTURE(click_and_repaint, GoSign, MyAppMessage::GoSign)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(click_and_repaint, GoZakon, MyAppMessage::GoZakon)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(click_and_repaint, GiveAnswer, MyAppMessage::GiveAnswer)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(new_picture_and_repaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(large_question)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qt_argc = 1;
    QApplication application(qt_argc, argv);
    roadtester::configure_application();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
