#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the Debian package from a finished build and checks it as Debian
# would: its dependencies and files, lintian, the copyright file, the manual
# page, the README and the sample list, the modules' place and loading, the
# binaries' hardening, its maintainer, and that making it again gives the
# same bytes.
#   packaging/check-package.sh <build folder> <output folder> <module folder>
#                              <installed tree test>
# The module folder is relative to the prefix (lib/<multiarch>/lexicram);
# the installed tree test is the installed_tree_tests executable.
set -euo pipefail
build=$(realpath "$1")
out=$2
moduledir=$3
tree_test=$4
here=$(dirname "$(realpath "$0")")
source=$(realpath "$here/..")

# The package is signed by a maintainer of the test's own, so that lintian
# judges the package and not the machine's host name; the rule without
# these variables is checked on its own below.
export DEBFULLNAME="Package Check" DEBEMAIL="package-check@example.org"
maintainer="Package Check <package-check@example.org>"
# So is its home page, where the build gives none (AppStream 1.0 warns
# without one, and lintian with it).
homepage=$(sed -n 's/^LEXICRAM_HOMEPAGE_URL:STRING=//p' "$build/CMakeCache.txt")
if [ -z "$homepage" ]; then
    homepage=https://example.org/lexicram
    export LEXICRAM_HOMEPAGE_URL=$homepage
fi

rm -rf "$out"
mkdir -p "$out"
out=$(realpath "$out")
# make_package <folder>: the package made into that folder, its name printed.
make_package() {
    mkdir -p "$1"
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$1" >"$1/cpack.log" 2>&1 ||
        { cat "$1/cpack.log" >&2; return 1; }
    local debs=("$1"/lexicram_*_*.deb)
    [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "no single package in $1" >&2; return 1; }
    echo "${debs[0]}"
}
deb=$(make_package "$out/first")
echo "package: $(basename "$deb")"

failed=0
fail() {
    echo "$*"
    failed=1
}

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libqt6widgets6 libqt6multimedia6 libqcustomplot2.1-qt6 fonts-liberation2; do
    grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package"
done

contents=$(dpkg-deb -c "$deb" | awk '{ print $NF }')
for path in $(cmake -DMODULEDIR="$moduledir" -P "$here/PrintInstalledFiles.cmake" 2>&1); do
    grep -qx "./usr/$path" <<<"$contents" || fail "package lacks /usr/$path"
done

echo "--- lintian"
lintian --fail-on error,warning --display-info --pedantic "$deb" || fail "lintian found errors or warnings"

unpacked="$out/unpacked"
dpkg-deb -x "$deb" "$unpacked"
usr="$unpacked/usr"

# The program and its modules look for their files only relative to the
# program: no folder of the machine that built them may be named in them.
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
binaries=("$usr/bin/lexicram" "$usr/$moduledir"/*.so)
for file in "${binaries[@]}"; do
    for folder in "$build" "$source" "$prefix/$moduledir" "$prefix/share/lexicram"; do
        if grep -aqF "$folder" "$file"; then fail "${file#"$unpacked"} names $folder"; fi
    done
done

echo "--- hardening"
# Immediate binding with read-only relocations, a position independent
# program, and the stack protector (every binary calls its failure handler).
for file in "${binaries[@]}"; do
    name=${file#"$unpacked"}
    headers=$(readelf -W --dynamic --program-headers --file-header "$file")
    grep -q 'GNU_RELRO' <<<"$headers" || fail "$name: no RELRO"
    grep -Eq '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' <<<"$headers" || fail "$name: not bound now"
    grep -q '__stack_chk_fail' <<<"$(readelf -W --dyn-syms "$file")" || fail "$name: no stack protector"
done
grep -Eq '\(FLAGS_1\).*PIE' <<<"$(readelf -W --dynamic "$usr/bin/lexicram")" ||
    fail "/usr/bin/lexicram: not PIE"

echo "--- copyright"
copyright="$usr/share/doc/lexicram/copyright"
head -n1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "copyright: its first line is not copyright-format 1.0's Format line"
grep -qx 'Files: \*' "$copyright" || fail "copyright: no 'Files: *'"
notice=$(sed -n 's/^Copyright (c) //p' "$source/LICENSE")
grep -qxF "Copyright: $notice" "$copyright" || fail "copyright: not LICENSE's notice ($notice)"
# The licence's text, its lines indented by one space and its blank lines a
# lone full stop, is LICENSE's from the line after the notice on.
diff <(sed -n '/^License: Expat$/,$p' "$copyright" | tail -n +2 | sed 's/^ \.$//; s/^ //') \
    <(sed -n '/^Copyright (c) /,$p' "$source/LICENSE" | tail -n +3) ||
    fail "copyright: the Expat licence's text is not LICENSE's"

# The README is the source tree's; the sample list loads (the installed
# tree's checks below).
zcat "$usr/share/doc/lexicram/README.md.gz" | cmp -s - "$source/README.md" ||
    fail "README.md.gz is not the source tree's README.md"

echo "--- manual page"
page="$usr/share/man/man1/lexicram.1.gz"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >"$out/lexicram.1.txt") ||
    fail "man -l failed"
[ -z "$warnings" ] || fail "man --warnings: $warnings"
for section in NAME SYNOPSIS DESCRIPTION PAGES 'WORD LIST FILE' ENVIRONMENT FILES; do
    grep -qx "$section" "$out/lexicram.1.txt" || fail "manual page: no $section section"
done
for fact in LC_ALL LC_CTYPE LANG 'CR LF' '300 records' "/usr/$moduledir/"; do
    grep -qF "$fact" "$out/lexicram.1.txt" || fail "manual page: says nothing of $fact"
done
MANPATH="$usr/share/man" man -w lexicram >/dev/null || fail "man finds no page lexicram"

echo "--- modules"
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
[ "$moduledir" = "lib/$multiarch/lexicram" ] || fail "modules in $moduledir, not lib/$multiarch/lexicram"
libraries=$(grep -E '\.so(\.|$)' <<<"$contents" | grep -v "^\./usr/lib/$multiarch/lexicram/" || true)
[ -z "$libraries" ] || fail "libraries outside the modules' folder: $libraries"
# No maintainer script: nothing needs ldconfig.
scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -Ev '^\./(control|md5sums)?$' || true)
[ -z "$scripts" ] || fail "control scripts: $scripts"
# The program's own lookups, from the package's tree.
LEXICRAM_INSTALLED_PREFIX="$usr" QT_QPA_PLATFORM=offscreen "$tree_test" >"$out/tree.log" 2>&1 ||
    { cat "$out/tree.log"; fail "the package's tree fails the installed tree's checks"; }

echo "--- release"
# The changelog's latest entry and the AppStream file's release are this
# version's, of one date.
version=$(dpkg-deb -f "$deb" Version)
changelog=$(zcat "$usr/share/doc/lexicram/changelog.gz")
latest=$(head -n1 <<<"$changelog")
[ "$latest" = "lexicram ($version) unstable; urgency=medium" ] ||
    fail "changelog's latest entry is not $version: $latest"
released=$(sed -n '0,/^ -- /s/^ -- .*  //p' <<<"$changelog")
grep -qF "<release version=\"$version\" date=\"$(date -u -d "$released" +%F)\">" \
    "$usr/share/metainfo/org.lexicram.Lexicram.metainfo.xml" ||
    fail "the AppStream file has no release $version of $released"

echo "--- home page"
[ "$(dpkg-deb -f "$deb" Homepage)" = "$homepage" ] || fail "Homepage is not $homepage"
grep -qF "<url type=\"homepage\">$homepage</url>" \
    "$usr/share/metainfo/org.lexicram.Lexicram.metainfo.xml" ||
    fail "the AppStream file does not give the home page $homepage"

echo "--- maintainer"
[ "$(dpkg-deb -f "$deb" Maintainer)" = "$maintainer" ] || fail "Maintainer is not $maintainer"
grep -q "^ -- $maintainer  " <<<"$changelog" ||
    fail "changelog is not signed by $maintainer"
echo "include(\"$here/Maintainer.cmake\")
message(\"\${LEXICRAM_MAINTAINER}\")" >"$out/print-maintainer.cmake"
login=$(id -un)
unset_maintainer=$(env -u DEBFULLNAME -u DEBEMAIL cmake -P "$out/print-maintainer.cmake" 2>&1)
[ "$unset_maintainer" = "$login <$login@$(hostname)>" ] ||
    fail "without DEBFULLNAME and DEBEMAIL the maintainer is '$unset_maintainer'"

echo "--- reproducible"
# Every file carries the commit's time, and the package is the same bytes
# when made again later from files given new times, as a new build of the
# same commit leaves them.
commit_time=$(git -C "$source" log -1 --format=%ct 2>/dev/null) ||
    commit_time=$(date -u -d "$released" +%s)
times=$(dpkg-deb --fsys-tarfile "$deb" | TZ=UTC tar -tv --full-time | awk '{ print $4 "T" $5 }' | sort -u)
[ "$times" = "$(date -u -d "@$commit_time" +%Y-%m-%dT%H:%M:%S)" ] ||
    fail "file times are not the commit's: $times"
sleep 1
find "$build" -path "$out" -prune -o -type f \( -name lexicram -o -name '*.so' -o -name '*.wav' \
    -o -name '*.png' -o -name '*.svg' -o -name '*.gz' -o -name copyright \) -exec touch {} +
again=$(make_package "$out/again")
cmp "$deb" "$again" || fail "the package made again differs"

[ $failed -eq 0 ] && echo "package check passed"
exit $failed
