#include "BenchProbe.h"
#include "TFormMain.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // A file manager passes the project to open as the one argument.
    const QString file = QCoreApplication::arguments().value(1);

    TFormMain window;
    if (BenchProbe::requested())
        BenchProbe::attach(window, file);
    window.show();
    if (!file.isEmpty() && !BenchProbe::requested())
        QTimer::singleShot(0, &window, [&window, file] { window.openProject(file); });
    return app.exec();
}
