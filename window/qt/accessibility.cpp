// Form1 is a frame whose last accessible child is a notification that shows only while a
// press's results are told; entry boxes answer their text as one run of attributes; a result
// label names its meaning while empty and its meaning with its caption once it shows one
// ("R1: 159.15E+02 ohm"), its caption its text too. Every control of the accessible texts
// table is labelled by the caption label beside it.
#include "window/qt/accessibility.h"

#include "window/control_table.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <mutex>
#include <utility>

namespace {

// The text interface of a control that paints one line: its characters, as one run without
// attributes of its own (as screen readers expect of a plain line), where each character is
// painted on the screen, and the character under a point. The control gives the line's text
// and its geometry.
class OneLineText : public QAccessibleTextInterface {
public:
    QString text(int startOffset, int endOffset) const override {
        const QString line = LineText();
        startOffset = qBound(0, startOffset, int(line.size()));
        endOffset = qBound(startOffset, endOffset, int(line.size()));
        return line.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(LineText().size()); }
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    QRect characterRect(int offset) const override {
        const QString line = LineText();
        if (offset < 0 || offset >= line.size())
            return {};
        const QFontMetrics metrics = Painter()->fontMetrics();
        const QRect painted = PaintedLine();
        const int left = TextLeft(painted) + metrics.horizontalAdvance(line.left(offset));
        const QRect rect(left, painted.top(), metrics.horizontalAdvance(line.at(offset)),
                         painted.height());
        return QRect(Painter()->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        for (int offset = 0; offset < characterCount(); ++offset) {
            if (characterRect(offset).contains(point))
                return offset;
        }
        return -1;
    }

protected:
    virtual QString LineText() const = 0;
    virtual const QWidget* Painter() const = 0;
    // The painted line in the control's own coordinates, and where its first character starts.
    virtual QRect PaintedLine() const = 0;
    virtual int TextLeft(const QRect& line) const { return line.left(); }
};

class ResultLabelAccessible : public QAccessibleWidget, public OneLineText {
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
    void scrollToSubstring(int, int) override {}

private:
    const QLabel* Label() const { return static_cast<const QLabel*>(widget()); }
    QString Caption() const { return Label()->text(); }
    QString LineText() const override { return Caption(); }
    const QWidget* Painter() const override { return Label(); }

    // One line in the label's alignment, laid out as QLabel lays out plain text.
    QRect PaintedLine() const override {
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

// An entry box: its text, selection and cursor, edited as the user edits it. The text is one
// run without attributes of its own, as screen readers expect of a plain line.
class EntryBoxAccessible : public QAccessibleWidget,
                           public OneLineText,
                           public QAccessibleEditableTextInterface {
public:
    explicit EntryBoxAccessible(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Box()->isReadOnly();
        state.readOnly = Box()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return Box()->text();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value)
            Box()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The one selection a line has.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !Box()->hasSelectedText())
            return;
        *startOffset = Box()->selectionStart();
        *endOffset = Box()->selectionEnd();
    }
    int selectionCount() const override { return Box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0)
            Box()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0)
            Box()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return Box()->cursorPosition(); }
    void setCursorPosition(int position) override { Box()->setCursorPosition(position); }

    void scrollToSubstring(int startIndex, int endIndex) override {
        // The box scrolls to keep its cursor in view.
        Box()->setCursorPosition(endIndex);
        Box()->setCursorPosition(startIndex);
    }

    void deleteText(int startOffset, int endOffset) override {
        if (Box()->isReadOnly() || endOffset <= startOffset)
            return;
        Box()->setSelection(startOffset, endOffset - startOffset);
        Box()->del();
    }
    void insertText(int offset, const QString& text) override {
        if (Box()->isReadOnly())
            return;
        Box()->setCursorPosition(offset);
        Box()->insert(text);
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (Box()->isReadOnly())
            return;
        Box()->setSelection(startOffset, endOffset - startOffset);
        Box()->insert(text);
    }

private:
    QLineEdit* Box() const { return static_cast<QLineEdit*>(widget()); }
    QString LineText() const override { return Box()->text(); }
    const QWidget* Painter() const override { return Box(); }

    // The line that the box paints its text in: the style's contents less the text margins,
    // 2 pixels in from each side, the font's height centred.
    QRect PaintedLine() const override {
        const QLineEdit* box = Box();
        QStyleOptionFrame frame;
        frame.initFrom(box);
        frame.rect = box->contentsRect();
        frame.lineWidth =
            box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box) : 0;
        frame.midLineWidth = 0;
        frame.state |= QStyle::State_Sunken;
        const QRect room = box->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &frame, box)
                               .marginsRemoved(box->textMargins());
        const int height = box->fontMetrics().height();
        return QRect(room.left() + 2, room.top() + (room.height() - height + 1) / 2,
                     room.width() - 4, height);
    }
    // Where the text's first character starts: placed by the alignment while the text fits,
    // otherwise scrolled so that the character under the line's left edge starts there.
    int TextLeft(const QRect& line) const override {
        QLineEdit* box = Box();
        const QFontMetrics metrics = box->fontMetrics();
        const QString text = box->text();
        const int width = metrics.horizontalAdvance(text);
        if (width + 1 > line.width()) {
            const int first = box->cursorPositionAt(QPoint(line.left(), line.center().y()));
            return line.left() - metrics.horizontalAdvance(text.left(first));
        }
        const Qt::Alignment align = QStyle::visualAlignment(box->layoutDirection(), box->alignment());
        if (align & Qt::AlignRight)
            return line.right() - width;
        if (align & Qt::AlignHCenter)
            return line.left() + (line.width() - width) / 2;
        return line.left();
    }
};

// Where a window's announcements come from: an object of the window, no widget, made once.
QObject* AnnouncerOf(QWidget* window);

// Form1: a frame, not a plain filler, so that its title is read as the window's; its
// controls, and after them the notification that tells a press's results.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}

    int childCount() const override { return QAccessibleWidget::childCount() + 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == QAccessibleWidget::childCount())
            return QAccessible::queryAccessibleInterface(AnnouncerOf(widget()));
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child && child->object() && child->object() == AnnouncerOf(widget()))
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }
};

// A notification without a place on the screen: hidden, except for the moment in which it
// is shown to tell its text.
class AnnouncerAccessible : public QAccessibleObject {
public:
    explicit AnnouncerAccessible(QObject* announcer) : QAccessibleObject(announcer) {}

    QString told;
    bool showing = false;

    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !showing;
        return state;
    }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? told : QString(); }
    QWindow* window() const override { return Window()->windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Window()); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

private:
    QWidget* Window() const { return static_cast<QWidget*>(object()->parent()); }
};

QObject* AnnouncerOf(QWidget* window) {
    const QString name = QStringLiteral("announcer");
    if (QObject* announcer = window->findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return announcer;
    auto* announcer = new QObject(window);
    announcer->setObjectName(name);
    QAccessible::registerAccessibleInterface(new AnnouncerAccessible(announcer));
    return announcer;
}

// The window itself, its entry boxes, and the result labels by name: Form1 names each
// control before it is given a caption.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className == QLatin1String("Form1"))
        return new FormAccessible(static_cast<QWidget*>(object));
    if (className == QLatin1String("QLineEdit"))
        return new EntryBoxAccessible(static_cast<QLineEdit*>(object));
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

void InstallAccessibility() {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(Factory); });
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

void Announce(QWidget* window, const QString& text) {
    if (text.isEmpty())
        return;
    QObject* announcer = AnnouncerOf(window);
    auto* accessible =
        static_cast<AnnouncerAccessible*>(QAccessible::queryAccessibleInterface(announcer));
    // The new text, then the notification shown, which screen readers speak, and hidden again.
    accessible->told = text;
    QAccessibleEvent name(announcer, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    accessible->showing = true;
    QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    accessible->showing = false;
    QAccessibleEvent hidden(announcer, QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&hidden);
}
