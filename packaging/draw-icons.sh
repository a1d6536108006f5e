#!/bin/sh
# Draws the application icon at the sizes the desktop looks for, from the shapes of
# zunovo.png (a gold disc on a night-blue square), as vector drawings rather than scaled-up
# pixels. Run from anywhere; writes icons/<N>x<N>/zunovo.png beside this script.
set -eu
here=$(dirname "$0")
for size in 48 128 256; do
    big=$((size * 4)) # drawn four times as large, then reduced: smooth edges
    centre=$((big / 2))
    radius=$((big * 25 / 64))
    mkdir -p "$here/icons/${size}x${size}"
    convert -size "${big}x${big}" "xc:rgb(26,42,74)" -fill "rgb(240,192,64)" \
        -draw "circle $centre,$centre $centre,$((centre - radius))" \
        -filter Box -resize "${size}x${size}" -depth 8 -strip \
        "PNG24:$here/icons/${size}x${size}/zunovo.png"
done
