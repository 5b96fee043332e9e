#include "window/red_text.hpp"

#include "window/theme.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace roadtester {

namespace {

/// Long lines are first measured by a prefix: if that alone is too wide, the
/// rest need not be shaped.
constexpr qsizetype kMeasurePrefix = 2048;

class RedTextAccessible : public QAccessibleWidget {
public:
    explicit RedTextAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::StaticText) {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return static_cast<const RedText*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* red_text_factory(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String(RedText::staticMetaObject.className()) &&
        object->isWidgetType()) {
        return new RedTextAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

} // namespace

RedText::RedText(QWidget* parent) : QWidget(parent) {}

RedText::~RedText() = default;

void RedText::installAccessibility() {
    QAccessible::installFactory(red_text_factory);
}

void RedText::setText(const std::string& utf8) {
    if (utf8 == source_ && !text_.isNull()) {
        return;
    }
    source_ = utf8;
    text_ = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    paragraphs_.clear();
    // A line feed starts a new line; a carriage return before it is part of
    // the line break, not a character to show.
    qsizetype start = 0;
    for (;;) {
        const qsizetype feed = text_.indexOf(QLatin1Char('\n'), start);
        const qsizetype end = feed < 0 ? text_.size() : feed;
        qsizetype length = end - start;
        if (feed >= 0 && length > 0 && text_.at(end - 1) == QLatin1Char('\r')) {
            --length;
        }
        paragraphs_.push_back(text_.mid(start, length));
        if (feed < 0) {
            break;
        }
        start = feed + 1;
    }
    layouts_.clear();
    laid_width_ = -1;
    updateGeometry();
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

namespace {

/// The width of a line laid out on its own, measured the way it is drawn.
qreal unwrapped_width(const QString& line, const QFont& font) {
    QTextLayout layout(line, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine text_line = layout.createLine();
    qreal width = 0;
    if (text_line.isValid()) {
        text_line.setNumColumns(static_cast<int>(line.size()));
        width = text_line.naturalTextWidth();
    }
    layout.endLayout();
    return width;
}

} // namespace

qreal RedText::naturalWidth(qreal limit) const {
    qreal widest = 0;
    for (const QString& paragraph : paragraphs_) {
        if (paragraph.size() > kMeasurePrefix &&
            unwrapped_width(paragraph.left(kMeasurePrefix), font()) > limit) {
            return limit;
        }
        widest = std::max(widest, unwrapped_width(paragraph, font()));
        if (widest >= limit) {
            return limit;
        }
    }
    return widest;
}

void RedText::layOut(qreal width, qreal height_cap) const {
    if (width == laid_width_ && height_cap == laid_cap_) {
        return;
    }
    layouts_.clear();
    laid_width_ = width;
    laid_cap_ = height_cap;
    int lines = 0;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setAlignment(Qt::AlignLeft);
    // A hair of slack so the longest line is not wrapped by rounding.
    const qreal line_width = width + 0.5;
    qreal y = 0;
    for (const QString& paragraph : paragraphs_) {
        if (y >= height_cap && lines > 0) {
            break;
        }
        auto layout = std::make_unique<QTextLayout>(paragraph, font());
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(line_width);
            const qreal glyph_height = line.ascent() + line.descent();
            line.setPosition(QPointF(0, y + (theme::kLineHeight - glyph_height) / 2));
            y += theme::kLineHeight;
            ++lines;
            if (y >= height_cap) {
                break;
            }
        }
        layout->endLayout();
        layouts_.push_back(std::move(layout));
    }
    laid_height_ = y;
}

QSizeF RedText::exactSize(qreal available_width, qreal available_height) const {
    const qreal width = std::min(naturalWidth(available_width), available_width);
    layOut(width, available_height);
    return {width, laid_height_};
}

void RedText::paintEvent(QPaintEvent* event) {
    if (laid_width_ < 0) {
        return;
    }
    QPainter painter(this);
    painter.setPen(theme::kTextRed);
    const QRectF dirty(event->rect());
    for (const auto& layout : layouts_) {
        const QRectF bounds = layout->boundingRect();
        if (bounds.bottom() < dirty.top() || bounds.top() > dirty.bottom()) {
            continue;
        }
        layout->draw(&painter, QPointF(0, 0));
    }
}

void RedText::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        layouts_.clear();
        laid_width_ = -1;
    }
    QWidget::changeEvent(event);
}

} // namespace roadtester
