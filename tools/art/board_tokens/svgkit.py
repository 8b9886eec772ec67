"""Small helpers for writing the game's SVG art: documents with shared gradients, the
board's sheared projection, outlined shapes, and the catalogue and frames sidecars."""

import json
import math
import os

ASSETS = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "..", "assets"))

# One cell step east and north on screen (SVG y down), in px per cell-space unit (100 per cell).
EAST = (2.14, 0.56)
NORTH_DOWN = (-0.755, 1.65)  # the screen step of cell-space +y, which points south
BOARD_MATRIX = "matrix(2.14 0.56 -0.755 1.65 0 0)"
BOARD_AXES = {"xAxis": [2.14, -0.56], "yAxis": [0.755, 1.65]}


def project(x, y):
    """Cell space (x east, y south, 100 units a cell) to screen px around the same origin."""
    return (EAST[0] * x + NORTH_DOWN[0] * y, EAST[1] * x + NORTH_DOWN[1] * y)


def num(value):
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def points(pts):
    return " ".join(f"{num(x)},{num(y)}" for x, y in pts)


def shift(pts, dx, dy):
    return [(x + dx, y + dy) for x, y in pts]


def rounded_rect(x0, y0, x1, y1, r, per_corner=6):
    """Outline of a rounded rectangle as a point list, clockwise from the top-left corner."""
    corners = [(x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)]
    pts = []
    for cx, cy, start in corners:
        for i in range(per_corner + 1):
            a = math.radians(start + 90 * i / per_corner)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def circle_points(cx, cy, r, count=48):
    return [(cx + r * math.cos(2 * math.pi * i / count), cy + r * math.sin(2 * math.pi * i / count))
            for i in range(count)]


def turning_canvas(radius, up=0.0, down=0.0, margin=4):
    """The smallest canvas centred on the pivot that holds a cell-space circle of `radius`
    laid on the board at any turn, raised by up to `up` px and lowered by up to `down` px."""
    half_w = math.hypot(EAST[0], NORTH_DOWN[0]) * radius + margin
    half_h = math.hypot(EAST[1], NORTH_DOWN[1]) * radius + max(up, down) + margin
    return (2 * math.ceil(half_w), 2 * math.ceil(half_h))


def on_board(pts):
    return [project(x, y) for x, y in pts]


def hexrgb(color):
    color = color.lstrip("#")
    return tuple(int(color[i:i + 2], 16) for i in (0, 2, 4))


def rgbhex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(c))):02X}" for c in rgb)


def mix(a, b, t):
    ra, rb = hexrgb(a), hexrgb(b)
    return rgbhex([x + (y - x) * t for x, y in zip(ra, rb)])


def lighten(color, t=0.22):
    return mix(color, "#FFFFFF", t)


def darken(color, t=0.18):
    return mix(color, "#000000", t)


def luminance(color):
    r, g, b = hexrgb(color)
    return (0.299 * r + 0.587 * g + 0.114 * b) / 255


class Doc:
    """One SVG document: a body of elements and the gradients they share. Colours pass
    through `tone` so that the same drawing can be written again in greys."""

    def __init__(self, width, height, tone=None):
        self.width, self.height = width, height
        self.tone = tone or (lambda color: color)
        self.defs = {}
        self.body = []

    def color(self, color):
        return self.tone(color) if color.startswith("#") else color

    def grad(self, top, bottom=None, horizontal=False):
        """A two-stop linear gradient across the shape's box; light from the top (or left).
        The box's coordinates are percentages: nanosvg reads plain numbers as user units."""
        if bottom is None:
            top, bottom = lighten(top, 0.14), darken(top, 0.12)
        top, bottom = self.color(top), self.color(bottom)
        key = (top, bottom, horizontal)
        if key not in self.defs:
            gid = f"g{len(self.defs)}"
            end = 'x2="100%" y2="0%"' if horizontal else 'x2="0%" y2="100%"'
            self.defs[key] = (gid, f'<linearGradient id="{gid}" x1="0%" y1="0%" {end}>'
                                   f'<stop offset="0" stop-color="{top}"/>'
                                   f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')
        return f"url(#{self.defs[key][0]})"

    def radial(self, inner, outer, cx=0.35, cy=0.3, r=0.75):
        inner, outer = self.color(inner), self.color(outer)
        key = ("r", inner, outer, cx, cy, r)
        if key not in self.defs:
            gid = f"g{len(self.defs)}"
            self.defs[key] = (gid, f'<radialGradient id="{gid}" cx="{cx:.0%}" cy="{cy:.0%}" r="{r:.0%}">'
                                   f'<stop offset="0" stop-color="{inner}"/>'
                                   f'<stop offset="1" stop-color="{outer}"/></radialGradient>')
        return f"url(#{self.defs[key][0]})"

    def paint(self, fill):
        """A plain colour is toned; a gradient reference or 'none' is taken as it is."""
        return self.color(fill) if fill.startswith("#") else fill

    def add(self, element):
        self.body.append(element)

    def style(self, fill, ink, width, opacity):
        parts = [f'fill="{self.paint(fill)}"']
        if ink:
            parts.append(f'stroke="{self.color(ink)}" stroke-width="{num(width)}" '
                         'stroke-linejoin="round" stroke-linecap="round"')
        if opacity < 1:
            parts.append(f'opacity="{num(opacity)}"')
        return " ".join(parts)

    def poly(self, pts, fill, ink=None, width=3, opacity=1):
        self.add(f'<polygon points="{points(pts)}" {self.style(fill, ink, width, opacity)}/>')

    def path(self, d, fill="none", ink=None, width=3, opacity=1):
        self.add(f'<path d="{d}" {self.style(fill, ink, width, opacity)}/>')

    def circle(self, cx, cy, r, fill, ink=None, width=3, opacity=1):
        self.add(f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" '
                 f'{self.style(fill, ink, width, opacity)}/>')

    def ellipse(self, cx, cy, rx, ry, fill, ink=None, width=3, opacity=1):
        self.add(f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}" '
                 f'{self.style(fill, ink, width, opacity)}/>')

    def line(self, x1, y1, x2, y2, ink, width, opacity=1):
        self.path(f"M{num(x1)} {num(y1)}L{num(x2)} {num(y2)}", "none", ink, width, opacity)

    def group(self, transform, build):
        self.add(f'<g transform="{transform}">')
        build()
        self.add("</g>")

    def text(self):
        defs = "".join(d for _, d in self.defs.values())
        w, h = self.width, self.height
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(w)}" height="{num(h)}" '
                f'viewBox="{num(-w / 2)} {num(-h / 2)} {num(w)} {num(h)}">\n'
                + (f"<defs>{defs}</defs>\n" if defs else "")
                + "\n".join(self.body) + "\n</svg>\n")


def convex_hull(pts):
    """The convex hull of the points, counter-clockwise on screen, without repeated points."""
    pts = sorted(set(pts))

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])
    hull = []
    for sweep in (pts, pts[::-1]):
        chain = []
        for p in sweep:
            while len(chain) >= 2 and cross(chain[-2], chain[-1], p) <= 0:
                chain.pop()
            chain.append(p)
        hull += chain[:-1]
    return hull


def frame_matrix(angle, axes):
    """The (a, b, c, d) of the {transform} the engine fills in for a frame turned by `angle`
    degrees with these axes: screen x = a x + c y, screen y = b x + d y."""
    (l00, l10), (l01, l11) = (axes["xAxis"][0], -axes["xAxis"][1]), (-axes["yAxis"][0], axes["yAxis"][1])
    cos, sin = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    return (l00 * cos + l01 * sin, l10 * cos + l11 * sin, l01 * cos - l00 * sin, l11 * cos - l10 * sin)


def swept(pts, rise):
    """A shape swept `rise` px straight up on screen, as path data: (fill, outline). Filling
    `fill` fills the swept area once: the shape and the band each top-facing edge sweeps, all
    wound alike. Stroking `outline` strokes the swept area's edge: the shape at both ends and
    the upright lines where its outline turns back across."""
    def area(poly):
        return sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(poly, poly[1:] + poly[:1])) / 2

    def path(poly, close=True):
        return "M" + " L".join(f"{num(x)} {num(y)}" for x, y in poly) + (" Z" if close else "")
    if area(pts) < 0:
        pts = pts[::-1]
    raised = shift(pts, 0, -rise)
    edges = list(zip(pts, pts[1:] + pts[:1]))
    bands = [[p, q, (q[0], q[1] - rise), (p[0], p[1] - rise)] for p, q in edges if q[0] > p[0]]
    turns = [p for (o, p), (_, q) in zip(edges[-1:] + edges[:-1], edges)
             if (p[0] - o[0]) * (q[0] - p[0]) <= 0]
    fill = " ".join(path(piece) for piece in [pts] + bands)
    outline = " ".join([path(pts), path(raised)] + [path([p, (p[0], p[1] - rise)], False) for p in turns])
    return fill, outline


def extruded(doc, pts, height, side, ink, width, top=None, step=2.0):
    """A flat convex shape raised `height` px straight up on screen: the ink outline around all
    of it, the sides swept up to a step below the top, then the top face on them. Each is one
    shape, drawn once, as the stack of copies one step apart it stands for would look."""
    layers = max(1, math.ceil(abs(height) / step))
    raised = shift(pts, 0, -abs(height))
    below_top = shift(pts, 0, -abs(height) * (layers - 1) / layers)
    doc.poly(convex_hull(pts + raised), ink, ink, width * 2)
    doc.poly(convex_hull(pts + below_top), side)
    if top:
        doc.poly(raised, top, ink, width)


class Catalogue:
    """The catalogue.json of every directory written to, kept in the order pictures are made."""

    def __init__(self):
        self.entries = {}

    def add(self, name, kind, size, what):
        directory = os.path.dirname(name)
        self.entries.setdefault(directory, []).append(
            {"name": name, "kind": kind, "size": [round(size[0]), round(size[1])], "what": what})

    def write(self):
        for directory, entries in self.entries.items():
            path = os.path.join(ASSETS, directory, "catalogue.json")
            with open(path, "w") as f:
                f.write("[\n" + ",\n".join(" " + json.dumps(e) for e in entries) + "\n]\n")


CATALOGUE = Catalogue()


def write_svg(name, doc, what, kind="sprite"):
    path = os.path.join(ASSETS, name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(doc.text() if isinstance(doc, Doc) else doc)
    size = (doc.width, doc.height) if isinstance(doc, Doc) else doc_size(doc)
    if kind == "sprite":
        CATALOGUE.add(name, kind, size, what)
    return size


def doc_size(text):
    head = text[:text.index(">")]
    get = lambda key: float(head.split(f'{key}="')[1].split('"')[0])
    return get("width"), get("height")


def write_frames(name, text, what, count, first_angle=0, angle_step=0, axes=None, parameters=None):
    """A frame sequence: the SVG template and its "<name>.frames.json" sidecar."""
    size = write_svg(name, text, what, kind="frames")
    sidecar = {"count": count, "firstAngle": first_angle, "angleStep": angle_step}
    sidecar.update(axes or {"xAxis": [1, 0], "yAxis": [0, 1]})
    if parameters:
        sidecar["parameters"] = parameters
    with open(os.path.join(ASSETS, name + ".frames.json"), "w") as f:
        json.dump(sidecar, f, indent=None if parameters else 1, separators=(",", ":") if parameters else None)
        f.write("\n")
    CATALOGUE.add(name, "frames", size, what)
