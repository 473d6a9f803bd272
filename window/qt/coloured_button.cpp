// The application's style, with one change for the buttons given to it: the face inside the
// frame is filled with the palette's button colour in place of the style's shading, with a
// dotted focus rectangle inside it. The frame, the focus outline and the caption are still the
// style's.
#include "window/qt/coloured_button.h"

#include <QApplication>
#include <QPainter>
#include <QPen>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

class FlatFaceStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element != PE_PanelButtonCommand)
            return;
        const int frame = pixelMetric(PM_DefaultFrameWidth, option, widget);
        const QRect face = option->rect.adjusted(frame, frame, -frame, -frame);
        painter->fillRect(face, option->palette.button().color());
        // The style's focus outline can vanish against a coloured face: a dotted rectangle in
        // the text colour just inside the frame shows the focus on any colour.
        if (option->state & State_HasFocus) {
            painter->save();
            painter->setPen(QPen(option->palette.buttonText().color(), 1, Qt::DotLine));
            painter->drawRect(face.adjusted(1, 1, -2, -2));
            painter->restore();
        }
    }
};

// One for the application, made from the style in use (or the platform's, when the factory
// does not know it) and deleted with the application.
QStyle* Style() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new FlatFaceStyle(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp);
    }
    return style;
}

}  // namespace

void PaintFaceFlat(QPushButton* button) { button->setStyle(Style()); }
