// A result label keeps its accessible name ("R1, resistenza R1, in ohm") and tells its
// caption as the value, the way an entry box tells its text.
#include "window/qt/accessibility.h"

#include "window/control_table.h"

#include <QAccessibleWidget>
#include <QLabel>

#include <mutex>

namespace {

class ResultLabelAccessible : public QAccessibleWidget {
public:
    explicit ResultLabelAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// Result labels by name: Form1 names each control before it is given a caption.
QAccessibleInterface* ResultLabelFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QLabel"))
        return nullptr;
    for (const window::AccessibleText& text : window::AccessibleTexts) {
        if (text.result && object->objectName() == QLatin1String(text.name))
            return new ResultLabelAccessible(static_cast<QLabel*>(object));
    }
    return nullptr;
}

}  // namespace

void InstallResultLabelAccessibility() {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(ResultLabelFactory); });
}

void DescribeControls(QWidget* form) {
    for (const window::AccessibleText& text : window::AccessibleTexts) {
        auto* control = form->findChild<QWidget*>(QLatin1String(text.name));
        control->setAccessibleName(QString::fromUtf16(text.accessibleName));
        control->setAccessibleDescription(QString::fromUtf16(text.description));
    }
}

void ResultChanged(QLabel* label) {
    QAccessibleValueChangeEvent event(label, label->text());
    QAccessible::updateAccessibility(&event);
}
