#include "matvarda/Livsmedelsval.h"

#include "platform/Textfil.h"

#include <QRegularExpression>

#include <algorithm>
#include <iterator>
#include <limits>

namespace matvarda {
namespace {

QString Nyckel(const TLivsmedelspost& post) {
    return post.Kod + ';' + post.Livsmedel + '!' + post.Portionsstorlek + '@' + post.Enhet;
}

void LaggTill(TLivsmedelslistor& listor, const TLivsmedelspost& post) {
    listor.Namn << post.Livsmedel;
    listor.Nycklar << Nyckel(post);
}

bool UtanforRavarugrupperna(const TLivsmedelspost& post) { return !post.Kod.isEmpty() && post.Kod[0] > QChar('9'); }

// The placeholder rows of the food table; no search lists them.
bool ArReservrad(const TLivsmedelspost& post) {
    return post.Livsmedel.compare(Reservnamn, Qt::CaseInsensitive) == 0;
}

// Lower case without accents, except that å, ä and ö stay the letters of
// their own they are in Swedish; æ and ø count as ä and ö, as in the name
// order.
QChar Grundbokstav(QChar c) {
    c = c.toLower();
    for (;;) {
        switch (c.unicode()) {
        case u'å': case u'ä': case u'ö': return c;
        case u'æ': return u'ä';
        case u'ø': return u'ö';
        default: break;
        }
        if (c.decompositionTag() != QChar::Canonical) return c;
        c = c.decomposition().at(0);
    }
}

// Runs of white space become one space; combining accents are dropped.
QString Sokform(const QString& text) {
    const QString nfc = text.simplified().normalized(QString::NormalizationForm_C);
    QString sokform;
    sokform.reserve(nfc.size());
    for (const QChar c : nfc)
        if (c.category() != QChar::Mark_NonSpacing) sokform += Grundbokstav(c);
    return sokform;
}

// The first two letters of a text as one key; the second is 0 when the text
// has one letter.
char32_t Ordnyckel(QStringView text) {
    return (char32_t{text[0].unicode()} << 16) | (text.size() > 1 ? text[1].unicode() : 0u);
}

// A word begins at the start of the name and after every character that is
// neither a letter nor a digit.
void LaggTillOrdborjan(TTypfilterindex& index, int rad) {
    const QString& namn = index.Rader[rad].Sokform;
    for (int i = 0; i < namn.size(); ++i) {
        if (i > 0 && namn[i - 1].isLetterOrNumber()) continue;
        index.Ordborjan[Ordnyckel(QStringView(namn).mid(i))].push_back({rad, i});
    }
}

// The rows, rising and once each, where a word of the name begins with the
// word. A word of one letter looks in every key that begins with it.
std::vector<int> RaderDarOrdBorjarMed(const TTypfilterindex& index, const QString& ord) {
    const char32_t nyckel = Ordnyckel(ord);
    const auto forsta = index.Ordborjan.lower_bound(nyckel);
    const auto slut = index.Ordborjan.upper_bound(ord.size() > 1 ? nyckel : nyckel | 0xFFFF);
    std::vector<int> rader;
    for (auto platser = forsta; platser != slut; ++platser)
        for (const TOrdplats& p : platser->second)
            if (QStringView(index.Rader[p.Rad].Sokform).mid(p.Plats).startsWith(ord)) rader.push_back(p.Rad);
    std::sort(rader.begin(), rader.end());
    rader.erase(std::unique(rader.begin(), rader.end()), rader.end());
    return rader;
}

std::vector<int> Snitt(const std::vector<int>& a, const std::vector<int>& b) {
    std::vector<int> snitt;
    std::set_intersection(a.cbegin(), a.cend(), b.cbegin(), b.cend(), std::back_inserter(snitt));
    return snitt;
}

std::vector<int> Forening(const std::vector<int>& a, const std::vector<int>& b) {
    std::vector<int> forening;
    std::set_union(a.cbegin(), a.cend(), b.cbegin(), b.cend(), std::back_inserter(forening));
    return forening;
}

// One flag per row of the index: reached by a synonym that begins with the
// word. Empty when no synonym begins with it.
std::vector<char> NaddaViaSynonym(const TTypfilterindex& index, const QString& ord) {
    std::vector<char> nadda;
    for (const TTypsynonym& synonym : index.Synonymer) {
        if (!synonym.Sokform.startsWith(ord)) continue;
        nadda.resize(index.Rader.size(), 0);
        for (const int rad : synonym.Rader) nadda[rad] = 1;
    }
    return nadda;
}

// "kottbullar" for "köttbullar": the letters a Swedish keyboard lacks abroad.
QString Platt(QString sokform) {
    return sokform.replace(u'å', u'a').replace(u'ä', u'a').replace(u'ö', u'o');
}

bool HarPrickar(const QString& sokform) {
    return sokform.contains(u'å') || sokform.contains(u'ä') || sokform.contains(u'ö');
}

// " stam1 stam2 ": the stems of a folded text's words between blanks.
QString Stammar(const QString& sokform) {
    static const QRegularExpression mellan(QStringLiteral("[^\\p{L}\\p{N}]+"));
    QString stammar(u' ');
    for (const QString& ord : sokform.split(mellan, Qt::SkipEmptyParts)) stammar += Ordstam(ord) + u' ';
    return stammar;
}

// Whether the word begins one of the name's words, not only lies inside one
// ("kokt" begins "Ris kokt" but is inside "Ris okokt").
bool BorjarOrd(const QString& sokform, const QString& ord) {
    for (qsizetype plats = sokform.indexOf(ord); plats >= 0; plats = sokform.indexOf(ord, plats + 1))
        if (plats == 0 || !sokform[plats - 1].isLetterOrNumber()) return true;
    return false;
}

// A typed word, folded: its stem (a beginning of the word, so a name without
// the stem holds neither the word nor another form of it), the stem between
// blanks as a name's stems are kept, and the rows its synonyms reach.
struct TTypord {
    QString Ord;
    QString Stam;
    QString StamMellan;
    std::vector<char> ViaSynonym;
};

// Where row i goes in the type-ahead's list: 0 when its name begins with the
// first word, 1 when a synonym of a word reaches it, 2 when each word begins
// one of its words, 3 when some word lies only inside one; -1 leaves it out
// (a word neither in the name nor reaching it).
// A word that is another form of one of the name's words counts as
// beginning it.
// Every typed word begins one of the flat name's words, or is another form
// of one.
bool PlattTraff(const TTyprad& rad, const std::vector<TTypord>& ord) {
    return std::all_of(ord.begin(), ord.end(), [&](const TTypord& o) {
        return BorjarOrd(rad.Platt, o.Ord) || rad.PlattaStammar.contains(o.StamMellan);
    });
}

int Del(const TTyprad& rad, int i, const std::vector<TTypord>& ord) {
    bool synonym = false;
    bool inuti = false;
    for (const TTypord& o : ord) {
        const bool nadd = !o.ViaSynonym.empty() && o.ViaSynonym[i];
        // One search settles most rows: those without the stem.
        const bool stamINamnet = rad.Sokform.contains(o.Stam);
        const bool iNamnet = stamINamnet && (o.Stam.size() == o.Ord.size() || rad.Sokform.contains(o.Ord));
        const bool annanForm = stamINamnet && !iNamnet && rad.Stammar.contains(o.StamMellan);
        if (!nadd && !iNamnet && !annanForm) return -1;
        synonym = synonym || nadd;
        inuti = inuti || (iNamnet && !nadd && !BorjarOrd(rad.Sokform, o.Ord));
    }
    if (inuti) return 3;
    if (!ord.empty() && (rad.Sokform.startsWith(ord[0].Ord) || rad.Stammar.startsWith(ord[0].StamMellan))) return 0;
    return synonym ? 1 : 2;
}

template <typename Villkor>
TLivsmedelslistor Fyll(const TLivsmedelskatalog& katalog, Villkor tas) {
    TLivsmedelslistor listor;
    for (const TLivsmedelspost& post : katalog.Livsmedelslista)
        if (tas(post)) LaggTill(listor, post);
    return listor;
}

}  // namespace

TLivsmedelslistor VisaBildgrupp(const TLivsmedelskatalog& katalog, const QString& grupp, bool filtrera) {
    const QString g = grupp.toUpper();
    return Fyll(katalog, [&](const TLivsmedelspost& post) {
        if (filtrera && UtanforRavarugrupperna(post)) return false;
        return !post.Grupp2.isEmpty() && g.contains(post.Grupp2.toUpper());
    });
}

TLivsmedelslistor VisaUtokadGrupp(const TLivsmedelskatalog& katalog, const QString& grupp) {
    const QString g = grupp.toUpper();
    // A group of one or two letters must match whole; a longer text may be
    // part of a group name.
    return Fyll(katalog, [&](const TLivsmedelspost& post) {
        const QString e = post.Grupp1.toUpper();
        return g.size() <= 2 ? e == g : e.contains(g);
    });
}

TLivsmedelslistor SokPaNamn(const TLivsmedelskatalog& katalog, const QString& ord, bool filtrera) {
    const QString w = ord.toUpper();
    TLivsmedelslistor borjar;
    TLivsmedelslistor innehaller;
    for (const TLivsmedelspost& post : katalog.Livsmedelslista) {
        if (filtrera && UtanforRavarugrupperna(post)) continue;
        if (ArReservrad(post)) continue;
        const QString namn = post.Livsmedel.toUpper();
        if (namn.startsWith(w))
            LaggTill(borjar, post);
        else if (namn.contains(w))
            LaggTill(innehaller, post);
    }
    borjar.Namn += innehaller.Namn;
    borjar.Nycklar += innehaller.Nycklar;
    return borjar;
}

TTypfilterindex ByggTypfilterindex(const TLivsmedelskatalog& katalog, const TSynonymer& synonymer) {
    TTypfilterindex index;
    index.Rader.reserve(katalog.Livsmedelslista.size());
    for (const TLivsmedelspost& post : katalog.Livsmedelslista) {
        if (ArReservrad(post)) continue;
        const QString sokform = Sokform(post.Livsmedel);
        const QString stammar = Stammar(sokform);
        index.Rader.push_back({sokform, post.Livsmedel, Nyckel(post), UtanforRavarugrupperna(post), stammar, post.Kod,
                               Platt(sokform), Platt(stammar)});
        LaggTillOrdborjan(index, static_cast<int>(index.Rader.size()) - 1);
    }
    for (const TSynonym& synonym : synonymer) {
        TTypsynonym s{Sokform(synonym.Ord), {}};
        for (const QString& alternativ : synonym.Alternativ)
            s.Rader = Forening(s.Rader, RaderMedOrden(index, alternativ));
        index.Synonymer.push_back(std::move(s));
    }
    return index;
}

std::vector<int> RaderMedOrden(const TTypfilterindex& index, const QString& text) {
    const QStringList ord = Sokform(text).split(u' ', Qt::SkipEmptyParts);
    if (ord.isEmpty()) return {};
    std::vector<int> rader = RaderDarOrdBorjarMed(index, ord[0]);
    for (qsizetype k = 1; k < ord.size(); ++k) rader = Snitt(rader, RaderDarOrdBorjarMed(index, ord[k]));
    return rader;
}

TAnvandning LasAnvandning(const QString& fil) {
    TAnvandning anvandning;
    for (const QString& rad : LasTextrader(fil).value_or(QStringList{})) {
        const QString kod = rad.section(u';', 0, 0).trimmed();
        bool ok = false;
        const int antal = rad.section(u';', 1).trimmed().toInt(&ok);
        if (!kod.isEmpty() && ok && antal > 0) anvandning.insert(kod, antal);
    }
    return anvandning;
}

bool SparaAnvandning(const QString& fil, const TAnvandning& anvandning) {
    QStringList koder = anvandning.keys();
    koder.sort();
    QStringList rader;
    for (const QString& kod : koder) rader << kod + u';' + QString::number(anvandning.value(kod));
    return SkrivTextrader(fil, rader);
}

void SattAnvandning(TTypfilterindex& index, const TAnvandning& anvandning) {
    for (TTyprad& rad : index.Rader) rad.Anvand = anvandning.value(rad.Kod);
}

void RaknaAnvandning(TAnvandning& anvandning, TTypfilterindex& index, const QString& kod) {
    // A count that has reached the largest int stays there.
    int& raknare = anvandning[kod];
    if (raknare < std::numeric_limits<int>::max()) ++raknare;
    const int antal = raknare;
    for (TTyprad& rad : index.Rader)
        if (rad.Kod == kod) rad.Anvand = antal;
}

TLivsmedelslistor Typfilter(const TTypfilterindex& index, const QString& text, bool filtrera) {
    const QString sokform = Sokform(text);
    std::vector<TTypord> ord;
    for (const QString& o : sokform.split(u' ', Qt::SkipEmptyParts)) {
        const QString stam = Ordstam(o);
        ord.push_back({o, stam, u' ' + stam + u' ', NaddaViaSynonym(index, o)});
    }
    std::vector<int> delar[5];
    for (int i = 0; i < static_cast<int>(index.Rader.size()); ++i) {
        const TTyprad& rad = index.Rader[i];
        if (filtrera && rad.UtanforRavarugrupperna) continue;
        const int del = Del(rad, i, ord);
        if (del >= 0) delar[del].push_back(i);
    }
    // Words typed without å, ä and ö that find nothing may lack them.
    const bool inget = std::all_of(std::begin(delar), std::end(delar), [](const std::vector<int>& d) { return d.empty(); });
    if (inget && !ord.empty() && !HarPrickar(sokform))
        for (int i = 0; i < static_cast<int>(index.Rader.size()); ++i) {
            const TTyprad& rad = index.Rader[i];
            if (!(filtrera && rad.UtanforRavarugrupperna) && PlattTraff(rad, ord)) delar[4].push_back(i);
        }
    // Most rows are unused: they are set apart first, and only the used sorted.
    const auto anvand = [&](int i) { return index.Rader[i].Anvand > 0; };
    const auto merAnvand = [&](int a, int b) { return index.Rader[a].Anvand > index.Rader[b].Anvand; };
    TLivsmedelslistor listor;
    for (std::vector<int>& del : delar) {
        std::stable_sort(del.begin(), std::stable_partition(del.begin(), del.end(), anvand), merAnvand);
        for (const int i : del) {
            listor.Namn << index.Rader[i].Namn;
            listor.Nycklar << index.Rader[i].Nyckel;
        }
    }
    return listor;
}

QString Ordstam(QString ord) {
    // Longest first within each round: "arna" before "na" before "a".
    static const QString andelser[] = {QStringLiteral("arna"), QStringLiteral("orna"), QStringLiteral("erna"),
                                       QStringLiteral("ena"),  QStringLiteral("na"),   QStringLiteral("ar"),
                                       QStringLiteral("or"),   QStringLiteral("er"),   QStringLiteral("en"),
                                       QStringLiteral("et"),   QStringLiteral("n"),    QStringLiteral("t"),
                                       QStringLiteral("a"),    QStringLiteral("e")};
    constexpr qsizetype MinstaStam = 3;
    for (bool kortad = true; kortad;) {
        kortad = false;
        for (const QString& andelse : andelser) {
            if (!ord.endsWith(andelse) || ord.size() - andelse.size() < MinstaStam) continue;
            ord.chop(andelse.size());
            kortad = true;
            break;
        }
    }
    return ord;
}

QString KodAvNyckel(const QString& nyckel) { return nyckel.section(';', 0, 0); }

}  // namespace matvarda
