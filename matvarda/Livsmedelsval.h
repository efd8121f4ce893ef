#pragma once

// Filling the food list: by picture group, by extended group and by name.
// Every fill scans the in-memory food list; the table is not touched.

#include "core/Livsmedel.h"
#include "matvarda/Synonymer.h"

#include <QHash>
#include <QStringList>
#include <map>
#include <vector>

namespace matvarda {

// The visible food list and its hidden companion, line for line:
// Kod;Livsmedel!Portionsstorlek@Enhet.
struct TLivsmedelslistor {
    QStringList Namn;
    QStringList Nycklar;
};

// `filtrera`: leave out foods outside the raw-material groups (codes that
// begin after "9").
TLivsmedelslistor VisaBildgrupp(const TLivsmedelskatalog& katalog, const QString& grupp, bool filtrera);
TLivsmedelslistor VisaUtokadGrupp(const TLivsmedelskatalog& katalog, const QString& grupp);
// Names that begin with the word first, then names that contain it.
TLivsmedelslistor SokPaNamn(const TLivsmedelskatalog& katalog, const QString& ord, bool filtrera);

// One food as the type-ahead sees it: the name folded once, the lines ready
// to show.
struct TTyprad {
    QString Sokform;
    QString Namn;
    QString Nyckel;
    bool UtanforRavarugrupperna = false;
    // The stems of the name's words between blanks, " rödb kok ": what a
    // plural or definite form of a word is matched against.
    QString Stammar;
    QString Kod;
    // The folded name and its stems with å and ä as a and ö as o, for words
    // typed without the dots and the ring.
    QString Platt;
    QString PlattaStammar;
    // How often the user has added the food; the most used lead their part.
    int Anvand = 0;
};

// A name the type-ahead knows besides the foods' own, folded, with the
// foods it reaches (positions in the index's rows, rising).
struct TTypsynonym {
    QString Sokform;
    std::vector<int> Rader;
};

// A place in a folded name where a word begins.
struct TOrdplats {
    int Rad;
    int Plats;
};

// The food list prepared for the type-ahead when the list is built, so a
// keystroke only compares and copies: every food but the placeholder rows,
// in list order (name order), and the synonyms with the foods they reach.
// The word beginnings, by their first two letters, let a synonym's words be
// looked up without scanning every name.
struct TTypfilterindex {
    std::vector<TTyprad> Rader;
    std::vector<TTypsynonym> Synonymer;
    std::map<char32_t, std::vector<TOrdplats>> Ordborjan;
};

TTypfilterindex ByggTypfilterindex(const TLivsmedelskatalog& katalog, const TSynonymer& synonymer = {});

// How many times the user has added each food, by code. It belongs to the
// user, not to a calculation: it lives in the working folder.
using TAnvandning = QHash<QString, int>;
// Lines "code;count"; a missing file is no use yet, a line that is not a code
// and a positive count is skipped.
TAnvandning LasAnvandning(const QString& fil);
bool SparaAnvandning(const QString& fil, const TAnvandning& anvandning);
// Gives every row of the index its count.
void SattAnvandning(TTypfilterindex& index, const TAnvandning& anvandning);
// One more use of the food: its count, and the count of its rows.
void RaknaAnvandning(TAnvandning& anvandning, TTypfilterindex& index, const QString& kod);
// The rows whose names have every word of the text at the beginning of one
// of their words ("läsk" is in "Läsk cola", not in "Fläskfilé").
std::vector<int> RaderMedOrden(const TTypfilterindex& index, const QString& text);
// The foods whose names hold every word of the text, in any order, or one of
// its word's plural or definite forms, or that a synonym beginning with the
// word reaches; case and accents are ignored, but
// å, ä and ö are letters of their own. First the names that begin with the
// first word, then those a synonym reaches, then the rest, and last the names
// where a word is found only inside one of theirs; each part in list order,
// except that the foods the user has added lead it, the most used first.
// A text typed without å, ä and ö that finds nothing finds the names that
// hold its words with those letters ("kottbullar" Köttbullar).
TLivsmedelslistor Typfilter(const TTypfilterindex& index, const QString& text, bool filtrera);

// A folded word without its plural and definite endings, as far as at least
// three letters remain: "rödbetor" and "rödbeta" are both "rödb" ("or",
// then "et"), "äpplen" and "äpple" both "äppl".
QString Ordstam(QString ord);

// The code of a companion line: the text before its first ";".
QString KodAvNyckel(const QString& nyckel);

}  // namespace matvarda
