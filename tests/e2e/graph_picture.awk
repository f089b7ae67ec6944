# Checks the picture of a graph window of f(x) = x*x/8 - 2 read back from the clipboard, given
# as the pixels that are not the light grey background, one a line as ImageMagick lists them
# ("x,y,srgba(r,g,b,a)": convert FILE -transparent '#C0C0C0' sparse-color:- | tr ' ' '\n').
# Variables: w, h (the client's size) and s (pixels per unit).
# What belongs where:
#   - the axes through the centre, black, except under the curve and the "x" and "y" letters;
#   - the curve's blue pixels in every column where it lies inside the picture, each at the
#     height that the column's x values give, h/2 - trunc(s*f(x)), and nowhere else;
#   - no other black pixel, and the light grey background elsewhere.
# Prints one line a fault and exits 1 when there is any.

function f(x) { return x * x / 8 - 2 }
function trunc(v) { return v < 0 ? -int(-v) : int(v) }
function fault(text) { print "graph picture: " text; faults++ }

# The pixel row of f over a column's x values; a column c columns right of the centre holds
# the x with trunc(s*x) = c, so column 0 is two pixels wide in x.
function column_rows(c,    a, b, fa, fb, lo_f, hi_f) {
    if (c > 0) { a = c / s; b = (c + 1) / s }
    else if (c < 0) { a = (c - 1) / s; b = c / s }
    else { a = -1 / s; b = 1 / s }
    fa = f(a); fb = f(b)
    hi_f = fa > fb ? fa : fb
    lo_f = (a <= 0 && b >= 0) ? f(0) : (fa < fb ? fa : fb)
    top = int(h / 2) - trunc(s * hi_f) - 1
    bottom = int(h / 2) - trunc(s * lo_f) + 1
}

function in_letters(x, y) {
    return (x >= int(w / 2) - 6 && x <= int(w / 2) + 12 && y <= 28) ||
           (x >= w - 17 && y >= int(h / 2) - 12 && y <= int(h / 2) + 12)
}

NF {
    split($0, v, /[,()]/)
    x = v[1] + 0; y = v[2] + 0; colour = v[4] "," v[5] "," v[6]
    if (colour == "0,0,255") { blue[x] = blue[x] " " y; blue_at[x, y] = 1 }
    else if (colour == "0,0,0") black_at[x, y] = 1
    else if (!in_letters(x, y)) stray++
}

END {
    cx = int(w / 2); cy = int(h / 2)
    for (x = 0; x < w; x++)
        if (!in_letters(x, cy) && !black_at[x, cy] && !blue_at[x, cy]) { fault("x axis missing at column " x); break }
    for (y = 0; y < h; y++)
        if (!in_letters(cx, y) && !black_at[cx, y] && !blue_at[cx, y]) { fault("y axis missing at row " y); break }
    for (key in black_at) {
        split(key, p, SUBSEP)
        if (p[1] != cx && p[2] != cy && !in_letters(p[1], p[2])) { fault("black pixel off the axes at " p[1] "," p[2]); break }
    }
    curve = 0
    for (x = 0; x < w; x++) {
        column_rows(x - cx)
        n = split(blue[x], rows, " ")
        if (top >= 0 && bottom < h && n == 0) fault("no curve pixel in column " x " (rows " top "-" bottom ")")
        for (i = 1; i <= n; i++)
            if (rows[i] < top || rows[i] > bottom) fault("curve pixel at " x "," rows[i] " is not in rows " top "-" bottom)
        curve += n
    }
    if (curve < w / 2) fault("only " curve " curve pixels")
    if (stray > 0) fault(stray " pixels of other colours than the background, axes and curve")
    exit faults > 0
}
