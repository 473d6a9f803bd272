// A modal box with the text, one OK button, no icon and the program's title as caption; it
// returns when the user has closed it. The text is wrapped at the width that reads best:
// no line starts with a comma, no line holds a word alone, and the lines come out even; the
// box is never too narrow for its title bar to show the whole title.
#include "window/qt/show_message.h"

#include "window/control_table.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The lines of a text as a word-wrapping label of that width draws them, and the width in
// whole pixels that those lines need.
struct Wrapping {
    QStringList lines;
    int width = 0;
};

Wrapping Wrap(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    Wrapping wrapping;
    qreal widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        wrapping.lines << text.mid(line.textStart(), line.textLength()).trimmed();
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    wrapping.width = int(std::ceil(widest));
    return wrapping;
}

bool ReadsWell(const QStringList& lines) {
    if (lines.size() == 1)
        return true;
    return std::none_of(lines.begin(), lines.end(), [](const QString& line) {
        return line.startsWith(u',') || !line.contains(u' ');
    });
}

// The width of the text block, from `least` to `widest` pixels: the fewest lines that read
// well, and of those the narrowest, so that the lines come out as even as they can. Wrapped
// at `least` or more, the lines break the same in a block widened to `least`.
int TextWidth(const QString& text, const QFont& font, int least, int widest) {
    const Wrapping oneLine = Wrap(text, font, std::numeric_limits<int>::max() / 2);
    if (oneLine.width <= widest)
        return std::max(oneLine.width, least);
    Wrapping best = Wrap(text, font, widest);
    qsizetype fewest = best.lines.size() + 1;
    for (int width = widest; width >= std::max(widest / 3, least); --width) {
        Wrapping wrapping = Wrap(text, font, width);
        if (wrapping.lines.size() > fewest)
            break;
        if (ReadsWell(wrapping.lines)) {
            fewest = wrapping.lines.size();
            best = std::move(wrapping);
        }
    }
    return std::max(best.width, least);
}

// How wide a frame must be for its title bar to show the whole title: the title in the
// title-bar font, bold as window managers draw it, and room for the window icon and three
// buttons. Openbox's Clearlooks centres the title between 52 pixels on either side at a
// 13-pixel font, 8 of the font's heights; counted here as 10, a quarter more, for themes with
// wider buttons.
int TitleBarWidth(const QWidget* box) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font, box);
    return metrics.horizontalAdvance(box->windowTitle()) + 10 * metrics.height();
}

}  // namespace

// The text over one OK button, the style's layout margin on every side. Its size and place
// are fixed before it shows, the height from the label's own height for the chosen width, so
// that the window system gets the whole box at once.
class MessageDialog : public QDialog {
    Q_OBJECT

public:
    MessageDialog(const QString& text, QWidget* parent)
        : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
        setWindowTitle(QString::fromUtf16(window::Title));
        setWindowModality(Qt::ApplicationModal);

        auto* label = new QLabel(this);
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);

        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
        buttons->setCenterButtons(
            style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this));
        buttons->button(QDialogButtonBox::Ok)->setIcon(QIcon());
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

        auto* column = new QVBoxLayout(this);
        const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this);
        column->setContentsMargins(margin, margin, margin, margin);
        column->addWidget(label);
        column->addWidget(buttons);
        column->setSizeConstraint(QLayout::SetFixedSize);

        // As wide as the whole title needs, short messages too; long ones as they wrap.
        const int widest = std::min(480, screen()->availableGeometry().width() * 2 / 3);
        const int least = std::min(TitleBarWidth(this) - 2 * margin, widest);
        const int width = std::max(TextWidth(text, label->font(), least, widest),
                                   buttons->sizeHint().width());
        label->setFixedSize(width, label->heightForWidth(width));
        column->activate();
        if (parent)
            CentreOver(parent->window());
    }

private:
    // Framed as the window is, the box's frame centred over the window's frame, inside the
    // screen's free area. Qt's own placement guesses a frame where there is none.
    void CentreOver(const QWidget* owner) {
        const QRect outer = owner->frameGeometry();
        QRect frame(QPoint(), size() + outer.size() - owner->size());
        frame.moveCenter(outer.center());
        const QRect area = owner->screen()->availableGeometry();
        const window::PixelRect placed =
            window::OnScreen({frame.x(), frame.y(), frame.width(), frame.height()},
                             {area.x(), area.y(), area.width(), area.height()});
        move(placed.left, placed.top);
    }
};

namespace {

// Screen readers meet the box as an alert, which they read whole when it appears.
QAccessibleInterface* AlertAccessible(const QString& key, QObject* object) {
    if (key == QLatin1String(MessageDialog::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
    return nullptr;
}

}  // namespace

void ShowMessage(QWidget* parent, const QString& text) {
    static const bool installed = (QAccessible::installFactory(AlertAccessible), true);
    Q_UNUSED(installed);
    MessageDialog box(text, parent);
    box.exec();
}

#include "show_message.moc"
