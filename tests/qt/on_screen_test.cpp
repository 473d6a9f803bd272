// Passa Banda on a 1280 × 1024 screen at the QT_SCALE_FACTOR that CTest sets (1, 1.5 or 2), on
// the platform CTest chooses (offscreen, or xcb on Xvfb with or without a window manager): the
// window inside the screen; ShowMessage's box as the screen shows it (every line of the text
// inside it, caption, one OK button without icon, even margins, centred over the window, an
// alert, closed by Enter, Escape or OK, under a window manager its whole title on its title
// bar); the coloured buttons' faces; the entry boxes' own menu in Italian. What is checked on
// screen is read back from the screen. Screenshots, the whole window's among them, go into the
// working folder.
#include "window/qt/application.h"
#include "window/qt/form1.h"

#include "tests/qt/find_control.h"
#include "tests/qt/modal_guard.h"
#include "tests/window/messages.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

QString Percent() {
    return QString::number(qRound(qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble() * 100));
}

// The platform, and on X whether a window manager frames the windows: "offscreen", "xcb" or
// "xcb-framed", for the screenshots' names.
QString Platform() { return QGuiApplication::platformName(); }

QString Where(const QWidget* window) {
    const bool framed = Platform() == "xcb" && window->frameGeometry() != window->geometry();
    return framed ? Platform() + "-framed" : Platform();
}

void Save(const QImage& image, const QString& name) {
    const QString path = QDir::current().absoluteFilePath(name);
    QVERIFY(image.save(path));
    qInfo("screenshot: %s", qPrintable(path));
}

// What the screen shows of a window's client area, in device pixels. The offscreen platform
// has no screen to read back; there the window paints itself into the picture.
QImage FromScreen(QWidget* window) {
    if (Platform() == "offscreen")
        return window->grab().toImage();
    return window->screen()->grabWindow(window->winId()).toImage();
}

// A logical rectangle of a window's client area in the device pixels of its grab.
QRect Device(const QRect& rect, qreal ratio) {
    return QRectF(rect.x() * ratio, rect.y() * ratio, rect.width() * ratio, rect.height() * ratio)
        .toAlignedRect();
}

bool Dark(QRgb pixel) { return qGray(pixel) < 128; }

// The columns, from `rect`'s left edge in logical pixels, of the first and last dark pixel in
// `rect` (device pixels of `image`); {-1, -1} when there is none.
std::pair<qreal, qreal> InkColumns(const QImage& image, const QRect& rect) {
    int first = -1, last = -1;
    const QRect inside = rect & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (Dark(image.pixel(x, y))) {
                if (first < 0 || x < first) first = x;
                last = std::max(last, x);
            }
    if (first < 0)
        return {-1, -1};
    const qreal ratio = image.devicePixelRatio();
    return {(first - rect.left()) / ratio, (last + 1 - rect.left()) / ratio};
}

// How many pixels of `rect` (device pixels of `image`) are not exactly `colour`.
int OtherPixels(const QImage& image, const QRect& rect, QColor colour) {
    int other = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixel(x, y) != colour.rgb())
                ++other;
    return other;
}

// The columns of a window's title bar that hold the text's ink, in device pixels of `screen`,
// the whole screen. In the frame's band above the client area a pixel is ink where it stands
// out from its row's commonest colour, the bar's own, by more than half the most that any
// pixel stands out near the bar's middle: the text's edges are cut where they are half
// covered, whatever colours the bar has, focused or not.
std::vector<bool> TitleBarInk(const QImage& screen, const QWidget* window) {
    const qreal ratio = screen.devicePixelRatio();
    const QRect frame = Device(window->frameGeometry(), ratio) & screen.rect();
    const int clientTop = Device(window->geometry(), ratio).top();
    std::vector<std::vector<int>> standOut;
    int most = 0;
    for (int y = frame.top() + 2; y <= clientTop - 3; ++y) {
        std::map<QRgb, int> counts;
        for (int x = frame.left(); x <= frame.right(); ++x)
            ++counts[screen.pixel(x, y)];
        const QRgb bar = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                             return a.second < b.second;
                         })->first;
        std::vector<int>& row = standOut.emplace_back();
        for (int x = frame.left(); x <= frame.right(); ++x) {
            row.push_back(std::abs(qGray(screen.pixel(x, y)) - qGray(bar)));
            if (std::abs(x - frame.center().x()) <= 60)
                most = std::max(most, row.back());
        }
    }
    std::vector<bool> inked(std::size_t(std::max(frame.width(), 0)));
    for (const std::vector<int>& row : standOut)
        for (std::size_t x = 0; x < row.size(); ++x)
            if (2 * row[x] > most)
                inked[x] = true;
    return inked;
}

// How wide the text in the middle of a title bar is inked: from the middle, the ink followed
// across gaps of up to 12 pixels (a word space); 0 when the middle holds none. A title cut
// short comes out narrower, or runs on into the icon and the buttons.
int MiddleTextWidth(const std::vector<bool>& inked) {
    const int gap = 12, width = int(inked.size()), middle = width / 2;
    const auto at = [&](int x) { return x >= 0 && x < width && inked[std::size_t(x)]; };
    int left = -1, right = -1;
    for (int x = middle - gap; x <= middle + gap; ++x)
        if (at(x)) {
            left = left < 0 ? x : left;
            right = x;
        }
    if (left < 0)
        return 0;
    for (bool grew = true; grew;) {
        grew = false;
        for (int step = 1; step <= gap && !grew; ++step) {
            if (at(left - step)) {
                left -= step;
                grew = true;
            } else if (at(right + step)) {
                right += step;
                grew = true;
            }
        }
    }
    return right - left + 1;
}

// Where the box breaks a message of the golden table into lines, in Liberation Sans 8.25
// points on a 1280 × 1024 screen: the words each later line starts with; a message not named
// here is one line. Two texts whose two lines come within a few pixels of the widest box take
// three at 200 %, where the letters' widths round differently.
struct LineStarts {
    const char* name;
    QStringList starts;
    QStringList startsAt200;  // when they differ
};

const QStringList Hint = {"scrivere soltanto", "decimale, anche"};

const LineStarts Breaks[] = {
    {"A bad character", Hint, {}},
    {"B bad character", {"con il punto"}, Hint},
    {"fo bad character", {"con il punto"}, Hint},
    {"C1 bad character", {"come separatore"}, {}},
    {"C2 bad character", {"come separatore"}, {}},
    {"out of range", {"rappresentabili."}, {}},
    {"Dimensiona: fo bad character", Hint, {}},
};

// The text broken before each of `starts`, in order, at the space in front of it.
QStringList Lines(const QString& text, const QStringList& starts) {
    QStringList lines;
    qsizetype from = 0;
    for (const QString& start : starts) {
        const qsizetype at = text.indexOf(' ' + start, from);
        if (at < 0)
            return {QStringLiteral("no line starts with \"%1\" in: %2").arg(start, text)};
        lines << text.mid(from, at - from);
        from = at + 1;
    }
    return lines << text.mid(from);
}

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

class OnScreenTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Form1> form;

    void Type(const QStringList& entries) {
        const char* boxes[] = {"Text1", "Text2", "Text3", "Text4", "Text5"};
        for (int i = 0; i < 5; ++i)
            FindControl<QLineEdit>(form.get(), boxes[i])->setText(entries[i]);
    }
    void Click(const QString& button) {
        QTest::mouseClick(FindControl<QPushButton>(form.get(), button.toLatin1().constData()),
                          Qt::LeftButton);
    }

private slots:
    void initTestCase() {
        PrepareApplication();
        qInfo("platform %s at %s %%", qPrintable(Platform()), qPrintable(Percent()));
    }
    void init() {
        form = std::make_unique<Form1>();  // the real ShowMessage
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() { form.reset(); }

    // (129, 83) where the window fits; else moved left and up just enough, in logical pixels.
    void windowFitsTheScreen() {
        const QString percent = Percent();
        const QRect expected = percent == "200" ? QRect(24, 83, 616, 404) : QRect(129, 83, 616, 404);
        QTRY_COMPARE(form->geometry(), expected);
        QVERIFY(form->screen()->availableGeometry().contains(form->geometry()));

        // The whole window as the screen shows it, once painted: the form colour in the margin.
        QImage shown;
        const auto painted = [&] {
            shown = FromScreen(form.get());
            const QPoint margin = Device(QRect(612, 400, 1, 1), shown.devicePixelRatio()).topLeft();
            return shown.pixelColor(margin) == QColor(192, 192, 255);
        };
        QTRY_VERIFY(painted());
        Save(shown, QStringLiteral("form-%1-%2.png").arg(Where(form.get()), Percent()));
    }

    void boxShowsTheWholeMessage_data() {
        QTest::addColumn<QStringList>("entries");  // Text1 … Text5
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("lines");
        const bool at200 = Percent() == "200";
        for (const expected::MessageCase& c : expected::Messages()) {
            QStringList entries, starts;
            for (const std::string_view entry : c.entries)
                entries << Utf8(entry);
            for (const LineStarts& breaks : Breaks)
                if (c.name == breaks.name)
                    starts = at200 && !breaks.startsAt200.isEmpty() ? breaks.startsAt200
                                                                    : breaks.starts;
            QTest::newRow(std::string(c.name).c_str())
                << entries << Utf8(c.button) << Lines(Utf8(c.text), starts);
        }
    }
    void boxShowsTheWholeMessage() {
        QFETCH(QStringList, entries);
        QFETCH(QString, button);
        QFETCH(QStringList, lines);
        Type(entries);

        bool seen = false;
        QImage picture, screen;
        AnswerNextBox<QDialog>(this, [&](QDialog* box) {
            seen = true;
            QVERIFY(QTest::qWaitForWindowExposed(box));
            picture = FromScreen(box);
            const QString tag = QTest::currentDataTag();
            if (Platform() == "xcb" && (tag == "A bad character" || tag == "out of range"))
                screen = box->screen()->grabWindow(0).toImage();
            QCOMPARE(box->windowTitle(), QString("Passa Banda"));
            QVERIFY(box->isModal());
            QCOMPARE(box->windowModality(), Qt::ApplicationModal);
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
            QVERIFY(accessible);
            QCOMPARE(accessible->role(), QAccessible::AlertMessage);
            QCOMPARE(accessible->text(QAccessible::Name), QString("Passa Banda"));

            const QList<QAbstractButton*> buttons = box->findChildren<QAbstractButton*>();
            QCOMPARE(buttons.size(), 1);
            QCOMPARE(buttons[0]->text(), QString("OK"));
            QVERIFY(buttons[0]->icon().isNull());
            const QList<QLabel*> labels = box->findChildren<QLabel*>();
            QCOMPARE(labels.size(), 1);  // no icon beside the text
            const QLabel* label = labels[0];
            QCOMPARE(label->text(), lines.join(' '));
            QCOMPARE(QFontInfo(label->font()).family(), QString("Liberation Sans"));

            // Even margins: the text as far from the left edge as from the right, the buttons
            // as far from the bottom as the text from the top.
            const QRect text = label->geometry();
            const QRect row = box->findChild<QDialogButtonBox*>()->geometry();
            const QRect whole = box->rect();
            QVERIFY2(text.width() <= 480,
                     qPrintable(QStringLiteral("text %1 px wide").arg(text.width())));
            QVERIFY2(std::abs(text.left() - (whole.right() - text.right())) <= 1,
                     qPrintable(QStringLiteral("margins %1 and %2")
                                    .arg(text.left()).arg(whole.right() - text.right())));
            QVERIFY2(std::abs(text.top() - (whole.bottom() - row.bottom())) <= 1,
                     qPrintable(QStringLiteral("top %1, bottom %2")
                                    .arg(text.top()).arg(whole.bottom() - row.bottom())));
            QVERIFY2(text.bottom() < row.top(), "the text runs into the button row");

            // The box is high enough for every line, and centred over the window.
            const QFontMetricsF metrics(label->font());
            QVERIFY2(text.height() >= lines.size() * metrics.lineSpacing() - metrics.leading(),
                     qPrintable(QStringLiteral("%1 px for %2 lines")
                                    .arg(text.height()).arg(lines.size())));
            const QPoint offset = box->frameGeometry().center() - form->frameGeometry().center();
            QVERIFY2(std::abs(offset.x()) <= 2 && std::abs(offset.y()) <= 2,
                     qPrintable(QStringLiteral("the box's centre is off the window's by (%1, %2)")
                                    .arg(offset.x()).arg(offset.y())));
            QVERIFY2(box->screen()->availableGeometry().contains(box->frameGeometry()),
                     "the box leaves the screen");

            // On the screen: the lines share the text's height evenly; each line's ink starts at
            // the text's left edge and ends where that line ends, so each line is there whole;
            // between the text and the buttons nothing is drawn.
            const qreal ratio = picture.devicePixelRatio();
            for (int i = 0; i < lines.size(); ++i) {
                const int top = text.top() + text.height() * i / int(lines.size());
                const int bottom = text.top() + text.height() * (i + 1) / int(lines.size());
                const QRect band(text.left(), top, text.width(), bottom - top);
                const auto [left, right] = InkColumns(picture, Device(band, ratio));
                const qreal end = metrics.horizontalAdvance(lines[i]);
                QVERIFY2(left >= 0 && left <= 2 && std::abs(right - end) <= 2,
                         qPrintable(QStringLiteral("line %1 \"%2\": ink from %3 to %4, the line "
                                                   "ends at %5")
                                        .arg(i).arg(lines[i]).arg(left).arg(right).arg(end)));
            }
            const QRect gap(0, text.bottom() + 1, whole.width(), row.top() - text.bottom() - 1);
            QCOMPARE(InkColumns(picture, Device(gap, ratio)).first, -1);
        });
        Click(button);
        QVERIFY(seen);
        const QString name = QStringLiteral("message-%1-%2-%3")
                                 .arg(QTest::currentDataTag(), Where(form.get()), Percent())
                                 .replace(' ', '-');
        Save(picture, name + ".png");
        if (!screen.isNull())
            Save(screen, name + "-screen.png");
    }

    // Under a window manager the box of a short message is wide enough for its title bar to
    // show the whole title: the title inked as wide on its bar as on the window's, and its
    // frame as wide as that and the 52 pixels that openbox keeps on either side of a title.
    void boxShowsTheWholeTitle_data() {
        QTest::addColumn<QStringList>("entries");  // Text1 … Text5
        QTest::addColumn<QString>("button");
        for (const std::string_view name : {"C1 zero", "C1 negative"})
            for (const expected::MessageCase& c : expected::Messages())
                if (c.name == name) {
                    QStringList entries;
                    for (const std::string_view entry : c.entries)
                        entries << Utf8(entry);
                    QTest::newRow(std::string(name).c_str()) << entries << Utf8(c.button);
                }
    }
    void boxShowsTheWholeTitle() {
        QFETCH(QStringList, entries);
        QFETCH(QString, button);
        if (Where(form.get()) != "xcb-framed")
            QSKIP("no title bar without a window manager");
        Type(entries);
        bool seen = false;
        AnswerNextBox<QDialog>(this, [&](QDialog* box) {
            seen = true;
            QVERIFY(QTest::qWaitForWindowExposed(box));
            QImage screen;
            int title = 0, onBox = 0;
            const auto titleShown = [&] {
                screen = box->screen()->grabWindow(0).toImage();
                title = MiddleTextWidth(TitleBarInk(screen, form.get()));
                onBox = MiddleTextWidth(TitleBarInk(screen, box));
                return title > 0 && std::abs(onBox - title) <= 2;
            };
            // Until openbox has painted the box's frame.
            const bool shown = QTest::qWaitFor(titleShown, 3000);
            const QRect frame = Device(box->frameGeometry(), screen.devicePixelRatio());
            Save(screen.copy(frame), QStringLiteral("title-%1-%2.png")
                                         .arg(QTest::currentDataTag(), Percent())
                                         .replace(' ', '-'));
            qInfo("box frame %d px wide, the title inked %d px wide on it, %d on the window",
                  frame.width(), onBox, title);
            QVERIFY2(shown, "the box's title bar does not show the whole title");
            QVERIFY2(frame.width() >= title + 2 * 52,
                     qPrintable(QStringLiteral("a frame %1 px wide for a title inked %2 px wide")
                                    .arg(frame.width()).arg(title)));
        });
        Click(button);
        QVERIFY(seen);
    }

    // Enter, Escape and the OK button each close the box, and ShowMessage returns.
    void boxCloses_data() {
        QTest::addColumn<int>("key");  // 0: a click on OK
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("OK") << 0;
    }
    void boxCloses() {
        QFETCH(int, key);
        Type({"", "", "", "", ""});
        bool closed = false;
        AnswerNextBox<QDialog>(this, [&](QDialog* box) {
            QVERIFY(QTest::qWaitForWindowExposed(box));
            if (key)
                QTest::keyClick(box, Qt::Key(key));
            else
                QTest::mouseClick(box->findChild<QAbstractButton*>(), Qt::LeftButton);
            closed = !box->isVisible();
        });
        Click("Command1");
        QVERIFY(closed);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // The coloured buttons' faces are their table colour exactly, inside the style's frame,
    // and the frame shows the keyboard focus.
    void colouredFaces_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("Esci") << "Command3" << QColor(224, 224, 224);
        QTest::newRow("Dimensiona C1 e C2") << "Command4" << QColor(0, 0, 255);
    }
    void colouredFaces() {
        QFETCH(QString, button);
        QFETCH(QColor, colour);
        auto* pushButton = FindControl<QPushButton>(form.get(), button.toLatin1().constData());
        const QRect place = pushButton->geometry();
        // Strips of the face left and right of the caption, inside the edge and the focus
        // rectangle.
        const QRect left(place.left() + 5, place.top() + 5, 6, place.height() - 10);
        const QRect right(place.right() - 10, place.top() + 5, 6, place.height() - 10);
        // Where the focus rectangle runs, just inside the frame, down the left side.
        const QRect ring(place.left() + 2, place.top() + 5, 3, place.height() - 10);
        const QRect top(place.left(), place.top(), place.width(), 1);
        QImage picture;
        const auto faceIsFlat = [&] {
            picture = FromScreen(form.get());
            const qreal ratio = picture.devicePixelRatio();
            return OtherPixels(picture, Device(left, ratio), colour) == 0 &&
                   OtherPixels(picture, Device(right, ratio), colour) == 0;
        };
        const auto at = [&](const QRect& rect) { return Device(rect, picture.devicePixelRatio()); };
        QTRY_VERIFY2(faceIsFlat(),
                     qPrintable(QStringLiteral("the face's left strip is %1 at its centre")
                                    .arg(picture.pixelColor(at(left).center()).name())));
        // The style's frame: the top edge is drawn, not face.
        const QRect edge = at(top);
        QCOMPARE(OtherPixels(picture, edge, colour), edge.width() * edge.height());
        const QImage unfocused = picture.copy(edge);
        QCOMPARE(OtherPixels(picture, at(ring), colour), 0);
        const QString name =
            QStringLiteral("button-%1-%2-%3").arg(button, Where(form.get()), Percent());
        Save(picture.copy(at(place)), name + ".png");

        // Tabbed to, the button shows its focus in the frame and a dotted rectangle on the
        // face, which shows on any colour; the rest of the face stays flat.
        for (int tab = 0; tab < 10 && !pushButton->hasFocus(); ++tab)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(pushButton->hasFocus());
        QTRY_VERIFY(faceIsFlat() && picture.copy(edge) != unfocused);
        QVERIFY(OtherPixels(picture, at(ring), colour) > 0);
        Save(picture.copy(at(place)), name + "-focus.png");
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
        Save(menu->grab().toImage(),
             QStringLiteral("menu-%1-%2.png").arg(Where(form.get()), Percent()));
    }
};

QTEST_MAIN(OnScreenTest)
#include "on_screen_test.moc"
