"""One figure per token id, drawn inside the portrait disc (radius 55 around the origin) of
its picture: units as busts or heads, spells as emblems. Parts that reach the disc's bottom
are cut along it with `clipped`, since the rasterizer has no clip paths."""

import math

from svgkit import darken, lighten, num

R = 55
SKIN = "#F2C9A0"
FUR = "#B89B78"
IRON = "#A9B4C0"
WOOD = "#9A6A44"
BONE = "#EFE6D2"
GHOST = "#A6F08A"


def rim_x(y):
    return math.sqrt(max(0.0, R * R - y * y))


def clipped(doc, top, yl, yr, fill, ink, width=3):
    """A shape whose outline runs `top` (path commands from the disc's left edge at height yl
    to its right edge at yr) and then back along the disc's bottom."""
    xl, xr = -rim_x(yl), rim_x(yr)
    span = (math.atan2(yl, xl) - math.atan2(yr, xr)) % (2 * math.pi)
    doc.path(f"M{num(xl)} {num(yl)} {top} L{num(xr)} {num(yr)} "
             f"A{R} {R} 0 {1 if span > math.pi else 0} 1 {num(xl)} {num(yl)} Z", fill, ink, width)


def bust(doc, y, w, fill, ink):
    """Shoulders from the disc's sides up to a flat top at height y - 12."""
    edge = y + 14
    xr = rim_x(edge)
    clipped(doc, f"Q{num(-w)} {num(y - 10)} {num(-w + 16)} {num(y - 12)} L{num(w - 16)} {num(y - 12)} "
                 f"Q{num(w)} {num(y - 10)} {num(xr)} {num(edge)}", edge, edge, doc.grad(fill), ink)


def eyes(doc, y, gap, r, ink, iris=None, dx=0):
    for x in (-gap + dx, gap + dx):
        if iris:
            doc.circle(x, y, r, "#FFFFFF", ink, 2)
            doc.circle(x, y + r * 0.15, r * 0.55, iris)
        else:
            doc.circle(x, y, r, ink)
        doc.circle(x - r * 0.3, y - r * 0.35, r * 0.3, "#FFFFFF")


def glow_eyes(doc, y, gap, color, slant=0):
    for sign in (-1, 1):
        x = sign * gap
        doc.path(f"M{num(x - 6)} {num(y - slant * sign)} L{num(x + 6)} {num(y + slant * sign)} "
                 f"L{num(x + 4 * sign)} {num(y + 5)} L{num(x - 4 * sign)} {num(y + 5)} Z",
                 color, None, 0)


def brows(doc, y, gap, ink, tilt=4, width=4):
    for sign in (-1, 1):
        doc.line(sign * (gap - 6), y - tilt, sign * (gap + 5), y + tilt * 0.2, ink, width)


def face(doc, cx, cy, r, ink, skin=SKIN):
    doc.circle(cx, cy, r, doc.grad(lighten(skin, 0.1), darken(skin, 0.1)), ink)


def highlight(doc, cx, cy, rx, ry, turn=-30):
    doc.add(f'<ellipse cx="0" cy="0" rx="{num(rx)}" ry="{num(ry)}" '
            f'transform="translate({num(cx)} {num(cy)}) rotate({turn})" fill="#FFFFFF" opacity="0.35"/>')


def stroked(doc, d, ink, color, width):
    """A thick line with an outline: ink under a narrower line of colour."""
    doc.path(d, "none", ink, width + 5)
    doc.path(d, "none", color, width)


def pointed_ears(doc, cx, cy, spread, height, fill, inner, ink, width=12):
    for sign in (-1, 1):
        x = cx + sign * spread
        doc.poly([(x - width / 2, cy), (x + sign * 4, cy - height), (x + width / 2, cy)], doc.grad(fill), ink)
        doc.poly([(x - width / 4, cy - 2), (x + sign * 3, cy - height + 8), (x + width / 4, cy - 2)], inner)


# Northerners -----------------------------------------------------------------------------

def spearman(doc, camp):
    ink = camp.ink
    stroked(doc, "M-34 52 L22 -30", ink, WOOD, 6)
    doc.path("M22 -28 L14 -34 L32 -50 L28 -26 Z", doc.grad(IRON), ink)
    bust(doc, 30, 46, FUR, ink)
    doc.path("M-14 18 L0 32 L14 18", "none", darken(FUR, 0.3), 3)
    face(doc, 0, 0, 20, ink)
    doc.path("M-23 -2 Q-23 -30 0 -30 Q23 -30 23 -2 Z", doc.grad(IRON), ink)
    doc.poly([(-24, -6), (24, -6), (24, 0), (-24, 0)], doc.grad(darken(IRON, 0.1)), ink, 2.5)
    doc.poly([(-3, -2), (3, -2), (3, 12), (-3, 12)], doc.grad(IRON), ink, 2.5)
    eyes(doc, 6, 9, 3, ink)
    doc.path("M-9 16 Q0 12 9 16", "none", "#8A5A30", 4)
    highlight(doc, -10, -20, 7, 4)


def shieldmaiden(doc, camp):
    ink, hair = camp.ink, "#F2C45A"
    doc.path("M-24 10 Q-30 -34 0 -34 Q30 -34 24 10 Z", doc.grad(hair), ink)
    bust(doc, 32, 44, "#5E7F8F", ink)
    face(doc, 0, -6, 19, ink)
    doc.path("M-20 -10 Q-12 -30 4 -26 Q18 -26 20 -10 Q10 -22 -4 -18 Q-14 -16 -20 -10 Z", doc.grad(hair), ink, 2.5)
    for sign in (-1, 1):
        for k in range(3):
            doc.ellipse(sign * 21, 8 + k * 9, 5.5, 6, doc.grad(hair), ink, 2.5)
    eyes(doc, -4, 7, 2.8, ink)
    doc.path("M-5 5 Q0 8 5 5", "none", ink, 2.5)
    doc.circle(-26, 32, 24, doc.grad(WOOD), ink)
    for x in (-36, -26, -16):
        doc.line(x, 12, x, 52, darken(WOOD, 0.3), 2)
    doc.circle(-26, 32, 24, "none", IRON, 4)
    doc.circle(-26, 32, 24, "none", ink, 1.5)
    doc.circle(-26, 32, 7, doc.grad(IRON), ink, 2.5)


def axeman(doc, camp):
    ink, beard = camp.ink, "#8A5A30"
    stroked(doc, "M30 48 L30 -30", ink, WOOD, 6)
    doc.path("M30 -38 Q52 -40 54 -20 Q46 -16 30 -14 Z", doc.grad(IRON), ink)
    doc.path("M30 -38 Q18 -34 16 -24 Q22 -20 30 -20 Z", doc.grad(darken(IRON, 0.1)), ink, 2.5)
    bust(doc, 30, 50, "#6F5A48", ink)
    face(doc, -4, -6, 21, ink)
    doc.path("M-24 -2 Q-22 32 -4 38 Q14 32 16 -2 Q8 8 -4 6 Q-16 8 -24 -2 Z", doc.grad(beard), ink)
    brows(doc, -12, 8, ink, 3, 5)
    eyes(doc, -7, 8, 2.8, ink, dx=-4)
    doc.path("M-10 10 Q-4 14 2 10", "none", darken(beard, 0.4), 3)
    highlight(doc, -14, -20, 8, 4)


def viking(doc, camp):
    ink, beard = camp.ink, "#E08A3C"
    for sign in (-1, 1):
        doc.path(f"M{sign * 18} -20 Q{sign * 40} -24 {sign * 42} -50 Q{sign * 30} -34 {sign * 14} -32 Z",
                 doc.grad(BONE), ink)
    bust(doc, 30, 48, FUR, ink)
    face(doc, 0, -2, 20, ink)
    doc.path("M-22 -8 Q-22 -36 0 -36 Q22 -36 22 -8 Z", doc.grad(IRON), ink)
    doc.poly([(-23, -12), (23, -12), (23, -5), (-23, -5)], doc.grad("#C98A3A"), ink, 2.5)
    doc.path("M-20 2 Q-22 34 0 42 Q22 34 20 2 Q10 12 0 10 Q-10 12 -20 2 Z", doc.grad(beard), ink)
    doc.path("M-6 28 L-6 40 M6 28 L6 40", "none", darken(beard, 0.35), 2.5)
    eyes(doc, 0, 8, 3, ink)
    doc.path("M-12 10 Q0 4 12 10", "none", darken(beard, 0.3), 4)
    highlight(doc, -10, -26, 7, 4)


def snow_wolf(doc, camp):
    ink, fur = camp.ink, "#F4F8FB"
    pointed_ears(doc, 0, -18, 22, 30, fur, "#C9DCEA", ink, 16)
    doc.path("M-36 0 Q-38 -26 0 -28 Q38 -26 36 0 Q38 20 22 30 L0 44 L-22 30 Q-38 20 -36 0 Z",
             doc.grad(fur, "#C9DCEA"), ink)
    doc.path("M-14 8 Q0 2 14 8 L10 30 Q0 40 -10 30 Z", doc.grad("#FFFFFF", "#DDE8F0"), ink, 2.5)
    doc.ellipse(0, 12, 7, 5, ink)
    doc.path("M-10 -4 L-3 -8 M10 -4 L3 -8", "none", ink, 2)
    eyes(doc, -6, 14, 4.5, ink, "#4FA8D8")
    doc.path("M-28 12 L-36 18 M-26 20 L-34 28 M28 12 L36 18 M26 20 L34 28", "none", "#C9DCEA", 3)
    highlight(doc, -18, -18, 8, 4)


def berserker(doc, camp):
    ink, pelt = camp.ink, "#7A5232"
    for sign in (-1, 1):
        stroked(doc, f"M{sign * -38} 46 L{sign * 34} -34", ink, WOOD, 5)
        doc.path(f"M{sign * 34} -34 Q{sign * 52} -28 {sign * 46} -12 Q{sign * 38} -18 {sign * 28} -22 Z",
                 doc.grad(IRON), ink)
    bust(doc, 32, 44, pelt, ink)
    face(doc, 0, 0, 19, ink)
    doc.path("M-26 4 Q-30 -34 0 -34 Q30 -34 26 4 Q20 -14 0 -16 Q-20 -14 -26 4 Z", doc.grad(pelt), ink)
    for sign in (-1, 1):
        doc.circle(sign * 18, -30, 7, doc.grad(pelt), ink, 2.5)
    doc.path("M-16 -2 L16 -2", "none", "#9ED2F2", 6, 0.9)
    eyes(doc, -2, 8, 3.5, ink, ink)
    brows(doc, -8, 8, ink, -4, 4)
    doc.poly([(-9, 8), (9, 8), (8, 14), (-8, 14)], "#FFFFFF", ink, 2)
    doc.line(-3, 8, -3, 14, ink, 1.5)
    doc.line(3, 8, 3, 14, ink, 1.5)


def tactical_plans(doc, camp):
    ink, paper = camp.ink, "#F3E6C4"
    doc.add('<g transform="rotate(-8)">')
    doc.poly([(-36, -28), (36, -28), (36, 30), (-36, 30)], doc.grad(paper), ink)
    for x in (-40, 40):
        doc.ellipse(x, 1, 6, 32, doc.grad(darken(paper, 0.1)), ink)
    doc.path("M-24 18 Q-14 -6 6 2 Q20 8 22 -14", "none", ink, 2.5)
    doc.path("M16 -18 L24 -16 L22 -8", "none", ink, 2.5)
    doc.path("M-26 -18 L-18 -10 M-18 -18 L-26 -10", "none", "#B84A3A", 3)
    doc.circle(12, 16, 5, "none", "#4E7A3A", 3)
    doc.line(-30, -22, 30, -22, darken(paper, 0.2), 1.5)
    doc.add("</g>")


def chieftain(doc, camp):
    ink, beard, gold = camp.ink, "#D9DEE3", "#F2C14E"
    for sign in (-1, 1):
        doc.path(f"M{sign * 20} -18 Q{sign * 46} -30 {sign * 50} -52 Q{sign * 40} -42 {sign * 36} -44 "
                 f"Q{sign * 36} -32 {sign * 18} -28 Z", doc.grad("#FFFFFF", "#C9D3DC"), ink, 2.5)
    bust(doc, 30, 50, "#3F5E7A", ink)
    doc.path("M-40 30 Q-20 16 0 22 Q20 16 40 30 L40 36 Q20 24 0 30 Q-20 24 -40 36 Z", doc.grad(FUR), ink, 2.5)
    face(doc, 0, -4, 20, ink)
    doc.path("M-22 -10 Q-22 -38 0 -38 Q22 -38 22 -10 Z", doc.grad("#E2E7EC", IRON), ink)
    doc.poly([(-23, -14), (23, -14), (23, -7), (-23, -7)], doc.grad(gold), ink, 2.5)
    doc.path("M-20 0 Q-24 36 0 46 Q24 36 20 0 Q10 10 0 8 Q-10 10 -20 0 Z", doc.grad(beard), ink)
    doc.path("M-14 22 Q0 30 14 22", "none", gold, 5)
    doc.path("M-14 22 Q0 30 14 22", "none", ink, 1.2)
    eyes(doc, -2, 8, 3, ink)
    brows(doc, -8, 8, "#FFFFFF", 2, 4)
    highlight(doc, -10, -28, 7, 4)


def battle_trance(doc, camp):
    ink = camp.ink
    for r, o in ((40, 0.5), (30, 0.7)):
        doc.path(f"M{-r} -10 A{r} {r} 0 0 1 {r} -10", "none", "#9ED2F2", 4, o)
    doc.path("M-38 22 Q-30 -6 -2 -10 Q24 -12 38 -34 L44 -22 Q30 4 -2 10 Q-20 12 -26 30 Z",
             doc.grad(BONE, "#CFC3A8"), ink)
    for x in (-14, 10):
        doc.path(f"M{x} {-13 if x > 0 else -8} L{x + 4} {12 if x > 0 else 14}", "none", "#C98A3A", 6)
    doc.ellipse(41, -28, 5, 8, darken(BONE, 0.3), ink, 2.5)
    doc.path("M-30 36 Q-16 26 -2 32", "none", ink, 3)


def yeti(doc, camp):
    ink, fur = camp.ink, "#F6FAFD"
    clipped(doc, "Q-54 -40 0 -44 Q54 -40 52 22", 22, 22, doc.grad(fur, "#C9DCEA"), ink)
    for sign in (-1, 1):
        doc.path(f"M{sign * 20} -24 Q{sign * 48} -36 {sign * 42} -4 Q{sign * 38} -18 {sign * 24} -14 Z",
                 doc.grad("#D8C7A0", "#A8936A"), ink)
    doc.path("M-26 -8 Q-26 -26 0 -26 Q26 -26 26 -8 L24 22 Q0 34 -24 22 Z", doc.grad("#9CC0D8", "#6E94B0"), ink)
    brows(doc, -14, 10, ink, -5, 5)
    eyes(doc, -8, 10, 4, ink, "#FFE27A")
    doc.path("M-14 10 Q0 20 14 10 L12 18 Q0 26 -12 18 Z", "#2A3A4A", ink, 2.5)
    doc.poly([(-10, 11), (-6, 11), (-8, 19)], "#FFFFFF")
    doc.poly([(6, 11), (10, 11), (8, 19)], "#FFFFFF")
    doc.ellipse(0, 2, 5, 3, "#3A5068")
    highlight(doc, -24, -30, 9, 5)


# Forest ----------------------------------------------------------------------------------

def boar(doc, camp):
    ink, hide = camp.ink, "#8A5A3C"
    for sign in (-1, 1):
        doc.poly([(sign * 18, -22), (sign * 40, -40), (sign * 34, -12)], doc.grad(hide), ink)
    doc.path("M-40 -4 Q-40 -34 0 -34 Q40 -34 40 -4 Q40 30 0 38 Q-40 30 -40 -4 Z", doc.grad(hide), ink)
    doc.path("M-10 -34 L-6 -44 L-2 -34 L2 -46 L6 -34 L10 -42 L12 -32", "none", darken(hide, 0.4), 3)
    doc.ellipse(0, 16, 18, 13, doc.grad("#D89A7A", "#B87258"), ink)
    doc.ellipse(-6, 16, 3, 4.5, darken("#B87258", 0.4))
    doc.ellipse(6, 16, 3, 4.5, darken("#B87258", 0.4))
    for sign in (-1, 1):
        doc.path(f"M{sign * 16} 24 Q{sign * 30} 22 {sign * 28} 6 Q{sign * 24} 18 {sign * 14} 18 Z", BONE, ink, 2.5)
    brows(doc, -10, 14, ink, -4, 4)
    eyes(doc, -4, 14, 3, ink)
    highlight(doc, -20, -20, 9, 4)


def thornling(doc, camp):
    ink, body = camp.ink, "#6FB04A"
    for i in range(10):
        a = math.radians(i * 36 + 18)
        x, y = 34 * math.cos(a), 34 * math.sin(a) + 6
        tx, ty = 48 * math.cos(a), 48 * math.sin(a) + 6
        px, py = -math.sin(a) * 7, math.cos(a) * 7
        doc.poly([(x + px, y + py), (tx, ty), (x - px, y - py)], doc.grad("#4E7A2E"), ink, 2.5)
    doc.circle(0, 6, 35, doc.grad(lighten(body, 0.1), darken(body, 0.15)), ink)
    doc.path("M0 -29 Q-4 -44 -18 -46 Q-12 -32 0 -29 Z M0 -29 Q8 -46 24 -44 Q16 -30 0 -29 Z",
             doc.grad("#A5D46B"), ink, 2.5)
    eyes(doc, 2, 12, 7, ink, ink)
    doc.path("M-8 20 Q0 26 8 20", "none", ink, 3)
    for x, y in ((-22, 18), (20, -10), (-16, -14)):
        doc.poly([(x - 3, y + 2), (x, y - 4), (x + 3, y + 2)], darken(body, 0.3))
    highlight(doc, -16, -12, 9, 5)


def owl(doc, camp):
    ink, feathers = camp.ink, "#8C6B4A"
    for sign in (-1, 1):
        doc.poly([(sign * 12, -30), (sign * 32, -46), (sign * 30, -20)], doc.grad(feathers), ink)
    clipped(doc, "Q-44 -36 0 -36 Q44 -36 44 30", 30, 30, doc.grad(feathers), ink)
    for sign in (-1, 1):
        doc.circle(sign * 16, -8, 17, doc.grad("#F3E6CF", "#D8C2A0"), ink)
        doc.circle(sign * 16, -8, 10, doc.grad("#FFD34D", "#E89B1A"), ink, 2.5)
        doc.circle(sign * 16, -7, 5, ink)
        doc.circle(sign * 16 - 2, -10, 2, "#FFFFFF")
    doc.poly([(-6, 6), (6, 6), (0, 18)], doc.grad("#E8A33D"), ink, 2.5)
    for x, y in ((-18, 28), (0, 34), (18, 28), (-9, 42), (9, 42)):
        doc.path(f"M{x - 6} {y} Q{x} {y + 6} {x + 6} {y}", "none", darken(feathers, 0.35), 2.5)
    highlight(doc, -24, -26, 8, 4)


def larva(doc, camp):
    ink, body = camp.ink, "#C3E07A"
    for x, y, r in ((34, 30, 14), (22, 22, 17), (4, 16, 19)):
        doc.circle(x, y, r, doc.grad(body, "#8DBE3E"), ink)
        doc.path(f"M{x - r * 0.5} {y - r * 0.8} Q{x - r} {y} {x - r * 0.5} {y + r * 0.8}", "none",
                 darken(body, 0.25), 2)
    doc.circle(-14, -2, 24, doc.grad("#D8F08A", "#9CCB4A"), ink)
    for sign in (-1, 1):
        doc.path(f"M{-14 + sign * 8} 18 Q{-14 + sign * 14} 26 {-14 + sign * 6} 28", "none", ink, 3)
    eyes(doc, -8, 9, 5, ink, ink, dx=-14)
    doc.path("M-22 8 Q-14 14 -6 8", "none", ink, 2.5)
    doc.path("M-24 -24 Q-30 -36 -24 -40 M-6 -24 Q-2 -36 -8 -40", "none", ink, 2.5)
    highlight(doc, -24, -14, 7, 4)


def crab(doc, camp):
    ink, shell = camp.ink, "#B06A3A"
    for sign in (-1, 1):
        stroked(doc, f"M{sign * 24} 18 Q{sign * 40} 10 {sign * 34} -10", ink, darken(shell, 0.1), 5)
        doc.path(f"M{sign * 34} -8 Q{sign * 54} -20 {sign * 40} -42 Q{sign * 38} -28 {sign * 30} -28 "
                 f"Q{sign * 26} -40 {sign * 18} -34 Q{sign * 20} -16 {sign * 34} -8 Z", doc.grad(shell), ink)
        for k in range(3):
            stroked(doc, f"M{sign * 20} {26 + k * 7} L{sign * 42} {34 + k * 8}", ink, darken(shell, 0.15), 3)
    doc.path("M-34 22 Q-34 -4 0 -6 Q34 -4 34 22 Q20 40 0 40 Q-20 40 -34 22 Z", doc.grad(shell), ink)
    doc.path("M-26 8 Q-10 -6 8 2 Q20 -2 28 8 Q16 4 6 10 Q-12 4 -26 8 Z", doc.grad("#8DBE3E", "#5E8F32"), ink, 2)
    for sign in (-1, 1):
        stroked(doc, f"M{sign * 8} -4 L{sign * 10} -18", ink, darken(shell, 0.1), 3)
        doc.circle(sign * 10, -20, 6, "#FFFFFF", ink, 2.5)
        doc.circle(sign * 10, -19, 3, ink)
    doc.path("M-8 26 Q0 30 8 26", "none", ink, 2.5)


def lightning(doc, camp, leaf=True, colors=("#FFF3B8", "#F2B531")):
    ink = camp.ink
    bolt = "M8 -50 L-22 6 L-2 6 L-12 50 L24 -12 L4 -12 L18 -50 Z"
    doc.add(f'<path d="{bolt}" transform="translate(4 5)" fill="#000000" opacity="0.25"/>')
    doc.path(bolt, doc.grad(*colors), ink, 4)
    doc.path("M6 -42 L-14 2", "none", "#FFFFFF", 3, 0.7)
    if leaf:
        for sign, y in ((-1, -22), (1, 22)):
            doc.path(f"M{sign * 14} {y} Q{sign * 34} {y - 16} {sign * 42} {y - 2} Q{sign * 28} {y + 10} "
                     f"{sign * 14} {y} Z", doc.grad("#A5D46B", "#4E9A3A"), ink, 2.5)
        for x, y in ((-30, 8), (32, -8), (-18, -40)):
            doc.path(f"M{x} {y - 6} L{x + 2} {y - 2} L{x + 6} {y} L{x + 2} {y + 2} L{x} {y + 6} "
                     f"L{x - 2} {y + 2} L{x - 6} {y} L{x - 2} {y - 2} Z", "#FFFFFF", None, 0)


def spider(doc, camp):
    ink, body = camp.ink, "#3C4A3A"
    for sign in (-1, 1):
        for k, (kx, ky, fx, fy) in enumerate(((30, -20, 46, -42), (36, -4, 52, -8), (34, 12, 50, 26),
                                              (26, 24, 36, 46))):
            stroked(doc, f"M{sign * 10} {4 + k * 3} Q{sign * kx} {ky} {sign * fx} {fy}", ink, "#56664E", 4)
    doc.circle(0, 22, 22, doc.grad("#4E5E48", body), ink)
    doc.path("M-8 14 L0 30 L8 14", "none", GHOST, 3, 0.8)
    doc.circle(0, -6, 20, doc.grad("#5E6E56", body), ink)
    for x, y, r in ((-7, -12, 4.5), (7, -12, 4.5), (-14, -4, 3), (14, -4, 3), (-4, -2, 2.5), (4, -2, 2.5)):
        doc.circle(x, y, r, GHOST, ink, 1.5)
        doc.circle(x - r * 0.3, y - r * 0.3, r * 0.3, "#FFFFFF")
    for sign in (-1, 1):
        doc.path(f"M{sign * 4} 10 Q{sign * 8} 18 {sign * 2} 20", "none", BONE, 4)
    highlight(doc, -8, -16, 6, 3)


def wasp(doc, camp):
    ink, yellow = camp.ink, "#FFD34D"
    for sign in (-1, 1):
        doc.add(f'<ellipse cx="0" cy="0" rx="22" ry="11" transform="translate({sign * 18} -26) '
                f'rotate({sign * 35})" fill="#FFFFFF" opacity="0.75" stroke="{ink}" stroke-width="2.5"/>')
    doc.path("M-12 8 Q-20 34 0 50 Q20 34 12 8 Z", doc.grad(yellow, "#E89B1A"), ink)
    for y in (18, 30):
        doc.path(f"M{-14 + (y - 18) * 0.2} {y} Q0 {y + 4} {14 - (y - 18) * 0.2} {y} L{12 - (y - 18) * 0.3} {y + 6} "
                 f"Q0 {y + 10} {-12 + (y - 18) * 0.3} {y + 6} Z", ink)
    doc.poly([(-3, 48), (3, 48), (0, 58)], ink)
    doc.ellipse(0, 0, 12, 10, doc.grad("#4A4030"), ink)
    doc.circle(0, -20, 16, doc.grad(yellow, "#E89B1A"), ink)
    for sign in (-1, 1):
        doc.ellipse(sign * 8, -22, 6, 8, ink)
        doc.circle(sign * 8 - 2, -25, 2, "#FFFFFF")
        doc.path(f"M{sign * 4} -34 Q{sign * 8} -48 {sign * 16} -46", "none", ink, 2.5)
    doc.path("M-5 -10 L0 -6 L5 -10", "none", ink, 2.5)


def bear(doc, camp):
    ink, fur = camp.ink, "#8A5A3C"
    for sign in (-1, 1):
        doc.circle(sign * 28, -28, 12, doc.grad(fur), ink)
        doc.circle(sign * 28, -28, 6, darken(fur, 0.3))
    clipped(doc, "Q-46 -40 0 -40 Q46 -40 44 28", 28, 28, doc.grad(lighten(fur, 0.05), darken(fur, 0.2)), ink)
    doc.ellipse(0, 12, 20, 16, doc.grad("#D2AE82", "#B08A5E"), ink)
    doc.path("M-8 4 Q0 -2 8 4 Q6 10 0 12 Q-6 10 -8 4 Z", "#2A1E14", ink, 2)
    doc.path("M0 12 L0 18 M-8 20 Q0 24 8 20", "none", ink, 2.5)
    eyes(doc, -8, 14, 3.5, ink)
    brows(doc, -16, 14, darken(fur, 0.5), -3, 4)
    highlight(doc, -22, -24, 9, 4)


def dark_wolf(doc, camp):
    ink, fur = camp.ink, "#3E4A45"
    pointed_ears(doc, 0, -18, 22, 32, "#4E5A55", "#2A3430", ink, 16)
    doc.path("M-38 -2 L-46 -12 L-36 -14 Q-34 -30 0 -30 Q34 -30 36 -14 L46 -12 L38 -2 L44 14 L30 18 "
             "L22 32 L0 46 L-22 32 L-30 18 L-44 14 Z", doc.grad("#56625C", fur), ink)
    doc.path("M-14 8 Q0 2 14 8 L10 30 Q0 38 -10 30 Z", doc.grad("#6E7A74", "#4E5A55"), ink, 2.5)
    doc.ellipse(0, 12, 7, 5, "#11161A")
    glow_eyes(doc, -6, 14, GHOST, -3)
    doc.path("M-9 28 L-6 36 L-3 29 M9 28 L6 36 L3 29", BONE, ink, 1.5)
    doc.path("M-16 -22 L-10 -14 M16 -22 L10 -14 M0 -28 L0 -18", "none", "#2A3430", 3)
    highlight(doc, -18, -18, 7, 3)


def curse(doc, camp):
    ink = camp.ink
    doc.path("M-34 40 Q-44 4 -20 -6 Q-36 -10 -30 -26 M34 40 Q46 8 22 -4 Q40 -12 32 -28",
             "none", ink, 9)
    doc.path("M-34 40 Q-44 4 -20 -6 Q-36 -10 -30 -26 M34 40 Q46 8 22 -4 Q40 -12 32 -28",
             "none", "#4E9A3A", 5)
    for x, y in ((-38, 16), (38, 20), (-32, -22), (34, -24)):
        doc.poly([(x - 3, y), (x + 6, y - 6), (x + 3, y + 2)], "#2E5A2A", ink, 1.5)
    doc.path("M-22 30 Q-30 -4 -14 -28 Q0 -50 4 -36 Q12 -52 18 -28 Q32 -4 22 30 Q0 40 -22 30 Z",
             doc.grad("#D9B8FF", "#7A3FD8"), ink)
    doc.path("M-14 4 Q-14 -16 0 -16 Q14 -16 14 4 Q14 14 8 16 L8 24 L-8 24 L-8 16 Q-14 14 -14 4 Z",
             doc.grad(BONE, "#CFC3A8"), ink, 3)
    glow_eyes(doc, -2, 6, GHOST, 1)
    doc.path("M-4 24 L-4 19 M0 24 L0 19 M4 24 L4 19", "none", ink, 1.5)


# Boneyard --------------------------------------------------------------------------------

def ghoul(doc, camp):
    ink, skin = camp.ink, "#9CAE8C"
    bust(doc, 32, 42, "#5E516E", ink)
    doc.path("M-30 30 L-22 20 L-14 32 L-6 22 L2 34 L10 22 L18 32 L26 20 L32 30", "none", darken("#5E516E", 0.3), 2.5)
    pointed_ears(doc, 0, -8, 24, 22, skin, darken(skin, 0.2), ink, 14)
    doc.path("M-22 -4 Q-24 -32 0 -32 Q24 -32 22 -4 Q20 20 0 26 Q-20 20 -22 -4 Z", doc.grad(skin), ink)
    for sign in (-1, 1):
        doc.ellipse(sign * 9, -8, 6.5, 7.5, "#2A2238")
        doc.circle(sign * 9, -7, 3, "#FFE27A")
    doc.path("M-12 10 Q0 18 12 10", "none", ink, 3)
    for x in (-8, -2, 4, 10):
        doc.poly([(x - 2.5, 11.5 + abs(x) * 0.1), (x + 2.5, 11.5 + abs(x) * 0.1), (x, 17)], "#FFFFFF")
    doc.path("M-16 -24 Q-8 -28 -4 -22", "none", darken(skin, 0.3), 2)
    highlight(doc, -12, -22, 6, 3)


def zombie(doc, camp):
    ink, skin = camp.ink, "#8FB07A"
    bust(doc, 32, 44, "#8E5B4A", ink)
    doc.path("M-8 20 L-2 30 L4 20 L10 28", "none", darken("#8E5B4A", 0.4), 2.5)
    doc.path("M-24 0 Q-26 -30 0 -30 Q26 -30 24 0 Q22 22 0 26 Q-22 22 -24 0 Z", doc.grad(skin), ink)
    doc.path("M-22 -18 L-14 -32 L-8 -22 L0 -34 L6 -22 L14 -32 L22 -16 Q12 -26 0 -24 Q-12 -26 -22 -18 Z",
             doc.grad("#4A3E5C"), ink, 2.5)
    doc.circle(-9, -6, 8, "#FFFFFF", ink, 2)
    doc.circle(-8, -5, 3, ink)
    doc.path("M6 -10 L14 -2 M14 -10 L6 -2", "none", ink, 3)
    doc.path("M-18 8 L18 4", "none", ink, 2)
    for x in (-12, -4, 4, 12):
        doc.line(x, 3 + (12 - x) * 0.1, x + 1, 11 + (12 - x) * 0.1, ink, 1.5)
    doc.path("M-8 16 Q0 12 8 18", "none", ink, 3)


def bat(doc, camp):
    ink, hide = camp.ink, "#4A3E5C"
    for sign in (-1, 1):
        doc.path(f"M{sign * 10} -6 Q{sign * 30} -34 {sign * 52} -20 Q{sign * 46} -6 {sign * 50} 8 "
                 f"Q{sign * 40} 2 {sign * 34} 14 Q{sign * 26} 4 {sign * 18} 16 Z",
                 doc.grad("#6E6084", hide), ink)
        doc.path(f"M{sign * 14} -8 L{sign * 44} -18 M{sign * 20} 4 L{sign * 40} 0", "none", "#2E2640", 2)
    for sign in (-1, 1):
        doc.poly([(sign * 6, -18), (sign * 16, -40), (sign * 20, -14)], doc.grad("#6E6084"), ink)
    doc.ellipse(0, 0, 20, 22, doc.grad("#6E6084", hide), ink)
    for sign in (-1, 1):
        doc.circle(sign * 8, -4, 5, "#FFE27A", ink, 2)
        doc.circle(sign * 8, -3, 2.2, ink)
    doc.ellipse(0, 6, 4, 2.5, "#2E2640")
    doc.poly([(-6, 12), (-3, 12), (-4.5, 18)], "#FFFFFF", ink, 1)
    doc.poly([(3, 12), (6, 12), (4.5, 18)], "#FFFFFF", ink, 1)
    highlight(doc, -8, -12, 5, 3)


def skeleton(doc, camp):
    ink = camp.ink
    clipped(doc, "Q-30 22 -20 20 L20 20 Q30 22 34 42", 42, 42, "#3A2F48", ink)
    for y in (28, 36, 44):
        doc.path(f"M-18 {y} Q0 {y - 6} 18 {y}", "none", BONE, 5)
    doc.line(0, 22, 0, 52, BONE, 5)
    doc.path("M-24 -10 Q-24 -40 0 -40 Q24 -40 24 -10 Q24 4 14 8 L14 16 L-14 16 L-14 8 Q-24 4 -24 -10 Z",
             doc.grad(BONE, "#CFC3A8"), ink)
    for sign in (-1, 1):
        doc.ellipse(sign * 10, -12, 7.5, 8.5, "#2A2238")
        doc.circle(sign * 10, -11, 2.5, GHOST)
    doc.poly([(-3, 2), (3, 2), (0, -4)], "#2A2238")
    for x in (-8, -3, 2, 7):
        doc.line(x + 0.5, 9, x + 0.5, 16, ink, 1.5)
    doc.path("M-18 -26 L-12 -20", "none", darken(BONE, 0.25), 2)
    highlight(doc, -12, -30, 7, 3)


def sacrifice(doc, camp):
    ink = camp.ink
    doc.ellipse(0, 34, 30, 9, GHOST, None, 0, 0.45)
    doc.path("M-22 18 L22 18 L16 36 Q0 42 -16 36 Z", doc.grad("#C9B2E0", "#6E5A8A"), ink)
    doc.ellipse(0, 18, 22, 6, "#2A2238", ink, 3)
    doc.path("M0 12 Q-6 2 0 -4 Q6 2 0 12 Z", GHOST, ink, 2)
    doc.add('<g transform="rotate(35 0 -14)">')
    doc.poly([(-5, -4), (5, -4), (0, 22)], doc.grad("#F4F6F8", "#A9B4C0"), ink, 3)
    doc.poly([(-14, -10), (14, -10), (14, -4), (-14, -4)], doc.grad("#F2C14E"), ink, 2.5)
    doc.poly([(-4, -30), (4, -30), (4, -10), (-4, -10)], doc.grad("#8E5B4A"), ink, 2.5)
    doc.circle(0, -34, 5, doc.grad(BONE), ink, 2.5)
    doc.add("</g>")


def necromancer(doc, camp):
    ink, robe = camp.ink, "#3A2F48"
    stroked(doc, "M34 52 L34 -24", ink, "#6E5A4A", 5)
    doc.path("M26 -30 Q26 -46 36 -46 Q46 -46 46 -30 Q46 -22 40 -20 L32 -20 Q26 -22 26 -30 Z",
             doc.grad(BONE, "#CFC3A8"), ink, 2.5)
    doc.circle(32, -32, 2.5, GHOST)
    doc.circle(40, -32, 2.5, GHOST)
    bust(doc, 32, 46, robe, ink)
    doc.path("M-28 34 Q-30 -40 0 -44 Q30 -40 28 34 Z", doc.grad("#5E516E", robe), ink)
    doc.path("M-16 18 Q-18 -24 0 -26 Q18 -24 16 18 Q0 24 -16 18 Z", "#15101E", ink, 2.5)
    glow_eyes(doc, -8, 7, GHOST, -2)
    doc.circle(-20, 30, 9, GHOST, ink, 2.5)
    doc.circle(-22, 28, 3, "#FFFFFF", None, 0, 0.8)
    doc.path("M-24 -30 Q-16 -38 -4 -40", "none", "#FFFFFF", 3, 0.3)


def necromash(doc, camp):
    ink, skin, patch = camp.ink, "#9CAE8C", "#B8A0C0"
    for x, y, turn in ((-30, -30, -30), (28, -34, 25), (40, -14, 60)):
        doc.add(f'<g transform="translate({x} {y}) rotate({turn})">')
        doc.poly([(-3, 0), (3, 0), (0, -16)], doc.grad(BONE), ink, 2.5)
        doc.add("</g>")
    clipped(doc, "Q-50 -34 0 -36 Q50 -34 48 26", 26, 26, doc.grad(skin, darken(skin, 0.2)), ink)
    doc.path("M4 -34 Q30 -30 40 -8 L20 -2 Q12 -20 4 -34 Z", doc.grad(patch), ink, 2.5)
    doc.path("M4 -34 Q12 -20 20 -2", "none", ink, 1)
    for k in range(5):
        doc.line(4 + k * 4, -31 + k * 7, 10 + k * 4, -33 + k * 7, ink, 1.5)
    doc.circle(-12, -8, 11, "#FFFFFF", ink, 2.5)
    doc.circle(-11, -7, 5, "#6E8A3A")
    doc.circle(-11, -7, 2.5, ink)
    doc.circle(16, -10, 5, "#FFFFFF", ink, 2)
    doc.circle(16, -10, 2, ink)
    doc.path("M-26 14 Q0 6 26 14 Q22 30 0 30 Q-22 30 -26 14 Z", "#2A2238", ink, 3)
    for x in (-16, 16):
        doc.poly([(x - 4, 16), (x + 4, 16), (x, 6)], "#FFFFFF", ink, 1.5)
    doc.path("M-40 0 L-30 4 M-42 10 L-32 10", "none", ink, 2)


def disembodiment(doc, camp):
    ink = camp.ink
    doc.path("M-30 40 L-18 34 L-6 40 L6 34 L18 40 L30 34", "none", BONE, 6)
    doc.path("M-30 40 L-18 34 L-6 40 L6 34 L18 40 L30 34", "none", ink, 1.5)
    doc.path("M-22 30 Q-30 -6 -16 -30 Q0 -52 16 -30 Q30 -6 22 30 L14 22 L8 32 L0 22 L-8 32 L-14 22 Z",
             doc.grad("#F4FFF0", GHOST), ink)
    for sign in (-1, 1):
        doc.ellipse(sign * 8, -14, 5, 7, "#2A2238")
    doc.ellipse(0, 4, 5, 7, "#2A2238")
    for x, y in ((-34, -12), (34, -20), (28, 16)):
        doc.circle(x, y, 4, GHOST, ink, 1.5)
    highlight(doc, -10, -30, 6, 3)


def lich(doc, camp):
    ink, robe = camp.ink, "#4A2E6E"
    bust(doc, 32, 48, robe, ink)
    for sign in (-1, 1):
        doc.path(f"M{sign * 18} 24 L{sign * 40} -10 L{sign * 34} 28 Z", doc.grad("#6B4A9A", robe), ink)
    doc.path("M-20 -8 Q-20 -34 0 -34 Q20 -34 20 -8 Q20 4 12 8 L12 16 L-12 16 L-12 8 Q-20 4 -20 -8 Z",
             doc.grad(BONE, "#CFC3A8"), ink)
    doc.path("M-22 -24 L-24 -48 L-12 -36 L0 -54 L12 -36 L24 -48 L22 -24 Z", doc.grad("#FFE07A", "#E8A11C"),
             "#6B4200", 3)
    doc.circle(0, -36, 3.5, GHOST, "#6B4200", 1.5)
    glow_eyes(doc, -12, 8, GHOST, -2)
    doc.poly([(-3, 2), (3, 2), (0, -3)], "#2A2238")
    for x in (-6, -2, 2, 6):
        doc.line(x, 9, x, 16, ink, 1.5)
    doc.circle(0, 26, 6, GHOST, ink, 2)


# Tutorial --------------------------------------------------------------------------------

def recruit(doc, camp):
    ink, cloth = camp.ink, "#D9CDB4"
    stroked(doc, "M30 40 L34 -30", ink, "#C9A06A", 6)
    doc.poly([(22, 14), (42, 16), (41, 21), (21, 19)], doc.grad("#8A6A48"), ink, 2.5)
    bust(doc, 32, 44, "#A98A5B", ink)
    face(doc, 0, -4, 20, ink)
    doc.path("M-21 -8 Q-22 -32 0 -32 Q22 -32 21 -8 Q10 -14 0 -14 Q-10 -14 -21 -8 Z", doc.grad(cloth), ink)
    doc.line(0, -32, 0, -14, darken(cloth, 0.2), 2)
    eyes(doc, 0, 7, 3, ink)
    doc.path("M-6 8 Q0 13 6 8", "none", ink, 2.5)
    doc.circle(-12, 4, 3, "#F2A08A", None, 0, 0.5)
    doc.circle(12, 4, 3, "#F2A08A", None, 0, 0.5)


def scout(doc, camp):
    ink, hood = camp.ink, "#7A8F4A"
    bust(doc, 32, 44, hood, ink)
    doc.path("M-26 24 Q-30 -38 0 -40 Q30 -38 26 24 Z", doc.grad(hood), ink)
    face(doc, 0, -2, 17, ink)
    doc.path("M14 -30 Q34 -46 44 -40 Q30 -34 18 -24 Z", doc.grad("#F2C14E"), ink, 2.5)
    eyes(doc, -2, 6, 2.8, ink)
    doc.path("M-5 8 Q0 11 5 8", "none", ink, 2.5)
    doc.poly([(-40, 22), (-12, 14), (-10, 24), (-38, 32)], doc.grad("#C98A3A"), ink, 2.5)
    doc.circle(-40, 27, 6, "#DDE8EE", ink, 2.5)


def guard(doc, camp):
    ink = camp.ink
    bust(doc, 32, 46, "#A98A5B", ink)
    face(doc, 0, 0, 19, ink)
    doc.path("M-30 -6 L-22 -12 Q-20 -34 0 -34 Q20 -34 22 -12 L30 -6 Z", doc.grad(IRON), ink)
    eyes(doc, 4, 7, 3, ink)
    doc.path("M-6 12 L6 12", "none", ink, 3)
    doc.circle(24, 30, 22, doc.grad("#C9A06A"), ink)
    doc.path("M24 10 L24 50 M4 30 L44 30", "none", darken("#C9A06A", 0.3), 3)
    doc.circle(24, 30, 6, doc.grad(IRON), ink, 2.5)


def tutorial_lightning(doc, camp):
    lightning(doc, camp, leaf=False, colors=("#FFF6D0", "#E9C46A"))


def raider(doc, camp):
    ink, sack = camp.ink, "#D8C39A"
    stroked(doc, "M0 20 L0 52", ink, "#8A6A48", 7)
    doc.path("M-40 24 L40 24", "none", ink, 12)
    doc.path("M-40 24 L40 24", "none", "#E9C46A", 7)
    for x in (-40, 40):
        for k in (-1, 0, 1):
            doc.line(x, 24, x + (6 if x > 0 else -6), 24 + k * 6, "#E9C46A", 2.5)
    doc.circle(0, -6, 24, doc.grad(sack), ink)
    doc.path("M-10 -14 L-4 -8 M-4 -14 L-10 -8 M4 -14 L10 -8 M10 -14 L4 -8", "none", ink, 2.5)
    doc.path("M-8 4 L-4 2 L0 4 L4 2 L8 4", "none", ink, 2)
    doc.path("M-22 -18 L-18 -40 L18 -40 L22 -18 Z", doc.grad("#A9B4C0", "#7A8694"), ink)
    doc.line(-22, -18, 22, -18, ink, 3)


def brute(doc, camp):
    ink, sack = camp.ink, "#C9A06A"
    clipped(doc, "Q-52 -20 -30 -24 L30 -24 Q52 -20 52 22", 22, 22, doc.grad("#D8C39A", sack), ink)
    doc.path("M-50 10 L50 6", "none", "#A98A5B", 8)
    doc.path("M-50 10 L50 6", "none", ink, 1.5)
    doc.circle(0, -22, 22, doc.grad("#E3D3B2", "#C9B08A"), ink)
    doc.path("M-12 -26 L-4 -22 M12 -26 L4 -22", "none", ink, 4)
    doc.circle(-8, -18, 3, ink)
    doc.circle(8, -18, 3, ink)
    doc.path("M-8 -8 L8 -8", "none", ink, 3)
    doc.poly([(14, 28), (30, 26), (32, 40), (16, 42)], "#E3D3B2", ink, 2.5)
    doc.path("M18 30 L28 38 M28 30 L18 38", "none", ink, 1.5)


FIGURES = {
    "NRT_Spearman": spearman, "NRT_Shieldmaiden": shieldmaiden, "NRT_Axeman": axeman,
    "NRT_Viking": viking, "NRT_SnowWolf": snow_wolf, "NRT_Berserker": berserker,
    "NRT_TacticalPlans": tactical_plans, "NRT_Chieftain": chieftain,
    "NRT_BattleTrance": battle_trance, "NRT_Yeti": yeti,
    "FRS_Boar": boar, "FRS_Thornling": thornling, "FRS_Owl": owl, "FRS_Larva": larva,
    "FRS_Crab": crab, "FRS_Lightning": lightning, "FRS_Spider": spider, "FRS_Wasp": wasp,
    "FRS_Bear": bear, "FRS_DarkWolf": dark_wolf, "FRS_Curse": curse,
    "BNY_Ghoul": ghoul, "BNY_Zombie": zombie, "BNY_Bat": bat, "BNY_Skeleton": skeleton,
    "BNY_Sacrifice": sacrifice, "BNY_Necromancer": necromancer, "BNY_Necromash": necromash,
    "BNY_Disembodiment": disembodiment, "BNY_Lich": lich,
    "TUT_Recruit": recruit, "TUT_Scout": scout, "TUT_Guard": guard,
    "TUT_Lightning": tutorial_lightning, "TUT_Raider": raider, "TUT_Brute": brute,
}
