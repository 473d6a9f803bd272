// Builds Form1 from the control table and wires the buttons: the design commands take the
// entry texts and give result texts or one message; the window writes what they give.
#include "window/qt/form1.h"

#include "design/design.h"
#include "window/qt/accessibility.h"
#include "window/control_table.h"
#include "window/qt/picture_images.h"
#include "window/qt/show_message.h"

#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>

#include <limits>
#include <string_view>

namespace {

constexpr QColor FormColour(192, 192, 255);

QColor BackColour(window::Back back) {
    switch (back) {
    case window::Back::Form: return FormColour;
    case window::Back::White: return QColor(255, 255, 255);
    case window::Back::LightGrey: return QColor(224, 224, 224);
    case window::Back::Blue: return QColor(0, 0, 255);
    case window::Back::Pink: return QColor(255, 128, 255);
    case window::Back::Default: break;
    }
    return {};
}

// "MS Sans Serif" where it exists, else Liberation Sans, metric-compatible and free.
QFont ControlFont(window::FontSpec wanted) {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    font.setPointSizeF(wanted.points);
    font.setBold(wanted.bold);
    return font;
}

Qt::Alignment HorizontalAlignment(window::Align align) {
    switch (align) {
    case window::Align::Left: return Qt::AlignLeft;
    case window::Align::Centre: return Qt::AlignHCenter;
    case window::Align::Right: return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

// The pixmap for a screen of `ratio` device pixels to a pixel: a copy in which each device
// pixel takes the nearest picture pixel, so that one-pixel lines stay black on white where
// the painter would smooth them into grey. At a ratio of 1 the pixmap itself.
QPixmap ForDevicePixelRatio(const QPixmap& pixmap, qreal ratio) {
    if (ratio <= 1)
        return pixmap;
    QPixmap sharp = pixmap.scaled(int(pixmap.width() * ratio), int(pixmap.height() * ratio),
                                  Qt::IgnoreAspectRatio, Qt::FastTransformation);
    sharp.setDevicePixelRatio(ratio);
    return sharp;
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
        picture->setPixmap(
            ForDevicePixelRatio(QPixmap::fromImage(SchematicImage()), picture->devicePixelRatio()));
        widget = picture;
        break;
    }
    }
    widget->setObjectName(QLatin1String(control.name));
    widget->setGeometry(window::Pixels(control.rect.left), window::Pixels(control.rect.top),
                        window::Pixels(control.rect.width), window::Pixels(control.rect.height));
    if (control.font.points > 0)
        widget->setFont(ControlFont(control.font));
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

// The entry text as the design commands take it: UTF-16 code units, untouched.
std::u16string_view Entry(const QLineEdit* box) {
    const QString& text = box->text();
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

template <typename T>
T* Child(const QWidget* form, const char* name) {
    return form->findChild<T*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

QString Caption(const std::u16string& text) { return QString::fromStdU16String(text); }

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
    palette.setColor(QPalette::Window, FormColour);
    setPalette(palette);
    setGeometry(window::Pixels(window::FormRect.left), window::Pixels(window::FormRect.top), window::Pixels(window::FormRect.width),
                window::Pixels(window::FormRect.height));

    // Created in tab order, so that Tab follows the table.
    for (const window::Control& control : window::ControlTable)
        MakeControl(control, this);
    DescribeControls(this);

    Text1 = Child<QLineEdit>(this, "Text1");
    Text2 = Child<QLineEdit>(this, "Text2");
    Text3 = Child<QLineEdit>(this, "Text3");
    Text4 = Child<QLineEdit>(this, "Text4");
    Text5 = Child<QLineEdit>(this, "Text5");
    Label9 = Child<QLabel>(this, "Label9");
    Label10 = Child<QLabel>(this, "Label10");
    Label11 = Child<QLabel>(this, "Label11");
    Label12 = Child<QLabel>(this, "Label12");
    Label17 = Child<QLabel>(this, "Label17");
    connect(Child<QPushButton>(this, "Command1"), &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Child<QPushButton>(this, "Command2"), &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Child<QPushButton>(this, "Command3"), &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Child<QPushButton>(this, "Command4"), &QPushButton::clicked, this, &Form1::Command4_Click);

    Text1->setFocus();
}

// Calcola: R1, R2, R3 from A, B, fo, C1, C2, or the one message of the first failure.
void Form1::Command1_Click() {
    const auto answer = design::ResistorDesign(Entry(Text1), Entry(Text2), Entry(Text3),
                                               Entry(Text4), Entry(Text5), DecimalSeparator());
    if (const auto* message = std::get_if<design::Message>(&answer)) {
        showMessage_(Caption(message->text));
        return;
    }
    const auto& resistors = std::get<design::ResistorTexts>(answer);
    Label9->setText(Caption(resistors.r1));
    Label10->setText(Caption(resistors.r2));
    Label11->setText(Caption(resistors.r3));
}

// Azzera: the entries, then the resistors; the suggested capacitors stay.
void Form1::Command2_Click() {
    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text5})
        box->clear();
    for (QLabel* label : {Label9, Label10, Label11})
        label->clear();
}

// Esci: the same as the close box.
void Form1::Command3_Click() { close(); }

// Dimensiona C1 e C2: C1 and C2 from fo alone.
void Form1::Command4_Click() {
    const auto answer = design::CapacitorSuggestion(Entry(Text3));
    if (const auto* message = std::get_if<design::Message>(&answer)) {
        showMessage_(Caption(message->text));
        return;
    }
    const auto& capacitors = std::get<design::CapacitorTexts>(answer);
    Label12->setText(Caption(capacitors.c1));
    Label17->setText(Caption(capacitors.c2));
}
