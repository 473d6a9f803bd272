// A modal box with the text, one OK button, no icon and the program's title as caption; it
// returns when the user has closed it. The text is wrapped at the width that reads best:
// no line starts with a comma, no line holds a word alone, and the lines come out even.
#include "window/qt/show_message.h"

#include "window/control_table.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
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

// The width of the text block, at most `widest` pixels: the fewest lines that read well,
// and of those the narrowest, so that the lines come out as even as they can.
int TextWidth(const QString& text, const QFont& font, int widest) {
    const Wrapping oneLine = Wrap(text, font, std::numeric_limits<int>::max() / 2);
    if (oneLine.width <= widest)
        return oneLine.width;
    Wrapping best = Wrap(text, font, widest);
    qsizetype fewest = best.lines.size() + 1;
    for (int width = widest; width >= widest / 3; --width) {
        Wrapping wrapping = Wrap(text, font, width);
        if (wrapping.lines.size() > fewest)
            break;
        if (ReadsWell(wrapping.lines)) {
            fewest = wrapping.lines.size();
            best = std::move(wrapping);
        }
    }
    return best.width;
}

// Qt's message box, for its role and its translated button, with a plain column in place of
// its grid: the text over the button row, the same margin on every side.
class MessageBox : public QMessageBox {
public:
    MessageBox(const QString& text, QWidget* parent)
        : QMessageBox(QMessageBox::NoIcon, QString::fromUtf16(window::Title), text,
                      QMessageBox::Ok, parent),
          label_(findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        auto* buttons = findChild<QDialogButtonBox*>();
        button(QMessageBox::Ok)->setIcon(QIcon());
        const QMargins margins = layout()->contentsMargins();
        const int spacing = layout()->spacing();
        delete layout();
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(margins);
        column->setSpacing(spacing);
        label_->setContentsMargins(0, 0, 0, 0);
        label_->setWordWrap(true);
        column->addWidget(label_, 0, Qt::AlignLeft | Qt::AlignTop);
        column->addWidget(buttons);
    }

protected:
    // After Qt has sized the box: the label takes the width that reads best and the box
    // fits it, centred over the window again.
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        const int widest = std::min(480, screen()->availableGeometry().width() * 2 / 3);
        label_->setWordWrap(true);
        const int textWidth = TextWidth(text(), label_->font(), widest);
        label_->setFixedWidth(textWidth);
        const QMargins margins = layout()->contentsMargins();
        const int width = std::max(margins.left() + textWidth + margins.right(),
                                   layout()->totalMinimumSize().width());
        setFixedSize(width, layout()->totalHeightForWidth(width));
        adjustPosition(parentWidget());
    }

private:
    QLabel* label_;
};

}  // namespace

void ShowMessage(QWidget* parent, const QString& text) {
    MessageBox box(text, parent);
    box.exec();
}
