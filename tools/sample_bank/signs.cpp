// Traffic-sign questions: the sign is drawn, the options name signs.

#include "content.hpp"
#include "drawing.hpp"

#include <QPainter>
#include <array>

namespace roadtester::sample {

namespace {

// Pairs each traffic-sign shape with its Slovak and English names and explanations, and builds
// sign questions and pictures by index. A question shows the sign at the index, taken modulo the
// table size, as the first option and borrows two other entries' names as the wrong options;
// format_choice then applies an order number. The picture draws the same entry centred on a white
// image at one of three sizes. sign_count tells callers the size of the table, so indices that
// differ by a multiple of it show the same sign.
struct Sign {
    SignShape shape;
    // Passed to draw_sign together with the shape. The two speed-limit entries and the
    // end-of-limit entry carry their km/h figure; all other entries carry 0.
    int number;
    const char* sk_name;
    const char* sk_reason;
    const char* en_name;
    const char* en_reason;
};

// Order matters: sign_question borrows its wrong options by fixed offsets into this order, so
// moving entries changes which names appear beside each sign.
const std::array kSigns = {
    Sign{SignShape::Stop, 0, "Stoj, daj prednosť v jazde",
         "Vodič musí vždy zastaviť pred križovatkou a potom dať prednosť vozidlám na hlavnej "
         "ceste.",
         "Stop and give way",
         "The driver must always stop before the junction and then give way to traffic on the "
         "main road."},
    Sign{SignShape::GiveWay, 0, "Daj prednosť v jazde",
         "Vodič dá prednosť vozidlám na križujúcej ceste a zastaví len vtedy, ak je to potrebné.",
         "Give way",
         "The driver gives way to traffic on the crossing road and stops only if necessary."},
    Sign{SignShape::PriorityRoad, 0, "Hlavná cesta",
         "Vozidlá na ceste s touto značkou majú na križovatkách prednosť.", "Priority road",
         "Vehicles on a road with this sign have priority at junctions."},
    Sign{SignShape::EndOfPriorityRoad, 0, "Koniec hlavnej cesty",
         "Od tejto značky cesta už nemá prednosť; rozhodujú ďalšie značky alebo pravidlo pravej "
         "ruky.",
         "End of priority road",
         "From this sign on the road no longer has priority; other signs or the rule of the "
         "right decide."},
    Sign{SignShape::NoEntry, 0, "Zákaz vjazdu všetkých vozidiel",
         "Za značku nesmie vojsť žiadne vozidlo, napríklad do jednosmernej cesty proti smeru.",
         "No entry for any vehicle",
         "No vehicle may pass the sign, for example into a one-way street against its "
         "direction."},
    Sign{SignShape::ClosedToAllVehicles, 0, "Zákaz vjazdu všetkých vozidiel v oboch smeroch",
         "Cesta je uzavretá pre všetky vozidlá z oboch strán.",
         "Closed to all vehicles in both directions",
         "The road is closed to every vehicle from either end."},
    Sign{SignShape::SpeedLimit, 50, "Najvyššia dovolená rýchlosť 50 km/h",
         "Vodič nesmie prekročiť rýchlosť uvedenú na značke.", "Maximum speed 50 km/h",
         "The driver must not exceed the speed shown on the sign."},
    Sign{SignShape::SpeedLimit, 30, "Najvyššia dovolená rýchlosť 30 km/h",
         "Vodič nesmie prekročiť rýchlosť uvedenú na značke.", "Maximum speed 30 km/h",
         "The driver must not exceed the speed shown on the sign."},
    Sign{SignShape::EndOfSpeedLimit, 50, "Koniec najvyššej dovolenej rýchlosti 50 km/h",
         "Obmedzenie na 50 km/h tu končí a znova platí všeobecná rýchlosť pre daný úsek.",
         "End of the 50 km/h speed limit",
         "The 50 km/h limit ends here and the general limit for the road applies again."},
    Sign{SignShape::NoOvertaking, 0, "Zákaz predchádzania",
         "Za touto značkou vodič nesmie predchádzať motorové vozidlá.", "No overtaking",
         "Beyond this sign a driver must not overtake motor vehicles."},
    Sign{SignShape::AheadOnly, 0, "Prikázaný smer jazdy priamo",
         "Vodič smie pokračovať v jazde len priamo.", "Ahead only",
         "The driver may only go straight on."},
    Sign{SignShape::TurnRightAhead, 0, "Prikázaný smer jazdy vpravo na najbližšej križovatke",
         "Vodič musí na najbližšej križovatke odbočiť vpravo.", "Turn right ahead",
         "The driver must turn right at the next junction."},
    Sign{SignShape::Roundabout, 0, "Kruhový objazd",
         "Po kruhovom objazde sa jazdí len v smere šípok, proti smeru hodinových ručičiek.",
         "Roundabout", "Traffic goes round only in the direction of the arrows, anticlockwise."},
    Sign{SignShape::Crossroads, 0, "Križovatka",
         "Značka upozorňuje na križovatku, kde prednosť neurčujú značky, a preto platí pravidlo "
         "pravej ruky.",
         "Crossroads",
         "It warns of a junction where no sign sets priority, so traffic from the right goes "
         "first."},
    Sign{SignShape::MinorRoadJunction, 0, "Križovatka s vedľajšou cestou",
         "Vodič ide po hlavnej ceste a vozidlá z vedľajšej cesty mu musia dať prednosť.",
         "Junction with a minor road",
         "You are on the priority road and vehicles from the minor road must give way to you."},
    Sign{SignShape::OtherDanger, 0, "Iné nebezpečenstvo",
         "Varuje pred nebezpečenstvom, ktoré nemá vlastnú značku; jeho druh môže uviesť "
         "dodatková tabuľka.",
         "Other danger",
         "It warns of a danger that has no sign of its own; a plate below may say what it is."},
    Sign{SignShape::TwoWayTraffic, 0, "Premávka v oboch smeroch",
         "Značka upozorňuje, že jednosmerná premávka končí a nasleduje premávka v oboch "
         "smeroch.",
         "Two-way traffic",
         "It warns that one-way traffic ends and traffic in both directions follows."},
    Sign{SignShape::NoStopping, 0, "Zákaz zastavenia",
         "Vozidlo tu nesmie zastaviť ani stáť, okrem zastavenia pre situáciu v premávke.",
         "No stopping",
         "A vehicle must neither stop nor park here, except when traffic makes it stop."},
    Sign{SignShape::NoParking, 0, "Zákaz státia",
         "Vozidlo tu smie krátko zastaviť, napríklad na vystúpenie, ale nesmie stáť.", "No parking",
         "A vehicle may stop briefly here, for example to let people out, but must not park."},
    Sign{SignShape::Parking, 0, "Parkovisko", "Značka označuje miesto, kde vozidlá smú stáť.",
         "Parking", "It marks a place where vehicles may park."},
};

// 20 entries; sign_at reduces every index modulo this value.
constexpr int kSignTotal = static_cast<int>(kSigns.size());

// Example: index 45 gives entry 5, the sign closed in both directions.
const Sign& sign_at(int index) {
    return kSigns[static_cast<std::size_t>(index % kSignTotal)];
}

} // namespace

// The bank writer uses this as the period of its picture cache keys. Indices that differ by 20
// show the same sign, possibly at another size.
int sign_count() {
    return kSignTotal;
}

QuizText sign_question(int index, Language language) {
    const Sign& sign = sign_at(index);
    // Two other signs' names serve as the wrong options.
    const Sign& other1 = sign_at(index % kSignTotal + 7);
    const Sign& other2 = sign_at(index % kSignTotal + 13);
    // Built with the correct name first and position 0 in both languages.
    const Choice choice{"Čo znamená táto dopravná značka?",
                        {sign.sk_name, other1.sk_name, other2.sk_name},
                        sign.sk_reason,
                        "What does this traffic sign mean?",
                        {sign.en_name, other1.en_name, other2.en_name},
                        sign.en_reason,
                        0};
    // The order number is the pass count plus index % 3, with no reduction here: index 25 gives 1
    // + 1 = 2, and index 45 gives 2 + 0 = 2.
    return format_choice(choice, language, index / kSignTotal + index % 3);
}

QImage sign_picture(int index, int size_class) {
    // Sizes below and above the 600-pixel picture area.
    static constexpr std::array<QSize, 3> kSizes = {QSize(300, 300), QSize(480, 400),
                                                    QSize(900, 700)};
    // size_class picks a size modulo three; the bank writer passes index / 20 here.
    const QSize size = kSizes[static_cast<std::size_t>(size_class % 3)];
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The sign box is a square of 80% of the shorter side, centred. For 480 by 400 that gives side
    // 320 at (80, 40).
    const qreal side = std::min(size.width(), size.height()) * 0.8;
    const QRectF box((size.width() - side) / 2, (size.height() - side) / 2, side, side);
    const Sign& sign = sign_at(index);
    // Only the shape and number reach draw_sign; the names and reasons are used only for the
    // question text.
    draw_sign(painter, box, sign.shape, sign.number);
    return image;
}

} // namespace roadtester::sample
