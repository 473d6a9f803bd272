// The floor that Qt allows for a window like Passa Banda's: a top-level widget of the same size,
// place and title showing one short label, so that the font machinery runs as in the real one.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Passa Banda"));
    window.setGeometry(129, 83, 616, 404);
    auto* label = new QLabel(QStringLiteral("Filtro passa banda"), &window);
    label->move(7, 7);
    window.show();
    return QApplication::exec();
}
