#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the Debian package from a finished build and checks its dependencies
# and its files.
#   packaging/check-package.sh <build folder> <output folder> [library folder, lib by default]
set -euo pipefail
build=$(realpath "$1")
out=$2
libdir=${3:-lib}
here=$(dirname "$(realpath "$0")")

rm -rf "$out"
mkdir -p "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" ||
    { cat "$out/cpack.log"; exit 1; }
debs=("$out"/lexicram_*_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "no single package in $out"; exit 1; }
deb=${debs[0]}
echo "package: $(basename "$deb")"

failed=0
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libqt6widgets6 libqt6multimedia6 libqcustomplot2.1-qt6 fonts-liberation2; do
    grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || { echo "Depends lacks $package"; failed=1; }
done

contents=$(dpkg-deb -c "$deb" | awk '{ print $NF }')
for path in $(cmake -DLIBDIR="$libdir" -P "$here/PrintInstalledFiles.cmake" 2>&1); do
    grep -qx "./usr/$path" <<<"$contents" || { echo "package lacks /usr/$path"; failed=1; }
done
# The program and its modules look for their files only relative to the
# program: no folder of the machine that built them may be named in them.
source=$(realpath "$here/..")
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
unpacked="$out/unpacked"
dpkg-deb -x "$deb" "$unpacked"
for file in "$unpacked/usr/bin/lexicram" "$unpacked/usr/$libdir"/lexicram/*.so; do
    for folder in "$build" "$source" "$prefix/$libdir/lexicram" "$prefix/share/lexicram"; do
        if grep -aqF "$folder" "$file"; then
            echo "${file#"$unpacked"} names $folder"
            failed=1
        fi
    done
done

[ $failed -eq 0 ] && echo "package check passed"
exit $failed
