// A result label names its meaning while empty and its meaning with its caption once it shows
// one ("R1: 159.15E+02 ohm"); its caption is its text too. Every control of the accessible
// texts table is labelled by the caption label beside it.
#include "window/qt/accessibility.h"

#include "window/control_table.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QStyle>

#include <mutex>
#include <utility>

namespace {

class ResultLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    ResultLabelAccessible(QLabel* label, const window::AccessibleText& row)
        : QAccessibleWidget(label, QAccessible::StaticText), row_(row) {}

    // What screen readers were last told; results start empty.
    QString told;

    QString text(QAccessible::Text t) const override {
        const QString caption = Caption();
        if (t == QAccessible::Name && !caption.isEmpty())
            return QString::fromStdU16String(window::AccessibleName(row_, caption.toStdU16String()));
        if (t == QAccessible::Value)
            return caption;
        return QAccessibleWidget::text(t);
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The caption, read only: no selection, the cursor at its start.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        const QString caption = Caption();
        startOffset = qBound(0, startOffset, int(caption.size()));
        endOffset = qBound(startOffset, endOffset, int(caption.size()));
        return caption.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(Caption().size()); }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // Characters where the label paints them, one line in the label's alignment, on the screen.
    QRect characterRect(int offset) const override {
        const QString caption = Caption();
        if (offset < 0 || offset >= caption.size())
            return {};
        const QFontMetrics metrics = Label()->fontMetrics();
        const QRect line = LineRect();
        const int left = line.left() + metrics.horizontalAdvance(caption.left(offset));
        const QRect rect(left, line.top(), metrics.horizontalAdvance(caption.at(offset)),
                         line.height());
        return QRect(Label()->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        for (int offset = 0; offset < characterCount(); ++offset) {
            if (characterRect(offset).contains(point))
                return offset;
        }
        return -1;
    }

private:
    const QLabel* Label() const { return static_cast<const QLabel*>(widget()); }
    QString Caption() const { return Label()->text(); }

    // The painted line in the label's own coordinates, laid out as QLabel lays out plain text.
    QRect LineRect() const {
        const QLabel* label = Label();
        const QFontMetrics metrics = label->fontMetrics();
        QRect room = label->contentsRect().marginsRemoved(
            QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
        int indent = label->indent();
        if (indent < 0 && label->frameWidth() > 0)
            indent = metrics.horizontalAdvance(u'x') / 2;
        if (indent > 0) {
            if (label->alignment() & Qt::AlignLeft)
                room.setLeft(room.left() + indent);
            if (label->alignment() & Qt::AlignRight)
                room.setRight(room.right() - indent);
        }
        const QSize size(metrics.horizontalAdvance(Caption()), metrics.height());
        return QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, room);
    }

    const window::AccessibleText& row_;
};

// Result labels by name: Form1 names each control before it is given a caption.
QAccessibleInterface* ResultLabelFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QLabel"))
        return nullptr;
    for (const window::AccessibleText& row : window::AccessibleTexts) {
        const std::string_view name = row.control->name;
        if (row.Result() && object->objectName() == QLatin1String(name.data(), qsizetype(name.size())))
            return new ResultLabelAccessible(static_cast<QLabel*>(object), row);
    }
    return nullptr;
}

}  // namespace

void InstallResultLabelAccessibility() {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(ResultLabelFactory); });
}

void DescribeControls(std::span<QWidget* const> controls) {
    for (const window::AccessibleText& row : window::AccessibleTexts) {
        QWidget* described = controls[row.control.Row()];
        described->setAccessibleName(QString::fromUtf16(row.name));
        described->setAccessibleDescription(QString::fromUtf16(row.description));
        // A buddy is what Qt reports as the labelled-by relation, both ways.
        if (row.label)
            static_cast<QLabel*>(controls[row.label->Row()])->setBuddy(described);
    }
}

void ResultChanged(QLabel* label) {
    auto* accessible =
        dynamic_cast<ResultLabelAccessible*>(QAccessible::queryAccessibleInterface(label));
    if (!accessible || accessible->told == label->text())
        return;
    const QString before = std::exchange(accessible->told, label->text());
    // The text as removed and inserted, then the name that carries it.
    QAccessibleTextUpdateEvent text(label, 0, before, label->text());
    QAccessible::updateAccessibility(&text);
    QAccessibleEvent name(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
}
