# Turns the pictures of text files into bitmap strips: STEM.bmp, STEM_large.bmp and STEM.h, which numbers
# the images. Run it with LC_ALL=C and -v stem=STEM. The files are read in order, and hold these lines:
#
#   # text               A comment.
#   color X RRGGBB       The character X means this colour from here on. "." also fills the unused space.
#   image Name           Starts the image kImageName. Its rows follow, one character to a pixel. After an
#                        empty line a second picture may follow, which the large strip takes instead.
#   image Name = Other   An earlier image again, in the present colours.
#   columns N            Lays the images out in rows of N, rather than in one row.
#   cell N               Gives the next image the number N, and so leaves a gap.
#
# A cell is as large as the strip's largest picture, and a smaller picture stands in its middle.

function fail(message) {
    print FILENAME ":" FNR ": " message > "/dev/stderr"
    failed = 1
    exit 1
}

function max(a, b) { return a > b ? a : b }

function hex(digits) {
    return 16 * (index(HEX, substr(digits, 1, 1)) - 1) + index(HEX, substr(digits, 2, 1)) - 1
}

function add_row(picture, text,    x, y, key) {
    y = height[picture]++
    if (y > 0 && length(text) != width[picture]) fail("this row is not as long as the one before")
    width[picture] = length(text)
    rows[picture, y] = text
    for (x = 0; x < length(text); x++) {
        key = substr(text, x + 1, 1)
        if (!(key in colors)) fail("no colour is called " key)
        pixels[picture, x, y] = colors[key]
    }
}

function copy_picture(from, to,    y) {
    for (y = 0; y < height[from]; y++) add_row(to, rows[from, y])
}

function picture_of(cell, size) { return height[cell, size] ? cell SUBSEP size : cell SUBSEP SMALL }

function put(file, value, bytes) {
    for (; bytes > 0; bytes--) {
        printf "%c", value % 256 > file
        value = int(value / 256)
    }
}

function put_header(file, w, h, stride) {
    printf "BM" > file
    put(file, 54 + stride * h, 8); put(file, 54, 4)
    put(file, 40, 4); put(file, w, 4); put(file, h, 4); put(file, 1, 2); put(file, 24, 2); put(file, 0, 24)
}

function color_at(x, y, size, w, h,    picture) {
    picture = picture_of(int(y / h) * columns + int(x / w), size)
    x = x % w - int((w - width[picture]) / 2)
    y = y % h - int((h - height[picture]) / 2)
    return (picture, x, y) in pixels ? pixels[picture, x, y] : colors["."]
}

function write_strip(file, size,    cell, w, h, strip_width, strip_height, padding, x, y) {
    for (cell in names) {
        w = max(w, width[picture_of(cell, size)])
        h = max(h, height[picture_of(cell, size)])
    }
    strip_width = w * columns
    strip_height = h * int((count + columns - 1) / columns)
    padding = strip_width % 4
    put_header(file, strip_width, strip_height, 3 * strip_width + padding)
    for (y = strip_height - 1; y >= 0; y--) {
        for (x = 0; x < strip_width; x++) put(file, color_at(x, y, size, w, h), 3)
        put(file, 0, padding)
    }
}

function write_numbers(file,    cell) {
    print "// Generated: the number of each image in its strip.\n#pragma once\n" > file
    for (cell = 0; cell < count; cell++) {
        if (cell in names) print "constexpr int kImage" names[cell] " = " cell ";" > file
    }
}

BEGIN { HEX = "0123456789ABCDEF"; SMALL = 0; LARGE = 1; count = 0 }

/^#/ { next }
NF == 0 { if (height[current, SMALL]) size = LARGE; next }
$1 == "color" { colors[$2] = (hex($3) * 256 + hex(substr($3, 3))) * 256 + hex(substr($3, 5)); next }
$1 == "columns" { columns = $2; next }
$1 == "cell" { count = $2; next }
$1 == "image" {
    if ($2 in cells) fail("there is another image called " $2)
    if ($3 == "=" && !($4 in cells)) fail("no earlier image is called " $4)
    current = cells[$2] = count++
    names[current] = $2
    if ($3 == "=") {
        for (size = SMALL; size <= LARGE; size++) copy_picture(cells[$4] SUBSEP size, current SUBSEP size)
    }
    size = SMALL
    next
}
{ add_row(current SUBSEP size, $1) }

END {
    if (failed) exit 1
    if (!columns) columns = count
    write_strip(stem ".bmp", SMALL)
    write_strip(stem "_large.bmp", LARGE)
    write_numbers(stem ".h")
}
