#pragma once

#include <QPainter>
#include <QRectF>

namespace roadtester::sample {

/// The signs the sample bank can draw (Vienna Convention forms).
enum class SignShape {
    Stop,
    GiveWay,
    PriorityRoad,
    EndOfPriorityRoad,
    NoEntry,
    ClosedToAllVehicles,
    SpeedLimit,
    EndOfSpeedLimit,
    NoOvertaking,
    AheadOnly,
    TurnRightAhead,
    Roundabout,
    Crossroads,
    MinorRoadJunction,
    OtherDanger,
    TwoWayTraffic,
    NoStopping,
    NoParking,
    Parking,
};

/// Draws the sign into the square centred in the rectangle given.
void draw_sign(QPainter& painter, const QRectF& box, SignShape shape, int number = 0);

/// An arrow from `from` to `to` with a head at `to`, as a filled path.
QPainterPath arrow_path(QPointF from, QPointF to, qreal shaft, qreal head);

} // namespace roadtester::sample
