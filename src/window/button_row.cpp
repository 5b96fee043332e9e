#include "window/button_row.hpp"

#include <cmath>

namespace roadtester {

ButtonRow::ButtonRow(QWidget* parent) : QWidget(parent) {}

void ButtonRow::addButton(FlatButton* button) {
    button->setParent(this);
    buttons_.push_back(button);
}

QSizeF ButtonRow::exactSize(qreal /*available_width*/, qreal /*available_height*/) const {
    QSizeF size(0, 0);
    for (const FlatButton* button : buttons_) {
        const QSizeF own = button->exactSize();
        size.rwidth() += own.width();
        size.setHeight(std::max(size.height(), own.height()));
    }
    return size;
}

QSize ButtonRow::sizeHint() const {
    return exactSize(0, 0).toSize();
}

void ButtonRow::resizeEvent(QResizeEvent* /*event*/) {
    // Keeps the buttons' exact sizes; edges are rounded so neighbours touch.
    qreal x = 0;
    for (FlatButton* button : buttons_) {
        const QSizeF own = button->exactSize();
        const int left = static_cast<int>(std::lround(x));
        const int right = static_cast<int>(std::lround(x + own.width()));
        // All labels share one font, so every button is as tall as the row.
        button->setGeometry(left, 0, right - left, height());
        x += own.width();
    }
}

} // namespace roadtester
