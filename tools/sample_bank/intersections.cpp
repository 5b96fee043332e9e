// Intersection questions: a junction seen from above, vehicles with their
// paths, and the question of the order in which they pass.

#include "content.hpp"
#include "drawing.hpp"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <vector>

namespace roadtester::sample {

namespace {

// Draws junction scenes for right-of-way questions and pairs each scene with its two-language
// multiple-choice text. A fixed table of six scenarios records, for each one, whether the north
// arm exists, a sign for each arm, and the vehicles with their approach arm and turn.
// intersection_question formats a scenario's text and intersection_picture paints the same
// scenario. Painting works in a fixed 800 by 600 frame that is scaled to one of three image sizes,
// in this order: roads, then signs, then each vehicle's path, arrow and body. Directions are unit
// vectors in screen coordinates, and each lane lies to the right of the road centre.
enum class Arm { North, East, South, West };
enum class Turn { Straight, Left, Right };
// None draws nothing on that arm. GiveWay and Priority each draw one sign shape on the arm's
// verge.
enum class ArmSign { None, GiveWay, Priority };

// One car in a scenario: its label letter, the arm it approaches from, and where it turns. The
// colour paints both the body and its translucent path.
struct Vehicle {
    char letter;
    Arm from;
    Turn turn;
    QColor colour;
};

// One question: the junction layout, the cars, and the two-language Choice. The Choice's last
// field is the position of the option that the explanation supports; in every entry here it is 0,
// the first option.
struct Scenario {
    // False leaves the north arm undrawn, giving a T-junction open to east, south and west.
    // Scenarios of that shape give the north arm no sign.
    bool has_north_arm;
    std::array<ArmSign, 4> signs; // by Arm
    std::vector<Vehicle> vehicles;
    Choice text;
};

// One colour per letter, so A, B and C look the same in every scenario.
const QColor kCarA(0xD6, 0x2F, 0x2F);
const QColor kCarB(0x1F, 0x6F, 0xC9);
const QColor kCarC(0x2E, 0x9D, 0x4A);

// Every scenario asks the same question and differs only in its options and explanation.
const char* const kSkQuestion = "V akom poradí prejdú vozidlá križovatkou?";
const char* const kEnQuestion = "In which order do the vehicles pass the junction?";

// Entries are looked up by index modulo six, so reordering them changes which question number
// shows which junction. The options list the correct one first in both languages.
const std::array<Scenario, 6> kScenarios = {{
    {true,
     {ArmSign::None, ArmSign::None, ArmSign::None, ArmSign::None},
     {{'A', Arm::South, Turn::Straight, kCarA}, {'B', Arm::East, Turn::Straight, kCarB}},
     {kSkQuestion,
      {"B, potom A", "A, potom B", "obe súčasne"},
      "Križovatka nie je označená značkami a vozidlo B prichádza vodičovi A sprava, preto má "
      "prednosť.",
      kEnQuestion,
      {"B, then A", "A, then B", "both at the same time"},
      "No sign sets priority and B comes from A's right, so B goes first.",
      0}},
    {true,
     {ArmSign::None, ArmSign::None, ArmSign::None, ArmSign::None},
     {{'A', Arm::South, Turn::Left, kCarA}, {'B', Arm::North, Turn::Straight, kCarB}},
     {kSkQuestion,
      {"B, potom A", "A, potom B", "obe súčasne"},
      "Vodič A odbočuje vľavo, a preto dá prednosť protiidúcemu vozidlu B, ktoré ide priamo.",
      kEnQuestion,
      {"B, then A", "A, then B", "both at the same time"},
      "A is turning left, so A gives way to the oncoming vehicle B going straight on.",
      0}},
    {true,
     {ArmSign::GiveWay, ArmSign::Priority, ArmSign::GiveWay, ArmSign::Priority},
     {{'A', Arm::South, Turn::Straight, kCarA}, {'B', Arm::West, Turn::Straight, kCarB}},
     {kSkQuestion,
      {"B, potom A", "A, potom B", "obe súčasne"},
      "Vodič A stojí pred značkou Daj prednosť v jazde a dá prednosť vozidlu B na hlavnej ceste.",
      kEnQuestion,
      {"B, then A", "A, then B", "both at the same time"},
      "A faces a give-way sign and gives way to B on the priority road.",
      0}},
    {false,
     {ArmSign::None, ArmSign::Priority, ArmSign::GiveWay, ArmSign::Priority},
     {{'A', Arm::South, Turn::Left, kCarA},
      {'B', Arm::West, Turn::Straight, kCarB},
      {'C', Arm::East, Turn::Straight, kCarC}},
     {kSkQuestion,
      {"B a C súčasne, potom A", "A, potom B a C", "C, potom A, potom B"},
      "B a C idú po hlavnej ceste priamo a navzájom sa neobmedzujú; A z vedľajšej cesty ide "
      "až po nich.",
      kEnQuestion,
      {"B and C together, then A", "A, then B and C", "C, then A, then B"},
      "B and C go straight on along the priority road without hindering each other; A from "
      "the minor road goes after them.",
      0}},
    {false,
     {ArmSign::None, ArmSign::None, ArmSign::None, ArmSign::None},
     {{'A', Arm::South, Turn::Right, kCarA}, {'B', Arm::West, Turn::Straight, kCarB}},
     {kSkQuestion,
      {"A, potom B", "B, potom A", "obe súčasne"},
      "Aj na neoznačenej križovatke tvaru T platí pravidlo pravej ruky a vozidlo A prichádza "
      "vodičovi B sprava.",
      kEnQuestion,
      {"A, then B", "B, then A", "both at the same time"},
      "The rule of the right applies at an unmarked T-junction too, and A comes from B's "
      "right.",
      0}},
    {true,
     {ArmSign::None, ArmSign::None, ArmSign::None, ArmSign::None},
     {{'A', Arm::South, Turn::Straight, kCarA}, {'B', Arm::North, Turn::Left, kCarB}},
     {kSkQuestion,
      {"A, potom B", "B, potom A", "obe súčasne"},
      "Vodič B odbočuje vľavo, a preto dá prednosť protiidúcemu vozidlu A, ktoré ide priamo.",
      kEnQuestion,
      {"A, then B", "B, then A", "both at the same time"},
      "B is turning left, so B gives way to the oncoming vehicle A going straight on.",
      0}},
}};

// Scene in a fixed 800 x 600 frame: roads 160 wide crossing at the centre.
constexpr qreal kCx = 400;
constexpr qreal kCy = 300;
// Half the road width: the junction box spans x 320 to 480 and y 220 to 380 around the centre.
constexpr qreal kHalfRoad = 80;
constexpr qreal kLane = 40; // distance of a lane's centre from the road's centre

// Unit direction of travel for a car approaching from the arm. From North it drives down the
// screen, (0, 1); from South it drives up, (0, -1).
QPointF heading_of(Arm from) {
    switch (from) {
    case Arm::North:
        return {0, 1};
    case Arm::East:
        return {-1, 0};
    case Arm::South:
        return {0, -1};
    case Arm::West:
        return {1, 0};
    }
    // Reached only by a value outside the four enumerators.
    return {};
}

/// Right of a heading, in screen coordinates (y grows downwards).
QPointF right_of(QPointF heading) {
    // Rotates a quarter turn clockwise on screen. Heading up, (0, -1), gives (1, 0), to the east,
    // which is the driver's right.
    return {-heading.y(), heading.x()};
}

/// A point on the lane of vehicles driving in `heading`, `along` from the centre.
QPointF lane_point(QPointF heading, qreal along) {
    // Example: heading up with along -80 gives (400, 300) + (40, 0) + (0, 80) = (440, 380). That
    // is where the northbound lane meets the junction's south edge.
    return QPointF(kCx, kCy) + right_of(heading) * kLane + heading * along;
}

// Paints the whole 800 by 600 frame, so the image needs no clearing beforehand: grass, then a
// full-width east-west road, then a north-south road.
void draw_roads(QPainter& p, bool north_arm) {
    p.fillRect(QRectF(0, 0, 800, 600), QColor(0xD8, 0xEA, 0xC8));
    const QColor asphalt(0x7A, 0x7A, 0x7A);
    p.fillRect(QRectF(0, kCy - kHalfRoad, 800, 2 * kHalfRoad), asphalt);
    // Without the north arm, the vertical road starts at the junction's top edge, y 220, instead
    // of at the top of the frame.
    const qreal top = north_arm ? 0 : kCy - kHalfRoad;
    p.fillRect(QRectF(kCx - kHalfRoad, top, 2 * kHalfRoad, 600 - top), asphalt);
    QPen dash(Qt::white, 3, Qt::CustomDashLine);
    dash.setDashPattern({6, 6});
    p.setPen(dash);
    // Centre lines are dashed on each arm but stop at the junction box, which stays plain.
    p.drawLine(QPointF(0, kCy), QPointF(kCx - kHalfRoad, kCy));
    p.drawLine(QPointF(kCx + kHalfRoad, kCy), QPointF(800, kCy));
    p.drawLine(QPointF(kCx, kCy + kHalfRoad), QPointF(kCx, 600));
    if (north_arm) {
        p.drawLine(QPointF(kCx, 0), QPointF(kCx, kCy - kHalfRoad));
    }
}

// Places the sign for traffic approaching from the arm, so the arm passed in must match the index
// used in Scenario::signs.
void draw_arm_sign(QPainter& p, Arm arm, ArmSign sign) {
    if (sign == ArmSign::None) {
        return;
    }
    const QPointF heading = heading_of(arm);
    // On the right-hand verge, just before the junction.
    const QPointF at =
        QPointF(kCx, kCy) + right_of(heading) * (kHalfRoad + 34) - heading * (kHalfRoad + 40);
    // Example for South: (400, 300) + (1, 0) * 114 - (0, -1) * 120 = (514, 420). That point is
    // right of the road edge at x 480 and below the junction edge at y 380; the 52-unit square box
    // is centred there.
    const QRectF box(at.x() - 26, at.y() - 26, 52, 52);
    draw_sign(p, box, sign == ArmSign::GiveWay ? SignShape::GiveWay : SignShape::PriorityRoad);
}

// Draws the path first and the car on top, so the car body hides the start of its own path.
void draw_vehicle(QPainter& p, const Vehicle& v) {
    const QPointF heading = heading_of(v.from);
    // The car centre sits in its lane 150 before the junction centre, which is 70 before the
    // junction edge.
    const QPointF start = lane_point(heading, -(kHalfRoad + 70));
    QPointF exit_heading = heading;
    // A right turn exits a quarter turn clockwise from the heading; a left turn exits in the
    // opposite direction.
    if (v.turn == Turn::Right) {
        exit_heading = right_of(heading);
    } else if (v.turn == Turn::Left) {
        exit_heading = -right_of(heading);
    }
    // entry is where the car's lane meets the junction edge; leave is 140 past the centre on the
    // exit lane.
    const QPointF entry = lane_point(heading, -kHalfRoad);
    const QPointF leave = lane_point(exit_heading, kHalfRoad + 60);
    // The corner of the path: where the entry lane meets the exit lane.
    QPointF corner = entry;
    if (v.turn != Turn::Straight) {
        // For a turn, the corner takes one coordinate from the entry lane and the other from the
        // exit lane. From South turning left: entry is (440, 380), the exit heads west, the exit
        // lane point is (400, 260), so the corner is (440, 260).
        const QPointF exit_lane_point = lane_point(exit_heading, 0);
        corner = heading.x() == 0 ? QPointF(entry.x(), exit_lane_point.y())
                                  : QPointF(exit_lane_point.x(), entry.y());
    }
    QColor path_colour = v.colour;
    // Semi-transparent, so the road and any crossing path stay visible beneath.
    path_colour.setAlpha(150);
    p.setPen(QPen(path_colour, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The path starts 40 ahead of the car centre, at the front of its 80-long body. It ends 30
    // short of leave so that the arrowhead covers its end.
    QPainterPath path(start + heading * 40);
    const QPointF before_end = leave - exit_heading * 30;
    if (v.turn == Turn::Straight) {
        path.lineTo(before_end);
    } else {
        path.lineTo(entry);
        // The curve bends toward the corner and ends 70 past the centre on the exit lane, inside
        // the junction edge; in the left-turn example it ends at (330, 260).
        path.quadTo(corner, lane_point(exit_heading, kHalfRoad - 10));
        path.lineTo(before_end);
    }
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(path_colour);
    // Arrowhead along the last 40 units of the exit lane, pointing at leave, filled in the path
    // colour with no outline.
    p.drawPath(arrow_path(leave - exit_heading * 40, leave, 8, 30));

    // The vehicle: a car seen from above, with its letter.
    p.save();
    p.translate(start);
    // The car is drawn with its nose toward local negative y (windscreen at -26 to -12) and
    // rotated clockwise in degrees to match the heading: up 0, down 180, east 90, west -90.
    p.rotate(heading.x() == 0 ? (heading.y() < 0 ? 0 : 180) : (heading.x() > 0 ? 90 : -90));
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(v.colour);
    p.drawRoundedRect(QRectF(-22, -40, 44, 80), 10, 10);
    p.setBrush(QColor(0xCF, 0xE3, 0xF5));
    p.drawRoundedRect(QRectF(-16, -26, 32, 14), 4, 4);
    // Restores the untransformed painter, so the letter is placed in frame coordinates and is not
    // rotated.
    p.restore();
    QFont font(QStringLiteral("DejaVu Sans"));
    // Pixel size in the 800 by 600 frame; the scale set in intersection_picture resizes it along
    // with the scene.
    font.setPixelSize(30);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    // The letter sits behind the windscreen.
    const QPointF label = start - heading * 8;
    p.drawText(QRectF(label.x() - 22, label.y() - 22, 44, 44), Qt::AlignCenter,
               QString(QChar::fromLatin1(v.letter)));
}

// Wraps the index by the table size, so index 7 gives scenario 1.
const Scenario& scenario_at(int index) {
    return kScenarios[static_cast<std::size_t>(index) % kScenarios.size()];
}

} // namespace

int intersection_count() {
    return static_cast<int>(kScenarios.size());
}

QuizText intersection_question(int index, Language language) {
    // The order argument is index % 3. Because six is a multiple of three, a scenario always gets
    // the same order argument: index 1 and index 7 both give scenario 1 with 1.
    return format_choice(scenario_at(index).text, language, index % 3);
}

QImage intersection_picture(int index, int size_class) {
    // All three sizes are 4:3, like the 800 by 600 frame, and size_class picks one of them modulo
    // three.
    static constexpr std::array<QSize, 3> kSizes = {QSize(520, 390), QSize(800, 600),
                                                    QSize(1000, 750)};
    const QSize size = kSizes[static_cast<std::size_t>(size_class % 3)];
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scales both axes equally, for example by 0.65 for 520 by 390, so the scene is never
    // distorted.
    painter.scale(size.width() / 800.0, size.height() / 600.0);
    const Scenario& scenario = scenario_at(index);
    draw_roads(painter, scenario.has_north_arm);
    // Casts 0 to 3 to Arm. This relies on the enumerators' order, North, East, South, West,
    // matching the layout of Scenario::signs.
    for (int arm = 0; arm < 4; ++arm) {
        draw_arm_sign(painter, static_cast<Arm>(arm),
                      scenario.signs[static_cast<std::size_t>(arm)]);
    }
    // Vehicles are painted in table order, so a later car and its path overlap an earlier one.
    for (const Vehicle& vehicle : scenario.vehicles) {
        draw_vehicle(painter, vehicle);
    }
    return image;
}

} // namespace roadtester::sample
