// Builds Form1 from the control table and wires the buttons: each press hands the entry texts
// to the window's commands and applies what they answer: new texts, one message, or the end.
#include "window/qt/form1.h"

#include "window/qt/accessibility.h"
#include "window/qt/application.h"
#include "window/qt/coloured_button.h"
#include "window/control_table.h"
#include "window/form1_commands.h"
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

QRect ToQRect(window::PixelRect rect) { return QRect(rect.left, rect.top, rect.width, rect.height); }

QRect PixelRect(window::LayoutRect rect) { return ToQRect(window::Pixels(rect)); }

// The window's place on the primary screen's free area, in the scale in use.
QRect OnScreen(QRect client) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return client;
    const QRect area = screen->availableGeometry();
    return ToQRect(window::OnScreen({client.x(), client.y(), client.width(), client.height()},
                                    {area.x(), area.y(), area.width(), area.height()}));
}

QString Name(const window::Control& control) {
    return QString::fromLatin1(control.name.data(), qsizetype(control.name.size()));
}

QWidget* MakeControl(const window::Control& control, QWidget* parent) {
    QWidget* widget = nullptr;
    const QString caption = QString::fromUtf16(control.caption);
    switch (control.kind) {
    case window::Kind::Label: {
        auto* label = new QLabel(parent);
        label->setObjectName(Name(control));  // before the caption: see accessibility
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
        if (control.back != window::Back::Default)
            PaintFaceFlat(button);  // in the palette's Button colour, set below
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
    widget->setObjectName(Name(control));
    widget->setGeometry(PixelRect(control.rect));
    if (control.font.points > 0)
        widget->setFont(WindowFont(control.font));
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
    InstallAccessibility();
    if (!showMessage_)
        showMessage_ = [this](const QString& text) { ShowMessage(this, text); };

    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf16(window::Title));
    setWindowIcon(WindowIcon());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, BackColour(window::Back::Form));
    setPalette(palette);
    setGeometry(OnScreen(PixelRect(window::FormRect)));
    // Never smaller than the form, so that every control stays in reach; in logical pixels,
    // which Qt scales to the screen's device pixels.
    setMinimumSize(PixelRect(window::FormRect).size());

    // Created in tab order, so that Tab follows the table.
    for (std::size_t row = 0; row < controls_.size(); ++row)
        controls_[row] = MakeControl(window::ControlTable[row], this);
    DescribeControls(controls_);
    // Every button's press goes to the window's commands.
    for (std::size_t row = 0; row < controls_.size(); ++row) {
        const window::ControlId id = window::ControlId::AtRow(row);
        if (id->kind == window::Kind::Button)
            connect(static_cast<QPushButton*>(controls_[row]), &QPushButton::clicked, this,
                    [this, id] { Press(id); });
    }

    Control(window::Id("Text1"))->setFocus();
}

QWidget* Form1::Control(window::ControlId id) const { return controls_[id.Row()]; }

void Form1::Press(window::ControlId button) {
    std::array<QString, window::EntryBoxes.size()> texts;  // the views' storage
    window::EntryTexts entries;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const window::ControlId box = window::EntryBoxes[i];
        texts[i] = static_cast<QLineEdit*>(Control(box))->text();
        entries[box] = View(texts[i]);
    }
    const window::Answer answer = window::Press(button, entries, DecimalSeparator());
    if (const auto* message = std::get_if<window::ShowMessage>(&answer))
        showMessage_(Caption(message->text));
    else if (std::holds_alternative<window::EndProgram>(answer))
        close();
    else
        Apply(std::get<window::Writes>(answer));
}

void Form1::Apply(const window::Writes& writes) {
    for (const window::Write& write : writes.writes) {
        QWidget* control = Control(write.control);
        if (write.control->kind == window::Kind::EntryBox)
            static_cast<QLineEdit*>(control)->setText(Caption(write.text));
        else
            ShowResult(static_cast<QLabel*>(control), write.text);
    }
    Announce(this, Caption(window::Announcement(writes)));
}
