// Passa Banda on a 1280 × 1024 screen at the QT_SCALE_FACTOR that CTest sets (1, 1.5 or 2):
// the window inside the screen; ShowMessage's box as a user reads it (caption, one OK button
// without icon, the window's font, even margins, a text that wraps well, centred over the
// window); the entry boxes' own menu in Italian. Screenshots go into the working folder.
#include "window/qt/application.h"
#include "window/qt/form1.h"

#include "tests/qt/find_control.h"
#include "tests/qt/modal_guard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextLayout>

#include <memory>

namespace {

QString Percent() {
    return QString::number(qRound(qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble() * 100));
}

void Save(const QImage& image, const QString& name) {
    const QString path = QDir::current().absoluteFilePath(name);
    QVERIFY(image.save(path));
    qInfo("screenshot: %s", qPrintable(path));
}

// The lines that a word-wrapping text of that width is broken into.
QStringList Lines(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

}  // namespace

class OnScreenTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Form1> form;

private slots:
    void initTestCase() { PrepareApplication(); }
    void init() {
        form = std::make_unique<Form1>();  // the real ShowMessage
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() { form.reset(); }

    // (129, 83) where the window fits; else moved left and up just enough, in logical pixels.
    void windowFitsTheScreen() {
        const QString percent = Percent();
        const QRect expected = percent == "200" ? QRect(24, 83, 616, 404) : QRect(129, 83, 616, 404);
        QCOMPARE(form->geometry(), expected);
        QVERIFY(form->screen()->availableGeometry().contains(form->geometry()));
    }

    void boxReadsWell_data() {
        QTest::addColumn<QStringList>("entries");  // Text1 … Text5
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::newRow("shortest") << QStringList{"20", "100", "1000", "0", ""} << "Command1"
                                  << "C1 non può essere 0!";
        QTest::newRow("longest")
            << QStringList{"", "", "x", "", ""} << "Command4"
            << "Errore di inserimento dati per la frequenza di centro banda fo. Puoi scrivere "
               "soltanto numeri razionali con il punto come separatore decimale, anche in forma "
               "esponenziale. Ad es: 1.23 , 1E-5 , 5E3";
        QTest::newRow("A bad character")
            << QStringList{"x", "", "", "", ""} << "Command1"
            << "Errore di inserimento dati per il guadagno di centro banda A. Puoi scrivere "
               "soltanto numeri razionali con il punto come separatore decimale, anche in forma "
               "esponenziale. Ad es: 1.23 , 1E-5 , 5E3";
        QTest::newRow("C1 bad character")
            << QStringList{"20", "100", "1000", "1x", ""} << "Command1"
            << "Errore di inserimento dati per C1. Puoi scrivere soltanto numeri razionali con "
               "il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , "
               "1E-5 , 5E3";
        QTest::newRow("A missing") << QStringList(5, QString()) << "Command1"
                                   << "Hai dimenticato di scrivere il guadagno di centro banda A in dB";
        QTest::newRow("R2 negative")
            << QStringList{"40", "1000", "1000", "1E-8", "1E-8"} << "Command1"
            << "Con questi valori di C1 e C2, R2 risulta negativa. Devi cambiare C1 o C2 o entrambe";
        QTest::newRow("out of range")
            << QStringList{"20", "100", "1000", "1E-400", "1E-8"} << "Command1"
            << "Con questi valori i calcoli escono dai limiti dei numeri rappresentabili. "
               "Devi cambiare A, B, fo, C1 o C2";
    }
    void boxReadsWell() {
        QFETCH(QStringList, entries);
        QFETCH(QString, button);
        QFETCH(QString, message);
        const char* boxes[] = {"Text1", "Text2", "Text3", "Text4", "Text5"};
        for (int i = 0; i < 5; ++i)
            FindControl<QLineEdit>(form.get(), boxes[i])->setText(entries[i]);

        QString caption, text, family, okText;
        QList<QAbstractButton*> buttons;
        bool okHasIcon = true;
        QRect box, screen, label;
        int boxWidth = 0;
        QStringList lines;
        QImage picture;
        AnswerNextBox<QMessageBox>(this, [&](QMessageBox* messageBox) {
            caption = messageBox->windowTitle();
            text = messageBox->text();
            buttons = messageBox->buttons();
            okText = messageBox->button(QMessageBox::Ok)->text();
            okHasIcon = !messageBox->button(QMessageBox::Ok)->icon().isNull();
            box = messageBox->frameGeometry();
            boxWidth = messageBox->width();
            screen = messageBox->screen()->availableGeometry();
            auto* textLabel = messageBox->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            label = textLabel->geometry();
            family = QFontInfo(textLabel->font()).family();
            lines = Lines(text, textLabel->font(), textLabel->contentsRect().width());
            picture = messageBox->grab().toImage();
        });
        QTest::mouseClick(FindControl<QPushButton>(form.get(), button.toLatin1().constData()),
                          Qt::LeftButton);

        QCOMPARE(text, message);
        QCOMPARE(caption, QString("Passa Banda"));
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(okText, QString("OK"));
        QVERIFY(!okHasIcon);
        QCOMPARE(family, QString("Liberation Sans"));
        // The text stands as far from the left edge as from the right.
        QVERIFY2(std::abs(label.left() - (boxWidth - 1 - label.right())) <= 1,
                 qPrintable(QStringLiteral("margins %1 and %2")
                                .arg(label.left()).arg(boxWidth - 1 - label.right())));
        for (const QString& line : lines) {
            QVERIFY2(!line.startsWith(','), qPrintable(lines.join(" | ")));
            QVERIFY2(lines.size() == 1 || line.contains(' '), qPrintable(lines.join(" | ")));
        }
        QCOMPARE(lines.join(' '), message);  // wrapped at blanks only, nothing lost
        const QPoint offset = box.center() - form->frameGeometry().center();
        QVERIFY2(std::abs(offset.x()) <= 2 && std::abs(offset.y()) <= 2,
                 qPrintable(QStringLiteral("the box's centre is off the window's by (%1, %2)")
                                .arg(offset.x()).arg(offset.y())));
        QVERIFY2(screen.contains(box), "the box leaves the screen");
        if (QString(QTest::currentDataTag()) == "shortest" ||
            QString(QTest::currentDataTag()) == "longest")
            Save(picture, QStringLiteral("message-%1-%2.png").arg(QTest::currentDataTag(), Percent()));
    }

    // Qt's own texts are Italian, whatever the locale.
    void entryMenuIsItalian() {
        auto* box = FindControl<QLineEdit>(form.get(), "Text1");
        box->setText(QStringLiteral("20"));
        std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
        QStringList texts;
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                texts << action->text().remove('&').section('\t', 0, 0);
        QCOMPARE(texts, (QStringList{"Annulla", "Rifai", "Taglia", "Copia", "Incolla", "Elimina",
                                     "Seleziona tutto"}));
        QCOMPARE(QFontInfo(menu->font()).family(), QString("Liberation Sans"));
        menu->popup(box->mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
        Save(menu->grab().toImage(), QStringLiteral("menu-%1.png").arg(Percent()));
    }
};

QTEST_MAIN(OnScreenTest)
#include "on_screen_test.moc"
