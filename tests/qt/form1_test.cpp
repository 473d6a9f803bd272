// Form1 as a user meets it: every control of the table in its place, the tab ring, and the
// four buttons driven by real key and mouse events. Runs on the offscreen platform.
#include "window/qt/form1.h"

#include "tests/qt/find_control.h"
#include "tests/qt/modal_guard.h"
#include "tests/window/controls.h"
#include "tests/window/messages.h"
#include "window/qt/application.h"

#include "resources/pictures/icon.h"
#include "resources/pictures/schematic.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

// RowOf picks one value for each table row and the switch in controlTable chooses its checks by
// it. Single and Picture are both sunken panels, but Picture has a line width of 2 instead of 1
// and carries no caption to compare.
enum class Frame { None, Single, Picture, Entry, Button };

// A control of the golden table as Qt shows it.
struct Row {
    QString name;
    // The exact class Qt must report. A subclass with its own meta-object would fail the
    // comparison in controlTable.
    const char* className;
    QString caption;
    QColor back;  // invalid: the platform's own
    // Zero or less means the table sets no font, and controlTable then skips size, weight and
    // family.
    double points;
    bool bold;
    // Horizontal part only; controlTable adds Qt::AlignTop for labels. Entry boxes are checked
    // against a fixed right alignment instead.
    Qt::Alignment align;
    Frame frame;
    QRect place;  // at 96 dpi, in logical pixels
};

// Turns a table entry into the values Qt should report. The kind decides first and the border
// counts only for what is left, so a picture gets Frame::Picture whatever its border says. A back
// colour of "-" gives an invalid QColor, which makes controlTable skip the colour check.
Row RowOf(const expected::Control& c) {
    const bool label = c.kind == "label" || c.kind == "picture";
    const expected::PixelPlace place = c.At();
    return {QString::fromUtf8(c.name.data(), qsizetype(c.name.size())),
            label ? "QLabel" : c.kind == "entry" ? "QLineEdit" : "QPushButton",
            QString::fromUtf8(c.caption.data(), qsizetype(c.caption.size())),
            c.back == "-" ? QColor()
                          : QColor(QString::fromLatin1(c.back.data(), qsizetype(c.back.size()))),
            c.points,
            c.bold,
            c.align == "left"    ? Qt::AlignLeft
                : c.align == "right" ? Qt::AlignRight
                                     : Qt::AlignHCenter,
            c.kind == "picture" ? Frame::Picture
                : c.kind == "entry" ? Frame::Entry
                : c.kind == "button" ? Frame::Button
                : c.border == "single" ? Frame::Single : Frame::None,
            QRect(place.x, place.y, place.width, place.height)};
}

// Built once during static initialisation, before main creates the application, so RowOf may use
// only value types such as QString, QColor and QRect, and no widget or font. The order matters
// too: controlTable_data hands out indexes into this list.
const QList<Row> controlRows = [] {
    QList<Row> rows;
    for (const expected::Control& c : expected::Controls())
        rows << RowOf(c);
    return rows;
}();

// The golden text of a message looked up by its case name, so the tests below need not repeat the
// wording. The view's length is passed along because a string_view need not end in a zero.
QString Said(std::string_view name) {
    const std::string_view text = expected::MessageOf(name);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// In the order of MessageCase::entries: everyMessage types entries[i] into entryNames[i], and
// Entries() reads the boxes back in the same order.
const char* const entryNames[] = {"Text1", "Text2", "Text3", "Text4", "Text5"};
// The three resistors come first, then the two suggested capacitors. Tests that take
// Results().mid(0, 3) for the resistors depend on this order.
const char* const resultNames[] = {"Label9", "Label10", "Label11", "Label12", "Label17"};

}  // namespace

// Qt Test runs each private slot as a test, once for every row of its _data slot if it has one.
// init and cleanup surround each of those runs, so every run starts on a fresh form with an empty
// message list, and no test may count on what another one left behind.
class Form1Test : public QObject {
    Q_OBJECT

private:
    // Made by init and destroyed by cleanup. realMessageBox swaps it for a form without the
    // message callback.
    std::unique_ptr<Form1> form;
    QStringList messages;  // what the form said, in order

    // Needs no null check at the call: FindControl ends the program through qFatal when the name
    // or the type does not match.
    template <typename T = QWidget>
    T* Find(const char* name) {
        return FindControl<T>(form.get(), name);
    }
    // For names that come from data rows as QString. The temporary Latin-1 copy lives until the
    // call returns, which is long enough for the search.
    template <typename T = QWidget>
    T* Find(const QString& name) {
        return FindControl<T>(form.get(), name.toLatin1().constData());
    }
    QString Caption(const char* name) { return Find<QLabel>(name)->text(); }
    // Key events insert at the cursor and do not replace what is there, so a test that types a
    // second value into a box clears it first.
    void Type(const char* box, const QString& text) {
        QTest::keyClicks(Find<QLineEdit>(box), text);
    }
    // A real press and release at the middle of the button, so the focus moves as it does for a
    // user; azzeraClearsEntriesAndResistorsOnly checks that.
    void Click(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }
    // A = 20 dB is a gain H of 10, and fo / B = 1000 / 100 gives Q = 10. With C1 = C2 = 1E-8 the
    // expected results agree with R1 = Q / (2π fo H C1) = 15915 ohm, R2 = Q / (2π fo (Q²(C1 + C2)
    // - H C1)) = 837.66 ohm and R3 = Q (C1 + C2) / (2π fo C1 C2) = 318310 ohm.
    void TypeWorkedExample() {
        Type("Text1", "20");
        Type("Text2", "100");
        Type("Text3", "1000");
        Type("Text4", "1E-8");
        Type("Text5", "1E-8");
    }
    QStringList Results() {
        QStringList texts;
        for (const char* name : resultNames)
            texts << Caption(name);
        return texts;
    }
    QStringList Entries() {
        QStringList texts;
        for (const char* name : entryNames)
            texts << Find<QLineEdit>(name)->text();
        return texts;
    }

private slots:
    // Runs once, before init builds the first form.
    void initTestCase() { PrepareApplication(); }
    void init() {
        // calcolaGivesTheResistors changes the default locale for the whole process; without this
        // reset its Italian row would turn the decimal points of later tests into commas.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        messages.clear();
        // The callback collects the texts in place of a modal box, which would block the test at
        // the click. It captures this, so the form must not outlive the test object.
        form = std::make_unique<Form1>([this](const QString& text) { messages << text; });
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // Focus and Tab work only in the active window, so the tests wait for activation and not
        // just for exposure.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() { form.reset(); }

    void window() {
        QCOMPARE(form->windowTitle(), QString("Passa Banda"));
        QCOMPARE(form->geometry(), QRect(129, 83, 616, 404));
        QCOMPARE(form->palette().color(QPalette::Window), QColor(192, 192, 255));
        // The table's controls and no other visible widget.
        QStringList shown;
        for (const QWidget* child : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible())
                shown << child->objectName();
        // The count and the loop below work together: 42 visible children, with each table name
        // found exactly once, leave no room for an extra or unnamed widget.
        QCOMPARE(shown.size(), 42);
        for (const Row& row : controlRows)
            QCOMPARE(shown.count(row.name), 1);
        QVERIFY(!form->isMaximized() && !form->isMinimized());
        QVERIFY(!(form->windowFlags() & Qt::MSWindowsFixedSizeDialogHint));
        QCOMPARE(form->minimumSize(), QSize(616, 404));
    }

    // Larger, the controls keep their places; never smaller than the form, so none is cut.
    void resizingKeepsEveryPlace() {
        // Taken at the starting size; the loop compares every later geometry with these by index.
        QList<QRect> before;
        for (const Row& row : controlRows)
            before << Find(row.name)->geometry();
        // Width and height are held to the minimum of 616 × 404 separately: asking for 1000 × 300
        // gives 1000 × 404, and 500 × 600 gives 616 × 600. The last pair returns to the starting
        // size.
        const struct {
            QSize asked, got;
        } sizes[] = {{{900, 700}, {900, 700}}, {{200, 150}, {616, 404}}, {{1000, 300}, {1000, 404}},
                     {{500, 600}, {616, 600}}, {{616, 404}, {616, 404}}};
        for (const auto& [asked, got] : sizes) {
            form->resize(asked);
            // The window system may settle the size only after some events, so this retries while
            // running the event loop.
            QTRY_COMPARE(form->size(), got);
            for (int i = 0; i < int(controlRows.size()); ++i)
                QCOMPARE(Find(controlRows[i].name)->geometry(), before[i]);
        }
    }

    void startsEmptyWithFocusInText1() {
        QCOMPARE(Entries(), QStringList(5, QString()));
        QCOMPARE(Results(), QStringList(5, QString()));
        QCOMPARE(QApplication::focusWidget(), Find("Text1"));
    }

    void controlTable_data() {
        QTest::addColumn<int>("index");
        QCOMPARE(controlRows.size(), 42);
        // One run per control, named after it, so a failure names the control and the others are
        // still checked.
        for (int i = 0; i < int(controlRows.size()); ++i)
            QTest::newRow(qPrintable(controlRows[i].name)) << i;
    }
    void controlTable() {
        QFETCH(int, index);
        const Row& row = controlRows[index];
        QWidget* widget = Find(row.name);
        QCOMPARE(widget->metaObject()->className(), row.className);
        QCOMPARE(widget->parentWidget(), form.get());
        QCOMPARE(widget->geometry(), row.place);
        QVERIFY(widget->isVisible() && widget->isEnabled());
        if (row.points > 0) {
            QCOMPARE(widget->font().pointSizeF(), row.points);
            QCOMPARE(widget->font().bold(), row.bold);
            // QFontInfo tells the font actually matched, while widget->font() only repeats what
            // was asked for. A missing font would pass the two checks above and fail here.
            QCOMPARE(QFontInfo(widget->font()).family(), QString("Liberation Sans"));
        }
        const QString& caption = row.caption;
        switch (row.frame) {
        case Frame::None:
        case Frame::Single:
        case Frame::Picture: {
            auto* label = qobject_cast<QLabel*>(widget);
            if (row.frame != Frame::Picture) {
                QCOMPARE(label->text(), caption);
                QCOMPARE(label->alignment(), row.align | Qt::AlignTop);
                QVERIFY(label->wordWrap());
            }
            QVERIFY(label->autoFillBackground() || row.frame == Frame::Picture);
            if (row.back.isValid())
                QCOMPARE(label->palette().color(QPalette::Window), row.back);
            QCOMPARE(label->frameShape(), row.frame == Frame::None ? QFrame::NoFrame : QFrame::Panel);
            if (row.frame != Frame::None)
                QCOMPARE(label->frameShadow(), QFrame::Sunken);
            // A plain label keeps QFrame's default line width of 1 even with no frame to draw. The
            // picture's 2 is what moves its contents to (2, 2) in schematicAndIcon.
            QCOMPARE(label->lineWidth(), row.frame == Frame::Picture ? 2 : 1);
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
            break;
        }
        case Frame::Entry: {
            auto* box = qobject_cast<QLineEdit*>(widget);
            QCOMPARE(box->text(), QString());
            // The alignment also holds vertical bits, which the mask removes before the
            // comparison.
            QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
            QVERIFY(box->hasFrame());
            // QLineEdit stops at 32767 characters by default, so the form has to raise the limit;
            // longEntriesStayWhole depends on it.
            QCOMPARE(box->maxLength(), std::numeric_limits<int>::max());
            QVERIFY(box->focusPolicy() & Qt::TabFocus);
            break;
        }
        case Frame::Button: {
            auto* button = qobject_cast<QPushButton*>(widget);
            QCOMPARE(button->text(), caption);
            // A default or autoDefault button could be pressed by Enter from elsewhere in a
            // dialog; enterAndEscapeStartNothing tests the same rule with keys.
            QVERIFY(!button->isDefault() && !button->autoDefault());
            QVERIFY(button->focusPolicy() & Qt::TabFocus);
            // Qt takes an ampersand in button text as the mark of a shortcut key.
            QVERIFY(!caption.contains('&'));
            if (row.back.isValid())
                QCOMPARE(button->palette().color(QPalette::Button), row.back);
            break;
        }
        }
    }

    // The explanatory captions stay on one line in the substitute font.
    void captionsDoNotWrap_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"})
            QTest::newRow(name) << QString(name);
    }
    void captionsDoNotWrap() {
        QFETCH(QString, name);
        auto* label = Find<QLabel>(name.toLatin1().constData());
        // Measures the whole caption as a single line. If it is no wider than the label's inside,
        // word wrap has nothing to break.
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                 qPrintable(name));
    }

    void schematicAndIcon() {
        const auto picture = resources::SchematicPicture();
        // Grayscale8 holds one byte a pixel, the same layout as picture.pixels, so rows can be
        // compared byte by byte.
        const QImage shown = Find<QLabel>("Image1")->pixmap().toImage().convertToFormat(QImage::Format_Grayscale8);
        QCOMPARE(shown.size(), QSize(419, 187));
        QCOMPARE(Find<QLabel>("Image1")->contentsRect(), QRect(2, 2, 419, 187));
        // Row by row, because QImage pads each line to a multiple of four bytes: 419 pixels take
        // 420 bytes, while the source rows follow each other without a gap.
        for (int y = 0; y < 187; ++y)
            QVERIFY(std::equal(picture.pixels.begin() + y * 419, picture.pixels.begin() + (y + 1) * 419,
                               shown.constScanLine(y)));
        const auto icon = resources::IconPicture();
        const QImage windowIcon = form->windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_RGB888);
        QCOMPARE(windowIcon.size(), QSize(32, 32));
        // RGB888 takes three bytes a pixel, so a row of 32 pixels is 96 bytes in both pictures.
        for (int y = 0; y < 32; ++y)
            QVERIFY(std::equal(icon.rgb.begin() + y * 96, icon.rgb.begin() + (y + 1) * 96,
                               windowIcon.constScanLine(y)));
    }

    void tabRing() {
        // Text2 comes last, after the buttons, and not second. Text1 stands at both ends so that
        // the step that closes the ring is tested too.
        const char* ring[] = {"Text1", "Text3", "Text4", "Text5", "Command1", "Command2",
                              "Command3", "Command4", "Text2", "Text1"};
        // Starts at 1 because a fresh form already has the focus in ring[0].
        for (int i = 1; i < int(std::size(ring)); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString(ring[i]));
        }
        // The forward pass ended on the last entry, Text1, so the first step back must land on the
        // one before it: index 8 of 10, Text2.
        for (int i = int(std::size(ring)) - 2; i >= 0; --i) {
            // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so a plain Tab with
            // Shift would not be the same event.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString(ring[i]));
        }
    }

    void calcolaGivesTheResistors_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("point") << QLocale(QLocale::English, QLocale::UnitedStates)
                               << QStringList{"159.15E+02", "837.66E+00", "318.31E+03"};
        QTest::newRow("Italian comma") << QLocale(QLocale::Italian, QLocale::Italy)
                                       << QStringList{"159,15E+02", "837,66E+00", "318,31E+03"};
    }
    void calcolaGivesTheResistors() {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, expected);
        // Set after init has built the form, so the Italian row passes only if the separator
        // follows the locale in force at the click.
        QLocale::setDefault(locale);
        TypeWorkedExample();
        Click("Command1");
        QCOMPARE(Results().mid(0, 3), expected);
        QCOMPARE(messages, QStringList());
        QCOMPARE(Entries(), (QStringList{"20", "100", "1000", "1E-8", "1E-8"}));
    }

    void aMessageLeavesEarlierResults() {
        TypeWorkedExample();
        Click("Command1");
        Click("Command4");
        const QStringList before = Results();
        // A = 40 dB with Q = 1 needs a negative R2.
        Find<QLineEdit>("Text1")->clear();
        Type("Text1", "40");
        Find<QLineEdit>("Text2")->clear();
        Type("Text2", "1000");
        // The gain is now 100 and Q = 1000 / 1000 = 1, so Q²(C1 + C2) = 2E-8 is less than H C1 =
        // 1E-6 and the divisor of R2 falls below zero.
        Click("Command1");
        QCOMPARE(messages, QStringList{Said("R2 negative")});
        QCOMPARE(Results(), before);
        Find<QLineEdit>("Text3")->clear();
        Click("Command4");
        // The list still holds the first message, so only the newest one is compared.
        QCOMPARE(messages.last(), Said("Dimensiona: fo missing"));
        QCOMPARE(Results(), before);
    }

    // Each message of the golden table, typed and clicked: said once, the results untouched.
    void everyMessage_data() {
        QTest::addColumn<QStringList>("entries");  // Text1 … Text5
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        const auto utf8 = [](std::string_view s) {
            return QString::fromUtf8(s.data(), qsizetype(s.size()));
        };
        for (const expected::MessageCase& c : expected::Messages()) {
            QStringList entries;
            for (const std::string_view entry : c.entries)
                entries << utf8(entry);
            // newRow needs a zero-terminated name, which a string_view does not promise; the
            // temporary std::string supplies it and Qt copies the text.
            QTest::newRow(std::string(c.name).c_str()) << entries << utf8(c.button) << utf8(c.text);
        }
    }
    void everyMessage() {
        QFETCH(QStringList, entries);
        QFETCH(QString, button);
        QFETCH(QString, text);
        for (int i = 0; i < 5; ++i) {
            // Keys for what a keyboard types; a text past Latin-1 goes in as a paste does.
            const bool latin1 = std::all_of(entries[i].begin(), entries[i].end(),
                                            [](QChar c) { return c.unicode() < 0x100; });
            // An empty entry also takes this branch, since all_of is true for no characters, and
            // typing nothing leaves the box empty.
            if (latin1)
                Type(entryNames[i], entries[i]);
            else
                Find<QLineEdit>(entryNames[i])->insert(entries[i]);
        }
        Click(qPrintable(button));
        // Comparing the whole list catches a second message as well as a wrong one.
        QCOMPARE(messages, QStringList{text});
        QCOMPARE(Results(), QStringList(5, QString()));
        QCOMPARE(Entries(), entries);
    }

    void dimensionaSuggestsFromFoAlone() {
        Type("Text3", "1000");
        // Not a number, and A, B and C2 stay empty: the suggestion must not look at any box but
        // Text3.
        Type("Text4", "x");
        Click("Command4");
        QCOMPARE(messages, QStringList());
        QCOMPARE(Caption("Label12"), QString("100E-10"));
        QCOMPARE(Caption("Label17"), QString("120E-10"));
        QCOMPARE(Entries(), (QStringList{"", "", "1000", "x", ""}));
        QCOMPARE(Results().mid(0, 3), QStringList(3, QString()));
        Find<QLineEdit>("Text3")->clear();
        Type("Text3", "0.3");
        Click("Command4");
        // A frequency with no suggestion is told in the two labels themselves; the message list
        // must stay empty.
        QCOMPARE(Caption("Label12"), QString("fuori banda"));
        QCOMPARE(Caption("Label17"), QString("fuori banda"));
        QCOMPARE(messages, QStringList());
        // The no-band text stays on one line in its label.
        auto* label = Find<QLabel>("Label12");
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());
    }

    void azzeraClearsEntriesAndResistorsOnly() {
        TypeWorkedExample();
        Click("Command1");
        Click("Command4");
        Click("Command2");
        QCOMPARE(Entries(), QStringList(5, QString()));
        // The resistors are cleared with the entries, but the two suggested capacitors stay.
        QCOMPARE(Results(), (QStringList{"", "", "", "100E-10", "120E-10"}));
        QCOMPARE(QApplication::focusWidget(), Find("Command2"));
        Click("Command2");  // again, on an empty window: nothing changes
        QCOMPARE(Results(), (QStringList{"", "", "", "100E-10", "120E-10"}));
        QCOMPARE(messages, QStringList());
    }

    void enterAndEscapeStartNothing() {
        TypeWorkedExample();
        for (const char* name : entryNames) {
            // Sent to each box in turn with a complete set of values, so a key that set off
            // Calcola would show up as results, and one that closed the form as a hidden window.
            QTest::keyClick(Find(name), Qt::Key_Return);
            QTest::keyClick(Find(name), Qt::Key_Enter);
            QTest::keyClick(Find(name), Qt::Key_Escape);
        }
        QCOMPARE(Results(), QStringList(5, QString()));
        QCOMPARE(messages, QStringList());
        QVERIFY(form->isVisible());
    }

    void longEntriesStayWhole() {
        // Well past QLineEdit's default limit of 32767, so a form that left the limit alone would
        // cut the text. The single key afterwards shows that the box still accepts typing at this
        // length.
        const QString digits(100'000, '7');
        auto* box = Find<QLineEdit>("Text1");
        box->setFocus();
        box->insert(digits);  // as a paste does
        QCOMPARE(box->text().size(), 100'000);
        QTest::keyClicks(box, "8");
        QCOMPARE(box->text().size(), 100'001);
    }

    void esciAndTheCloseBoxEndTheEventLoop_data() {
        QTest::addColumn<bool>("viaEsci");
        QTest::newRow("Esci") << true;
        QTest::newRow("close box") << false;
    }
    void esciAndTheCloseBoxEndTheEventLoop() {
        QFETCH(bool, viaEsci);
        // Text left in a box must not bring up a question on closing; the empty message list at
        // the end checks that.
        Type("Text1", "unsaved");
        // A zero timer fires only once exec() below is running. A click made before that would ask
        // a loop that has not started to quit, and exec() would then go on waiting.
        QTimer::singleShot(0, this, [&] {
            if (viaEsci)
                Click("Command3");
            else
                form->close();
        });
        QTimer guard;
        guard.setSingleShot(true);
        // Ends the loop after five seconds with code 1, so a form that fails to quit fails the
        // comparison with 0 and does not hang the run.
        connect(&guard, &QTimer::timeout, [] { QApplication::exit(1); });
        guard.start(5000);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!form->isVisible());
        QCOMPARE(messages, QStringList());
    }

    void realMessageBox() {
        form.reset();
        // Without a callback the form shows its own box, the one path the other tests do not take.
        form = std::make_unique<Form1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QStringList seen;  // every label's text: the message alone, no icon beside it
        QString caption;
        qsizetype buttons = 0;
        QDialogButtonBox::StandardButtons standard;
        bool modal = false;
        // Set up before the click, because the click does not return while the modal box is open.
        // The callback copies out what it sees, and the checks run after the box has gone. If it
        // never ran, seen would stay empty and the first check would fail.
        AnswerNextBox<QDialog>(this, [&](QDialog* box) {
            for (const QLabel* label : box->findChildren<QLabel*>())
                seen << label->text();
            caption = box->windowTitle();
            buttons = box->findChildren<QAbstractButton*>().size();
            if (const auto* row = box->findChild<QDialogButtonBox*>())
                standard = row->standardButtons();
            modal = box->isModal();
        });
        // All boxes are empty, and the one message expected is the one for A.
        Click("Command1");
        QCOMPARE(seen, QStringList{Said("A missing")});
        QCOMPARE(caption, QString("Passa Banda"));
        QCOMPARE(buttons, 1);
        QCOMPARE(standard, QDialogButtonBox::Ok);
        QVERIFY(modal);
        // The click has returned, so no modal box may still be holding the window.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(Results(), QStringList(5, QString()));
    }

    // Texts set from literals share static data with them; the commands read them all the
    // same (AddressSanitizer sees any read of a freed copy).
    void literalTextsAreReadWhole() {
        const char* boxes[] = {"Text1", "Text2", "Text3", "Text4", "Text5"};
        const QString texts[] = {QStringLiteral("20"), QStringLiteral("100"), QStringLiteral("1000"),
                                 QStringLiteral("1E-8"), QStringLiteral("1.2E-8")};
        for (int i = 0; i < 5; ++i)
            Find<QLineEdit>(boxes[i])->setText(texts[i]);
        Click("Command1");
        Click("Command4");
        QCOMPARE(messages, QStringList());
        // Only C2 differs from the worked example, at 1.2E-8. R1 does not depend on it and stays
        // the same, while R3 becomes 10 × 2.2E-8 / (2π × 1000 × 1.2E-16) = 291780 ohm, rounded.
        QCOMPARE(Results(), (QStringList{"159.15E+02", "757.88E+00", "291.78E+03", "100E-10", "120E-10"}));
    }

    void screenReaderNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("accessibleName");
        // A fragment that the description must contain, not the whole text.
        QTest::addColumn<QString>("descriptionHas");
        QTest::newRow("Text1") << "Text1" << "A, guadagno a fo, in dB" << "decibel";
        QTest::newRow("Text2") << "Text2" << "B, larghezza di banda a -3 dB, in Hz" << "hertz";
        QTest::newRow("Text3") << "Text3" << "fo, frequenza di centro banda, in Hz" << "hertz";
        QTest::newRow("Text4") << "Text4" << "C1, condensatore C1, in F" << "farad";
        QTest::newRow("Text5") << "Text5" << "C2, condensatore C2, in F" << "farad";
        QTest::newRow("Label9") << "Label9" << "R1: 159.15E+02 ohm" << "ohm";
        QTest::newRow("Label10") << "Label10" << "R2: 837.66E+00 ohm" << "ohm";
        QTest::newRow("Label11") << "Label11" << "R3: 318.31E+03 ohm" << "ohm";
        QTest::newRow("Label12") << "Label12" << "C1 suggerito: 100E-10 farad" << "farad";
        QTest::newRow("Label17") << "Label17" << "C2 suggerito: 120E-10 farad" << "farad";
        QTest::newRow("Command1") << "Command1" << "Calcola" << "R1, R2 e R3";
        QTest::newRow("Command2") << "Command2" << "Azzera" << "Svuota";
        QTest::newRow("Command3") << "Command3" << "Esci" << "Chiude";
        QTest::newRow("Command4") << "Command4" << "Dimensiona C1 e C2" << "fo";
    }
    void screenReaderNames() {
        QFETCH(QString, name);
        QFETCH(QString, accessibleName);
        QFETCH(QString, descriptionHas);
        // The accessible names of the result labels include their values, so both calculations
        // must have run before any name is read.
        TypeWorkedExample();
        Click("Command1");
        Click("Command4");
        QWidget* widget = Find(name.toLatin1().constData());
        // Qt keeps and frees the interface itself; the test must not delete it.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), accessibleName);
        QVERIFY(accessible->text(QAccessible::Description).contains(descriptionHas));
        // Entry boxes tell their text, result labels their caption, as the value.
        if (auto* box = qobject_cast<QLineEdit*>(widget))
            QCOMPARE(accessible->text(QAccessible::Value), box->text());
        else if (auto* label = qobject_cast<QLabel*>(widget)) {
            // Without this, an empty label with an empty value would pass the comparison below.
            QVERIFY(!label->text().isEmpty());
            QCOMPARE(accessible->text(QAccessible::Value), label->text());
        }
    }

    // A picture of the window to look at beside the control table, and its pixels checked:
    // the form colour in the margin, the labels' own colours, the schematic's black lines,
    // and R1's caption at the right of its white field.
    void screenshot() {
        TypeWorkedExample();
        Click("Command1");
        Click("Command4");
        const QImage shot = form->grab().toImage();
        // Goes to the working directory, and each run writes over the picture before it.
        const QString path = QDir::current().absoluteFilePath("form1.png");
        QVERIFY(shot.save(path));
        qInfo("screenshot: %s", qPrintable(path));
        QCOMPARE(shot.size(), QSize(616, 404));
        QCOMPARE(shot.pixelColor(612, 400), QColor(192, 192, 255));
        QCOMPARE(shot.pixelColor(604, 340), QColor(255, 128, 255));  // Label23, right of its text
        QCOMPARE(shot.pixelColor(484, 204), QColor(255, 255, 255));  // Label9, left of its text
        // The picture label starts at (8, 152) and its frame takes 2 pixels, so this is schematic
        // pixel (97, 70). The next line looks at schematic pixel (200, 120), which lies on blank
        // paper.
        QCOMPARE(shot.pixelColor(8 + 2 + 97, 152 + 2 + 70), QColor(0, 0, 0));  // input junction
        QCOMPARE(shot.pixelColor(8 + 2 + 200, 152 + 2 + 120), QColor(255, 255, 255));
        // Starts with the bounds crossed over: if no dark pixel is found, darkRight stays at -1
        // and the check below fails.
        int darkLeft = 616, darkRight = -1;
        // Looks only inside Label9, away from its border, which would otherwise count as text. The
        // limit of 96 leaves out the pale edge pixels of smoothed letters.
        for (int x = 480; x < 569; ++x)
            for (int y = 202; y < 215; ++y)
                if (qGray(shot.pixel(x, y)) < 96) {
                    darkLeft = std::min(darkLeft, x);
                    darkRight = std::max(darkRight, x);
                }
        // Text that ends beyond 555 and begins beyond 500, in a field scanned from 480 to 568, can
        // only be set to the right; centred or left-aligned text would break one of the limits.
        QVERIFY2(darkRight > 555 && darkLeft > 500,
                 qPrintable(QString("R1's text from %1 to %2").arg(darkLeft).arg(darkRight)));
    }
};

// Supplies main with a QApplication, which widgets need before they are created. The moc file is
// included after it because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(Form1Test)
#include "form1_test.moc"
