"""The shaded shapes the UI art is made of, in the house style of assets/art/STYLE.md.

Every solid shape gets one vertical gradient (lighter at the top), an ink outline, a white
highlight on its upper part, ink shade on its lower right and a hard shadow thrown down-right.
"""

import math

from svg import (circle, circle_path, darker, ellipse, lighter, line, num, path, poly, pts_path, rect, rrect_path,
                 star)

# Palette of the style guide, plus the UI's own materials.
INK = "#231F2B"
LOCAL = "#5EAEFF"
OPPONENT = "#FF5E5E"
WHITE = "#ffffff"
HIGHLIGHT = 0.3
SHADOW = 0.25
SHADE = 0.2

GOLD = ("#FFD34D", "#E89B1A", "#6B4200")
MANA = ("#B58CFF", "#6B3FD1", "#2A1260")
HEART = ("#FF5A8A", "#D62A5E", "#5A1028")
ESSENCE = ("#A6F6FF", "#22B5D6", "#0B3F52")
SLATE = ("#56617F", "#343B57", INK)
WOOD = ("#C08A55", "#7E5230", "#3B2414")
PARCHMENT = ("#FBF3E2", "#EAD9B8", "#6E5A3C")
STEEL = ("#E4E9EF", "#A9B4C0", "#3C4650")
GREEN = ("#A4EC6E", "#45A83A", "#1D3F16")
ORANGE = ("#FFC65A", "#EE7E1E", "#5A2A05")
TEAL = ("#8CF0F2", "#1E9FB8", "#0B3F4D")
FAME = ("#FFC261", "#E3741C", "#5A2A05")
WARN = ("#FFB347", "#F06A1E", "#5A2205")

RARITY = {
    "Common": ("#D5DCE3", "#9AA6B2", "#3C4650"),
    "Rare": ("#6FE3B0", "#1FA574", "#0E4A33"),
    "Epic": ("#C9A2FF", "#8A4FE8", "#35186B"),
    "Legendary": ("#FFE07A", "#E8A11C", "#6B4200"),
}
RARITIES = ["Common", "Rare", "Epic", "Legendary"]

CAMP = {
    "Northerners": {"bg": ("#CFE6F5", "#5B86A8"), "ink": "#22364A", "accent": "#9ED2F2", "top": ("#EEF6FB", "#C9DCEA"),
                    "side": ("#7E9CB4", "#5C7A93"), "more": ("#9A6A44", "#8A96A3")},
    "Forest": {"bg": ("#C9E2A8", "#3F6B35"), "ink": "#1F3318", "accent": "#4E9A3A", "top": ("#A5D46B", "#76AE45"),
               "side": ("#7A5232", "#5A3B22"), "more": ("#C3E07A", "#6B4A2E")},
    "Boneyard": {"bg": ("#C8BFD2", "#3A2F48"), "ink": "#21182E", "accent": "#A6F08A", "top": ("#C7BDD3", "#9E92AE"),
                 "side": ("#66587A", "#4A3E5C"), "more": ("#EFE6D2", "#8E5B4A")},
    "Arena": {"bg": ("#F3DDB0", "#9A6A3A"), "ink": "#43280F", "accent": "#C98A3A", "top": ("#F2D49A", "#D9B070"),
              "side": ("#B07A45", "#8A5A30"), "more": ("#D2C2A8", "#C98A3A")},
    "Tutorial": {"bg": ("#E3EEF6", "#7FA3C0"), "ink": "#3B3024", "accent": "#E9C46A", "top": ("#F6EEDC", "#E3D3B2"),
                 "side": ("#B49A72", "#927A56"), "more": ("#A98A5B", "#E9C46A")},
}
CAMPS = ["Northerners", "Forest", "Boneyard", "Arena", "Tutorial"]


def outline_for(size):
    """The style's outline width for a picture of this size."""
    return 4 if size >= 120 else 3 if size >= 48 else 2


def vgrad(s, top, bottom):
    return s.linear([(0, top), (1, bottom)])


def filled(s, d, top, bottom, ink, sw, opacity=None):
    """A path with the vertical gradient and the ink outline."""
    fill = top if top == bottom else vgrad(s, top, bottom)
    return path(d, fill=fill, stroke=ink if sw else None, sw=sw, opacity=opacity)


def shadow(d, dx=6, dy=10, opacity=SHADOW):
    return f'<path d="{d}" fill="#000000" opacity="{num(opacity)}" transform="translate({num(dx)} {num(dy)})"/>'


def gloss(d, opacity=HIGHLIGHT):
    return path(d, fill=WHITE, opacity=opacity)


def shade(d, ink, opacity=SHADE):
    return path(d, fill=ink, opacity=opacity)


def band_top(x, y, w, h, r, k, inset):
    """The upper share of a rounded box, inset so that it stays inside: the highlight."""
    return rrect_path(x + inset, y + inset, w - 2 * inset, k, max(1, r - inset))


def band_bottom(x, y, w, h, r, k):
    """The lowest k units of a rounded box, exactly inside it: the shade."""
    r = min(r, w / 2, h / 2)
    k = max(k, r)
    yb = y + h
    return (f"M{num(x)},{num(yb - k)} V{num(yb - r)} A{num(r)},{num(r)} 0 0 0 {num(x + r)},{num(yb)} "
            f"H{num(x + w - r)} A{num(r)},{num(r)} 0 0 0 {num(x + w)},{num(yb - r)} V{num(yb - k)} "
            f"Q{num(x + w / 2)},{num(yb - k * 0.55)} {num(x)},{num(yb - k)} Z")


def box(s, x, y, w, h, r, mat, sw=None, shadow_at=(6, 10), glossy=True, shaded=True):
    """A rounded slab: shadow, body, shade and highlight."""
    top, bottom, ink = mat
    sw = outline_for(min(w, h) * 2) if sw is None else sw
    d = rrect_path(x, y, w, h, r)
    out = []
    if shadow_at:
        out.append(shadow(d, *shadow_at))
    out.append(filled(s, d, top, bottom, ink, sw))
    if shaded:
        out.append(shade(band_bottom(x, y, w, h, r, max(r, h * 0.22)), ink))
    if glossy:
        out.append(gloss(band_top(x, y, w, h, r, h * 0.36, max(sw, min(w, h) * 0.07))))
    return out


def crescent(cx, cy, r, dx, dy, steps=28):
    """The part of circle (c, r) outside the same circle moved by (dx, dy): a rim crescent."""
    dist = math.hypot(dx, dy)
    if dist <= 0 or dist >= 2 * r:
        return circle_path(cx, cy, r)
    away = math.atan2(-dy, -dx)
    # Half the angle, seen from either centre, between the two crossing points.
    half1 = math.pi - math.acos(dist / (2 * r))
    half2 = math.acos(dist / (2 * r))
    pts = []
    for i in range(steps + 1):
        a = away - half1 + 2 * half1 * i / steps
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    ox, oy = cx + dx, cy + dy
    back = away  # the moved circle's arc that lies inside the first faces the same way
    for i in range(1, steps):
        a = back + half2 - 2 * half2 * i / steps
        pts.append((ox + r * math.cos(a), oy + r * math.sin(a)))
    return pts_path(pts)


def disc(s, cx, cy, r, mat, sw=None, shadow_at=(6, 10), glossy=True, shaded=True, flat=None):
    top, bottom, ink = mat
    sw = outline_for(r * 2) if sw is None else sw
    d = circle_path(cx, cy, r)
    out = []
    if shadow_at:
        out.append(shadow(d, *shadow_at))
    out.append(path(d, fill=flat or vgrad(s, top, bottom), stroke=ink if sw else None, sw=sw))
    if shaded:
        out.append(shade(crescent(cx, cy, r, -r * 0.22, -r * 0.22), ink))
    if glossy:
        out.append(gloss(crescent(cx - r * 0.1, cy - r * 0.1, r * 0.78, r * 0.2, r * 0.2)))
    return out


def shaped(s, d, mat, sw, hl=None, sh=None, shadow_at=(6, 10)):
    """Any path: shadow, body and optional highlight and shade paths given by the caller."""
    top, bottom, ink = mat
    out = []
    if shadow_at:
        out.append(shadow(d, *shadow_at))
    out.append(filled(s, d, top, bottom, ink, sw))
    if sh:
        out.append(shade(sh, ink))
    if hl:
        out.append(gloss(hl))
    return out


# ---- recurring objects ----------------------------------------------------------------

def coin(s, cx, cy, r, sw=None, shadow_at=(4, 6), mat=GOLD):
    """A gold coin seen face on, with a rim and a star stamped in the middle."""
    top, bottom, ink = mat
    sw = outline_for(r * 2) if sw is None else sw
    out = disc(s, cx, cy, r, mat, sw, shadow_at=shadow_at, glossy=False)
    out.append(circle(cx, cy, r * 0.72, fill=vgrad(s, bottom, top), stroke=ink, sw=sw / 2))
    out.append(poly(star(cx, cy + r * 0.03, 5, r * 0.46, r * 0.2), fill=lighter(top, 0.25), stroke=ink, sw=sw / 2))
    out.append(gloss(crescent(cx - r * 0.1, cy - r * 0.1, r * 0.82, r * 0.32, r * 0.32)))
    return out


def coin_edge(s, cx, cy, r, sw, mat=GOLD):
    """A coin lying flat, seen from the front: an ellipse with its thickness."""
    top, bottom, ink = mat
    ry = r * 0.42
    th = r * 0.22
    side = (f"M{num(cx - r)},{num(cy)} V{num(cy + th)} A{num(r)},{num(ry)} 0 0 0 {num(cx + r)},{num(cy + th)} "
            f"V{num(cy)} Z")
    return [
        path(side, fill=vgrad(s, bottom, darker(bottom, 0.25)), stroke=ink, sw=sw),
        ellipse(cx, cy, r, ry, fill=vgrad(s, top, bottom), stroke=ink, sw=sw),
        ellipse(cx, cy, r * 0.66, ry * 0.62, fill="none", stroke=ink, sw=sw / 2, opacity=0.5),
        path(f"M{num(cx - r * 0.7)},{num(cy - ry * 0.35)} Q{num(cx - r * 0.2)},{num(cy - ry * 0.95)} "
             f"{num(cx + r * 0.35)},{num(cy - ry * 0.8)}", stroke=WHITE, sw=sw, opacity=0.55),
    ]


def coin_pile(s, cx, cy, r, count, sw):
    """Stacks of flat coins, `count` of them in columns, and a standing coin on top."""
    out = []
    cols = [(-1.1, 0.2), (1.1, 0.2), (0, 0.55), (-0.55, -0.2), (0.55, -0.2)]
    heights = [count // 2 + 1, count // 2, count - 1, max(0, count - 3), max(0, count - 4)]
    layout = []
    for (ox, oy), hgt in zip(cols, heights):
        if hgt > 0:
            layout.append((ox, oy, hgt))
    layout.sort(key=lambda c: c[1])
    for ox, oy, hgt in layout:
        for i in range(hgt):
            out += coin_edge(s, cx + ox * r, cy + oy * r - i * r * 0.24, r, sw)
    return out


def crystal(s, cx, cy, h, sw, mat=ESSENCE, lean=0):
    """A faceted crystal standing upright, h tall: the essence."""
    top, bottom, ink = mat
    w = h * 0.5
    pts = [(cx + lean, cy - h / 2), (cx + w / 2, cy - h * 0.12), (cx + w * 0.36, cy + h / 2),
           (cx - w * 0.36, cy + h / 2), (cx - w / 2, cy - h * 0.12)]
    out = [shadow(pts_path(pts), 4, 6), path(pts_path(pts), fill=vgrad(s, top, bottom), stroke=ink, sw=sw)]
    # Facets: a lit left face and a dark right face meeting at a ridge.
    ridge_top, ridge_bot = (cx + lean, cy - h / 2), (cx + w * 0.05, cy + h / 2)
    out.append(path(pts_path([ridge_top, (cx + w / 2, cy - h * 0.12), (cx + w * 0.36, cy + h / 2), ridge_bot]),
                    fill=ink, opacity=SHADE))
    out.append(path(pts_path([ridge_top, (cx - w * 0.32, cy - h * 0.1), (cx - w * 0.18, cy + h * 0.2)]),
                    fill=WHITE, opacity=0.45))
    out.append(line([ridge_top, ridge_bot], stroke=ink, sw=sw / 2, opacity=0.6))
    return out


def essence_cluster(s, cx, cy, h, sw, count):
    """A bunch of crystals on a little rock: bigger bunches for bigger packs."""
    out = []
    spots = [(0, 0, 1.0, 0), (-0.42, 0.12, 0.72, -0.08), (0.42, 0.12, 0.72, 0.08), (-0.75, 0.22, 0.5, -0.1),
             (0.75, 0.22, 0.5, 0.1)][:count]
    rock = f"M{num(cx - h * 0.95)},{num(cy + h * 0.48)} Q{num(cx)},{num(cy + h * 0.28)} {num(cx + h * 0.95)},{num(cy + h * 0.48)} " \
           f"Q{num(cx + h * 0.7)},{num(cy + h * 0.72)} {num(cx)},{num(cy + h * 0.72)} Q{num(cx - h * 0.7)},{num(cy + h * 0.72)} " \
           f"{num(cx - h * 0.95)},{num(cy + h * 0.48)} Z"
    if count > 1:
        out += shaped(s, rock, STEEL, sw, shadow_at=(5, 8))
    for ox, oy, k, lean in sorted(spots, key=lambda p: -p[1]):
        hh = h * k
        out += crystal(s, cx + ox * h, cy + oy * h + (h - hh) * 0.5 - h * 0.05, hh, sw, lean=lean * h)
    return out


def mana_orb(s, r, sw):
    """The glowing mana drop: a sphere of mana with a bright core."""
    top, bottom, ink = MANA
    out = disc(s, 0, 0, r, MANA, sw, shadow_at=None, glossy=False)
    out.append(circle(-r * 0.12, -r * 0.12, r * 0.42, fill=s.radial([(0, WHITE, 0.9), (1, top, 0)])))
    out.append(gloss(crescent(-r * 0.08, -r * 0.08, r * 0.78, r * 0.3, r * 0.3), 0.4))
    return out


def gem(s, cx, cy, r, mat, sw):
    """A cut gem, octagonal, with a table facet."""
    top, bottom, ink = mat
    pts = [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))) for a in range(-90, 270, 45)]
    inner = [(cx + r * 0.5 * math.cos(math.radians(a)), cy + r * 0.5 * math.sin(math.radians(a)))
             for a in range(-90, 270, 45)]
    out = [path(pts_path(pts), fill=vgrad(s, top, bottom), stroke=ink, sw=sw),
           path(pts_path(inner), fill=vgrad(s, lighter(top, 0.3), top), stroke=ink, sw=sw / 2),
           path(pts_path([pts[0], pts[1], inner[1], inner[0]]), fill=WHITE, opacity=0.35),
           path(pts_path([pts[3], pts[4], pts[5], inner[5], inner[4], inner[3]]), fill=ink, opacity=SHADE)]
    return out


def star_shape(s, cx, cy, r, mat, sw, shadow_at=(4, 6), inner=0.5, points=5):
    top, bottom, ink = mat
    pts = star(cx, cy, points, r, r * inner)
    d = pts_path(pts)
    out = []
    if shadow_at:
        out.append(shadow(d, *shadow_at))
    out.append(path(d, fill=vgrad(s, top, bottom), stroke=ink, sw=sw))
    # The star's upper-left arms catch the light.
    hl = [pts[0], pts[1], (cx, cy), pts[8], pts[9]]
    out.append(path(pts_path([(cx + (x - cx) * 0.8, cy + (y - cy) * 0.8) for x, y in hl]), fill=WHITE,
                    opacity=HIGHLIGHT))
    out.append(path(pts_path([(cx, cy), pts[3], pts[4], pts[5], pts[6]]), fill=ink, opacity=SHADE * 0.6))
    return out


def crown(s, cx, cy, w, sw, mat=GOLD, jewels=True):
    """A three-pointed crown with a band, w wide."""
    top, bottom, ink = mat
    h = w * 0.72
    x0, x1 = cx - w / 2, cx + w / 2
    yb = cy + h / 2
    yt = cy - h / 2
    band = yb - h * 0.28
    d = (f"M{num(x0)},{num(yb)} L{num(x0 - w * 0.04)},{num(yt + h * 0.18)} L{num(cx - w * 0.26)},{num(band - h * 0.2)} "
         f"L{num(cx)},{num(yt)} L{num(cx + w * 0.26)},{num(band - h * 0.2)} L{num(x1 + w * 0.04)},{num(yt + h * 0.18)} "
         f"L{num(x1)},{num(yb)} Z")
    out = shaped(s, d, mat, sw, shadow_at=(4, 6))
    out.append(rect(x0 + sw * 0.2, band, w - sw * 0.4, yb - band, fill=darker(bottom, 0.12), stroke=ink, sw=sw / 2))
    out.append(path(f"M{num(x0 + w * 0.02)},{num(yt + h * 0.26)} L{num(cx - w * 0.26)},{num(band - h * 0.12)} "
                    f"L{num(cx)},{num(yt + h * 0.12)} L{num(cx - w * 0.05)},{num(band - h * 0.02)} "
                    f"L{num(x0 + w * 0.06)},{num(band - h * 0.02)} Z", fill=WHITE, opacity=HIGHLIGHT))
    for px, py in ((x0 - w * 0.04, yt + h * 0.18), (cx, yt), (x1 + w * 0.04, yt + h * 0.18)):
        out.append(circle(px, py, w * 0.07, fill=lighter(top, 0.3), stroke=ink, sw=sw / 2))
    if jewels:
        for i, col in enumerate(("#6FE3B0", "#FF7AA8", "#6FE3B0")):
            out.append(circle(cx + (i - 1) * w * 0.3, (band + yb) / 2, w * 0.065, fill=col, stroke=ink, sw=sw / 2))
    return out


def ribbon(s, cx, cy, w, h, mat, sw, tails=True):
    """A banner ribbon with folded tails behind both ends."""
    top, bottom, ink = mat
    out = []
    if tails:
        tw = h * 0.9
        for side in (-1, 1):
            xa = cx + side * (w / 2 - h * 0.2)
            xb = cx + side * (w / 2 + tw)
            tail = pts_path([(xa, cy - h * 0.25), (xb, cy - h * 0.25), (xb - side * h * 0.35, cy + h * 0.2),
                             (xb, cy + h * 0.65), (xa, cy + h * 0.65)])
            out.append(shadow(tail, 5, 8))
            out.append(path(tail, fill=vgrad(s, darker(top, 0.15), darker(bottom, 0.2)), stroke=ink, sw=sw))
            fold = pts_path([(cx + side * (w / 2 - h * 0.2), cy + h * 0.5), (cx + side * (w / 2), cy + h * 0.65),
                             (cx + side * (w / 2 - h * 0.2), cy + h * 0.65)])
            out.append(path(fold, fill=darker(bottom, 0.45), stroke=ink, sw=sw / 2))
    body = (f"M{num(cx - w / 2)},{num(cy - h / 2)} Q{num(cx)},{num(cy - h / 2 - h * 0.18)} {num(cx + w / 2)},{num(cy - h / 2)} "
            f"V{num(cy + h / 2)} Q{num(cx)},{num(cy + h / 2 - h * 0.18)} {num(cx - w / 2)},{num(cy + h / 2)} Z")
    out.append(shadow(body, 5, 8))
    out.append(path(body, fill=vgrad(s, top, bottom), stroke=ink, sw=sw))
    out.append(path(f"M{num(cx - w / 2 + sw * 2)},{num(cy - h / 2 + sw * 2)} Q{num(cx)},{num(cy - h / 2 - h * 0.14)} "
                    f"{num(cx + w / 2 - sw * 2)},{num(cy - h / 2 + sw * 2)} V{num(cy - h * 0.1)} "
                    f"Q{num(cx)},{num(cy - h * 0.28)} {num(cx - w / 2 + sw * 2)},{num(cy - h * 0.1)} Z",
                    fill=WHITE, opacity=HIGHLIGHT))
    return out


def laurel(s, cx, cy, r, side, sw, mat=GOLD, leaves=6, sweep=120):
    """One branch of a laurel wreath curling up one side (side -1 left, +1 right)."""
    top, bottom, ink = mat
    out = []
    start = 100 if side < 0 else 80
    stem = []
    for i in range(leaves + 1):
        a = math.radians(start + side * i * sweep / leaves)
        stem.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    out.append(line(stem, stroke=ink, sw=sw * 1.1))
    for i in range(1, leaves + 1):
        a = start + side * i * sweep / leaves
        ar = math.radians(a)
        px, py = cx + r * math.cos(ar), cy + r * math.sin(ar)
        size = r * 0.26 * (1 - i * 0.05)
        for off in (-1, 1):
            # Leaves point along the branch, one outside and one inside the curve.
            d_ang = math.radians(a + side * 90 + off * 35)
            lx, ly = px + math.cos(d_ang) * size * 0.1, py + math.sin(d_ang) * size * 0.1
            tipx, tipy = lx + math.cos(d_ang) * size, ly + math.sin(d_ang) * size
            nx, ny = -math.sin(d_ang) * size * 0.32, math.cos(d_ang) * size * 0.32
            mx, my = (lx + tipx) / 2, (ly + tipy) / 2
            leaf = (f"M{num(lx)},{num(ly)} Q{num(mx + nx)},{num(my + ny)} {num(tipx)},{num(tipy)} "
                    f"Q{num(mx - nx)},{num(my - ny)} {num(lx)},{num(ly)} Z")
            out.append(path(leaf, fill=vgrad(s, top, bottom), stroke=ink, sw=sw * 0.8))
    return out


def sparkle(cx, cy, r, colour=WHITE, opacity=1):
    """A four-pointed twinkle."""
    k = r * 0.22
    d = (f"M{num(cx)},{num(cy - r)} Q{num(cx + k)},{num(cy - k)} {num(cx + r)},{num(cy)} "
         f"Q{num(cx + k)},{num(cy + k)} {num(cx)},{num(cy + r)} Q{num(cx - k)},{num(cy + k)} {num(cx - r)},{num(cy)} "
         f"Q{num(cx - k)},{num(cy - k)} {num(cx)},{num(cy - r)} Z")
    return path(d, fill=colour, opacity=opacity)


def rays(cx, cy, r0, r1, n, width_deg, colour, opacity, rot=0):
    """A burst of n wedge rays between radii r0 and r1."""
    out = []
    for i in range(n):
        a = math.radians(rot + i * 360 / n)
        da = math.radians(width_deg / 2)
        pts = [(cx + r0 * math.cos(a - da * 0.3), cy + r0 * math.sin(a - da * 0.3)),
               (cx + r1 * math.cos(a - da), cy + r1 * math.sin(a - da)),
               (cx + r1 * math.cos(a + da), cy + r1 * math.sin(a + da)),
               (cx + r0 * math.cos(a + da * 0.3), cy + r0 * math.sin(a + da * 0.3))]
        out.append(path(pts_path(pts), fill=colour, opacity=opacity))
    return out


def glow(s, cx, cy, r, colour, peak=0.7):
    return circle(cx, cy, r, fill=s.radial([(0, colour, peak), (0.55, colour, peak * 0.45), (1, colour, 0)]))
