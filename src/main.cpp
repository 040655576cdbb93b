#include "Start.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    cindermoor::Start window;
    window.launch();
    return QApplication::exec();
}
