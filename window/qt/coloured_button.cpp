// The application's style, with one change for the buttons given to it: the face inside the
// frame is filled with the palette's button colour in place of the style's shading. The frame,
// the focus outline, the caption and the focus rectangle are still the style's.
#include "window/qt/coloured_button.h"

#include <QApplication>
#include <QPainter>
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
        painter->fillRect(option->rect.adjusted(frame, frame, -frame, -frame),
                          option->palette.button().color());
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
