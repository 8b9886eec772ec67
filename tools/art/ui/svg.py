"""Small SVG builder for the UI art: shapes, gradients and the shaded plates every widget shares.

Only what the game's rasterizer draws: paths, basic shapes, solid fills and strokes, linear and
radial gradients, groups and transforms.
"""

import math


def num(v):
    """A number as short SVG text."""
    if isinstance(v, str):
        return v
    r = round(float(v), 2)
    if r == int(r):
        return str(int(r))
    return f"{r:.2f}".rstrip("0").rstrip(".")


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append(f'{k}="{num(v)}"')
    return " ".join(out)


class Svg:
    """One picture: a size in pixels, gradient definitions and a body of elements."""

    def __init__(self, w, h, view=None):
        # The anchor (0, 0) is the middle of the canvas, as every sprite is placed by its centre.
        self.w, self.h = w, h
        self.view = view or (-w / 2, -h / 2, w, h)
        self.defs = []
        self.body = []
        self._ids = 0

    def _id(self, kind):
        self._ids += 1
        return f"{kind}{self._ids}"

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        """A linear gradient; stops are (offset, colour[, opacity]). Returns its url()."""
        gid = self._id("l")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        if not user:
            # The rasterizer reads bounding-box coordinates only as percentages.
            x1, y1, x2, y2 = (pct(v) for v in (x1, y1, x2, y2))
        s = "".join(stop(*st) for st in stops)
        self.defs.append(
            f'<linearGradient id="{gid}" {attrs(x1=x1, y1=y1, x2=x2, y2=y2)}{units}>{s}</linearGradient>'
        )
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, user=False):
        gid = self._id("r")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        if not user:
            cx, cy, r = (pct(v) for v in (cx, cy, r))
        s = "".join(stop(*st) for st in stops)
        self.defs.append(f'<radialGradient id="{gid}" {attrs(cx=cx, cy=cy, r=r)}{units}>{s}</radialGradient>')
        return f"url(#{gid})"

    def add(self, *elements):
        self.body.extend(e for e in elements if e)
        return self

    def text(self):
        vb = " ".join(num(v) for v in self.view)
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        inner = "\n".join(self.body)
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(self.w)}" height="{num(self.h)}" '
            f'viewBox="{vb}">\n{defs}\n{inner}\n</svg>\n'
        )


def pct(v):
    return num(v * 100) + "%"


def stop(offset, colour, opacity=1):
    op = f' stop-opacity="{num(opacity)}"' if opacity != 1 else ""
    return f'<stop offset="{num(offset)}" stop-color="{colour}"{op}/>'


def paint(fill=None, stroke=None, sw=None, opacity=None, join="round", extra=""):
    a = [f'fill="{fill}"' if fill else 'fill="none"']
    if stroke:
        a.append(f'stroke="{stroke}" stroke-width="{num(sw or 1)}" stroke-linejoin="{join}" stroke-linecap="round"')
    if opacity is not None and opacity != 1:
        a.append(f'opacity="{num(opacity)}"')
    if extra:
        a.append(extra)
    return " ".join(a)


def rect(x, y, w, h, r=0, **p):
    rr = f' rx="{num(r)}" ry="{num(r)}"' if r else ""
    return f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}"{rr} {paint(**p)}/>'


def circle(cx, cy, r, **p):
    return f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" {paint(**p)}/>'


def ellipse(cx, cy, rx, ry, **p):
    return f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}" {paint(**p)}/>'


def path(d, **p):
    return f'<path d="{d}" {paint(**p)}/>'


def poly(points, **p):
    pts = " ".join(f"{num(x)},{num(y)}" for x, y in points)
    return f'<polygon points="{pts}" {paint(**p)}/>'


def line(points, **p):
    pts = " ".join(f"{num(x)},{num(y)}" for x, y in points)
    return f'<polyline points="{pts}" {paint(**p)}/>'


def group(items, transform=None, opacity=None):
    t = f' transform="{transform}"' if transform else ""
    o = f' opacity="{num(opacity)}"' if opacity is not None else ""
    return f"<g{t}{o}>" + "".join(i for i in items if i) + "</g>"


def star(cx, cy, n, r1, r2, rot=-90):
    """Points of an n-pointed star, first point up."""
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        r = r1 if i % 2 == 0 else r2
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def regular(cx, cy, n, r, rot=-90):
    return [(cx + r * math.cos(math.radians(rot + i * 360 / n)), cy + r * math.sin(math.radians(rot + i * 360 / n)))
            for i in range(n)]


def pts_path(points, close=True):
    d = "M" + " L".join(f"{num(x)},{num(y)}" for x, y in points)
    return d + (" Z" if close else "")


def rrect_path(x, y, w, h, r):
    """A rounded rectangle as a path (so it can be combined in an even-odd fill)."""
    r = min(r, w / 2, h / 2)
    return (f"M{num(x + r)},{num(y)} H{num(x + w - r)} A{num(r)},{num(r)} 0 0 1 {num(x + w)},{num(y + r)} "
            f"V{num(y + h - r)} A{num(r)},{num(r)} 0 0 1 {num(x + w - r)},{num(y + h)} H{num(x + r)} "
            f"A{num(r)},{num(r)} 0 0 1 {num(x)},{num(y + h - r)} V{num(y + r)} A{num(r)},{num(r)} 0 0 1 {num(x + r)},{num(y)} Z")


def circle_path(cx, cy, r):
    return (f"M{num(cx - r)},{num(cy)} A{num(r)},{num(r)} 0 1 0 {num(cx + r)},{num(cy)} "
            f"A{num(r)},{num(r)} 0 1 0 {num(cx - r)},{num(cy)} Z")


def mix(a, b, t):
    """Blend two #rrggbb colours."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


def lighter(c, t=0.35):
    return mix(c, "#ffffff", t)


def darker(c, t=0.35):
    return mix(c, "#000000", t)
