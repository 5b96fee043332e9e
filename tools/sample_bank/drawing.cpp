#include "drawing.hpp"

#include <QPainterPath>
#include <QtMath>
#include <cmath>

namespace roadtester::sample {

namespace {

const QColor kRed(0xC8, 0x10, 0x2E);
const QColor kBlue(0x00, 0x4F, 0xA3);
const QColor kYellow(0xFF, 0xC7, 0x2C);
const QColor kGrey(0x8C, 0x8C, 0x8C);

QFont sign_font(qreal pixels, bool bold = true) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    font.setBold(bold);
    return font;
}

void centred_text(QPainter& p, const QRectF& box, const QString& text, qreal pixels,
                  const QColor& colour) {
    p.setFont(sign_font(pixels));
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

QPolygonF triangle(const QRectF& b, bool point_up) {
    const qreal h = b.width() * std::sqrt(3.0) / 2;
    const qreal top = b.center().y() - h / 2;
    if (point_up) {
        return QPolygonF({QPointF(b.center().x(), top), QPointF(b.right(), top + h),
                          QPointF(b.left(), top + h)});
    }
    return QPolygonF(
        {QPointF(b.left(), top), QPointF(b.right(), top), QPointF(b.center().x(), top + h)});
}

/// A white triangle with a red border; gives the inner area for the symbol.
QRectF warning_triangle(QPainter& p, const QRectF& b, bool point_up) {
    const qreal s = b.width();
    p.setPen(QPen(kRed, s * 0.09, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPolygon(triangle(b.adjusted(s * 0.05, s * 0.05, -s * 0.05, -s * 0.05), point_up));
    const qreal inner = s * 0.42;
    const qreal dy = point_up ? s * 0.08 : -s * 0.12;
    return {b.center().x() - inner / 2, b.center().y() - inner / 2 + dy, inner, inner};
}

void disc(QPainter& p, const QRectF& b, const QColor& fill, const QColor& ring, qreal ring_width) {
    p.setPen(ring_width > 0 ? QPen(ring, ring_width) : Qt::NoPen);
    p.setBrush(fill);
    const qreal inset = ring_width / 2;
    p.drawEllipse(b.adjusted(inset, inset, -inset, -inset));
}

void car_rear(QPainter& p, QPointF centre, qreal w, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const QRectF body(centre.x() - w / 2, centre.y() - w * 0.25, w, w * 0.45);
    p.drawRoundedRect(body, w * 0.12, w * 0.12);
    QPolygonF roof({QPointF(body.left() + w * 0.15, body.top()),
                    QPointF(body.left() + w * 0.28, body.top() - w * 0.3),
                    QPointF(body.right() - w * 0.28, body.top() - w * 0.3),
                    QPointF(body.right() - w * 0.15, body.top())});
    p.drawPolygon(roof);
    p.drawRect(QRectF(body.left() + w * 0.05, body.bottom(), w * 0.2, w * 0.15));
    p.drawRect(QRectF(body.right() - w * 0.25, body.bottom(), w * 0.2, w * 0.15));
}

} // namespace

QPainterPath arrow_path(QPointF from, QPointF to, qreal shaft, qreal head) {
    const QLineF line(from, to);
    const qreal length = line.length();
    QPainterPath path;
    if (length <= head) {
        return path;
    }
    QTransform turn;
    turn.translate(from.x(), from.y());
    turn.rotate(-line.angle());
    path.moveTo(0, -shaft / 2);
    path.lineTo(length - head, -shaft / 2);
    path.lineTo(length - head, -head * 0.6);
    path.lineTo(length, 0);
    path.lineTo(length - head, head * 0.6);
    path.lineTo(length - head, shaft / 2);
    path.lineTo(0, shaft / 2);
    path.closeSubpath();
    return turn.map(path);
}

void draw_sign(QPainter& p, const QRectF& box, SignShape shape, int number) {
    const qreal s = std::min(box.width(), box.height());
    const QRectF b(box.center().x() - s / 2, box.center().y() - s / 2, s, s);
    const QPointF c = b.center();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    switch (shape) {
    case SignShape::Stop: {
        QPolygonF octagon;
        for (int i = 0; i < 8; ++i) {
            const qreal angle = qDegreesToRadians(22.5 + 45.0 * i);
            octagon << QPointF(c.x() + s / 2 * std::cos(angle), c.y() + s / 2 * std::sin(angle));
        }
        p.setPen(QPen(Qt::white, s * 0.04));
        p.setBrush(kRed);
        p.drawPolygon(octagon);
        centred_text(p, b, QStringLiteral("STOP"), s * 0.27, Qt::white);
        break;
    }
    case SignShape::GiveWay:
        warning_triangle(p, b, false);
        break;
    case SignShape::PriorityRoad:
    case SignShape::EndOfPriorityRoad: {
        p.translate(c);
        p.rotate(45);
        const qreal side = s / std::sqrt(2.0) * 0.95;
        p.setPen(QPen(Qt::black, s * 0.01));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(-side / 2, -side / 2, side, side));
        const qreal inner = side * 0.62;
        p.setPen(Qt::NoPen);
        p.setBrush(kYellow);
        p.drawRect(QRectF(-inner / 2, -inner / 2, inner, inner));
        if (shape == SignShape::EndOfPriorityRoad) {
            p.setBrush(Qt::black);
            for (int i = -2; i <= 2; ++i) {
                p.drawRect(QRectF(-side / 2, i * side * 0.045 - side * 0.015, side, side * 0.03));
            }
        }
        break;
    }
    case SignShape::NoEntry:
        disc(p, b, kRed, kRed, 0);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(c.x() - s * 0.36, c.y() - s * 0.09, s * 0.72, s * 0.18));
        break;
    case SignShape::ClosedToAllVehicles:
        disc(p, b, Qt::white, kRed, s * 0.12);
        break;
    case SignShape::SpeedLimit:
        disc(p, b, Qt::white, kRed, s * 0.12);
        centred_text(p, b, QString::number(number), s * 0.3, Qt::black);
        break;
    case SignShape::EndOfSpeedLimit:
        disc(p, b, Qt::white, kGrey, s * 0.02);
        centred_text(p, b, QString::number(number), s * 0.3, kGrey);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.translate(c);
        p.rotate(-45);
        p.drawRect(QRectF(-s * 0.47, -s * 0.035, s * 0.94, s * 0.07));
        break;
    case SignShape::NoOvertaking:
        disc(p, b, Qt::white, kRed, s * 0.12);
        car_rear(p, QPointF(c.x() - s * 0.15, c.y() + s * 0.04), s * 0.25, kRed);
        car_rear(p, QPointF(c.x() + s * 0.15, c.y() + s * 0.04), s * 0.25, Qt::black);
        break;
    case SignShape::AheadOnly:
        disc(p, b, kBlue, Qt::white, s * 0.02);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(arrow_path(QPointF(c.x(), c.y() + s * 0.32), QPointF(c.x(), c.y() - s * 0.32),
                              s * 0.12, s * 0.25));
        break;
    case SignShape::TurnRightAhead: {
        disc(p, b, kBlue, Qt::white, s * 0.02);
        p.setPen(QPen(Qt::white, s * 0.12, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        QPainterPath bend;
        bend.moveTo(c.x() - s * 0.1, c.y() + s * 0.32);
        bend.lineTo(c.x() - s * 0.1, c.y());
        bend.quadTo(c.x() - s * 0.1, c.y() - s * 0.08, c.x(), c.y() - s * 0.08);
        bend.lineTo(c.x() + s * 0.1, c.y() - s * 0.08);
        p.drawPath(bend);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(arrow_path(QPointF(c.x() + s * 0.05, c.y() - s * 0.08),
                              QPointF(c.x() + s * 0.35, c.y() - s * 0.08), s * 0.12, s * 0.22));
        break;
    }
    case SignShape::Roundabout: {
        disc(p, b, kBlue, Qt::white, s * 0.02);
        // Three arrows chasing each other anticlockwise.
        const qreal r = s * 0.22;
        for (int i = 0; i < 3; ++i) {
            const qreal start = 90.0 + 120.0 * i;
            QPainterPath arc;
            const QRectF ring(c.x() - r, c.y() - r, 2 * r, 2 * r);
            arc.arcMoveTo(ring, start - 70);
            arc.arcTo(ring, start - 70, 75);
            p.setPen(QPen(Qt::white, s * 0.08, Qt::SolidLine, Qt::FlatCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(arc);
            const qreal end = qDegreesToRadians(start + 5);
            const QPointF tip(c.x() + r * std::cos(end), c.y() - r * std::sin(end));
            const QPointF tangent(-std::sin(end), -std::cos(end));
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawPath(
                arrow_path(tip - tangent * s * 0.01, tip + tangent * s * 0.14, s * 0.01, s * 0.14));
        }
        break;
    }
    case SignShape::Crossroads: {
        const QRectF in = warning_triangle(p, b, true);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        const qreal w = in.width() * 0.14;
        p.drawRect(QRectF(in.center().x() - w / 2, in.top(), w, in.height()));
        p.drawRect(
            QRectF(in.left() + in.width() * 0.1, in.center().y() - w / 2, in.width() * 0.8, w));
        break;
    }
    case SignShape::MinorRoadJunction: {
        const QRectF in = warning_triangle(p, b, true);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        const qreal wide = in.width() * 0.2;
        const qreal thin = in.width() * 0.08;
        p.drawRect(QRectF(in.center().x() - wide / 2, in.top(), wide, in.height()));
        p.drawRect(QRectF(in.left() + in.width() * 0.1, in.center().y() - thin / 2,
                          in.width() * 0.8, thin));
        break;
    }
    case SignShape::OtherDanger: {
        const QRectF in = warning_triangle(p, b, true);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        const qreal w = in.width() * 0.14;
        p.drawRoundedRect(QRectF(in.center().x() - w / 2, in.top(), w, in.height() * 0.68), w / 3,
                          w / 3);
        p.drawEllipse(QPointF(in.center().x(), in.bottom() - w * 0.6), w * 0.6, w * 0.6);
        break;
    }
    case SignShape::TwoWayTraffic: {
        const QRectF in = warning_triangle(p, b, true);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        const qreal dx = in.width() * 0.16;
        // Right-hand traffic: our direction on the right, the oncoming on the left.
        p.drawPath(arrow_path(QPointF(in.center().x() + dx, in.bottom()),
                              QPointF(in.center().x() + dx, in.top()), in.width() * 0.1,
                              in.width() * 0.28));
        p.drawPath(arrow_path(QPointF(in.center().x() - dx, in.top()),
                              QPointF(in.center().x() - dx, in.bottom()), in.width() * 0.1,
                              in.width() * 0.28));
        break;
    }
    case SignShape::NoStopping:
    case SignShape::NoParking: {
        disc(p, b, kBlue, kRed, s * 0.12);
        p.setPen(QPen(kRed, s * 0.1));
        const qreal r = s * 0.26;
        p.drawLine(QPointF(c.x() - r, c.y() - r), QPointF(c.x() + r, c.y() + r));
        if (shape == SignShape::NoStopping) {
            p.drawLine(QPointF(c.x() + r, c.y() - r), QPointF(c.x() - r, c.y() + r));
        }
        break;
    }
    case SignShape::Parking:
        p.setPen(QPen(Qt::white, s * 0.03));
        p.setBrush(kBlue);
        p.drawRoundedRect(b.adjusted(s * 0.04, s * 0.04, -s * 0.04, -s * 0.04), s * 0.08, s * 0.08);
        centred_text(p, b, QStringLiteral("P"), s * 0.7, Qt::white);
        break;
    }
    p.restore();
}

} // namespace roadtester::sample
