// An empty Qt Widgets window of the program's size: the yardstick for start-up
// time and memory.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(Qt::black, Qt::white));
    window.setWindowTitle(QStringLiteral("Empty"));
    window.resize(1024, 768);
    window.show();
    return QApplication::exec();
}
