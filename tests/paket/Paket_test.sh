#!/usr/bin/env bash
# The Debian package as a user gets it: made by CPack from the install rules
# of the normal build, unpacked, and its program run on an empty home folder.
# Arguments: the build folder, the version and the program's id.
set -euo pipefail
bygg=$1 version=$2 appid=$3
provfiler=$(cd "$(dirname "$0")" && pwd)
deb=$bygg/matvarda_${version}_amd64.deb
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fel() {
    echo "FEL: $*" >&2
    exit 1
}

if ! (cd "$bygg" && cpack --config CPackConfig.cmake >"$tmp/cpack.log" 2>&1); then
    cat "$tmp/cpack.log" >&2
    fel "cpack misslyckades"
fi
[ -f "$deb" ] || fel "$deb skrevs inte"
rot=$tmp/rot
dpkg-deb -x "$deb" "$rot"

[ "$("$rot/usr/bin/matvarda" --version)" = "Matvarda $version" ] || fel "--version ger inte $version"
"$rot/usr/bin/matvarda-import" --help | grep -q '^  matvarda-import ny ' || fel "matvarda-import --help"

# Started from a folder without tables and with no working folder yet: the
# working folder is made from the unpacked data, then the report written.
mkdir "$tmp/hem" "$tmp/start"
cp "$provfiler/vecka.dbok" "$tmp/start/"
(cd "$tmp/start" && env -u MATVARDA_DIR HOME="$tmp/hem" QT_QPA_PLATFORM=offscreen \
    "$rot/usr/bin/matvarda" rapport vecka.dbok -o vecka.txt) || fel "matvarda rapport"
levererat=("$rot"/usr/share/matvarda/*)
[ ${#levererat[@]} -ge 9 ] || fel "för få levererade filer: ${levererat[*]}"
for fil in "${levererat[@]}"; do
    cmp -s "$fil" "$tmp/hem/Matvarda/${fil##*/}" || fel "${fil##*/} kopierades inte till arbetsmappen"
done
grep -qa '^Banan ' "$tmp/start/vecka.txt" || fel "rapporten saknar bananen"
[ ! -e "$tmp/start/fodtab100.db" ] || fel "startmappen fylldes"

# Every library the programs link, and what they need without linking it.
beroenden=$(dpkg-deb -f "$deb" Depends)
har() {
    local del
    IFS=',' read -ra delar <<<"$beroenden"
    for del in "${delar[@]}"; do
        del=${del# }
        [ "${del%% *}" = "$1" ] && return 0
    done
    return 1
}
for paket in libqt6sql6-sqlite qt6-qpa-plugins fonts-liberation qt6-translations-l10n; do
    har "$paket" || fel "Depends saknar $paket: $beroenden"
done
bibliotek=$(readelf -d "$rot/usr/bin/matvarda" "$rot/usr/bin/matvarda-import" |
    sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | sort -u)
[ -n "$bibliotek" ] || fel "inga länkade bibliotek hittades"
for bib in $bibliotek; do
    hittat=
    for paket in $(dpkg -S "*/$bib" | cut -d: -f1 | sort -u); do
        har "$paket" && hittat=$paket
    done
    [ -n "$hittat" ] || fel "Depends saknar paketet med $bib: $beroenden"
done

utskrift=$(desktop-file-validate "$rot/usr/share/applications/$appid.desktop" 2>&1) || fel "$utskrift"
[ -z "$utskrift" ] || fel "desktop-file-validate: $utskrift"
appstreamcli validate --no-net "$rot/usr/share/metainfo/$appid.metainfo.xml" || fel "appstreamcli validate"
echo "$deb: ${#levererat[@]} levererade filer, Depends: $beroenden"
