// Fuzzes the picture area: decoding any bytes under a picture name, sizing
// the area for several windows and drawing it.

#include "window/picture_view.hpp"
#include "window/startup.hpp"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <cstdint>
#include <cstdlib>

namespace {

// Made once and never destroyed: libFuzzer ends the process from its own
// exit path, after which Qt must not be torn down.
QApplication* g_application = nullptr;
roadtester::PictureView* g_view = nullptr;
QString* g_paths = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qt_argc = 1;
    g_application = new QApplication(qt_argc, *argv);
    roadtester::install_message_handler();
    roadtester::startup_finished();
    g_view = new roadtester::PictureView(nullptr);
    g_paths = new QString[2];
    const QString dir =
        QStringLiteral("/tmp/roadtester-fuzz-picture-%1").arg(QCoreApplication::applicationPid());
    g_paths[0] = dir + QStringLiteral("-a.jpg");
    g_paths[1] = dir + QStringLiteral("-b.jpg");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Two names in turn, so each input is decoded afresh.
    static int turn = 0;
    const QString& path = g_paths[turn ^= 1];
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::abort();
        }
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    g_view->setImagePath(path.toStdString());
    const QImage& picture = g_view->picture();
    for (const auto& [width, height] : {std::pair{984.0, 728.0}, std::pair{300.0, 100.0},
                                        std::pair{0.0, 0.0}, std::pair{2000.0, 3.0}}) {
        const QSizeF area = g_view->exactSize(width, height);
        if (area.width() != std::min(600.0, width) || area.height() < 0 || area.height() > height ||
            (picture.isNull() && area.height() != 0)) {
            std::abort();
        }
        g_view->resize(area.toSize());
        QImage canvas(area.toSize().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        g_view->render(&canvas);
    }
    return 0;
}
