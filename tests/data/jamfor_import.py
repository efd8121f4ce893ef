#!/usr/bin/env python3
"""Checks a food table the importer built against the release it was built from.

    python3 jamfor_import.py RELEASE FODTAB100.db NARINGSAMNEN.h

RELEASE: the agency's Excel export, or its CSV. FODTAB100.db: the table made
by `matvarda_import ny` or `uppdatera`. NARINGSAMNEN.h: core/Naringsamnen.h,
whose Naringslista maps each heading (and its later name) to a field.

An independent reader of the release (the workbook's XML, the CSV's text),
so that a fault of the importer's own reader shows. Every food of the release
is looked up in the table by its agency number ("Res1") and compared: every
nutrient field holds the release's number within 1e-6 relative (fields are
REAL) and is NULL exactly where the cell is empty, NULL where the release has
no column; "Livsmedel" and "Grupp1" are the release's texts as the importer
stores them (blanks trimmed, runs of blanks made one, characters
Windows-1252 lacks written as it writes them: "≥" ">="); "Avfall _%_" the
waste, 0 for an empty cell; "Datum" the release's version; "Kod" a code
character and the number with at least four digits. A food of the table the
release lacks, and a number that stands twice, are mismatches too.

Prints the counts of foods and cells compared and the mismatches (at most
50 lines). Exit status 0: all equal; 1: a mismatch; 2: a file unreadable.
"""
import math
import os
import re
import sqlite3
import sys
import unicodedata
import xml.etree.ElementTree as ET
import zipfile

TOLERANS = 1e-6
MAX_RADER = 50


class Lasfel(Exception):
    pass


def las_naringslista(path):
    src = open(path, encoding='utf-8').read()
    start = src.find('Naringslista{{')
    if start < 0:
        raise Lasfel(f'{path}: Naringslista saknas')
    body = src[start:src.index('}};', start)]
    lista = [(m.group(1), m.group(2), None if m.group(3) == 'nullptr' else m.group(3)[1:-1])
             for m in re.finditer(r'\{"([^"]*)", "([^"]*)", (nullptr|"[^"]*"), "[^"]*"\}', body)]
    if not lista:
        raise Lasfel(f'{path}: inga poster i Naringslista')
    return lista


# --- The release --------------------------------------------------------------

NS = '{http://schemas.openxmlformats.org/spreadsheetml/2006/main}'
RNS = '{http://schemas.openxmlformats.org/officeDocument/2006/relationships}'


def _rich(el):
    out = []
    for ch in el:
        if ch.tag == NS + 't':
            out.append(ch.text or '')
        elif ch.tag == NS + 'r':
            out.append(_rich(ch))
    return ''.join(out)


def _xlsx_rader(path):
    """The first sheet as rows of cell texts; numbers as written."""
    z = zipfile.ZipFile(path)
    blad = ET.fromstring(z.read('xl/workbook.xml')).find(f'{NS}sheets/{NS}sheet')
    if blad is None:
        raise Lasfel(f'{path}: arbetsboken har inget blad')
    rid = blad.get(RNS + 'id')
    mal, delade_del = None, None
    for r in ET.fromstring(z.read('xl/_rels/workbook.xml.rels')):
        t = r.get('Target')
        t = t[1:] if t.startswith('/') else 'xl/' + t
        if r.get('Id') == rid:
            mal = t
        if r.get('Type', '').endswith('/sharedStrings'):
            delade_del = t
    delade = [_rich(si) for si in ET.fromstring(z.read(delade_del)).iter(NS + 'si')] if delade_del else []
    rader = {}
    for rad in ET.fromstring(z.read(mal)).iter(NS + 'row'):
        celler = rader.setdefault(int(rad.get('r')), {})
        kolumn = -1
        for c in rad.iter(NS + 'c'):
            ref = c.get('r')
            if ref:
                kolumn = 0
                for ch in re.match(r'[A-Z]+', ref).group(0):
                    kolumn = kolumn * 26 + ord(ch) - 64
                kolumn -= 1
            else:
                kolumn += 1
            typ, v = c.get('t'), c.find(NS + 'v')
            if typ == 'inlineStr':
                text = _rich(c.find(NS + 'is'))
            elif v is None:
                text = ''
            elif typ == 's':
                text = delade[int(v.text)]
            else:
                text = v.text or ''
            if text != '':
                celler[kolumn] = text
    if not rader:
        return []
    return [[rader.get(i, {}).get(k, '') for k in range(max(rader.get(i, {}), default=-1) + 1)]
            for i in range(1, max(rader) + 1)]


def _csv_rader(path):
    rader = open(path, encoding='utf-8-sig', newline='').read().split('\n')
    rader = [r[:-1] if r.endswith('\r') else r for r in rader]
    while rader and not rader[-1].strip():
        rader.pop()
    return [r.split(';') for r in rader]


def las_utgava(path):
    """(version, headings, foods); a food is a dict heading -> cell text."""
    with open(path, 'rb') as f:
        zip_ = f.read(4) == b'PK\x03\x04'
    rader = _xlsx_rader(path) if zip_ or path.lower().endswith('.xlsx') else _csv_rader(path)
    rubrikrad = next((i for i, r in enumerate(rader) if 'Livsmedelsnamn' in [c.strip() for c in r]), None)
    if rubrikrad is None:
        raise Lasfel(f'{path}: ingen rubrikrad med "Livsmedelsnamn"')
    titel = next((c for r in rader[:rubrikrad] for c in r if c.strip()), '')
    rubriker = [c.strip() for c in rader[rubrikrad]]
    livsmedel = []
    for r in rader[rubrikrad + 1:]:
        if not any(c.strip() for c in r):
            continue
        r = r + [''] * (len(rubriker) - len(r))
        livsmedel.append(dict(zip(rubriker, r)))
    return titel.strip().split(' ')[-1], rubriker, livsmedel


def tal(text):
    return float(text.strip().replace(',', '.'))


# The importer's Tabelltext: simplified(), then Windows1252Form.
_HOGT80 = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039,
           0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178}
_ERSATT = {'≥': '>=', '≤': '<=', '≠': '<>', '≈': '~', '−': '-', '→': '->', '′': "'", '″': '"',
           'α': 'alfa', 'β': 'beta', 'γ': 'gamma', 'δ': 'delta', 'ω': 'omega', 'μ': 'µ'}


def _w1252(text):
    return all(ord(c) < 0x80 or 0xA0 <= ord(c) <= 0xFF or ord(c) in _HOGT80 for c in text)


def tabelltext(text):
    ut = []
    for c in ' '.join(text.split()):
        if _w1252(c):
            ut.append(c)
        elif c in _ERSATT:
            ut.append(_ERSATT[c])
        else:
            form = ''.join(x for x in unicodedata.normalize('NFKD', c) if unicodedata.category(x) != 'Mn')
            ut.append(form if form and _w1252(form) else '?')
    return ''.join(ut)


# --- The comparison -------------------------------------------------------------


def lika(tabell, bok):
    if tabell == bok:
        return True
    return abs(tabell - bok) <= TOLERANS * max(abs(tabell), abs(bok))


def visa(v):
    return 'NULL' if v is None else repr(v)


def jamfor(utgava_fil, db_fil, lista):
    version, rubriker, livsmedel = las_utgava(utgava_fil)
    if not os.path.exists(db_fil):
        raise Lasfel(f'{db_fil} finns inte')
    db = sqlite3.connect(f'file:{db_fil}?mode=ro', uri=True)
    tabeller = [r[0] for r in db.execute("SELECT name FROM sqlite_master WHERE type='table'")]
    stam = os.path.splitext(os.path.basename(db_fil))[0]
    tabell = tabeller[0] if len(tabeller) == 1 else (stam if stam in tabeller else 'fodtab100')
    if tabell not in tabeller:
        raise Lasfel(f'{db_fil}: tabellen {tabell} saknas')
    falt = [r[1] for r in db.execute(f'PRAGMA table_info("{tabell}")')]

    fel = []

    # Heading -> field, as the importer finds its columns.
    par = []  # (heading or None, field)
    for f, rubrik, annat in lista:
        if not rubrik:
            par.append((None, f))
            continue
        namn = [n for n in (rubrik, annat) if n and n in rubriker]
        if len(namn) != 1 or rubriker.count(namn[0]) != 1:
            fel.append(f'kolumnen "{rubrik}" finns {"inte" if not namn else "mer än en gång"} i arbetsboken')
            continue
        par.append((namn[0], f))

    for rubrik, f in par:
        if f not in falt:
            tomma = sum(1 for l in livsmedel if rubrik and not l[rubrik].strip())
            fel.append(f'fältet "{f}" saknas i tabellen ({"kolumn " + chr(34) + rubrik + chr(34) if rubrik else "ingen kolumn"}; '
                       f'{len(livsmedel)} celler ej jämförda, varav {tomma} tomma)')
    lasta = [(r, f) for r, f in par if f in falt]

    extra = ['Kod', 'Livsmedel', 'Grupp1', 'Avfall _%_', 'Datum']
    for f in extra + ['Res1']:
        if f not in falt:
            raise Lasfel(f'{db_fil}: fältet {f} saknas i tabellen')
    kolumner = ['Res1'] + extra + [f for _, f in lasta]
    sql = 'SELECT ' + ', '.join('"' + k.replace('"', '""') + '"' for k in kolumner) + f' FROM "{tabell}"'
    rader = {}
    for rad in db.execute(sql):
        nr = str(rad[0] if rad[0] is not None else '').strip()
        if not nr.isdigit() or int(nr) <= 0:
            continue  # the user's own rows and the reserve
        if int(nr) in rader:
            fel.append(f'nr {int(nr)}: står två gånger i tabellen (Kod {rader[int(nr)][1]} och {rad[1]})')
            continue
        rader[int(nr)] = rad

    celler = 0
    jamforda = 0
    i_boken = set()
    for l in livsmedel:
        try:
            nr = int(tal(l['Livsmedelsnummer']))
        except (ValueError, KeyError):
            fel.append(f'arbetsboken: ogiltigt livsmedelsnummer "{l.get("Livsmedelsnummer")}"')
            continue
        i_boken.add(nr)
        rad = rader.get(nr)
        namn = tabelltext(l['Livsmedelsnamn'])
        if rad is None:
            fel.append(f'nr {nr} "{namn}": saknas i tabellen')
            continue
        jamforda += 1
        v = dict(zip(kolumner, rad))
        id_ = f'nr {nr} ({v["Kod"]})'
        if not re.fullmatch(r'[1-9A-Y]0*' + str(nr) + '[a-z]?', str(v['Kod'] or '')) or \
                len(re.sub(r'^[1-9A-Y]|[a-z]$', '', str(v['Kod']))) < 4:
            fel.append(f'{id_}: Kod "{v["Kod"]}" är inte kodtecken + numret med minst fyra siffror')
        if v['Livsmedel'] != namn:
            fel.append(f'{id_}: Livsmedel {visa(v["Livsmedel"])}, arbetsboken "{namn}"')
        grupp = tabelltext(l.get('Gruppering', ''))
        if (v['Grupp1'] or '') != grupp:
            fel.append(f'{id_} "{namn}": Grupp1 {visa(v["Grupp1"])}, arbetsboken "{grupp}"')
        if v['Datum'] != version:
            fel.append(f'{id_} "{namn}": Datum {visa(v["Datum"])}, utgåvan "{version}"')
        avfall = l.get('Avfall (skal etc.) (%)', '').strip()
        bok = tal(avfall) if avfall else 0.0
        if not isinstance(v['Avfall _%_'], (int, float)) or not lika(float(v['Avfall _%_']), bok):
            fel.append(f'{id_} "{namn}": Avfall _%_ {visa(v["Avfall _%_"])}, arbetsboken {bok!r}')
        celler += len(extra)
        for rubrik, f in lasta:
            celler += 1
            t = v[f]
            cell = l[rubrik].strip() if rubrik else ''
            if not cell:
                if t is not None:
                    fel.append(f'{id_} "{namn}": {f} {visa(t)}, arbetsboken tom' +
                               ('' if rubrik else ' (ingen kolumn)'))
                continue
            b = tal(cell)
            if t is None:
                fel.append(f'{id_} "{namn}": {f} NULL, arbetsboken {cell}')
            elif not isinstance(t, (int, float)) or isinstance(t, bool):
                fel.append(f'{id_} "{namn}": {f} {visa(t)} är inget tal, arbetsboken {cell}')
            elif not lika(float(t), b):
                fel.append(f'{id_} "{namn}": {f} {t!r}, arbetsboken {cell}')
    for nr in sorted(set(rader) - i_boken):
        fel.append(f'nr {nr} ({rader[nr][1]}) "{rader[nr][2]}": står i tabellen men inte i arbetsboken')

    print(f'Arbetsbok: {utgava_fil}, version {version}, {len(livsmedel)} livsmedel, {len(rubriker)} kolumner')
    print(f'Tabell: {db_fil} ({tabell}), {len(rader)} rader med livsmedelsnummer')
    print(f'Jämförda: {jamforda} livsmedel, {celler} celler '
          f'({len(lasta)} näringsfält och {len(extra)} andra fält per livsmedel)')
    raknade = fel
    for f in raknade[:MAX_RADER]:
        print('Avvikelse: ' + f)
    if len(raknade) > MAX_RADER:
        print(f'... och {len(raknade) - MAX_RADER} avvikelser till')
    print(f'Avvikelser: {len(raknade)}')
    return 1 if raknade else 0


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        lista = las_naringslista(sys.argv[3])
        return jamfor(sys.argv[1], sys.argv[2], lista)
    except (Lasfel, OSError, zipfile.BadZipFile, ET.ParseError, sqlite3.Error) as e:
        print(f'Fel: {e}', file=sys.stderr)
        return 2


if __name__ == '__main__':
    sys.exit(main())
