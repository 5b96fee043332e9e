#include "window/picture_view.hpp"

#include "window/theme.hpp"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <cmath>

namespace roadtester {

namespace {

thread_local bool g_decoding = false;

/// Marks the time of one decode, so that the decoder's warnings are dropped.
class DecodingScope {
public:
    DecodingScope() { g_decoding = true; }
    ~DecodingScope() { g_decoding = false; }
    DecodingScope(const DecodingScope&) = delete;
    DecodingScope& operator=(const DecodingScope&) = delete;
};

} // namespace

PictureView::PictureView(QWidget* parent) : QWidget(parent) {}

bool PictureView::decoding() {
    return g_decoding;
}

QImage PictureView::decode(const QString& path) {
    if (path.isEmpty()) {
        return {};
    }
    const DecodingScope scope;
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (format.isEmpty()) {
        return {};
    }
    QImageReader reader(path, format);
    // The extension alone decides the format: a PNG named .jpg is not a JPEG.
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid()) {
        // Refuse a decompression bomb before any pixel memory is taken.
        const double bytes = 4.0 * size.width() * size.height();
        if (bytes > QImageReader::allocationLimit() * 1024.0 * 1024.0) {
            return {};
        }
    }
    QImage image = reader.read();
    if (image.isNull()) {
        return {};
    }
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

void PictureView::setImagePath(const std::string& path) {
    if (has_path_ && path == path_) {
        return;
    }
    path_ = path;
    has_path_ = true;
    picture_ = decode(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
    scaled_ = QImage();
    updateGeometry();
    update();
}

QSizeF PictureView::exactSize(qreal available_width, qreal available_height) const {
    const qreal area_width = std::min<qreal>(theme::kPictureWidth, available_width);
    if (picture_.isNull()) {
        return {area_width, 0};
    }
    const qreal w = picture_.width();
    const qreal h = picture_.height();
    qreal height = w <= area_width ? h : h * area_width / w;
    height = std::min(height, available_height);
    return {area_width, height};
}

void PictureView::paintEvent(QPaintEvent* /*event*/) {
    if (picture_.isNull() || width() <= 0 || height() <= 0) {
        return;
    }
    // Fit into the area, never enlarged, aspect kept, centred.
    const qreal scale =
        std::min({1.0, qreal(width()) / picture_.width(), qreal(height()) / picture_.height()});
    const QSizeF drawn(picture_.width() * scale, picture_.height() * scale);
    const QPointF origin((width() - drawn.width()) / 2, (height() - drawn.height()) / 2);
    const qreal ratio = devicePixelRatioF();
    const QSize device_size(static_cast<int>(std::lround(drawn.width() * ratio)),
                            static_cast<int>(std::lround(drawn.height() * ratio)));
    if (device_size.isEmpty()) {
        return;
    }
    if (scaled_.size() != device_size) {
        scaled_ =
            device_size == picture_.size()
                ? picture_
                : picture_.scaled(device_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled_.setDevicePixelRatio(ratio);
    }
    QPainter painter(this);
    painter.drawImage(origin, scaled_);
}

} // namespace roadtester
