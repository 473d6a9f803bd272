// Qt's Italian translation from the folder Qt was built with, and one font for the program.
#include "window/qt/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

QFont WindowFont(const window::FontStyle& style) {
    QFont font;
    if (style.face == window::Face::WithOmega)
        font.setFamilies({QStringLiteral("Liberation Sans")});
    else
        font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    // Takes a fraction: the integer setPointSize would cut 8.25 to 8.
    font.setPointSizeF(style.points);
    font.setBold(style.bold);
    return font;
}

void PrepareApplication() {
    // installTranslator takes no ownership, so qApp as parent keeps the translator alive after
    // this function returns.
    auto* qtItalian = new QTranslator(qApp);
    // If no file is found, nothing is installed and Qt's texts stay untranslated.
    if (qtItalian->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtItalian);
    // Form1 sets no font on controls whose table size is 0, which leaves them this one.
    QApplication::setFont(WindowFont({8.25, false}));
}
