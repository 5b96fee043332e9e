// Rules of the road as Slovakia applies them.

#include "content.hpp"

#include <array>

namespace roadtester::sample {

namespace {

// Stores the rules-of-the-road questions and turns one of them into quiz text for a given index
// and language. law_count reports the size of the set. law_question picks an entry by index modulo
// that size and passes format_choice an order number taken from how many full passes over the set
// the index has made. Each Choice holds the Slovak question, options and explanation, then the
// same three in English, then the position of the option the explanation supports. Both languages
// list their options in the same order, so one position serves both.
const std::array kLaws = {
    Choice{"Akou najvyššou rýchlosťou smie jazdiť vodič osobného automobilu v obci?",
           {"50 km/h", "60 km/h", "70 km/h"},
           "V obci je najvyššia dovolená rýchlosť 50 km/h, ak dopravná značka neurčuje inak.",
           "What is the highest speed at which a car may be driven in a built-up area?",
           {"50 km/h", "60 km/h", "70 km/h"},
           "In a built-up area the speed limit is 50 km/h unless a traffic sign sets another.",
           0},
    Choice{"Akou najvyššou rýchlosťou smie jazdiť osobný automobil mimo obce, okrem diaľnice a "
           "rýchlostnej cesty?",
           {"80 km/h", "90 km/h", "110 km/h"},
           "Mimo obce smie osobný automobil jazdiť najviac 90 km/h; vyššie limity platia len na "
           "diaľnici a rýchlostnej ceste.",
           "What is the highest speed for a car outside built-up areas, motorways and "
           "expressways excepted?",
           {"80 km/h", "90 km/h", "110 km/h"},
           "Outside built-up areas a car may go at most 90 km/h; higher limits apply only on "
           "motorways and expressways.",
           1},
    Choice{"Akou najvyššou rýchlosťou smie jazdiť osobný automobil na diaľnici?",
           {"110 km/h", "120 km/h", "130 km/h"},
           "Na diaľnici a rýchlostnej ceste mimo obce smie osobný automobil jazdiť najviac "
           "130 km/h.",
           "What is the highest speed for a car on a motorway?",
           {"110 km/h", "120 km/h", "130 km/h"},
           "On motorways and on expressways outside built-up areas a car may go at most "
           "130 km/h.",
           2},
    Choice{"Smie vodič viesť vozidlo, ak má v krvi 0,2 promile alkoholu?",
           {"áno, hranica je 0,5 promile", "nie, platí nulová tolerancia alkoholu",
            "áno, ak jazdí len v obci"},
           "Vodič nesmie viesť vozidlo pod vplyvom alkoholu v nijakom množstve.",
           "May a driver drive with 0.2 per mille of alcohol in the blood?",
           {"yes, the limit is 0.5 per mille", "no, the limit for alcohol is zero",
            "yes, if driving only in a built-up area"},
           "A driver must not drive with any amount of alcohol in the body.",
           1},
    Choice{"Kedy musí mať vodič motorového vozidla rozsvietené stretávacie svetlomety alebo "
           "svetlomety na denné svietenie?",
           {"iba v noci", "iba za zníženej viditeľnosti", "vždy počas jazdy"},
           "Motorové vozidlo musí mať tieto svetlá rozsvietené počas celej jazdy, vo dne aj v "
           "noci.",
           "When must a motor vehicle have its dipped headlights or daytime running lights on?",
           {"only at night", "only in poor visibility", "always while driving"},
           "A motor vehicle must have these lights on whenever it is being driven, by day and "
           "by night.",
           2},
    Choice{"Ktoré dieťa sa musí v osobnom automobile prepravovať v detskej zádržnej sústave?",
           {"dieťa menšie ako 150 cm s hmotnosťou menej ako 36 kg", "len dieťa mladšie ako 3 roky",
            "každé dieťa mladšie ako 18 rokov"},
           "O povinnosti rozhoduje výška a hmotnosť dieťaťa, nie jeho vek.",
           "Which child must travel in a child restraint in a car?",
           {"a child shorter than 150 cm weighing less than 36 kg",
            "only a child younger than 3 years", "every child under 18"},
           "The duty depends on the child's height and weight, not on its age.",
           0},
    Choice{"Ktoré vozidlá nesmú jazdiť po diaľnici?",
           {"vozidlá s prívesom",
            "motorové vozidlá, ktorých najvyššia konštrukčná rýchlosť je nižšia ako 80 km/h",
            "vozidlá s hmotnosťou nad 3,5 t"},
           "Diaľnica je určená len vozidlám, ktoré udržia rýchlosť aspoň 80 km/h.",
           "Which vehicles must not use a motorway?",
           {"vehicles with a trailer", "motor vehicles whose design speed is below 80 km/h",
            "vehicles heavier than 3.5 t"},
           "Motorways are only for vehicles that can keep a speed of at least 80 km/h.",
           1},
    Choice{"Aká je najmenšia dovolená hĺbka dezénu pneumatík osobného automobilu?",
           {"1 mm", "1,6 mm", "3 mm"},
           "Pod 1,6 mm pneumatika nestačí odvádzať vodu a vozidlo nesmie jazdiť.",
           "What is the smallest allowed tread depth of car tyres?",
           {"1 mm", "1.6 mm", "3 mm"},
           "Below 1.6 mm a tyre cannot clear water and the car must not be driven.",
           1},
    Choice{"V akej vzdialenosti pred priechodom pre chodcov nesmie vodič zastaviť a stáť?",
           {"menej ako 5 m", "menej ako 15 m", "menej ako 1 m"},
           "Vozidlo stojace bližšie ako 5 m pred priechodom by zakrývalo výhľad na chodcov.",
           "How close to a pedestrian crossing, on the approach, is stopping forbidden?",
           {"closer than 5 m", "closer than 15 m", "closer than 1 m"},
           "A vehicle standing less than 5 m before a crossing would hide pedestrians from view.",
           0},
    Choice{"Po ktorej strane sa predchádza?",
           {"po ľavej strane", "po pravej strane", "po ktorejkoľvek strane"},
           "Predchádza sa vľavo; vpravo len vozidlo, ktoré odbočuje vľavo a zaradilo sa k "
           "stredu cesty.",
           "On which side does one overtake?",
           {"on the left", "on the right", "on either side"},
           "Overtaking is on the left; on the right only a vehicle that is turning left and has "
           "moved to the middle of the road.",
           0},
    Choice{"Komu dá vodič prednosť na križovatke, ktorá nie je označená dopravnými značkami?",
           {"vozidlám prichádzajúcim zľava", "vozidlám prichádzajúcim sprava",
            "nikomu, ak ide priamo"},
           "Na neoznačenej križovatke platí pravidlo pravej ruky.",
           "To whom does a driver give way at a junction without traffic signs?",
           {"to vehicles coming from the left", "to vehicles coming from the right",
            "to nobody when going straight on"},
           "At a junction without signs, vehicles coming from the right have priority.",
           1},
    Choice{"Smie vodič počas jazdy telefonovať s telefónom v ruke?",
           {"áno, ak jazdí pomaly", "nie, len cez zariadenie handsfree", "áno, ale len v obci"},
           "Telefón v ruke odvádza pozornosť aj ruku od riadenia, preto je zakázaný.",
           "May a driver use a hand-held phone while driving?",
           {"yes, when driving slowly", "no, only through a hands-free device",
            "yes, but only in a built-up area"},
           "A phone in the hand takes both attention and a hand from the wheel, so it is "
           "forbidden.",
           1},
    Choice{
        "Kto musí byť v osobnom automobile počas jazdy pripútaný bezpečnostným pásom?",
        {"iba vodič", "vodič a spolujazdec vpredu", "každý, kto sedí na sedadle vybavenom pásom"},
        "Povinnosť platí pre všetky sedadlá s pásom, vpredu aj vzadu.",
        "Who must wear a seat belt in a moving car?",
        {"only the driver", "the driver and the front passenger",
         "everyone on a seat fitted with a belt"},
        "The duty applies to every seat with a belt, in the front and in the back.",
        2},
    Choice{
        "Kedy smie vodič v obci použiť zvukové výstražné znamenie?",
        {"len na odvrátenie hroziacej škody alebo nebezpečenstva", "na pozdrav známeho",
         "vždy pred predchádzaním"},
        "V obci slúži trúbenie len na odvrátenie nebezpečenstva.",
        "When may a driver sound the horn in a built-up area?",
        {"only to avert imminent damage or danger", "to greet someone", "always before overtaking"},
        "In a built-up area the horn is only for averting danger.",
        0},
    Choice{"Ako sa radia vozidlá, keď sa jazdný pruh končí?",
           {"vozidlá z končiaceho pruhu čakajú, kým je susedný pruh voľný",
            "striedavo, zipsovým spôsobom, tesne pred miestom zúženia",
            "prednosť majú nákladné vozidlá"},
           "Vodiči v susednom pruhu musia umožniť striedavé zaradenie jedno za druhým.",
           "How do vehicles merge where a lane ends?",
           {"vehicles in the ending lane wait until the other lane is empty",
            "in turn, like a zip, just before the narrowing", "lorries go first"},
           "Drivers in the next lane must let the vehicles of the ending lane in, one by one.",
           1},
    Choice{
        "Kde vytvoria vodiči záchranársku uličku na ceste s dvoma pruhmi v jednom smere, "
        "keď sa tvorí kolóna?",
        {"pri pravom okraji cesty", "medzi ľavým a pravým jazdným pruhom", "v ľavom jazdnom pruhu"},
        "Vozidlá v ľavom pruhu sa posunú doľava a vozidlá v pravom pruhu doprava.",
        "Where do drivers form an emergency corridor on a road with two lanes in one "
        "direction when traffic backs up?",
        {"at the right edge of the road", "between the left and the right lane",
         "in the left lane"},
        "Vehicles in the left lane move to the left and vehicles in the right lane to the "
        "right.",
        1},
    Choice{"Kedy musí mať osobný automobil zimné pneumatiky?",
           {"vždy od 1. novembra do 31. marca",
            "keď je na vozovke súvislá vrstva snehu, ľadu alebo námrazy",
            "nikdy, sú len odporúčané"},
           "Povinnosť závisí od stavu vozovky, nie od dátumu.",
           "When must a car have winter tyres?",
           {"always from 1 November to 31 March",
            "when the road is covered with compact snow, ice or frost",
            "never, they are only recommended"},
           "The duty depends on the state of the road, not on the date.",
           1},
    Choice{
        "Čo urobí vodič, ak chodec zjavne chce prejsť cez priechod pre chodcov?",
        {"zatrúbi a pokračuje v jazde", "umožní mu nerušený a bezpečný prechod", "obíde ho zľava"},
        "Chodec, ktorý vstupuje na priechod alebo naň zjavne chce vstúpiť, má prednosť.",
        "What does a driver do when a pedestrian clearly wants to use a zebra crossing?",
        {"sounds the horn and drives on", "lets the pedestrian cross safely and undisturbed",
         "passes the pedestrian on the left"},
        "A pedestrian stepping or clearly about to step onto a crossing has priority.",
        1},
    Choice{"Akou najvyššou rýchlosťou sa smie jazdiť v obytnej zóne?",
           {"20 km/h", "30 km/h", "40 km/h"},
           "V obytnej zóne sa chodci smú pohybovať po celej ceste, preto sa jazdí najviac "
           "20 km/h.",
           "What is the speed limit in a residential zone?",
           {"20 km/h", "30 km/h", "40 km/h"},
           "Pedestrians may use the whole road in a residential zone, so the limit is 20 km/h.",
           0},
    Choice{
        "Čo urobí vodič, keď sa blíži vozidlo s modrým zábleskovým svetlom a sirénou?",
        {"zrýchli, aby ho nezdržal", "dá mu prednosť a uvoľní mu cestu", "zastaví uprostred cesty"},
        "Vozidlo s právom prednostnej jazdy musí mať voľnú cestu.",
        "What does a driver do when a vehicle with a blue flashing light and a siren "
        "approaches?",
        {"speeds up so as not to delay it", "gives way and clears the road for it",
         "stops in the middle of the road"},
        "A vehicle on an emergency call must be given a clear way.",
        1},
    Choice{"Čo znamenajú striedavo prerušované červené svetlá na železničnom priecestí?",
           {"vodič musí zastaviť pred priecestím", "vodič smie opatrne prejsť",
            "priecestie je mimo prevádzky"},
           "Červené svetlá oznamujú blížiaci sa vlak a zákaz vstupu na priecestie.",
           "What do alternately flashing red lights at a level crossing mean?",
           {"the driver must stop before the crossing", "the driver may cross with care",
            "the crossing is out of service"},
           "The red lights announce an approaching train and forbid entering the crossing.",
           0},
    Choice{"V akej vzdialenosti pred hranicou križovatky nesmie vodič zastaviť a stáť?",
           {"menej ako 2 m", "menej ako 5 m", "menej ako 20 m"},
           "Stojace vozidlo by bližšie ako 5 m od križovatky bránilo vo výhľade ostatným "
           "vodičom.",
           "How close to the edge of a junction is stopping forbidden?",
           {"closer than 2 m", "closer than 5 m", "closer than 20 m"},
           "A vehicle standing closer than 5 m to a junction would block the other drivers' "
           "view.",
           1},
};

} // namespace

// Returns the number of entries, 22, which the array deduces from its initialiser list. Adding an
// entry changes this count and, through the modulo in law_question, changes which entry and which
// order every index at or beyond the old count maps to.
int law_count() {
    // Converts the array's unsigned size to int; with 22 entries the value fits easily.
    return static_cast<int>(kLaws.size());
}

// The result depends only on index and language, so the same index always yields the same text.
// The bank writer calls this with consecutive indices for the Slovak numbers and with one block
// per test for the English tests.
QuizText law_question(int index, Language language) {
    // The count is read once and used both to pick the entry and to count the passes.
    const int n = law_count();
    // Example: index 47 gives 47 % 22 = 3, the alcohol question, and 47 / 22 = 2 passes, so order
    // number 2. Index 66 gives entry 0 with 66 / 22 % 3 = 0, the same order as index 0. Every
    // index below 22 gets order 0.
    const Choice& choice = kLaws[static_cast<std::size_t>(index % n)];
    // Each repetition of the set shows the options in another order.
    return format_choice(choice, language, index / n % 3);
}

} // namespace roadtester::sample
