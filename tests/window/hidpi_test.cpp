// Form1 on a high-dpi screen, at the QT_SCALE_FACTOR that CTest sets (2 or 1.5): every control
// keeps its 96-dpi place in logical pixels, the schematic and the icon show each of their
// pixels as device pixels of the same value, never smoothed into grey, and a message box
// stands whole and centred over the window. Screenshots go into the working folder.
#include "window/qt/form1.h"

#include "tests/window/find_control.h"

#include "window/control_table.h"
#include "window/qt/picture_images.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The scale under test; the window must show at it (see initTestCase).
qreal Scale() { return qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(); }

// A whole scale as an integer, or 0 for a fractional one.
int WholeScale() {
    const qreal scale = Scale();
    return scale == std::floor(scale) ? int(scale) : 0;
}

// "200" for 2, "150" for 1.5: the percentage in the screenshots' names.
QString Percent() { return QString::number(qRound(Scale() * 100)); }

// The image as a screen of whole scale k shows it unsmoothed: each pixel a k × k block.
QImage Blocks(const QImage& image, int k) {
    QImage blocks(image.size() * k, QImage::Format_RGB32);
    for (int y = 0; y < blocks.height(); ++y)
        for (int x = 0; x < blocks.width(); ++x)
            blocks.setPixel(x, y, image.pixel(x / k, y / k));
    return blocks;
}

// The first pixel where two images of one size differ, and how many do, for a message.
QString Difference(const QImage& shown, const QImage& expected) {
    int count = 0;
    QString first;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (shown.pixel(x, y) != expected.pixel(x, y) && count++ == 0)
                first = QStringLiteral("(%1, %2): #%3, expected #%4")
                            .arg(x)
                            .arg(y)
                            .arg(shown.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                            .arg(expected.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'));
    if (count == 0)
        return {};
    return QStringLiteral("%1 pixels differ, first at %2").arg(count).arg(first);
}

// Where pixel i of one image lies in another that is `scale` times its size, as the
// half-open range of pixels [first, end) that it overlaps, within `size` pixels.
std::pair<int, int> Span(int i, qreal scale, int size) {
    const int first = int(std::floor(i * scale));
    return {first, std::clamp(int(std::ceil((i + 1) * scale)), first + 1, size)};
}

// Whether the pixel at (x, y) of `to` equals one of the pixels of `from` that it overlaps,
// `to` being `scale` times the size of `from`.
bool MatchesAnOverlapped(const QImage& to, int x, int y, const QImage& from, qreal scale) {
    const auto [left, right] = Span(x, 1 / scale, from.width());
    const auto [top, bottom] = Span(y, 1 / scale, from.height());
    for (int fy = top; fy < bottom; ++fy)
        for (int fx = left; fx < right; ++fx)
            if (to.pixel(x, y) == from.pixel(fx, fy))
                return true;
    return false;
}

}  // namespace

class HiDpiTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Form1> form;

    template <typename T = QWidget>
    T* Find(const char* name) {
        return FindControl<T>(form.get(), name);
    }
    void Save(const QImage& image, const QString& name) {
        const QString path = QDir::current().absoluteFilePath(name);
        QVERIFY(image.save(path));
        qInfo("screenshot: %s", qPrintable(path));
    }
    // The device pixels of the window where Image1 shows its picture.
    QImage ShownSchematic(const QImage& grab) {
        auto* image1 = Find<QLabel>("Image1");
        const QRect contents = image1->contentsRect().translated(image1->pos());
        const qreal scale = Scale();
        return grab.copy(qRound(contents.x() * scale), qRound(contents.y() * scale),
                         int(contents.width() * scale), int(contents.height() * scale));
    }

private slots:
    void initTestCase() {
        QVERIFY2(Scale() > 1, "QT_SCALE_FACTOR is not set above 1");
    }
    void init() {
        form = std::make_unique<Form1>([](const QString&) {});
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCOMPARE(form->devicePixelRatio(), Scale());
    }
    void cleanup() { form.reset(); }

    void windowKeepsItsLogicalPlace() {
        QCOMPARE(form->geometry(), QRect(window::Pixels(window::FormRect.left), window::Pixels(window::FormRect.top),
                                         window::Pixels(window::FormRect.width), window::Pixels(window::FormRect.height)));
        const QPixmap grab = form->grab();
        QCOMPARE(grab.devicePixelRatio(), Scale());
        QCOMPARE(grab.size(), QSize(qRound(616 * Scale()), qRound(404 * Scale())));
    }

    void controlsKeepTheirLogicalPlaces_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(window::ControlTable.size()); ++i)
            QTest::newRow(window::ControlTable[i].name) << i;
    }
    void controlsKeepTheirLogicalPlaces() {
        QFETCH(int, index);
        const window::Control& control = window::ControlTable[index];
        QCOMPARE(Find(control.name)->geometry(),
                 QRect(window::Pixels(control.rect.left), window::Pixels(control.rect.top),
                       window::Pixels(control.rect.width), window::Pixels(control.rect.height)));
    }

    // At any scale every device pixel of the picture takes the value of a picture pixel that
    // it overlaps, and every picture pixel shows in at least one device pixel that it
    // overlaps: no grey from smoothing, no line lost.
    void schematicIsNeverSmoothed() {
        const QImage picture = SchematicImage().convertToFormat(QImage::Format_RGB32);
        const QImage grab = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage shown = ShownSchematic(grab);
        const qreal scale = Scale();
        QCOMPARE(shown.size(), QSize(int(picture.width() * scale), int(picture.height() * scale)));
        QStringList blended, lost;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (!MatchesAnOverlapped(shown, x, y, picture, scale))
                    blended << QStringLiteral("(%1, %2)").arg(x).arg(y);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (!MatchesAnOverlapped(picture, x, y, shown, 1 / scale))
                    lost << QStringLiteral("(%1, %2)").arg(x).arg(y);
        QVERIFY2(blended.isEmpty(),
                 qPrintable(QStringLiteral("%1 device pixels match no picture pixel, first at %2")
                                .arg(blended.size())
                                .arg(blended.value(0))));
        QVERIFY2(lost.isEmpty(),
                 qPrintable(QStringLiteral("%1 picture pixels do not show, first at %2")
                                .arg(lost.size())
                                .arg(lost.value(0))));
    }

    // At a whole scale k the picture is exactly its pixels as k × k blocks.
    void schematicIsPixelBlocksAtWholeScales() {
        const int k = WholeScale();
        if (k == 0)
            QSKIP("a fractional scale has no whole blocks");
        const QImage grab = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage expected =
            Blocks(SchematicImage().convertToFormat(QImage::Format_RGB32), k);
        Save(grab, QStringLiteral("hidpi-%1-window.png").arg(Percent()));
        Save(expected, QStringLiteral("hidpi-%1-schematic-reference.png").arg(Percent()));
        const QImage shown = ShownSchematic(grab);
        QCOMPARE(shown.size(), expected.size());
        const QString difference = Difference(shown, expected);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // The icon for a 32-pixel place comes at the device size, its pixels as blocks.
    void iconIsPixelBlocksAtWholeScales() {
        const int k = WholeScale();
        if (k == 0)
            QSKIP("a fractional scale takes the next whole size, scaled by the platform");
        const QPixmap pixmap = form->windowIcon().pixmap(QSize(32, 32), Scale());
        QCOMPARE(pixmap.size(), QSize(32 * k, 32 * k));
        const QImage shown = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
        const QImage drawn = IconImage(32).convertToFormat(QImage::Format_RGB32);
        const QString difference = Difference(shown, Blocks(drawn, k));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // Hinting at the device resolution must not widen a caption out of its control.
    void captionsStayOnOneLine_data() {
        QTest::addColumn<QString>("name");
        for (const window::Control& control : window::ControlTable)
            if (control.kind != window::Kind::EntryBox && control.caption[0] != u'\0')
                QTest::newRow(control.name) << QString(control.name);
    }
    void captionsStayOnOneLine() {
        QFETCH(QString, name);
        QWidget* widget = Find(name.toLatin1().constData());
        const QString caption = widget->property("text").toString();
        const int width = widget->contentsRect().width();
        QVERIFY2(widget->fontMetrics().horizontalAdvance(caption) <= width,
                 qPrintable(QStringLiteral("\"%1\" needs %2 pixels of %3")
                                .arg(caption)
                                .arg(widget->fontMetrics().horizontalAdvance(caption))
                                .arg(width)));
    }

    // ShowMessage's box over the window: its caption, centred on the window, inside the
    // screen, and big enough for its whole text and its OK button.
    void messageBoxIsCentredAndWhole_data() {
        QTest::addColumn<QString>("entryA");
        QTest::addColumn<QString>("message");
        QTest::newRow("short")
            << QString()
            << QString("Hai dimenticato di scrivere il guadagno di centro banda A in dB");
        QTest::newRow("long")
            << QString("x")
            << QString("Errore di inserimento dati per il guadagno di centro banda A. Puoi "
                       "scrivere soltanto numeri razionali con il punto come separatore decimale, "
                       "anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3");
    }
    void messageBoxIsCentredAndWhole() {
        QFETCH(QString, entryA);
        QFETCH(QString, message);
        form.reset();
        form = std::make_unique<Form1>();  // the real ShowMessage
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTest::keyClicks(Find<QLineEdit>("Text1"), entryA);

        QString caption, text;
        QRect box, screen;
        QSize textNeeds, textHas, okNeeds, okHas;
        QImage picture;
        QTimer::singleShot(0, this, [&] {
            auto* messageBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!messageBox)
                return;
            caption = messageBox->windowTitle();
            text = messageBox->text();
            box = messageBox->frameGeometry();
            screen = messageBox->screen()->availableGeometry();
            if (auto* label = messageBox->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                const QRect room = label->contentsRect();
                textNeeds = label->fontMetrics()
                                .boundingRect(QRect(0, 0, room.width(), 100000),
                                              int(label->alignment()) | Qt::TextWordWrap, text)
                                .size();
                textHas = room.size();
            }
            QAbstractButton* ok = messageBox->button(QMessageBox::Ok);
            okNeeds = QSize(ok->fontMetrics().horizontalAdvance(ok->text()),
                            ok->fontMetrics().height());
            okHas = ok->contentsRect().size();
            picture = messageBox->grab().toImage();
            ok->click();
        });
        QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);

        QCOMPARE(text, message);
        QCOMPARE(caption, QString("Passa Banda"));
        const QPoint offset = box.center() - form->frameGeometry().center();
        QVERIFY2(std::abs(offset.x()) <= 2 && std::abs(offset.y()) <= 2,
                 qPrintable(QStringLiteral("the box's centre is off the window's by (%1, %2)")
                                .arg(offset.x()).arg(offset.y())));
        QVERIFY2(screen.contains(box), "the box leaves the screen");
        QVERIFY2(textNeeds.width() <= textHas.width() && textNeeds.height() <= textHas.height(),
                 qPrintable(QStringLiteral("the text needs %1 × %2 pixels of %3 × %4")
                                .arg(textNeeds.width()).arg(textNeeds.height())
                                .arg(textHas.width()).arg(textHas.height())));
        QVERIFY(okNeeds.width() <= okHas.width() && okNeeds.height() <= okHas.height());
        Save(picture,
             QStringLiteral("hidpi-%1-message-%2.png").arg(Percent(), QTest::currentDataTag()));
    }
};

QTEST_MAIN(HiDpiTest)
#include "hidpi_test.moc"
