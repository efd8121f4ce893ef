#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace matvarda {

// One nutrient: its field in the food and norm tables, the agency's heading
// for it with the name a later release gave the heading, and its label as a
// line of nvnamn.txt without the number.
struct TNaring {
    const char* Falt;
    const char* Kallrubrik;  // empty for sucrose, which the agency does not publish
    const char* AnnatKallnamn;
    const char* Etikett;
};

// Every nutrient in entry order, the one list that the rest of the program
// counts from. Nutrient number n is entry n - 15; the first 51 stand at
// fields n - 1 of the food and norm tables, the later ones are found by name.
inline constexpr std::array<TNaring, 58> Naringslista{{
    {"Energi _kJ_ _kJ_", "Energi (kJ)", nullptr, "En.kJ kJ,0"},
    {"Energi _kcal_ _kcal_", "Energi (kcal)", nullptr, "Energi kcal,0"},
    {"Vatten _g_", "Vatten (g)", nullptr, "Vatten g,0"},
    {"Aska _g_", "Aska (g)", nullptr, "Aska g,1"},
    {"Protein _g_", "Protein (g)", nullptr, "Prot. g,1"},
    {"Fett _g_", "Fett, totalt (g)", nullptr, "Fett g,1"},
    {"Kolhydrater _g_", "Kolhydrater, tillgängliga (g)", nullptr, "Kolh. g,1"},
    {"Retinol _mcg_", "Retinol (µg)", nullptr, "Retin. ug,0"},
    {"Karoten _mcg_", "Betakaroten/β-Karoten (µg)", nullptr, "Karot. ug,0"},
    {"Retinolekv _mcg_", "Vitamin A (RE/µg)", nullptr, "A-vit. ug,0"},
    {"D vitamin _mcg_", "Vitamin D (µg)", nullptr, "D-vit. ug,1"},
    {"a-Tokoferol _mg_", "Vitamin E (mg)", nullptr, "E-vit. mg,1"},
    {"Tiamin _mg_", "Tiamin (mg)", nullptr, "Tiamin mg,2"},
    {"Askorbinsyra _mg_", "Vitamin C (mg)", nullptr, "C-vit. mg,0"},
    {"Riboflavin _mg_", "Riboflavin (mg)", nullptr, "Ribofl mg,2"},
    {"Niacin _mg_", "Niacin (mg)", nullptr, "Niacin mg,1"},
    {"Niacinekv _mg_", "Niacinekvivalenter (NE/mg)", nullptr, "Nia.ek mg,1"},
    {"Vitamin B6 _mg_", "Vitamin B6 (mg)", nullptr, "B6 mg,2"},
    {"Vitamin B12 _mcg_", "Vitamin B12 (µg)", nullptr, "B12 ug,1"},
    {"Kalcium _mg_", "Kalcium, Ca (mg)", nullptr, "Kalc. mg,0"},
    {"Fosfor _mg_", "Fosfor, P (mg)", nullptr, "Fosfor mg,0"},
    {"Järn _mg_", "Järn, Fe (mg)", nullptr, "Järn mg,1"},
    {"Magnesium _mg_", "Magnesium, Mg (mg)", nullptr, "Magn. mg,0"},
    {"Natrium _mg_", "Natrium, Na (mg)", nullptr, "Natr. mg,0"},
    {"Kalium _mg_", "Kalium, K (mg)", nullptr, "Kalium mg,0"},
    {"Zink _mg_", "Zink, Zn (mg)", nullptr, "Zink mg,1"},
    {"Mättade fettsyror _g_", "Summa mättade fettsyror (g)", nullptr, "Mättat g,1"},
    {"Enkelomättade fettsyror _", "Summa enkelomättade fettsyror (g)", nullptr, "Enkelo g,1"},
    {"Fleromättade fettsyror _g", "Summa fleromättade fettsyror (g)", nullptr, "Flerom g,1"},
    {"Kolesterol _mg_", "Kolesterol (mg)", nullptr, "Kolest mg,0"},
    {"Monosackarider _g_", "Monosackarider (g)", nullptr, "Monos. g,1"},
    {"Disackarider _g_", "Disackarider (g)", nullptr, "Disack g,1"},
    {"Sackaros _g_", "", nullptr, "Sack. g,1"},
    {"Fibrer _g_", "Fibrer (g)", nullptr, "Fibrer g,1"},
    {"Alkohol _g_", "Alkohol (g)", nullptr, "Alkoh. g,1"},
    {"Fettsyra C4-C10 _g_", "Fettsyra 4:0-10:0 (g)", nullptr, "C4-C10 g,2"},
    {"Fettsyra C12:0 _g_", "Laurinsyra C12:0 (g)", nullptr, "C12:0 g,2"},
    {"Fettsyra C14:0 _g_", "Myristinsyra C14:0 (g)", nullptr, "C14:0 g,2"},
    {"Fettsyra C16:0 _g_", "Palmitinsyra C16:0 (g)", nullptr, "C16:0 g,2"},
    {"Fettsyra C18:0 _g_", "Stearinsyra C18:0 (g)", nullptr, "C18:0 g,2"},
    {"Fettsyra C20:0 _g_", "Arakidinsyra C20:0 (g)", nullptr, "C20:0 g,2"},
    {"Fettsyra C16:1 _g_", "Palmitoljesyra C16:1 (g)", nullptr, "C16:1 g,2"},
    {"Fettsyra C18:1 _g_", "Oljesyra C18:1 (g)", nullptr, "C18:1 g,2"},
    {"Fettsyra C18:2 _g_", "Linolsyra C18:2 (g)", nullptr, "C18:2 g,2"},
    {"Fettsyra C18:3 _g_", "Linolensyra C18:3 (g)", nullptr, "C18:3 g,2"},
    {"Fettsyra C20:4 _g_", "Arakidonsyra C20:4 (g)", nullptr, "C20:4 g,2"},
    {"Fettsyra C20:5 _g_", "EPA (C20:5) (g)", nullptr, "C20:5 g,2"},
    {"Fettsyra C22:5 _g_", "DPA (C22:5) (g)", nullptr, "C22:5 g,2"},
    {"Fettsyra C22:6 _g_", "DHA (C22:6) (g)", nullptr, "C22:6 g,2"},
    {"Folat _mcg_", "Folat (µg)", "Folat, totalt (µg)", "Folat ug,0"},
    {"Selen _mcg_", "Selen, Se (µg)", nullptr, "Selen ug,1"},
    {"Jod _mcg_", "Jod, I (µg)", nullptr, "Jod ug,0"},
    {"Vitamin K _mcg_", "Vitamin K (µg)", nullptr, "K-vit. ug,1"},
    {"Sockerarter _g_", "Sockerarter, totalt (g)", nullptr, "Socker g,1"},
    {"Tillsatt socker _g_", "Tillsatt socker (g)", nullptr, "T.sock g,1"},
    {"Fritt socker _g_", "Fritt socker (g)", nullptr, "F.sock g,1"},
    {"Fullkorn _g_", "Fullkorn totalt (g)", nullptr, "Fullk. g,1"},
    {"Vitamin D inkl 25-OH-D3 _mcg_", "Vitamin D inkl 25-OH-D3 (µg)", nullptr, "D+25OH ug,1"},
}};

constexpr int AntalNaringsamnen = static_cast<int>(Naringslista.size());
constexpr int ForstaNaringsnummer = 15;
constexpr int SistaNaringsnummer = ForstaNaringsnummer + AntalNaringsamnen - 1;
// The nutrients of the first layout: every older file holds these and no
// more, and the tables keep them at fields 14..64.
constexpr int FastaNaringsamnen = 51;
constexpr int ForstaNaringsfalt = 14;

// Entries with a fixed role in the calculation.
constexpr int EnergiKj = 0;
constexpr int EnergiKcal = 1;
constexpr int Protein = 4;
constexpr int Fett = 5;
constexpr int Kolhydrater = 6;
constexpr int DVitamin = 10;
constexpr int Natrium = 23;
constexpr int Fibrer = 33;
constexpr int Alkohol = 34;

// A value per nutrient; an unknown value (the agency's empty field) is a
// quiet NaN, so that a sum that forgets to skip it shows at once.
using TNaringsvarden = std::array<float, AntalNaringsamnen>;

inline constexpr float Okant = std::numeric_limits<float>::quiet_NaN();
inline bool ArOkant(float varde) { return std::isnan(varde); }

// Equal value for value, an unknown one equal to an unknown one.
inline bool SammaVarden(const TNaringsvarden& a, const TNaringsvarden& b) {
    for (int i = 0; i < AntalNaringsamnen; ++i)
        if (!(a[i] == b[i] || (ArOkant(a[i]) && ArOkant(b[i])))) return false;
    return true;
}

// The label of entry i as the delivered nvnamn.txt gives it ("Jod ug").
QString Standardetikett(int i);

// The nutrient catalogue, indexed by nutrient number 0..SistaNaringsnummer.
struct TNaringskatalog {
    std::array<QString, SistaNaringsnummer + 1> Kortnamn;
    std::array<QString, SistaNaringsnummer + 1> NamnEnhet;
    std::array<QString, SistaNaringsnummer + 1> Enhetsnamn;
    std::array<std::uint8_t, SistaNaringsnummer + 1> Decimaler{};
};

QByteArray DosTillWindows(QByteArray rad);

// Reads a number as typed by a Swedish user: leading spaces dropped, the first
// comma is the decimal point, anything unreadable is 0.
float TextTillTal(const QString& text);
// The same reading, with nullopt where TextTillTal gives 0 for an unreadable
// text: for a field that must refuse what it cannot read.
std::optional<float> LasTal(const QString& text);
// The same reading without the rounding to single precision: "12,3" is
// 12.3 as near as a double holds it, for a value stored as typed.
std::optional<double> LasDecimaltal(const QString& text);

// A number with fixed decimals, the system's decimal separator and no
// thousands separator, as the meal grid and the price line show them.
QString SystemTal(double varde, int decimaler);

// A nutrient value with that nutrient's decimals, right-aligned in 6.
QString VisaVarde(double varde, int nummer, const TNaringskatalog& katalog);

// Loads nvnamn.txt; a missing file or a broken line throws Fel. Nutrients
// added after the first 51 that the file lacks get their built-in labels,
// so that a user's own older file leaves no label blank.
void LasNaringsnamn(const QString& fil, TNaringskatalog& katalog);

}  // namespace matvarda
