#include "files/Aterstallningsfil.h"

#include "platform/Textfil.h"

#include <QtEndian>
#include <cmath>
#include <iterator>

namespace matvarda {
namespace {

constexpr QByteArrayView Markering("MATVARDA-ATERSTALLNING\n");
// How many nutrients each version holds: version 1 the first 51, none of
// them unknown; version 2 the 57 with an unknown one as NaN; version 3 adds
// vitamin D with 25-hydroxy vitamin D3. A copy of an earlier version reads
// the nutrients it lacks as missing.
constexpr int NaringarIVersion[] = {0, FastaNaringsamnen, 57, AntalNaringsamnen};
constexpr quint32 Version = std::size(NaringarIVersion) - 1;
constexpr quint32 ForstaVersionen = 1;
constexpr qsizetype Huvudlangd = Markering.size() + 4 + 4 + 2;  // mark, version, body length, checksum

class TSkrivare {
public:
    explicit TSkrivare(qsizetype storlek) { data_.reserve(storlek); }
    // A number, little-endian.
    template <class T>
    void Varde(T varde) {
        const T le = qToLittleEndian(varde);
        data_.append(reinterpret_cast<const char*>(&le), sizeof le);
    }
    void Heltal(qint32 varde) { Varde(varde); }
    void Tal(float varde) { Varde(varde); }
    void Text(const QString& text) {
        const QByteArray utf8 = text.toUtf8();
        Heltal(static_cast<qint32>(utf8.size()));
        data_ += utf8;
    }
    QByteArray& Data() { return data_; }

private:
    QByteArray data_;
};

// Every read checks that the bytes are there; the first failure sticks.
class TLasare {
public:
    explicit TLasare(QByteArrayView data) : data_(data) {}
    bool Ok() const { return ok_; }
    bool Slut() const { return plats_ == data_.size(); }
    template <class T>
    T Varde() {
        if (!Finns(sizeof(T))) return 0;
        const auto varde = qFromLittleEndian<T>(data_.data() + plats_);
        plats_ += sizeof(T);
        return varde;
    }
    qint32 Heltal() { return Varde<qint32>(); }
    float Tal() {
        const float varde = Varde<float>();
        if (!std::isfinite(varde)) ok_ = false;
        return varde;
    }
    // A nutrient's value, which may be unknown but never infinite.
    float Naringsvarde() {
        const float varde = Varde<float>();
        if (std::isinf(varde)) ok_ = false;
        return ArOkant(varde) ? Okant : varde;
    }
    QString Text() {
        const qint32 langd = Heltal();
        if (langd < 0 || !Finns(langd)) return {};
        const QString text = QString::fromUtf8(data_.sliced(plats_, langd));
        plats_ += langd;
        return text;
    }
    // A number that must lie in [0, grans).
    int Index(int grans) {
        const qint32 varde = Heltal();
        if (varde < 0 || varde >= grans) ok_ = false;
        return ok_ ? varde : 0;
    }

private:
    bool Finns(qsizetype antal) {
        if (ok_ && data_.size() - plats_ >= antal) return true;
        ok_ = false;
        return false;
    }
    QByteArrayView data_;
    qsizetype plats_ = 0;
    bool ok_ = true;
};

// The fields of a slot in their stored order: texts, then numbers.
constexpr QString TMaltidsrad::*Radtexter[] = {&TMaltidsrad::Kod,    &TMaltidsrad::Livsmedel, &TMaltidsrad::Enhet,
                                               &TMaltidsrad::Enhet1, &TMaltidsrad::Enhet2,    &TMaltidsrad::Enhet3,
                                               &TMaltidsrad::Enhet4, &TMaltidsrad::Tillagg};
constexpr float TMaltidsrad::*Radtal[] = {&TMaltidsrad::Portion, &TMaltidsrad::Port1, &TMaltidsrad::Port2,
                                          &TMaltidsrad::Port3,   &TMaltidsrad::Port4, &TMaltidsrad::Gram,
                                          &TMaltidsrad::Kgpris};
constexpr QString TAktivitetsrad::*Aktivitetstexter[] = {&TAktivitetsrad::Namn, &TAktivitetsrad::Faktor,
                                                         &TAktivitetsrad::Minuter, &TAktivitetsrad::PerMinut,
                                                         &TAktivitetsrad::Energi};
constexpr float TAktivitetslista::*Aktivitetstal[] = {
    &TAktivitetslista::Grundforbrukning, &TAktivitetslista::GrundforbrukningPerMinut,
    &TAktivitetslista::Aktivitetsenergi, &TAktivitetslista::Energibehov, &TAktivitetslista::MinuterKvar};

void SkrivVarden(TSkrivare& s, const TNaringsvarden& varden) {
    for (float v : varden) s.Tal(v);
}

// The values the copy's version holds; the rest are `saknas`.
void LasVarden(TLasare& l, TNaringsvarden& varden, quint32 version, float saknas, bool okanda) {
    const int antal = NaringarIVersion[version];
    for (int k = 0; k < AntalNaringsamnen; ++k)
        varden[k] = k >= antal ? saknas : okanda ? l.Naringsvarde() : l.Tal();
}

// An empty slot is one number: most of a week is empty.
void SkrivRad(TSkrivare& s, const TMaltidsrad& rad) {
    static const TMaltidsrad tom;
    const bool anvand = !(rad == tom);
    s.Heltal(anvand);
    if (!anvand) return;
    for (auto falt : Radtexter) s.Text(rad.*falt);
    for (auto falt : Radtal) s.Tal(rad.*falt);
    SkrivVarden(s, rad.Naring);
}

void LasRad(TLasare& l, TMaltidsrad& rad, quint32 version) {
    if (l.Index(2) == 0) return;
    for (auto falt : Radtexter) rad.*falt = l.Text();
    for (auto falt : Radtal) rad.*falt = l.Tal();
    LasVarden(l, rad.Naring, version, Okant, true);
}

void SkrivAktiviteter(TSkrivare& s, const TAktivitetslista& lista) {
    s.Text(lista.Alder);
    s.Text(lista.Vikt);
    s.Heltal(lista.Kon);
    s.Heltal(lista.Energienhet);
    for (const TAktivitetsrad& rad : lista.Rader)
        for (auto falt : Aktivitetstexter) s.Text(rad.*falt);
    for (auto falt : Aktivitetstal) s.Tal(lista.*falt);
}

void LasAktiviteter(TLasare& l, TAktivitetslista& lista) {
    lista.Alder = l.Text();
    lista.Vikt = l.Text();
    lista.Kon = l.Index(2);
    lista.Energienhet = l.Index(2);
    for (TAktivitetsrad& rad : lista.Rader)
        for (auto falt : Aktivitetstexter) rad.*falt = l.Text();
    for (auto falt : Aktivitetstal) lista.*falt = l.Tal();
}

QByteArray Kropp(const TTillstand& t) {
    TSkrivare s(64 * 1024);
    s.Text(t.Berakningsfil);
    s.Text(t.Behov.Normtext);
    s.Text(t.Behov.Normtyp);
    SkrivVarden(s, t.Behov.Dagsbehov);
    SkrivAktiviteter(s, t.Aktiviteter);
    s.Heltal(t.Dagbok.AktuellDag);
    s.Heltal(t.Dagbok.AktuellMaltid);
    for (const auto& dag : t.Dagbok.Berakning)
        for (const TMaltid& maltid : dag)
            for (const TMaltidsrad& rad : maltid) SkrivRad(s, rad);
    return std::move(s.Data());
}

}  // namespace

QByteArray Aterstallningsinnehall(const TTillstand& t) { return MedHuvud(Kropp(t)); }

QByteArray MedHuvud(QByteArrayView kropp) {
    TSkrivare s(Huvudlangd + kropp.size());
    s.Data() += Markering.toByteArray();
    s.Heltal(Version);
    s.Heltal(static_cast<qint32>(kropp.size()));
    s.Varde(qChecksum(kropp));
    s.Data().append(kropp);
    return std::move(s.Data());
}

std::unique_ptr<TAterstallning> LasAterstallningsinnehall(QByteArrayView innehall) {
    if (innehall.size() < Huvudlangd || !innehall.startsWith(Markering)) return nullptr;
    TLasare huvud(innehall.sliced(Markering.size(), Huvudlangd - Markering.size()));
    const qint32 version = huvud.Heltal();
    const qint32 langd = huvud.Heltal();
    const quint16 summa = huvud.Varde<quint16>();
    if (version < static_cast<qint32>(ForstaVersionen) || version > static_cast<qint32>(Version) ||
        langd != innehall.size() - Huvudlangd)
        return nullptr;
    const QByteArrayView kropp = innehall.sliced(Huvudlangd);
    if (summa != qChecksum(kropp)) return nullptr;

    auto kopia = std::make_unique<TAterstallning>();
    TLasare l(kropp);
    kopia->Kalla = l.Text();
    kopia->Behov.Normtext = l.Text();
    kopia->Behov.Normtyp = l.Text();
    const auto v = static_cast<quint32>(version);
    kopia->Naringar = NaringarIVersion[v];
    LasVarden(l, kopia->Behov.Dagsbehov, v, 0.0f, false);
    LasAktiviteter(l, kopia->Aktiviteter);
    kopia->Dag = l.Index(AntalDagar);
    kopia->Maltid = l.Index(AntalMaltider);
    for (auto& dag : kopia->Berakning)
        for (TMaltid& maltid : dag)
            for (TMaltidsrad& rad : maltid) LasRad(l, rad, v);
    if (!l.Ok() || !l.Slut()) return nullptr;
    return kopia;
}

bool SkrivAterstallning(const QString& fil, const TTillstand& t) { return SkrivFil(fil, Aterstallningsinnehall(t)); }

std::unique_ptr<TAterstallning> LasAterstallning(const QString& fil) {
    const auto innehall = LasFil(fil);
    return innehall ? LasAterstallningsinnehall(*innehall) : nullptr;
}

void Aterstall(TTillstand& t, const TAterstallning& kopia) {
    TDagbok& d = t.Dagbok;
    d.Berakning = kopia.Berakning;
    d.AktuellDag = kopia.Dag;
    d.AktuellMaltid = kopia.Maltid;
    d.Maltidsnamn = Maltidsnamnen[kopia.Maltid];
    d.AktuellRad = 0;
    d.AktuellKolumn = 0;
    d.Andrad = true;
    t.Behov = kopia.Behov;
    t.Aktiviteter = kopia.Aktiviteter;
    t.Berakningsfil = kopia.Kalla;
    t.Rubrik = (kopia.Kalla.isEmpty() ? QStringLiteral("Ej sparad") : kopia.Kalla) + QStringLiteral("   ") +
               t.Behov.Normtext;
}

}  // namespace matvarda
