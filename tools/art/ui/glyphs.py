"""Small pictures drawn in a box of about 64 x 64 around (0, 0): the emblems inside icons,
badges and buttons. Each takes the picture, the outline width and the ink to draw with.
"""

import math

from kit import GOLD, HEART, MANA, SHADE, WHITE, crown, filled, gloss, shaped, sparkle, star_shape, vgrad
from svg import circle, circle_path, darker, ellipse, line, num, path, pts_path, rect, rrect_path, star

IRON = ("#DDE4EA", "#8A96A3")
WOOD = ("#B98555", "#7E5230")
BONE = ("#FBF5E6", "#D8CBAE")
ICE = ("#E6F6FF", "#9ED2F2")
GHOST = ("#E4FFD9", "#A6F08A")
LEAF = ("#8FD36A", "#4E9A3A")
FUR = ("#FFFFFF", "#D9E3EA")
DARK = ("#6A5A86", "#3A2F48")
CORAL = ("#FFB070", "#E0672A")
AMBER = ("#FFE27A", "#F0A62A")


def m(pair, ink):
    return (pair[0], pair[1], ink)


# ---- abilities ------------------------------------------------------------------------

def axe(s, sw, ink, x=0, y=0, angle=-35, scale=1.0):
    k = scale
    handle = rrect_path(-4 * k, -30 * k, 8 * k, 62 * k, 4 * k)
    blade = (f"M{num(2 * k)},{num(-26 * k)} Q{num(30 * k)},{num(-30 * k)} {num(30 * k)},{num(-6 * k)} "
             f"Q{num(30 * k)},{num(12 * k)} {num(2 * k)},{num(8 * k)} Q{num(12 * k)},{num(-9 * k)} {num(2 * k)},{num(-26 * k)} Z")
    items = [filled(s, handle, *m(WOOD, ink), sw), filled(s, blade, *m(IRON, ink), sw),
             path(f"M{num(10 * k)},{num(-20 * k)} Q{num(24 * k)},{num(-22 * k)} {num(25 * k)},{num(-8 * k)}",
                  stroke=WHITE, sw=sw, opacity=0.7),
             rect(-5 * k, -4 * k, 10 * k, 6 * k, 2, fill="#6B4A2E", stroke=ink, sw=sw / 2)]
    return [f'<g transform="translate({num(x)} {num(y)}) rotate({num(angle)})">' + "".join(items) + "</g>"]


def viking(s, sw, ink):
    return axe(s, sw, ink, angle=-30)


def chieftain(s, sw, ink):
    helm = "M-26,8 Q-26,-24 0,-26 Q26,-24 26,8 Z"
    out = shaped(s, helm, m(IRON, ink), sw, hl="M-20,0 Q-20,-18 -4,-21 Q-12,-10 -14,2 Z", shadow_at=None)
    out.append(rect(-30, 4, 60, 12, 5, fill=vgrad(s, "#B98555", "#7E5230"), stroke=ink, sw=sw))
    out.append(path("M-3,-26 V6 M3,-26 V6", stroke=ink, sw=sw / 2, opacity=0.5))
    out += crown(s, 0, -32, 30, sw)
    for x in (-18, 0, 18):
        out.append(circle(x, 10, 2.5, fill=GOLD[0], stroke=ink, sw=sw / 3))
    return out


def berserker(s, sw, ink):
    out = axe(s, sw, ink, y=4, angle=32, scale=0.85)
    out.append('<g transform="scale(-1 1)">' + "".join(axe(s, sw, ink, y=4, angle=32, scale=0.85)) + "</g>")
    # Fury sparks above the crossing.
    for x, y, r in ((0, -30, 7), (-16, -22, 4), (16, -22, 4)):
        out.append(sparkle(x, y, r, "#FFB347"))
    return out


def yeti(s, sw, ink):
    """A yeti's shaggy head with ice horns and fangs."""
    out = []
    for side in (-1, 1):
        horn = f"M{side * 14},-20 Q{side * 26},-30 {side * 24},-38 Q{side * 34},-28 {side * 24},-12 Z"
        out.append(path(horn, fill=vgrad(s, *ICE), stroke=ink, sw=sw))
    fur = pts_path(star(0, 2, 14, 31, 25, rot=-90))
    out += shaped(s, fur, m(FUR, ink), sw, shadow_at=None, hl="M-22,-8 Q-18,-22 -4,-24 Q-14,-14 -16,-2 Z")
    out.append(ellipse(0, 6, 17, 15, fill=vgrad(s, "#B7CCDC", "#7E9CB4"), stroke=ink, sw=sw))
    for side in (-1, 1):
        out.append(ellipse(side * 7, 1, 4, 4.5, fill=WHITE, stroke=ink, sw=sw / 2))
        out.append(circle(side * 7, 2, 2, fill=ink))
        out.append(path(f"M{side * 12},-6 L{side * 3},-3", stroke=ink, sw=sw))
    out.append(path("M-9,10 Q0,18 9,10 Q0,22 -9,10 Z", fill="#3A2A40", stroke=ink, sw=sw / 2))
    out.append(path("M-6,11 L-4,16 L-2,12 Z M6,11 L4,16 L2,12 Z", fill=WHITE))
    return out


def snowflake(cx, cy, r, sw, colour, ink):
    out = []
    for i in range(6):
        a = math.radians(i * 60 - 90)
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        out.append(line([(cx, cy), (x, y)], stroke=ink, sw=sw * 2.4))
    for i in range(6):
        a = math.radians(i * 60 - 90)
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        out.append(line([(cx, cy), (x, y)], stroke=colour, sw=sw * 1.1))
        bx, by = cx + r * 0.6 * math.cos(a), cy + r * 0.6 * math.sin(a)
        for off in (-40, 40):
            b = a + math.radians(off)
            out.append(line([(bx, by), (bx + r * 0.3 * math.cos(b), by + r * 0.3 * math.sin(b))], stroke=colour,
                            sw=sw * 0.9))
    return out


def paw(s, cx, cy, k, mat, sw, claws=False):
    pad = (f"M{num(cx - 14 * k)},{num(cy + 10 * k)} Q{num(cx - 18 * k)},{num(cy - 6 * k)} {num(cx)},{num(cy - 6 * k)} "
           f"Q{num(cx + 18 * k)},{num(cy - 6 * k)} {num(cx + 14 * k)},{num(cy + 10 * k)} Q{num(cx)},{num(cy + 20 * k)} "
           f"{num(cx - 14 * k)},{num(cy + 10 * k)} Z")
    out = [filled(s, pad, *mat, sw)]
    for x, y in ((-17, -14), (-6, -22), (6, -22), (17, -14)):
        if claws:
            tip = f"M{num(cx + (x - 3) * k)},{num(cy + (y - 4) * k)} L{num(cx + x * k * 1.05)},{num(cy + (y - 15) * k)} L{num(cx + (x + 3) * k)},{num(cy + (y - 4) * k)} Z"
            out.append(path(tip, fill="#F4EEE2", stroke=mat[2], sw=sw / 2))
        out.append(ellipse(cx + x * k, cy + y * k, 5.5 * k, 7 * k, fill=vgrad(s, mat[0], mat[1]), stroke=mat[2], sw=sw))
    out.append(gloss(f"M{num(cx - 9 * k)},{num(cy + 4 * k)} Q{num(cx - 9 * k)},{num(cy - 3 * k)} {num(cx - 1 * k)},{num(cy - 3 * k)} "
                     f"Q{num(cx - 6 * k)},{num(cy)} {num(cx - 9 * k)},{num(cy + 4 * k)} Z"))
    return out


def snow_wolf(s, sw, ink):
    out = paw(s, -4, 8, 1.15, m(FUR, ink), sw)
    out += snowflake(18, -18, 12, sw * 0.6, ICE[1], ink)
    return out


def spiral(cx, cy, r, turns=2.5, steps=60):
    pts = []
    for i in range(steps + 1):
        t = i / steps
        a = t * turns * 2 * math.pi
        pts.append((cx + r * t * math.cos(a), cy + r * t * math.sin(a)))
    return pts


def battle_trance(s, sw, ink):
    eye = "M-30,0 Q0,-28 30,0 Q0,28 -30,0 Z"
    out = shaped(s, eye, ("#FFFFFF", "#E7DAFF", ink), sw, shadow_at=None)
    out.append(circle(0, 0, 14, fill=vgrad(s, MANA[0], MANA[1]), stroke=ink, sw=sw))
    out.append(line(spiral(0, 0, 12, 2.2), stroke=WHITE, sw=sw * 0.8))
    out.append(circle(-5, -6, 3, fill=WHITE, opacity=0.8))
    for x, y, r in ((-24, -20, 6), (24, -20, 6), (0, -28, 5), (-22, 22, 4), (22, 22, 4)):
        out.append(sparkle(x, y, r, "#FFE27A"))
    return out


def tactical_plans(s, sw, ink):
    paper = "M-26,-22 H24 Q30,-22 30,-16 V20 Q30,26 24,26 H-26 Z"
    out = shaped(s, paper, ("#FBF3E2", "#E3D0A8", ink), sw, shadow_at=None)
    out.append(path("M-26,-22 Q-34,-22 -34,-14 V22 Q-34,30 -26,26 Z", fill=vgrad(s, "#D9B98A", "#B0875A"), stroke=ink, sw=sw))
    out.append(path("M-16,16 Q-10,-2 2,6 Q12,12 16,-8", stroke="#8E5B4A", sw=sw, extra='stroke-dasharray="4 4"'))
    out.append(path("M10,-12 L18,-10 L15,-2", stroke="#8E5B4A", sw=sw))
    out.append(path("M-20,8 L-12,16 M-12,8 L-20,16", stroke="#3C4650", sw=sw))
    return out


def bear(s, sw, ink):
    out = paw(s, 0, 10, 1.3, m(("#B98555", "#7A4E2C"), ink), sw, claws=True)
    return out


def crab(s, sw, ink):
    claw = ("M-6,28 Q-26,22 -26,0 Q-26,-22 -6,-28 Q8,-30 14,-20 L2,-12 Q-8,-12 -8,0 Q-8,8 2,10 L16,14 Q10,28 -6,28 Z")
    out = shaped(s, claw, m(CORAL, ink), sw, hl="M-20,-4 Q-20,-18 -8,-22 Q-14,-12 -16,-2 Z", shadow_at=None)
    out.append(path("M16,14 Q30,10 28,-2 Q20,4 8,6 Z", fill=vgrad(s, *CORAL), stroke=ink, sw=sw))
    out.append(path("M14,-20 Q30,-20 28,-6 Q20,-12 6,-14 Z", fill=vgrad(s, *CORAL), stroke=ink, sw=sw))
    for x, y in ((-18, 10), (-14, 18)):
        out.append(circle(x, y, 2, fill=darker(CORAL[1], 0.2)))
    return out


def larva(s, sw, ink):
    out = []
    segs = [(-18, 14, 9), (-8, 20, 10), (4, 20, 10.5), (15, 12, 10), (20, -1, 9.5), (14, -14, 9), (2, -20, 9)]
    for x, y, r in segs:
        out.append(path(circle_path(x, y, r), fill=vgrad(s, "#F3F7C8", "#C3E07A"), stroke=ink, sw=sw))
    out.append(path(circle_path(-10, -16, 11), fill=vgrad(s, "#F3F7C8", "#B9D66A"), stroke=ink, sw=sw))
    out.append(circle(-14, -18, 2.8, fill=ink))
    out.append(circle(-6, -19, 2.8, fill=ink))
    out.append(path("M-14,-10 Q-10,-7 -6,-10", stroke=ink, sw=sw / 2))
    out.append(gloss("M-17,-21 Q-14,-26 -8,-26 Q-14,-24 -17,-21 Z", 0.6))
    return out


def spider(s, sw, ink):
    out = []
    for i in range(8):
        a = math.radians(i * 45)
        out.append(line([(0, 0), (30 * math.cos(a), 30 * math.sin(a))], stroke=WHITE, sw=sw * 0.6, opacity=0.9))
    for r in (10, 19, 28):
        pts = [(r * math.cos(math.radians(i * 45)), r * math.sin(math.radians(i * 45))) for i in range(9)]
        out.append(line(pts, stroke=WHITE, sw=sw * 0.6, opacity=0.9))
    for side in (-1, 1):
        for j, (a, b) in enumerate(((-40, -70), (-10, -20), (15, 25), (40, 65))):
            ax = math.radians(a)
            k1 = (side * 10 * math.cos(ax), 4 + 10 * math.sin(ax))
            k2 = (side * 22 * math.cos(math.radians(b)), 4 + 22 * math.sin(math.radians(b)))
            out.append(line([(side * 3, 4), k1, k2], stroke=ink, sw=sw * 1.2))
    out.append(ellipse(0, 8, 9, 11, fill=vgrad(s, "#6A5A86", "#2E2640"), stroke=ink, sw=sw))
    out.append(circle(0, -6, 6, fill=vgrad(s, "#6A5A86", "#2E2640"), stroke=ink, sw=sw))
    out.append(path("M-4,4 L0,12 L4,4 Z", fill=OPPOSITE_RED))
    out.append(circle(-2.4, -7, 1.6, fill="#A6F08A"))
    out.append(circle(2.4, -7, 1.6, fill="#A6F08A"))
    return out


OPPOSITE_RED = "#E3741C"  # the spider's hourglass: orange, kept apart from the opponent red


def wasp(s, sw, ink):
    out = []
    for side in (-1, 1):
        wing = f"M0,-8 Q{num(side * 30)},-34 {num(side * 30)},-12 Q{num(side * 24)},0 0,-4 Z"
        out.append(path(wing, fill="#E6F6FF", stroke=ink, sw=sw, opacity=0.92))
    body = "M0,-10 Q14,-2 12,12 Q8,26 0,34 Q-8,26 -12,12 Q-14,-2 0,-10 Z"
    out.append(filled(s, body, *m(AMBER, ink), sw))
    for y in (2, 12, 21):
        w = 12 - (y - 2) * 0.25
        out.append(path(f"M{num(-w)},{num(y)} Q0,{num(y + 4)} {num(w)},{num(y)} L{num(w * 0.9)},{num(y + 4)} Q0,{num(y + 8)} {num(-w * 0.9)},{num(y + 4)} Z",
                        fill=ink))
    out.append(circle(0, -14, 7, fill=vgrad(s, *AMBER), stroke=ink, sw=sw))
    out.append(path("M-3,-20 Q-8,-30 -12,-30 M3,-20 Q8,-30 12,-30", stroke=ink, sw=sw * 0.7))
    out.append(gloss("M-6,0 Q-6,-6 -1,-7 Q-4,-2 -5,4 Z", 0.5))
    return out


def wolf_head(s, sw, ink, mat, eye="#A6F08A"):
    head = ("M-22,-26 L-12,-8 Q0,-14 12,-8 L22,-26 L26,-2 Q24,14 10,22 L0,30 L-10,22 Q-24,14 -26,-2 Z")
    out = shaped(s, head, mat, sw, hl="M-20,-20 L-13,-6 Q-18,-2 -21,4 Z", shadow_at=None)
    out.append(path("M-10,6 L-3,9 L-10,11 Z M10,6 L3,9 L10,11 Z", fill=eye, stroke=ink, sw=sw / 2))
    out.append(path("M-5,22 L0,27 L5,22 Z", fill=ink))
    out.append(path("M-16,-18 L-13,-11 M16,-18 L13,-11", stroke=ink, sw=sw / 2))
    return out


def dark_wolf(s, sw, ink):
    out = [circle(12, -14, 18, fill=vgrad(s, "#FFF3C4", "#E9C46A"), stroke=ink, sw=sw, opacity=0.95)]
    out += wolf_head(s, sw, ink, m(DARK, ink))
    return out


def lightning(s, sw, ink):
    bolt = "M6,-32 L-18,4 L-2,4 L-10,32 L20,-8 L4,-8 L14,-32 Z"
    out = shaped(s, bolt, m(("#FFF6B0", "#FFC93C"), ink), sw, hl="M4,-28 L-12,2 L-6,2 L8,-28 Z", shadow_at=None)
    out.append(sparkle(-20, -20, 6, WHITE))
    out.append(sparkle(22, 18, 5, WHITE))
    return out


def skull(s, cx, cy, k, sw, ink, mat=None, eyes=None):
    mat = mat or m(BONE, ink)
    d = (f"M{num(cx - 18 * k)},{num(cy + 2 * k)} Q{num(cx - 20 * k)},{num(cy - 22 * k)} {num(cx)},{num(cy - 22 * k)} "
         f"Q{num(cx + 20 * k)},{num(cy - 22 * k)} {num(cx + 18 * k)},{num(cy + 2 * k)} Q{num(cx + 16 * k)},{num(cy + 10 * k)} "
         f"{num(cx + 10 * k)},{num(cy + 12 * k)} V{num(cy + 20 * k)} H{num(cx - 10 * k)} V{num(cy + 12 * k)} "
         f"Q{num(cx - 16 * k)},{num(cy + 10 * k)} {num(cx - 18 * k)},{num(cy + 2 * k)} Z")
    out = shaped(s, d, mat, sw, hl=f"M{num(cx - 13 * k)},{num(cy - 4 * k)} Q{num(cx - 13 * k)},{num(cy - 16 * k)} {num(cx - 2 * k)},{num(cy - 17 * k)} Q{num(cx - 9 * k)},{num(cy - 10 * k)} {num(cx - 10 * k)},{num(cy - 2 * k)} Z",
                 shadow_at=None)
    for side in (-1, 1):
        out.append(ellipse(cx + side * 8 * k, cy - 2 * k, 5.5 * k, 6 * k, fill=ink))
        if eyes:
            out.append(circle(cx + side * 8 * k, cy - 2 * k, 2.6 * k, fill=eyes))
    out.append(path(f"M{num(cx)},{num(cy + 5 * k)} L{num(cx - 3 * k)},{num(cy + 10 * k)} H{num(cx + 3 * k)} Z", fill=ink))
    for x in (-5, 0, 5):
        out.append(line([(cx + x * k, cy + 13 * k), (cx + x * k, cy + 20 * k)], stroke=ink, sw=sw / 2))
    return out


def curse(s, sw, ink):
    sig = star(0, 2, 5, 30, 12)
    out = []
    out.append(path(pts_path(sig), fill="none", stroke="#B58CFF", sw=sw * 1.6, opacity=0.8))
    eye = "M-24,2 Q0,-20 24,2 Q0,24 -24,2 Z"
    out += shaped(s, eye, m(("#D9FFC9", "#8FD36A"), ink), sw, shadow_at=None)
    out.append(ellipse(0, 2, 6, 11, fill=vgrad(s, "#6A3FA0", "#2A1260"), stroke=ink, sw=sw / 2))
    out.append(circle(-2, -3, 2, fill=WHITE))
    for x, h in ((-12, 10), (0, 14), (12, 9)):
        out.append(path(f"M{num(x - 3)},{num(16)} Q{num(x)},{num(16 + h)} {num(x + 3)},{num(16)} Z", fill="#6B3FD1",
                        stroke=ink, sw=sw / 2))
    return out


def ghost(s, cx, cy, k, sw, ink, opacity=1):
    d = (f"M{num(cx - 16 * k)},{num(cy + 22 * k)} V{num(cy - 4 * k)} Q{num(cx - 16 * k)},{num(cy - 24 * k)} {num(cx)},{num(cy - 24 * k)} "
         f"Q{num(cx + 16 * k)},{num(cy - 24 * k)} {num(cx + 16 * k)},{num(cy - 4 * k)} V{num(cy + 22 * k)} "
         f"L{num(cx + 9 * k)},{num(cy + 16 * k)} L{num(cx + 3 * k)},{num(cy + 23 * k)} L{num(cx - 3 * k)},{num(cy + 16 * k)} "
         f"L{num(cx - 9 * k)},{num(cy + 23 * k)} Z")
    out = [path(d, fill=vgrad(s, *GHOST), stroke=ink, sw=sw, opacity=opacity)]
    out.append(gloss(f"M{num(cx - 11 * k)},{num(cy)} Q{num(cx - 11 * k)},{num(cy - 16 * k)} {num(cx - 2 * k)},{num(cy - 18 * k)} "
                     f"Q{num(cx - 7 * k)},{num(cy - 10 * k)} {num(cx - 8 * k)},{num(cy + 2 * k)} Z", 0.5))
    for side in (-1, 1):
        out.append(ellipse(cx + side * 6 * k, cy - 6 * k, 3 * k, 4.5 * k, fill=ink))
    out.append(ellipse(cx, cy + 4 * k, 3 * k, 3.5 * k, fill=ink, opacity=0.8))
    return out


def disembodiment(s, sw, ink):
    body = "M-26,30 Q-26,12 -14,10 Q-8,22 0,22 Q8,22 14,10 Q26,12 26,30 Z"
    out = shaped(s, body, m(("#8E7BA8", "#5A4A72"), ink), sw, shadow_at=None)
    out += ghost(s, 2, -6, 1.05, sw, ink, 0.92)
    out.append(path("M-20,-20 Q-26,-8 -18,2 M22,-22 Q28,-10 20,0", stroke="#A6F08A", sw=sw, opacity=0.8))
    return out


def sacrifice(s, sw, ink):
    drop = "M0,-30 Q18,-6 18,8 Q18,28 0,28 Q-18,28 -18,8 Q-18,-6 0,-30 Z"
    out = shaped(s, drop, m(HEART[:2], ink), sw, hl="M-10,4 Q-10,-8 -2,-20 Q-4,-6 -6,8 Z", shadow_at=None)
    blade = "M-28,-26 L-22,-30 L14,6 L8,12 Z"
    out.append(filled(s, blade, *m(IRON, ink), sw))
    out.append(path("M14,2 L20,8 L6,22 L0,16 Z", fill=vgrad(s, *GOLD[:2]), stroke=ink, sw=sw))
    out.append(path("M13,13 L22,22", stroke=ink, sw=sw * 2.2))
    out.append(path("M13,13 L22,22", stroke="#8A5A34", sw=sw * 1.2))
    return out


def necromash(s, sw, ink):
    blob = "M-26,6 Q-30,-20 -8,-24 Q4,-32 18,-22 Q32,-12 26,8 Q30,26 10,28 Q-4,34 -16,26 Q-30,22 -26,6 Z"
    out = shaped(s, blob, m(("#B7D59A", "#7E9C62"), ink), sw, hl="M-20,0 Q-22,-14 -8,-18 Q-14,-10 -16,2 Z",
                 shadow_at=None)
    out.append(path("M-10,-20 Q-2,0 -12,22 M8,-24 Q16,0 6,26", stroke=ink, sw=sw / 2))
    for x0, ys in ((-8, (-14, -4, 6, 14)), (10, (-16, -6, 4, 14))):
        for y in ys:
            out.append(path(f"M{num(x0 - 4)},{num(y - 3)} L{num(x0 + 4)},{num(y + 3)} M{num(x0 + 4)},{num(y - 3)} L{num(x0 - 4)},{num(y + 3)}",
                            stroke=ink, sw=sw * 0.6))
    out.append(circle(18, -6, 5, fill="#FFFFFF", stroke=ink, sw=sw / 2))
    out.append(circle(19, -5, 2.2, fill=ink))
    return out


def bones_cross(s, sw, ink):
    out = []
    for a in (40, -40):
        g = f'<g transform="rotate({a})">'
        bone = ("M-26,-3 Q-32,-9 -27,-12 Q-24,-14 -22,-9 H22 Q24,-14 27,-12 Q32,-9 26,-3 Q32,3 27,6 "
                "Q24,8 22,3 H-22 Q-24,8 -27,6 Q-32,3 -26,-3 Z")
        out.append(g + filled(s, bone, *m(BONE, ink), sw) + "</g>")
    return out


def skeleton(s, sw, ink):
    out = [f'<g transform="translate(0 12)">'] + bones_cross(s, sw, ink) + ["</g>"]
    out = ["".join(out)]
    out += skull(s, 0, -4, 1.1, sw, ink)
    return out


def necromancer(s, sw, ink):
    out = [filled(s, rrect_path(-3.5, -8, 7, 42, 3), *m(("#7A5A8E", "#3A2F48"), ink), sw)]
    flame = "M0,-34 Q10,-26 8,-16 Q14,-20 14,-28 Q22,-14 12,-6 H-12 Q-22,-14 -14,-28 Q-14,-20 -8,-16 Q-10,-26 0,-34 Z"
    out.append(path(flame, fill=vgrad(s, "#E4FFD9", "#6FD84A"), stroke=ink, sw=sw, opacity=0.95))
    out += skull(s, 0, -6, 0.62, sw * 0.8, ink, eyes="#A6F08A")
    return out


def lich(s, sw, ink):
    out = [circle(0, 4, 30, fill=s.radial([(0, "#A6F08A", 0.55), (1, "#A6F08A", 0)]))]
    out += skull(s, 0, 8, 1.05, sw, ink, eyes="#A6F08A")
    out += crown(s, 0, -20, 34, sw)
    return out


ABILITIES = {
    "Viking": ("Northerners", viking), "Chieftain": ("Northerners", chieftain),
    "Berserker": ("Northerners", berserker), "Yeti": ("Northerners", yeti),
    "SnowWolf": ("Northerners", snow_wolf), "BattleTrance": ("Northerners", battle_trance),
    "TacticalPlans": ("Northerners", tactical_plans), "Bear": ("Forest", bear), "Crab": ("Forest", crab),
    "Larva": ("Forest", larva), "Spider": ("Forest", spider), "Wasp": ("Forest", wasp),
    "DarkWolf": ("Forest", dark_wolf), "Lightning": ("Forest", lightning), "Curse": ("Forest", curse),
    "Disembodiment": ("Boneyard", disembodiment), "Sacrifice": ("Boneyard", sacrifice),
    "Necromash": ("Boneyard", necromash), "Skeleton": ("Boneyard", skeleton),
    "Necromancer": ("Boneyard", necromancer), "Lich": ("Boneyard", lich),
}
SPELLS = {"BattleTrance", "TacticalPlans", "Lightning", "Curse", "Disembodiment", "Sacrifice"}


# ---- user interface -------------------------------------------------------------------

def gear(s, sw, ink, mat=(WHITE, "#C9D3DD")):
    pts = []
    for i in range(32):
        a = math.radians(i * 360 / 32 - 90)
        r = 30 if (i % 4) in (0, 1) else 22
        pts.append((r * math.cos(a), r * math.sin(a)))
    d = pts_path(pts) + " " + circle_path(0, 0, 10)
    return [path(d, fill=vgrad(s, *mat), stroke=ink, sw=sw, extra='fill-rule="evenodd"'),
            path(circle_path(0, 0, 17), stroke=ink, sw=sw / 2, opacity=0.4)]


def info(s, sw, ink, colour=WHITE):
    return [circle(0, -19, 7, fill=colour, stroke=ink, sw=sw),
            path("M-9,-6 H5 V20 H10 V28 H-10 V20 H-5 V2 H-9 Z", fill=colour, stroke=ink, sw=sw)]


def cross(s, sw, ink, colour=WHITE, k=1.0):
    a = 9 * k
    b = 26 * k
    d = (f"M{num(-b)},{num(-b + a)} L{num(-b + a)},{num(-b)} L0,{num(-a)} L{num(b - a)},{num(-b)} L{num(b)},{num(-b + a)} "
         f"L{num(a)},0 L{num(b)},{num(b - a)} L{num(b - a)},{num(b)} L0,{num(a)} L{num(-b + a)},{num(b)} "
         f"L{num(-b)},{num(b - a)} L{num(-a)},0 Z")
    return [path(d, fill=colour, stroke=ink, sw=sw)]


def plus(s, sw, ink, colour=WHITE, k=1.0):
    a = 8 * k
    b = 26 * k
    d = (f"M{num(-a)},{num(-b)} H{num(a)} V{num(-a)} H{num(b)} V{num(a)} H{num(a)} V{num(b)} H{num(-a)} V{num(a)} "
         f"H{num(-b)} V{num(-a)} H{num(-a)} Z")
    return [path(d, fill=colour, stroke=ink, sw=sw)]


def check(s, sw, ink, colour=WHITE, k=1.0):
    pts = [(-28, -2), (-18, -12), (-8, -2), (18, -26), (28, -16), (-8, 18)]
    return [path(pts_path([(x * k, y * k + 4 * k) for x, y in pts]), fill=colour, stroke=ink, sw=sw)]


def lock(s, sw, ink, mat=GOLD):
    out = [path("M-14,-2 V-12 Q-14,-28 0,-28 Q14,-28 14,-12 V-2", stroke=ink, sw=sw * 3.4),
           path("M-14,-2 V-12 Q-14,-28 0,-28 Q14,-28 14,-12 V-2", stroke="#C9D3DD", sw=sw * 1.6)]
    out += shaped(s, rrect_path(-22, -6, 44, 34, 7), mat, sw, hl=rrect_path(-18, -2, 36, 10, 4), shadow_at=None)
    out.append(path("M0,4 a5,5 0 1 1 -0.1,0 Z M-3,10 L3,10 L4,20 L-4,20 Z", fill=mat[2]))
    return out


def clock(s, sw, ink):
    out = [path(circle_path(0, 0, 28), fill=vgrad(s, WHITE, "#DDE4EA"), stroke=ink, sw=sw)]
    for i in range(12):
        a = math.radians(i * 30)
        r0 = 20 if i % 3 else 17
        out.append(line([(r0 * math.cos(a), r0 * math.sin(a)), (24 * math.cos(a), 24 * math.sin(a))], stroke=ink,
                        sw=sw * 0.6))
    out.append(line([(0, 0), (0, -16)], stroke=ink, sw=sw))
    out.append(line([(0, 0), (11, 6)], stroke=ink, sw=sw))
    out.append(circle(0, 0, 3, fill=ink))
    out.append(gloss(crescentish(0, 0, 24)))
    return out


def crescentish(cx, cy, r):
    from kit import crescent
    return crescent(cx - r * 0.05, cy - r * 0.05, r, r * 0.25, r * 0.25)


def video(s, sw, ink):
    out = shaped(s, rrect_path(-30, -20, 44, 40, 8), ("#FFFFFF", "#DDE4EA", ink), sw, shadow_at=None,
                 hl=rrect_path(-26, -16, 36, 12, 4))
    out.append(path("M16,-6 L30,-16 V16 L16,6 Z", fill=vgrad(s, WHITE, "#DDE4EA"), stroke=ink, sw=sw))
    out.append(path("M-14,-9 L4,0 L-14,9 Z", fill="#45A83A", stroke=ink, sw=sw / 2))
    return out


def music(s, sw, ink, colour=WHITE):
    d = ("M-8,-24 L24,-30 V14 A8,7 0 1 1 16,8 V-16 L0,-12 V20 A8,7 0 1 1 -8,14 Z")
    return [path(d, fill=colour, stroke=ink, sw=sw)]


def speaker(s, sw, ink, colour=WHITE):
    return [path("M-28,-10 H-16 L0,-24 V24 L-16,10 H-28 Z", fill=colour, stroke=ink, sw=sw),
            path("M8,-10 Q14,0 8,10 M14,-18 Q26,0 14,18", stroke=ink, sw=sw * 2.4),
            path("M8,-10 Q14,0 8,10 M14,-18 Q26,0 14,18", stroke=colour, sw=sw)]


def globe(s, sw, ink):
    out = [path(circle_path(0, 0, 28), fill=vgrad(s, "#9EE3FF", "#2E9AD0"), stroke=ink, sw=sw)]
    out.append(path("M-16,-18 Q-6,-20 -4,-10 Q-12,-4 -8,4 Q-2,8 -6,18 Q-18,10 -22,-2 Z", fill="#8FD36A", stroke=ink,
                    sw=sw / 2))
    out.append(path("M8,-24 Q18,-14 12,-6 Q20,2 24,-2 Q26,10 16,20 Q10,12 6,6 Q0,-6 8,-24 Z", fill="#8FD36A",
                    stroke=ink, sw=sw / 2))
    out.append(path("M-28,0 H28 M0,-28 Q-16,0 0,28 Q16,0 0,-28", stroke=ink, sw=sw / 2, opacity=0.45))
    out.append(gloss(crescentish(0, 0, 26)))
    return out


def shield_doc(s, sw, ink):
    d = "M0,-30 Q14,-22 26,-22 Q26,14 0,30 Q-26,14 -26,-22 Q-14,-22 0,-30 Z"
    out = shaped(s, d, ("#9BE86A", "#3F8F36", ink), sw, hl="M-20,-16 Q-10,-18 0,-24 V-4 Q-10,-6 -20,-4 Z",
                 shadow_at=None)
    out += check(s, sw * 0.7, ink, WHITE, 0.55)
    return out


def swords(s, sw, ink):
    out = []
    for flip in (1, -1):
        items = [filled(s, "M-3,-34 L3,-34 L4,14 L-4,14 Z", *m(IRON, ink), sw),
                 path("M0,-30 V10", stroke=WHITE, sw=sw * 0.6, opacity=0.6),
                 filled(s, rrect_path(-13, 12, 26, 7, 3), *m(GOLD[:2], ink), sw),
                 filled(s, rrect_path(-3.5, 19, 7, 13, 2), *m(WOOD, ink), sw),
                 circle(0, 35, 4.5, fill=GOLD[0], stroke=ink, sw=sw * 0.7)]
        out.append(f'<g transform="scale({flip} 1) rotate(40)">' + "".join(items) + "</g>")
    return out


def arrow_down(s, sw, ink, mat=GOLD):
    d = "M-12,-30 H12 V0 H26 L0,30 L-26,0 H-12 Z"
    return shaped(s, d, mat, sw, hl="M-8,-26 H0 V4 H-14 Z", shadow_at=(4, 6))


def arrow_up(s, sw, ink, mat=("#A4EC6E", "#45A83A")):
    d = "M-12,30 H12 V2 H26 L0,-30 L-26,2 H-12 Z"
    return shaped(s, d, (mat[0], mat[1], ink), sw, hl="M-8,26 H0 V-2 L-2,-22 L-18,0 H-8 Z", shadow_at=None)


def pencil(s, sw, ink):
    g = [filled(s, "M-6,-30 H6 V16 L0,28 L-6,16 Z", "#FFD34D", "#E89B1A", ink, sw),
         path("M-6,16 L0,28 L6,16 Z", fill="#F4D9B0", stroke=ink, sw=sw / 2),
         path("M-2,24 L0,28 L2,24 Z", fill=ink),
         rect(-6, -36, 12, 8, 2, fill="#FF8AA8", stroke=ink, sw=sw / 2),
         path("M-2,-26 V12", stroke=WHITE, sw=sw * 0.6, opacity=0.6)]
    return ['<g transform="rotate(40)">' + "".join(g) + "</g>"]


def warning(s, sw, ink):
    d = "M0,-30 Q4,-30 6,-26 L30,20 Q32,26 26,26 H-26 Q-32,26 -30,20 L-6,-26 Q-4,-30 0,-30 Z"
    out = shaped(s, d, ("#FFD34D", "#F0A62A", ink), sw, hl="M-2,-22 L-22,18 H-12 L2,-16 Z", shadow_at=None)
    out.append(path("M-4,-14 H4 L3,8 H-3 Z", fill=ink))
    out.append(circle(0, 16, 4, fill=ink))
    return out


def cards(s, sw, ink):
    out = []
    for a, col in ((-16, ("#6FE3B0", "#1FA574")), (0, ("#C9A2FF", "#8A4FE8")), (16, ("#FFE07A", "#E8A11C"))):
        g = [filled(s, rrect_path(-14, -22, 28, 40, 5), col[0], col[1], ink, sw),
             path(rrect_path(-9, -17, 18, 30, 3), fill=WHITE, opacity=0.35)]
        out.append(f'<g transform="rotate({a} 0 26) translate(0 -2)">' + "".join(g) + "</g>")
    return out


def shop(s, sw, ink):
    out = [filled(s, rrect_path(-24, -4, 48, 30, 4), "#F6EEDC", "#E3D3B2", ink, sw)]
    awning = "M-30,-24 H30 L28,-4 Q21,4 14,-4 Q7,4 0,-4 Q-7,4 -14,-4 Q-21,4 -28,-4 Z"
    out.append(filled(s, awning, "#FFC65A", "#EE7E1E", ink, sw))
    for x in (-21, -7, 7, 21):
        out.append(path(f"M{num(x - 3.5)},-24 H{num(x + 3.5)} L{num(x + 3)},-4 Q{num(x)},0 {num(x - 3)},-4 Z", fill=WHITE,
                        opacity=0.55))
    out.append(filled(s, rrect_path(-8, 6, 16, 20, 3), *m(WOOD, ink), sw / 1.5))
    return out


def castle(s, sw, ink):
    d = ("M-26,28 V-8 H-30 V-24 H-22 V-18 H-16 V-24 H-8 V-8 H8 V-24 H16 V-18 H22 V-24 H30 V-8 H26 V28 Z")
    out = shaped(s, d, ("#E4E9EF", "#A9B4C0", ink), sw, shadow_at=None, hl="M-22,-4 H-12 V24 H-22 Z")
    out.append(path("M-8,28 V12 Q0,2 8,12 V28 Z", fill=vgrad(s, *WOOD), stroke=ink, sw=sw / 1.5))
    out.append(path("M0,-8 V-34 L14,-28 L0,-22", fill="#FFC65A", stroke=ink, sw=sw / 1.5))
    return out


def shard(s, cx, cy, k, sw, ink, mat=("#E7DAFF", "#9E7BE0")):
    pts = [(cx - 6 * k, cy - 28 * k), (cx + 16 * k, cy - 14 * k), (cx + 12 * k, cy + 20 * k), (cx - 4 * k, cy + 28 * k),
           (cx - 18 * k, cy + 4 * k)]
    out = [path(pts_path(pts), fill=vgrad(s, *mat), stroke=ink, sw=sw)]
    out.append(path(pts_path([pts[0], (cx - 2 * k, cy + 2 * k), pts[4]]), fill=WHITE, opacity=0.4))
    out.append(path(pts_path([pts[1], pts[2], pts[3], (cx - 2 * k, cy + 2 * k)]), fill=ink, opacity=SHADE))
    return out


def purse(s, sw, ink):
    bag = "M-24,26 Q-30,0 -12,-12 H12 Q30,0 24,26 Z"
    out = shaped(s, bag, ("#9BE86A", "#3F8F36", ink), sw, hl="M-20,20 Q-24,2 -10,-6 Q-14,6 -14,20 Z", shadow_at=None)
    out.append(path("M-12,-12 Q-18,-26 -6,-24 Q0,-30 6,-24 Q18,-26 12,-12", fill=vgrad(s, "#9BE86A", "#3F8F36"),
                    stroke=ink, sw=sw))
    out.append(rect(-14, -15, 28, 6, 3, fill=vgrad(s, *GOLD[:2]), stroke=ink, sw=sw / 1.5))
    out.append(path("M-8,6 Q0,0 8,6 Q0,12 -8,18 Q0,24 8,18 M0,-2 V24", stroke=WHITE, sw=sw * 1.2))
    return out


def fame_star(s, sw, ink):
    from kit import laurel
    out = laurel(s, 0, 6, 26, -1, sw * 0.7, leaves=5, sweep=150) + laurel(s, 0, 6, 26, 1, sw * 0.7, leaves=5, sweep=150)
    out += star_shape(s, 0, 0, 22, GOLD, sw, shadow_at=None)
    return out


def dummy(s, sw, ink):
    out = [line([(0, -10), (0, 30)], stroke=ink, sw=sw * 3.2), line([(0, -10), (0, 30)], stroke="#A98A5B", sw=sw * 1.6)]
    out.append(path("M-26,-6 Q0,-14 26,-6", stroke=ink, sw=sw * 3.2))
    out.append(path("M-26,-6 Q0,-14 26,-6", stroke="#A98A5B", sw=sw * 1.6))
    out += shaped(s, "M-14,-4 Q-16,20 0,22 Q16,20 14,-4 Q0,-10 -14,-4 Z", ("#F6E2A0", "#E9C46A", ink), sw,
                  shadow_at=None)
    out.append(path(circle_path(0, -18, 12), fill=vgrad(s, "#F6E2A0", "#E9C46A"), stroke=ink, sw=sw))
    out.append(path("M-5,-20 L-1,-16 M-1,-20 L-5,-16 M1,-20 L5,-16 M5,-20 L1,-16", stroke=ink, sw=sw / 2))
    out.append(path("M-10,6 H10 M-8,14 H8", stroke="#A98A5B", sw=sw / 2))
    return out


def pine(s, cx, cy, k, sw, ink):
    d = (f"M{num(cx)},{num(cy - 26 * k)} L{num(cx + 12 * k)},{num(cy - 8 * k)} H{num(cx + 6 * k)} L{num(cx + 18 * k)},{num(cy + 10 * k)} "
         f"H{num(cx + 3 * k)} V{num(cy + 20 * k)} H{num(cx - 3 * k)} V{num(cy + 10 * k)} H{num(cx - 18 * k)} "
         f"L{num(cx - 6 * k)},{num(cy - 8 * k)} H{num(cx - 12 * k)} Z")
    return [path(d, fill=vgrad(s, "#6FBF7A", "#2F7A4A"), stroke=ink, sw=sw),
            path(f"M{num(cx)},{num(cy - 26 * k)} L{num(cx + 7 * k)},{num(cy - 15 * k)} Q{num(cx)},{num(cy - 12 * k)} {num(cx - 7 * k)},{num(cy - 15 * k)} Z",
                 fill=WHITE)]


def mountain(s, sw, ink):
    out = [path("M-30,22 L-6,-20 L6,-4 L14,-14 L30,22 Z", fill=vgrad(s, "#C9DCEA", "#7E9CB4"), stroke=ink, sw=sw),
           path("M-6,-20 L-14,-6 L-8,-8 L-4,-2 L0,-10 Z", fill=WHITE, stroke=ink, sw=sw / 2)]
    out += pine(s, 16, 6, 0.75, sw, ink)
    return out


def leaf(s, sw, ink):
    d = "M-24,26 Q-28,-18 26,-28 Q30,18 -24,26 Z"
    out = shaped(s, d, m(LEAF, ink), sw, hl="M-18,14 Q-20,-12 12,-22 Q-10,-6 -18,14 Z", shadow_at=None)
    out.append(path("M-24,26 Q0,2 18,-20 M-8,10 L-12,-4 M2,0 L-2,-14 M-8,10 L6,12 M2,0 L16,0", stroke=ink, sw=sw / 2))
    return out


def gravestone(s, sw, ink):
    d = "M-20,26 V-10 Q-20,-30 0,-30 Q20,-30 20,-10 V26 Z"
    out = shaped(s, d, ("#C7BDD3", "#9E92AE", ink), sw, hl="M-14,-8 Q-14,-24 0,-25 Q-8,-18 -8,-6 Z", shadow_at=None)
    out.append(path("M-3,-20 H3 V-12 H10 V-6 H3 V10 H-3 V-6 H-10 V-12 H-3 Z", fill="#8A7E9E", stroke=ink, sw=sw / 2))
    out.append(path("M-28,26 Q0,18 28,26 Z", fill="#A6F08A", stroke=ink, sw=sw / 2, opacity=0.9))
    return out


def column(s, sw, ink):
    out = [filled(s, "M-14,-18 H14 V24 H-14 Z", "#F2E4C8", "#D2C2A8", ink, sw)]
    for x in (-7, 0, 7):
        out.append(line([(x, -16), (x, 22)], stroke=ink, sw=sw / 2, opacity=0.5))
    out.append(filled(s, rrect_path(-20, -26, 40, 9, 3), "#F2E4C8", "#C9B690", ink, sw))
    out.append(filled(s, rrect_path(-22, 22, 44, 8, 3), "#F2E4C8", "#C9B690", ink, sw))
    out.append(path("M-14,-18 L-2,-8 L6,-18", fill="#D2C2A8", stroke=ink, sw=sw / 2))
    return out
