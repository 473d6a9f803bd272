// Builds Form1 from the control table and wires the buttons: the design commands take the
// entry texts and give result texts or one message; the window writes what they give.
#include "window/qt/form1.h"

#include "design/design.h"
#include "window/qt/accessibility.h"
#include "window/qt/application.h"
#include "window/control_table.h"
#include "window/qt/picture_images.h"
#include "window/qt/show_message.h"

#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

namespace {

QColor BackColour(window::Back back) {
    const window::Rgb rgb = window::Colour(back);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

Qt::Alignment HorizontalAlignment(window::Align align) {
    switch (align) {
    case window::Align::Left: return Qt::AlignLeft;
    case window::Align::Centre: return Qt::AlignHCenter;
    case window::Align::Right: return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

// The schematic for a screen of `ratio` device pixels to a pixel, drawn at that ratio so that
// its lines stay black on white and of one width.
QPixmap Schematic(qreal ratio) {
    const qreal scale = std::max<qreal>(ratio, 1);
    QPixmap pixmap = QPixmap::fromImage(SchematicImage(scale));
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

QIcon WindowIcon() {
    QIcon icon;
    // As drawn, and doubled for title bars at 200 %, each pixel a block. Larger sizes, for
    // task switchers, come from the icon theme that the desktop entry names: the window need
    // not send them to the X server at every start.
    for (int size : {32, 64})
        icon.addPixmap(QPixmap::fromImage(IconImage(size)));
    return icon;
}

QRect PixelRect(window::LayoutRect rect) {
    return QRect(window::Pixels(rect.left), window::Pixels(rect.top), window::Pixels(rect.width),
                 window::Pixels(rect.height));
}

// The window's place where it fits the primary screen's free area at the scale in use; else
// moved left and up just enough to lie inside, but never past the area's top-left corner.
QRect OnScreen(QRect client) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return client;
    const QRect area = screen->availableGeometry();
    client.moveLeft(std::max(area.left(), std::min(client.left(), area.right() + 1 - client.width())));
    client.moveTop(std::max(area.top(), std::min(client.top(), area.bottom() + 1 - client.height())));
    return client;
}

QWidget* MakeControl(const window::Control& control, QWidget* parent) {
    QWidget* widget = nullptr;
    const QString caption = QString::fromUtf16(control.caption);
    switch (control.kind) {
    case window::Kind::Label: {
        auto* label = new QLabel(parent);
        label->setObjectName(QLatin1String(control.name));  // before the caption: see accessibility
        label->setText(caption);
        label->setAlignment(HorizontalAlignment(control.align) | Qt::AlignTop);
        label->setWordWrap(true);
        if (control.border == window::Border::Single)
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        widget = label;
        break;
    }
    case window::Kind::EntryBox: {
        auto* box = new QLineEdit(parent);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->setMaxLength(std::numeric_limits<int>::max());
        widget = box;
        break;
    }
    case window::Kind::Button: {
        auto* button = new QPushButton(caption, parent);
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::StrongFocus);
        widget = button;
        break;
    }
    case window::Kind::Picture: {
        auto* picture = new QLabel(parent);
        picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        picture->setLineWidth(2);
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        picture->setPixmap(Schematic(picture->devicePixelRatio()));
        widget = picture;
        break;
    }
    }
    widget->setObjectName(QLatin1String(control.name));
    widget->setGeometry(PixelRect(control.rect));
    if (control.font.points > 0)
        widget->setFont(WindowFont(control.font.points, control.font.bold));
    if (control.back != window::Back::Default) {
        QPalette palette = widget->palette();
        palette.setColor(control.kind == window::Kind::Button ? QPalette::Button : QPalette::Window,
                         BackColour(control.back));
        widget->setPalette(palette);
    }
    if (control.kind == window::Kind::Label)
        widget->setAutoFillBackground(true);
    return widget;
}

// A view of an entry text as the design commands take it: UTF-16 code units, untouched. The
// QString must outlive the view.
std::u16string_view View(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.constData()), std::size_t(text.size())};
}

QString Caption(const std::u16string& text) { return QString::fromStdU16String(text); }

// A result label's new caption, told to screen readers too.
void ShowResult(QLabel* label, const std::u16string& text) {
    label->setText(Caption(text));
    ResultChanged(label);
}

// Result texts carry the decimal separator of the user's number settings.
char16_t DecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    return point.size() == 1 ? point.front().unicode() : u'.';
}

}  // namespace

Form1::Form1(MessageSink showMessage)
    : showMessage_(std::move(showMessage)) {
    InstallResultLabelAccessibility();
    if (!showMessage_)
        showMessage_ = [this](const QString& text) { ShowMessage(this, text); };

    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf16(window::Title));
    setWindowIcon(WindowIcon());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, BackColour(window::Back::Form));
    setPalette(palette);
    setGeometry(OnScreen(PixelRect(window::FormRect)));

    // Created in tab order, so that Tab follows the table.
    std::array<QWidget*, window::ControlTable.size()> controls;
    for (std::size_t i = 0; i < controls.size(); ++i)
        controls[i] = MakeControl(window::ControlTable[i], this);
    DescribeControls(controls);
    const auto built = [&controls]<typename T>(T*& member, const char* name) {
        member = static_cast<T*>(controls.at(window::IndexOf(name)));
    };
    built(Text1, "Text1");
    built(Text2, "Text2");
    built(Text3, "Text3");
    built(Text4, "Text4");
    built(Text5, "Text5");
    built(Label9, "Label9");
    built(Label10, "Label10");
    built(Label11, "Label11");
    built(Label12, "Label12");
    built(Label17, "Label17");
    QPushButton *command1, *command2, *command3, *command4;
    built(command1, "Command1");
    built(command2, "Command2");
    built(command3, "Command3");
    built(command4, "Command4");
    connect(command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(command4, &QPushButton::clicked, this, &Form1::Command4_Click);

    Text1->setFocus();
}

// Calcola: R1, R2, R3 from A, B, fo, C1, C2, or the one message of the first failure.
void Form1::Command1_Click() {
    const QString a = Text1->text(), b = Text2->text(), fo = Text3->text(), c1 = Text4->text(),
                  c2 = Text5->text();
    const auto answer = design::ResistorDesign(View(a), View(b), View(fo), View(c1), View(c2),
                                               DecimalSeparator());
    if (const auto* message = std::get_if<design::Message>(&answer)) {
        showMessage_(Caption(message->text));
        return;
    }
    const auto& resistors = std::get<design::ResistorTexts>(answer);
    ShowResult(Label9, resistors.r1);
    ShowResult(Label10, resistors.r2);
    ShowResult(Label11, resistors.r3);
}

// Azzera: the entries, then the resistors; the suggested capacitors stay.
void Form1::Command2_Click() {
    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text5})
        box->clear();
    for (QLabel* label : {Label9, Label10, Label11})
        ShowResult(label, {});
}

// Esci: the same as the close box.
void Form1::Command3_Click() { close(); }

// Dimensiona C1 e C2: C1 and C2 from fo alone.
void Form1::Command4_Click() {
    const QString fo = Text3->text();
    const auto answer = design::CapacitorSuggestion(View(fo));
    if (const auto* message = std::get_if<design::Message>(&answer)) {
        showMessage_(Caption(message->text));
        return;
    }
    const auto& capacitors = std::get<design::CapacitorTexts>(answer);
    ShowResult(Label12, capacitors.c1);
    ShowResult(Label17, capacitors.c2);
}
