#include "window/column_layout.hpp"

#include "window/theme.hpp"

#include <QWidget>
#include <cmath>

namespace roadtester {

ColumnLayout::ColumnLayout(QWidget* parent) : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

ColumnLayout::~ColumnLayout() {
    for (const Entry& entry : entries_) {
        delete entry.layout_item;
    }
}

void ColumnLayout::addColumnWidget(QWidget* widget, const ColumnItem* item) {
    addChildWidget(widget);
    entries_.push_back({new QWidgetItem(widget), item});
    invalidate();
}

void ColumnLayout::addItem(QLayoutItem* item) {
    entries_.push_back({item, nullptr});
}

QLayoutItem* ColumnLayout::itemAt(int index) const {
    return index >= 0 && index < count() ? entries_[static_cast<std::size_t>(index)].layout_item
                                         : nullptr;
}

QLayoutItem* ColumnLayout::takeAt(int index) {
    if (index < 0 || index >= count()) {
        return nullptr;
    }
    QLayoutItem* item = entries_[static_cast<std::size_t>(index)].layout_item;
    entries_.erase(entries_.begin() + index);
    return item;
}

int ColumnLayout::count() const {
    return static_cast<int>(entries_.size());
}

QSize ColumnLayout::sizeHint() const {
    return theme::kInitialWindowSize;
}

// The window has no smallest size: what does not fit is cut off.
QSize ColumnLayout::minimumSize() const {
    return {0, 0};
}

Qt::Orientations ColumnLayout::expandingDirections() const {
    return {};
}

void ColumnLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    constexpr qreal pad = theme::kColumnPadding;
    const qreal inner_width = std::max<qreal>(0, rect.width() - 2 * pad);
    const qreal inner_height = std::max<qreal>(0, rect.height() - 2 * pad);

    // First everything but the picture, each told the height the ones
    // before it leave, so text that could never be seen is not laid out.
    std::vector<QSizeF> sizes(entries_.size(), QSizeF(0, 0));
    qreal used = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const ColumnItem* item = entries_[i].column_item;
        if (item != nullptr && !item->takesLeftoverHeight()) {
            sizes[i] = item->exactSize(inner_width, std::max<qreal>(0, inner_height - used));
        } else if (item == nullptr) {
            sizes[i] = entries_[i].layout_item->sizeHint();
        }
        used += sizes[i].height();
    }
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const ColumnItem* item = entries_[i].column_item;
        if (item != nullptr && item->takesLeftoverHeight()) {
            sizes[i] = item->exactSize(inner_width, std::max<qreal>(0, inner_height - used));
        }
    }

    // Edges are rounded, not sizes, so neighbours always touch.
    qreal y = rect.top() + pad;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const QSizeF size = sizes[i];
        // Wider than the column: start at the padding and be cut at the right.
        const qreal x = rect.left() + pad + std::max<qreal>(0, (inner_width - size.width()) / 2);
        const int left = static_cast<int>(std::lround(x));
        const int top = static_cast<int>(std::lround(y));
        const int right = static_cast<int>(std::lround(x + size.width()));
        const int bottom = static_cast<int>(std::lround(y + size.height()));
        const QRect placed(left, top, right - left, bottom - top);
        // Set on the widget itself: QWidgetItem would bend the rectangle to size hints.
        if (QWidget* widget = entries_[i].layout_item->widget()) {
            widget->setGeometry(placed);
        } else {
            entries_[i].layout_item->setGeometry(placed);
        }
        y += size.height();
    }
}

} // namespace roadtester
