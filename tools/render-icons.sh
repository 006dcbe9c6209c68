#!/usr/bin/env bash
# Renders the larger pictures of the program's icon from its 32-pixel drawing
# (res/icon128_32.xpm): the 64- and 128-pixel XPMs in res/, which the windows
# draw from on scaled screens, and the hicolor PNGs under packaging/icons.
# All of them are committed; run this again whenever the XPMs change. Needs
# ImageMagick and awk.
#
# The larger sizes are the 32-pixel drawing repeated pixel for pixel: smooth
# scaling blurs pixel art, and an exact multiple keeps every edge sharp.
set -euo pipefail
cd "$(dirname "$0")/.."

# Writes res/icon128_<32 * factor>.xpm, the same keys and colours as the
# drawing, each pixel a factor x factor square.
scale_xpm()
{
    local factor=$1 size=$((32 * $1))
    awk -v f="$factor" -v size="$size" '
        /^static / { sub(/icon128_32/, "icon128_" size); print; next }
        /^"32 32 / { sub(/^"32 32 /, "\"" size " " size " "); print; colours = $3; next }
        colours > 0 { print; --colours; next }
        /^"/ && length($0) > 30 {
            row = substr($0, 2, 32); wide = ""
            for (i = 1; i <= 32; ++i) for (j = 0; j < f; ++j) wide = wide substr(row, i, 1)
            rest = substr($0, 35)
            for (j = 0; j < f; ++j) print "\"" wide "\"" (j < f - 1 ? "," : rest)
            next
        }
        { print }
    ' res/icon128_32.xpm > "res/icon128_$size.xpm"
}
scale_xpm 2
scale_xpm 4

out=packaging/icons
mkdir -p "$out"
# No time chunks or comments, so a re-render of the same XPM gives the same bytes.
png_options=(-strip -define png:exclude-chunks=date,time)

convert res/icon128_16.xpm "${png_options[@]}" "$out/16x16.png"
convert res/icon128_32.xpm "${png_options[@]}" "$out/32x32.png"
convert res/icon128_64.xpm "${png_options[@]}" "$out/64x64.png"
identify "$out"/*.png res/icon128_64.xpm res/icon128_128.xpm
