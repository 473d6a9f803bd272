// Form1 on a high-dpi screen, at the QT_SCALE_FACTOR that CTest sets (2 or 1.5): every control
// keeps its 96-dpi place in logical pixels; the schematic is drawn black on white with lines of
// one whole width and lettering that grows with it, and at a whole scale it and the icon are
// their pixels as blocks.
// Screenshots go into the working folder.
#include "window/qt/form1.h"

#include "tests/qt/find_control.h"
#include "tests/window/controls.h"

#include "window/control_table.h"
#include "window/qt/application.h"
#include "window/qt/picture_images.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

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
        PrepareApplication();
    }
    void init() {
        form = std::make_unique<Form1>([](const QString&) {});
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCOMPARE(form->devicePixelRatio(), Scale());
    }
    void cleanup() { form.reset(); }

    void windowKeepsItsLogicalPlace() {
        QCOMPARE(form->geometry(), QRect(129, 83, 616, 404));
        const QPixmap grab = form->grab();
        QCOMPARE(grab.devicePixelRatio(), Scale());
        QCOMPARE(grab.size(), QSize(qRound(616 * Scale()), qRound(404 * Scale())));
    }

    // Every control at its 96-dpi place in logical pixels and, in the grab, at that place
    // times the scale in device pixels.
    void controlsKeepTheirLogicalPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("logical");
        for (const expected::Control& c : expected::Controls()) {
            const expected::PixelPlace place = c.At();
            QTest::newRow(std::string(c.name).c_str())
                << QString::fromLatin1(c.name.data(), qsizetype(c.name.size()))
                << QRect(place.x, place.y, place.width, place.height);
        }
    }
    void controlsKeepTheirLogicalPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, logical);
        QWidget* control = Find(name.toLatin1().constData());
        QCOMPARE(control->geometry(), logical);
        // Image1's frame: its top-left device pixel is the dark edge of the sunken frame.
        if (name == "Image1") {
            const QImage grab = form->grab().toImage();
            const QColor corner = grab.pixelColor(qRound(logical.x() * Scale()), qRound(logical.y() * Scale()));
            const QColor outside = grab.pixelColor(qRound(logical.x() * Scale()) - 1, qRound(logical.y() * Scale()) - 1);
            QCOMPARE(outside, QColor(192, 192, 255));
            QVERIFY(corner != outside);
        }
    }

    // At any scale the picture is black on white, every wire one whole width (the scale
    // rounded) wherever it is crossed, and the lettering grown with the picture.
    void schematicIsCrisp() {
        const QImage grab = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        Save(grab, QStringLiteral("hidpi-%1-window.png").arg(Percent()));
        const QImage shown = ShownSchematic(grab);
        const qreal scale = Scale();
        const int stroke = qRound(scale);
        QCOMPARE(shown.size(), QSize(int(419 * scale), int(187 * scale)));
        int grey = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                grey += shown.pixel(x, y) != qRgb(0, 0, 0) && shown.pixel(x, y) != qRgb(255, 255, 255);
        QCOMPARE(grey, 0);

        const auto ink = [&](int x, int y) { return shown.pixel(x, y) == qRgb(0, 0, 0); };
        // Picture pixels on a wire, and whether the wire runs along a row.
        const struct { int x, y; bool alongRow; } wires[] = {
            {300, 9, true}, {120, 70, true}, {380, 91, true}, {170, 152, true},
            {97, 100, false}, {209, 55, false}, {361, 50, false}, {249, 140, false},
        };
        for (const auto& wire : wires) {
            // Across the wire through the middle of its pixel: the run of ink it lies in.
            const int along = int((wire.alongRow ? wire.x : wire.y) * scale + scale / 2);
            const int across = int((wire.alongRow ? wire.y : wire.x) * scale);
            const auto at = [&](int k) { return wire.alongRow ? ink(along, k) : ink(k, along); };
            QVERIFY2(at(across), qPrintable(QStringLiteral("no ink at (%1, %2)").arg(wire.x).arg(wire.y)));
            int first = across, last = across;
            while (at(first - 1)) --first;
            while (at(last + 1)) ++last;
            QVERIFY2(last - first + 1 == stroke,
                     qPrintable(QStringLiteral("the wire at (%1, %2) is %3 device pixels wide")
                                    .arg(wire.x).arg(wire.y).arg(last - first + 1)));
        }

        // "Vo", alone in its corner, grows with the picture: its ink as many times taller and
        // wider as the scale, within a device pixel, and ⌊scale⌋² to ⌈scale⌉² times as much.
        const QImage picture = SchematicImage().convertToFormat(QImage::Format_RGB32);
        QRect drawn, grown;
        int pictureInk = 0, shownInk = 0;
        for (int y = 72; y <= 86; ++y)
            for (int x = 390; x <= 411; ++x)
                if (picture.pixel(x, y) == qRgb(0, 0, 0)) {
                    ++pictureInk;
                    drawn |= QRect(x, y, 1, 1);
                }
        for (int y = int(72 * scale); y < int(87 * scale); ++y)
            for (int x = int(390 * scale); x < int(412 * scale); ++x)
                if (ink(x, y)) {
                    ++shownInk;
                    grown |= QRect(x, y, 1, 1);
                }
        QCOMPARE(drawn, QRect(396, 76, 10, 7));
        const QRectF expected(drawn.x() * scale, drawn.y() * scale, drawn.width() * scale,
                              drawn.height() * scale);
        for (const auto& [shown, wanted] : {std::pair{grown.left(), expected.left()},
                                            {grown.top(), expected.top()},
                                            {grown.right() + 1, expected.right()},
                                            {grown.bottom() + 1, expected.bottom()}})
            QVERIFY2(std::abs(shown - wanted) <= 1,
                     qPrintable(QStringLiteral("\"Vo\" inked over (%1, %2) %3 × %4")
                                    .arg(grown.x()).arg(grown.y())
                                    .arg(grown.width()).arg(grown.height())));
        const int least = int(std::floor(scale)), most = int(std::ceil(scale));
        QVERIFY2(shownInk >= pictureInk * least * least && shownInk <= pictureInk * most * most,
                 qPrintable(QStringLiteral("%1 pixels of ink, %2 at 1×")
                                .arg(shownInk)
                                .arg(pictureInk)));
    }

    // At a whole scale k the picture is exactly its pixels as k × k blocks.
    void schematicIsPixelBlocksAtWholeScales() {
        const int k = WholeScale();
        if (k == 0)
            QSKIP("a fractional scale has no whole blocks");
        const QImage grab = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage expected =
            Blocks(SchematicImage().convertToFormat(QImage::Format_RGB32), k);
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
                QTest::newRow(std::string(control.name).c_str())
                    << QString::fromLatin1(control.name.data(), qsizetype(control.name.size()));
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
};

QTEST_MAIN(HiDpiTest)
#include "hidpi_test.moc"
