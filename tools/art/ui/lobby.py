"""art/lobby: the loading screen, the lobby's background, header, pages, fight button, fame
display, chest slots, deck cards and their bars, market products and quest widgets."""

import math

import chests
import glyphs as g
from dialogs import button, button_items, desaturate
from kit import (CAMP, ESSENCE, FAME, GOLD, GREEN, INK, MANA, ORANGE, PARCHMENT, RARITIES, RARITY, SLATE, TEAL,
                 WHITE, box, coin, coin_pile, crystal, disc, essence_cluster, gem, glow, gloss, laurel, rays, ribbon,
                 shadow, sparkle, star_shape, vgrad)
from svg import Svg, circle, darker, ellipse, lighter, num, path, pts_path, rect, rrect_path, star

FOLDER = "art/lobby"
WELL = ("#1E2236", "#2C3250")


def well(s, x, y, w, h, r, sw=2):
    return [path(rrect_path(x, y, w, h, r), fill=vgrad(s, *WELL), stroke=INK, sw=sw),
            path(f"M{num(x + r)},{num(y + 3)} H{num(x + w - r)}", stroke="#000000", sw=3, opacity=0.35)]


def placed(items, k=1.0, x=0, y=0, opacity=None):
    op = f' opacity="{num(opacity)}"' if opacity is not None else ""
    return f'<g transform="translate({num(x)} {num(y)}) scale({num(k)})"{op}>' + "".join(items) + "</g>"


# ---- loading screen and background ----------------------------------------------------

def hills(s, y, amp, n, seed, mat, ink, w=720):
    pts = []
    for i in range(n + 1):
        x = -w / 2 - 20 + (w + 40) * i / n
        pts.append((x, y - amp * (0.5 + 0.5 * math.sin(i * 1.7 + seed) * math.cos(i * 0.6 + seed * 2))))
    d = f"M{num(-w / 2 - 20)},700 L" + " L".join(f"{num(x)},{num(yy)}" for x, yy in pts) + f" L{num(w / 2 + 20)},700 Z"
    return path(d, fill=vgrad(s, *mat), stroke=ink, sw=3)


def tile(s, cx, cy, k, camp, captured=None):
    """A board tile seen in the board's perspective, for the title art."""
    c = CAMP[camp]
    e, n = (107 * k, 28 * k), (37.7 * k, -82.5 * k)
    corners = [(cx - e[0] - n[0], cy - e[1] - n[1]), (cx + e[0] - n[0], cy + e[1] - n[1]),
               (cx + e[0] + n[0], cy + e[1] + n[1]), (cx - e[0] + n[0], cy - e[1] + n[1])]
    depth = 22 * k
    side = [corners[0], corners[1], (corners[1][0], corners[1][1] + depth), (corners[0][0], corners[0][1] + depth)]
    right = [corners[1], corners[2], (corners[2][0], corners[2][1] + depth), (corners[1][0], corners[1][1] + depth)]
    top = c["top"] if not captured else (lighter(captured, 0.5), captured)
    return [path(pts_path(side), fill=vgrad(s, *c["side"]), stroke=c["ink"], sw=3),
            path(pts_path(right), fill=darker(c["side"][1], 0.15), stroke=c["ink"], sw=3),
            path(pts_path(corners), fill=vgrad(s, *top), stroke=c["ink"], sw=3),
            path(pts_path([corners[0], corners[1], ((corners[1][0] + corners[2][0]) / 2, (corners[1][1] + corners[2][1]) / 2),
                           ((corners[0][0] + corners[3][0]) / 2, (corners[0][1] + corners[3][1]) / 2)]), fill=WHITE,
                 opacity=0.12)]


def pawn(s, cx, cy, k, camp, ring, emblem):
    """A token on its base, the camp's emblem in its medallion, for the title art."""
    c = CAMP[camp]
    ink = c["ink"]
    items = [ellipse(8, 8, 50, 18, fill="#000000", opacity=0.25),
             path("M-48,0 V-14 A48,18 0 0 1 48,-14 V0 A48,18 0 0 1 -48,0 Z", fill=vgrad(s, lighter(ring, 0.25), darker(ring, 0.25)),
                  stroke=ink, sw=3),
             ellipse(0, -14, 48, 18, fill=vgrad(s, lighter(ring, 0.45), ring), stroke=ink, sw=3),
             rect(-8, -60, 16, 48, 4, fill=vgrad(s, "#C9D3DD", "#7E8A96"), stroke=ink, sw=3)]
    items += disc(s, 0, -92, 46, ("#E4E9EF", "#9AA6B2", ink), 4, shadow_at=None)
    items.append(circle(0, -92, 36, fill=vgrad(s, *c["bg"]), stroke=ink, sw=3))
    items.append(placed(emblem(s, 4, ink), 0.9, 0, -92))
    return [placed(items, k, cx, cy)]


def loading_art():
    """Title art: a sky over the three camps' lands and a board in front; the title text goes above."""
    s = Svg(720, 1280)
    s.add(rect(-360, -640, 720, 1280, fill=vgrad(s, "#2E4A7A", "#F3C98A")))
    s.add(circle(0, -120, 420, fill=s.radial([(0, "#FFF3C4", 0.8), (1, "#FFF3C4", 0)])))
    s.add(ellipse(0, -430, 340, 120, fill=s.radial([(0, "#FFFFFF", 0.35), (1, "#FFFFFF", 0)])))
    s.add(*rays(0, -120, 80, 700, 14, 7, "#FFF3C4", 0.14))
    for x, y, r in ((-260, -560, 3), (-120, -600, 2), (40, -580, 3), (200, -610, 2), (300, -540, 3), (-320, -470, 2),
                    (150, -500, 2), (-40, -520, 2)):
        s.add(sparkle(x, y, r * 3, WHITE, 0.8))
    # Northern peaks on the left, a forest in the middle, the boneyard on the right.
    s.add(path("M-380,60 L-250,-190 L-190,-100 L-120,-240 L-20,-20 L30,60 Z", fill=vgrad(s, "#D9ECF7", "#6E93B4"),
               stroke="#22364A", sw=3))
    s.add(path("M-250,-190 L-272,-148 L-252,-154 L-236,-136 L-226,-164 Z M-120,-240 L-150,-172 L-128,-180 L-112,-160 L-98,-196 Z",
               fill=WHITE, stroke="#22364A", sw=2))
    s.add(path("M60,60 L120,-130 L150,-60 L240,-170 L380,40 L380,60 Z", fill=vgrad(s, "#B3A6C6", "#4A3E5C"),
               stroke="#21182E", sw=3))
    s.add(hills(s, 40, 70, 9, 1.1, ("#8FBF6A", "#3F6B35"), "#1F3318"))
    for x, y, k in ((-300, 10, 1.4), (-240, -10, 1.1), (-170, 20, 1.5), (200, 0, 1.2), (280, 30, 1.6), (120, 30, 1.0)):
        s.add(*g.pine(s, x, y, k, 3, "#1F3318"))
    s.add(placed(g.gravestone(s, 3, "#21182E"), 1.1, 250, -60))
    s.add(placed(g.gravestone(s, 3, "#21182E"), 0.8, 170, -70))
    s.add(hills(s, 220, 50, 7, 2.3, ("#C9E2A8", "#6E9A4A"), "#1F3318"))
    # The board: a small field of tiles with three tokens and a crown.
    layout = [(-1, 0, "Northerners", None), (0, 0, "Forest", "#5EAEFF"), (1, 0, "Boneyard", None),
              (-1, 1, "Forest", None), (0, 1, "Northerners", "#FF5E5E"), (1, 1, "Forest", "#5EAEFF"),
              (0, -1, "Boneyard", None), (-1, -1, "Forest", "#FF5E5E"), (1, -1, "Northerners", None)]
    k = 0.8
    e, n = (214 * k, 56 * k), (75.5 * k, -165 * k)
    corners = [(sx * 1.5 * e[0] + sy * 1.5 * n[0], 400 + sx * 1.5 * e[1] + sy * 1.5 * n[1])
               for sx, sy in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
    slab = [corners[0], corners[1], (corners[1][0], corners[1][1] + 44), (corners[0][0], corners[0][1] + 44)]
    right = [corners[1], corners[2], (corners[2][0], corners[2][1] + 44), (corners[1][0], corners[1][1] + 44)]
    s.add(path(pts_path([(x + 14, y + 24) for x, y in corners]), fill="#000000", opacity=0.25))
    s.add(path(pts_path(slab), fill=vgrad(s, "#9A6A44", "#6B4A2E"), stroke="#3B2414", sw=4))
    s.add(path(pts_path(right), fill=vgrad(s, "#8A5A34", "#5A3B22"), stroke="#3B2414", sw=4))
    tiles = []
    for x, y, camp, cap in layout:
        cx = x * 214 * k + y * 75.5 * k
        cy = 400 + x * 56 * k - y * 165 * k
        tiles.append((cy, cx, camp, cap))
    for cy, cx, camp, cap in sorted(tiles):
        s.add(*tile(s, cx, cy, k, camp, cap))
    for (cx, cy, camp, ring, emblem) in ((60, 250, "Forest", "#5EAEFF", g.leaf),
                                         (-120, 330, "Northerners", "#5EAEFF", g.mountain),
                                         (110, 470, "Boneyard", "#FF5E5E", g.gravestone)):
        s.add(*pawn(s, cx, cy, 0.9, camp, ring, emblem))
    s.add(*g.crown(s, -150, 470, 70, 4))
    # A darker band at the bottom holds the progress bar and the label.
    s.add(rect(-360, 520, 720, 120, fill=s.linear([(0, "#000000", 0), (1, "#000000", 0.55)])))
    return s


def lobby_background():
    s = Svg(720, 1280)
    s.add(rect(-360, -640, 720, 1280, fill=vgrad(s, "#3E5A86", "#1E2A44")))
    s.add(circle(0, -200, 520, fill=s.radial([(0, "#7FA3C0", 0.45), (1, "#7FA3C0", 0)])))
    for row in range(-9, 10):
        for col in range(-5, 6):
            cx = col * 150 + (row % 2) * 75
            cy = row * 72
            d = pts_path([(cx, cy - 30), (cx + 60, cy), (cx, cy + 30), (cx - 60, cy)])
            s.add(path(d, fill="none", stroke=WHITE, sw=2, opacity=0.05))
    return s


def bar_back(w, h):
    s = Svg(w + 16, h + 16)
    s.add(*box(s, -w / 2, -h / 2, w, h, h / 2, SLATE, sw=4, shadow_at=(4, 6), glossy=False))
    s.add(*well(s, -w / 2 + 8, -h / 2 + 7, w - 16, h - 14, (h - 14) / 2))
    return s


def bar_fill(w, h, mat):
    s = Svg(w, h)
    top, bottom, ink = mat
    s.add(path(rrect_path(-w / 2 + 1, -h / 2 + 1, w - 2, h - 2, h / 2 - 1), fill=vgrad(s, lighter(top, 0.2), bottom),
               stroke=ink, sw=2))
    s.add(gloss(rrect_path(-w / 2 + 6, -h / 2 + 4, w - 12, h * 0.32, h * 0.16), 0.5))
    return s


# ---- header, pages, fight -------------------------------------------------------------

def header_bar():
    s = Svg(720, 132)
    s.add(shadow("M-360,-66 H360 V44 Q0,60 -360,44 Z", 0, 10))
    s.add(path("M-360,-66 H360 V44 Q0,60 -360,44 Z", fill=vgrad(s, "#56617F", "#2C3249"), stroke=INK, sw=4))
    s.add(path("M-360,36 Q0,52 360,36", stroke=GOLD[1], sw=6), path("M-360,36 Q0,52 360,36", stroke=GOLD[0], sw=2))
    s.add(gloss("M-360,-66 H360 V-30 Q0,-20 -360,-30 Z", 0.12))
    return s


def header_plate():
    s = Svg(228, 72)
    s.add(*box(s, -104, -26, 208, 52, 26, SLATE, sw=3, shadow_at=(3, 5), glossy=False))
    s.add(*well(s, -68, -18, 164, 36, 18))
    s.add(*disc(s, -84, 0, 28, ("#56617F", "#343B57", INK), 3, shadow_at=None))
    return s


def plus_button():
    s = Svg(68, 68)
    s.add(*disc(s, 0, 0, 24, GREEN, 3, shadow_at=(3, 5)))
    s.add(placed(g.plus(s, 5, GREEN[2]), 0.55))
    return s


def fame_badge():
    s = Svg(80, 80)
    d = pts_path(star(0, 2, 8, 34, 26, rot=-90))
    s.add(shadow(d, 3, 5))
    s.add(path(d, fill=vgrad(s, FAME[0], FAME[1]), stroke=FAME[2], sw=3))
    s.add(*disc(s, 0, 2, 22, ("#56617F", "#2C3249", INK), 3, shadow_at=None))
    return s


def page_button():
    s = Svg(248, 132)
    s.add(shadow(rrect_path(-116, -56, 232, 116, 22), 4, 6))
    s.add(path(rrect_path(-116, -56, 232, 116, 22), fill=vgrad(s, "#6A7696", "#343B57"), stroke=INK, sw=4))
    s.add(*disc(s, 0, -6, 38, ("#7C88A8", "#4A5573", INK), 3, shadow_at=None, glossy=False))
    s.add(gloss(rrect_path(-108, -50, 216, 34, 14), 0.2))
    return s


def page_title():
    s = Svg(480, 96)
    s.add(*ribbon(s, 0, 0, 340, 56, ("#FFC65A", "#EE7E1E", "#5A2A05"), 4))
    return s


def fight_button(state):
    s = Svg(440, 170)
    from dialogs import look
    items = button_items(s, 420, 150, GREEN, state, r=36)
    s.add(*items)
    sink = 6 if state == "Pressed" else 0
    ink = look(GREEN, state)[2]
    s.add(placed(g.swords(s, 3.5, ink), 1.25, -140, -8 + sink))
    return s


def name_field():
    s = Svg(472, 88)
    s.add(*box(s, -228, -34, 456, 68, 18, ("#FFFDF6", "#EAD9B8", PARCHMENT[2]), sw=3, shadow_at=(3, 5)))
    s.add(path(rrect_path(-216, -24, 432, 48, 12), fill="none", stroke=PARCHMENT[2], sw=1.5, opacity=0.35))
    return s


def accept_button():
    s = Svg(84, 84)
    s.add(*disc(s, 0, 0, 32, GREEN, 3, shadow_at=(3, 5)))
    s.add(placed(g.check(s, 6, GREEN[2]), 0.62))
    return s


def fame_star(on):
    s = Svg(72, 72)
    if on:
        s.add(glow(s, 0, 0, 34, "#FFE27A", 0.6))
        s.add(*star_shape(s, 0, 0, 26, GOLD, 3))
    else:
        s.add(*star_shape(s, 0, 0, 26, ("#5A6380", "#3A4260", INK), 3))
    return s


def flying_star(add):
    s = Svg(48, 48)
    mat = GOLD if add else ("#8A8F9C", "#555A66", "#2A2830")
    s.add(*star_shape(s, 0, 0, 18, mat, 2, shadow_at=None))
    if add:
        s.add(sparkle(10, -10, 6, WHITE))
    return s


def fame_step_plate():
    s = Svg(96, 48)
    s.add(*box(s, -42, -16, 84, 32, 16, SLATE, sw=3, shadow_at=(2, 4), glossy=False))
    return s


# ---- chest slots ----------------------------------------------------------------------

def chest_slot(look_):
    s = Svg(176, 224)
    mats = {"Normal": SLATE, "Unlocking": ("#3E7E96", "#1E4A5E", INK), "Unlocked": ("#FFD36A", "#E08A1C", "#5A2A05"),
            "Empty": ("#3A4260", "#262C44", INK)}
    s.add(*box(s, -80, -100, 160, 200, 18, mats[look_], sw=4, shadow_at=(5, 8)))
    if look_ == "Unlocked":
        s.add(glow(s, 0, -20, 80, "#FFF3C4", 0.7))
        s.add(*rays(0, -20, 20, 78, 10, 10, WHITE, 0.3))
    elif look_ == "Unlocking":
        s.add(placed(g.clock(s, 3, INK), 1.6, 0, -20, opacity=0.12))
    s.add(path(rrect_path(-70, 50, 140, 42, 12), fill="#000000", opacity=0.18))
    return s


def empty_place():
    s = Svg(144, 144)
    s.add(circle(0, 0, 60, fill="#000000", opacity=0.2))
    s.add(circle(0, 0, 60, fill="none", stroke=WHITE, sw=4, opacity=0.35, extra='stroke-dasharray="14 10"'))
    s.add(placed(g.plus(s, 4, "#000000", WHITE), 0.8, opacity=0.3))
    return s


def slot_badge():
    s = Svg(56, 56)
    s.add(*disc(s, 0, 0, 22, FAME, 3, shadow_at=(2, 4)))
    s.add(circle(0, 0, 16, fill=vgrad(s, "#56617F", "#2C3249"), stroke=FAME[2], sw=2))
    return s


# ---- deck cards -----------------------------------------------------------------------

def card(rarity, state):
    """A deck card: rarity frame, a window for the token, a title strip and a sunken bar slot."""
    s = Svg(224, 304)
    top, bottom, ink = RARITY[rarity]
    if state == "Disabled":
        top, bottom, ink = desaturate(top, 0.25), desaturate(bottom, 0.25), "#3A3A40"
    frame_d = rrect_path(-100, -130, 200, 260, 16)
    s.add(shadow(frame_d, 5, 8))
    s.add(path(frame_d, fill=vgrad(s, top, bottom), stroke=ink, sw=4))
    s.add(gloss(rrect_path(-94, -124, 188, 40, 12), 0.3))
    window = rrect_path(-88, -118, 176, 160, 12)
    inner = ("#4A5577", "#1E2236") if state != "Disabled" else ("#5A5A62", "#2A2A30")
    s.add(path(window, fill=s.radial([(0, inner[0]), (1, inner[1])], cx=0.5, cy=0.45, r=0.7), stroke=ink, sw=3))
    s.add(ellipse(0, 16, 62, 16, fill="#000000", opacity=0.25))
    if state == "Used":
        s.add(path(window, fill="none", stroke="#A4EC6E", sw=5, opacity=0.9))
    s.add(path(rrect_path(-92, 48, 184, 34, 10), fill=vgrad(s, "#FFFDF6", "#E3D3B2"), stroke=ink, sw=3))
    s.add(path(rrect_path(-92, 88, 184, 34, 12), fill=vgrad(s, *WELL), stroke=ink, sw=2.5))
    studs = {"Common": [], "Rare": [(-88, -118), (88, -118)],
             "Epic": [(-88, -118), (88, -118), (-88, 42), (88, 42)], "Legendary": [(-88, -118), (88, -118)]}[rarity]
    for x, y in studs:
        s.add(circle(x, y, 7, fill=vgrad(s, lighter(top, 0.3), bottom), stroke=ink, sw=2.5))
    if rarity == "Epic":
        s.add(*gem(s, 0, -128, 11, ("#FF9AD5", "#D6338F", ink), 2.5))
    if rarity == "Legendary":
        s.add(*laurel(s, 0, -134, 22, -1, 2, (top, bottom, ink), leaves=3, sweep=80))
        s.add(*laurel(s, 0, -134, 22, 1, 2, (top, bottom, ink), leaves=3, sweep=80))
        s.add(*gem(s, 0, -130, 12, ("#9CF5FF", "#1E9FB8", ink), 2.5))
    if state == "Used":
        s.add(*disc(s, 78, -110, 20, GREEN, 3, shadow_at=(2, 4)))
        s.add(placed(g.check(s, 7, GREEN[2]), 0.42, 78, -110))
    if state == "Disabled":
        s.add(path(window, fill="#000000", opacity=0.25))
    return s


def card_bar(kind):
    s = Svg(192, 44)
    if kind in ("Shards", "DisabledShards"):
        mat = SLATE if kind == "Shards" else ("#6A6A72", "#44444C", "#25252A")
        s.add(*box(s, -90, -16, 180, 32, 16, mat, sw=3, shadow_at=None, glossy=False))
        s.add(*well(s, -62, -10, 146, 20, 10))
        s.add(*disc(s, -72, 0, 18, mat, 2.5, shadow_at=None))
        if kind == "Shards":
            s.add(placed(g.shard(s, 0, 0, 1, 4, MANA[2]), 0.44, -72, 0))
        else:
            s.add(placed(g.lock(s, 5, "#25252A", ("#D0D0D4", "#8F8F96", "#25252A")), 0.4, -72, 0))
        return s
    mats = {"Upgrade": GREEN, "Completed": GOLD, "OneShard": MANA, "Coins": GOLD}
    top, bottom, ink = mats[kind]
    s.add(*box(s, -90, -16, 180, 32, 16, (top, bottom, ink), sw=3, shadow_at=None))
    icon = {"Upgrade": lambda: placed(g.arrow_up(s, 6, ink, ("#FFFFFF", "#DDF5C8")), 0.42, -70, 0),
            "Completed": lambda: placed(star_shape(s, 0, 0, 26, ("#FFFFFF", "#FFE9A0", ink), 5, shadow_at=None), 0.5, -70, 0),
            "OneShard": lambda: placed(g.shard(s, 0, 0, 1, 4, ink, ("#FFFFFF", "#D9C8FF")), 0.46, -70, 0),
            "Coins": lambda: "".join(coin(s, -70, 0, 13, 2, shadow_at=None))}[kind]()
    s.add(icon)
    return s


def card_selection():
    s = Svg(244, 304)
    for w, op in ((10, 0.25), (5, 0.6), (2.5, 1)):
        s.add(path(rrect_path(-110, -140, 220, 280, 22), fill="none", stroke="#FFE27A", sw=w, opacity=op))
    for x, y in ((-110, -140), (110, -140), (-110, 140), (110, 140)):
        s.add(sparkle(x, y, 12, WHITE))
    return s


def info_button():
    s = Svg(60, 60)
    s.add(*disc(s, 0, 0, 22, TEAL, 3, shadow_at=(2, 4)))
    s.add(placed(g.info(s, 6, TEAL[2]), 0.46))
    return s


def hand_slot():
    s = Svg(140, 140)
    s.add(*disc(s, 0, 0, 58, SLATE, 4, shadow_at=(4, 6), glossy=False))
    s.add(circle(0, 0, 48, fill=s.radial([(0, "#4A5577"), (1, "#1E2236")]), stroke=INK, sw=3))
    s.add(circle(0, 0, 48, fill="none", stroke=WHITE, sw=2, opacity=0.15, extra='stroke-dasharray="8 8"'))
    return s


def deck_selector(n):
    s = Svg(108, 92)
    s.add(*box(s, -48, -38, 96, 76, 16, ORANGE, sw=3, shadow_at=(3, 5)))
    for i in range(n):
        x = (i - (n - 1) / 2) * 22
        s.add(*disc(s, x, 2, 8, ("#FFFFFF", "#FFE2B8", ORANGE[2]), 2.5, shadow_at=None, glossy=False, shaded=False))
    return s


def camp_header():
    s = Svg(696, 84)
    s.add(*box(s, -340, -32, 680, 64, 16, SLATE, sw=3, shadow_at=(3, 5)))
    s.add(*disc(s, -300, 0, 34, ("#7C88A8", "#4A5573", INK), 3, shadow_at=None, glossy=False))
    s.add(path("M-250,22 H320", stroke=GOLD[0], sw=2, opacity=0.4))
    return s


# ---- market ---------------------------------------------------------------------------

def product_coins(n):
    s = Svg(200, 200)
    s.add(glow(s, 0, 10, 96, "#FFE27A", 0.35 + 0.08 * n))
    s.add(*coin_pile(s, 0, 34, 28 + n * 2, n + 1, 3))
    if n >= 3:
        s.add(*coin(s, -26, -34, 26, 3))
    s.add(*coin(s, 26 if n >= 3 else 0, -26 - n * 3, 30, 3))
    for i in range(n):
        s.add(sparkle(-70 + i * 35, -70 + (i % 2) * 24, 8, WHITE))
    return s


def product_essence(n):
    s = Svg(200, 200)
    s.add(glow(s, 0, 0, 96, ESSENCE[0], 0.35 + 0.08 * n))
    s.add(*essence_cluster(s, 0, 0, 70 + n * 6, 3, n))
    for i in range(n):
        s.add(sparkle(-70 + i * 35, -72 + (i % 2) * 24, 8, WHITE))
    return s


def product_chest(kind):
    s = Svg(200, 200)
    s.add(glow(s, 0, 0, 96, "#FFF3C4", 0.6))
    s.add(*rays(0, 0, 30, 96, 10, 10, WHITE, 0.25))
    chests.closed(s, kind, 0.66, 14)
    return s


def product_frame():
    s = Svg(228, 308)
    s.add(*box(s, -104, -140, 208, 280, 18, ("#FFFDF6", "#E3D3B2", PARCHMENT[2]), sw=4, shadow_at=(5, 8)))
    s.add(path(rrect_path(-92, -128, 184, 180, 12), fill=s.radial([(0, "#FFFFFF"), (1, "#EAD9B8")]), stroke=PARCHMENT[2],
               sw=2))
    s.add(*ribbon(s, 0, 76, 176, 34, ("#FFC65A", "#EE7E1E", "#5A2A05"), 3, tails=False))
    return s


def group_back():
    """A market group's background, in greys: the group's colour comes from the engine's tint."""
    s = Svg(704, 392)
    s.add(*box(s, -344, -188, 688, 376, 20, ("#FFFFFF", "#C8C8C8", "#3A3A3A"), sw=4, shadow_at=(5, 8)))
    s.add(path(rrect_path(-330, -120, 660, 294, 14), fill="#000000", opacity=0.12))
    return s


def group_header():
    s = Svg(696, 88)
    s.add(*ribbon(s, 0, 0, 520, 56, ("#FFFFFF", "#C8C8C8", "#3A3A3A"), 4))
    return s


def market_icon(kind):
    s = Svg(96, 96)
    s.add(*disc(s, 0, 0, 38, SLATE, 3, shadow_at=(3, 5), glossy=False))
    if kind == "SpecialOffer":
        s.add(*star_shape(s, 0, 0, 30, ("#FFB0D8", "#E0489A", "#5A0A34"), 3, inner=0.62, points=8))
        s.add(sparkle(0, 0, 12, WHITE))
    elif kind == "Chest":
        chests.closed(s, "Bronze", 0.26, 4)
    elif kind == "Coins":
        s.add(*coin_pile(s, 0, 14, 17, 3, 2.5))
        s.add(*coin(s, 4, -12, 16, 2.5, shadow_at=None))
    else:
        s.add(*essence_cluster(s, 0, -2, 40, 2.5, 3))
    return s


def price_button(kind):
    s = Svg(188, 76)
    mat = {"Coins": ORANGE, "Essence": TEAL, "Inap": GREEN}[kind]
    s.add(*button_items(s, 180, 68, mat, "Normal"))
    if kind == "Coins":
        s.add(*coin(s, -58, -4, 18, 3, shadow_at=None))
    elif kind == "Essence":
        s.add(*crystal(s, -58, -4, 36, 2.5))
    else:
        s.add(placed(g.purse(s, 5, GREEN[2]), 0.55, -58, -4))
    return s


def stack_badge():
    s = Svg(84, 56)
    s.add(*box(s, -36, -20, 72, 40, 20, ("#FFB0D8", "#E0489A", "#5A0A34"), sw=3, shadow_at=(2, 4)))
    return s


def projectile(kind):
    s = Svg(48, 48)
    if kind == "Coin":
        s.add(*coin(s, 0, 0, 18, 2, shadow_at=None))
    else:
        s.add(*crystal(s, 0, 0, 36, 2))
    return s


# ---- quests ---------------------------------------------------------------------------

def quest_panel(w, icon):
    s = Svg(w + 16, 184)
    s.add(*box(s, -w / 2, -80, w, 160, 20, SLATE, sw=4, shadow_at=(5, 8)))
    s.add(path(rrect_path(-w / 2 + 10, -70, w - 20, 140, 14), fill="none", stroke=GOLD[0], sw=2, opacity=0.35))
    x = w / 2 - 64
    s.add(*disc(s, x, 0, 46, ("#7C88A8", "#4A5573", INK), 3, shadow_at=None, glossy=False))
    s.add(icon(s, x))
    return s


def gift(s, x, k=0.9):
    items = []
    items += box(s, -30, -14, 60, 44, 8, ("#B58CFF", "#6B3FD1", "#2A1260"), sw=3, shadow_at=None)
    items += box(s, -34, -26, 68, 16, 6, ("#C9A2FF", "#8A4FE8", "#2A1260"), sw=3, shadow_at=None)
    items.append(rect(-7, -26, 14, 56, 2, fill=vgrad(s, GOLD[0], GOLD[1]), stroke=GOLD[2], sw=2))
    items.append(path("M0,-26 Q-22,-48 -24,-32 Q-22,-24 0,-26 Q22,-24 24,-32 Q22,-48 0,-26 Z",
                      fill=vgrad(s, GOLD[0], GOLD[1]), stroke=GOLD[2], sw=2.5))
    return placed(items, k, x, 4)


def strike_bar():
    s = Svg(452, 48)
    s.add(path(rrect_path(-220, -16, 440, 32, 16), fill=vgrad(s, "#FFFFFF", "#BDBDBD"), stroke="#3A3A3A", sw=3))
    s.add(gloss(rrect_path(-212, -12, 424, 10, 5), 0.6))
    return s


def strike_outline():
    s = Svg(476, 72)
    s.add(path(rrect_path(-230, -26, 460, 52, 26), fill="none", stroke="#3A3A3A", sw=9))
    s.add(path(rrect_path(-230, -26, 460, 52, 26), fill="none", stroke="#E8E8E8", sw=5))
    return s


def strike_marker(on):
    s = Svg(52, 52)
    if on:
        s.add(*disc(s, 0, 0, 18, GOLD, 3, shadow_at=(2, 3)))
        s.add(placed(g.check(s, 8, GOLD[2]), 0.34))
    else:
        s.add(circle(0, 0, 18, fill=vgrad(s, *WELL), stroke=INK, sw=3))
        s.add(circle(0, 0, 9, fill="none", stroke=WHITE, sw=2, opacity=0.2))
    return s


def build(out):
    out.sprite(f"{FOLDER}/LoadingArt", loading_art(), "loading screen title art (no text): lands of the camps, a board")
    out.sprite(f"{FOLDER}/LoadingBarBack", bar_back(500, 48), "loading progress bar trough")
    out.sprite(f"{FOLDER}/LoadingBarFill", bar_fill(480, 30, GOLD), "loading progress bar fill, filled from the left")
    out.sprite(f"{FOLDER}/LobbyBackground", lobby_background(), "lobby page background")
    out.sprite(f"{FOLDER}/HeaderBar", header_bar(), "lobby header strip")
    out.sprite(f"{FOLDER}/HeaderPlate", header_plate(), "header value plate: icon socket left, number well right")
    out.sprite(f"{FOLDER}/HeaderPlus", plus_button(), "header shop button (plus) beside a value plate")
    out.sprite(f"{FOLDER}/HeaderFameBarBack", bar_back(220, 36), "header fame bar trough")
    out.sprite(f"{FOLDER}/HeaderFameBarFill", bar_fill(204, 20, FAME), "header fame bar fill; its right edge follows progress")
    out.sprite(f"{FOLDER}/HeaderFameBadge", fame_badge(), "header fame level badge; the level numeral sits in it")
    out.sprite(f"{FOLDER}/PageButton", page_button(), "pager button; the page icon sits in its socket")
    out.sprite(f"{FOLDER}/PageTitle", page_title(), "page title ribbon")
    for state in ("Normal", "Pressed", "Disabled"):
        out.sprite(f"{FOLDER}/FightButton_{state}", fight_button(state), f"fight button, {state.lower()} look")
    out.sprite(f"{FOLDER}/NameField", name_field(), "player name input field")
    out.sprite(f"{FOLDER}/NameAccept", accept_button(), "accept the edited name (a tick)")
    out.sprite(f"{FOLDER}/FameBarBack", bar_back(620, 56), "main page fame bar trough")
    out.sprite(f"{FOLDER}/FameBarFill", bar_fill(600, 36, FAME), "main page fame bar fill")
    out.sprite(f"{FOLDER}/FameBarGlow", bar_fill(600, 36, ("#FFF6D0", "#FFD36A", FAME[2])),
               "main page fame bar's second fill: a bright edge over the fill")
    out.sprite(f"{FOLDER}/FameStar_On", fame_star(True), "fame level star reached")
    out.sprite(f"{FOLDER}/FameStar_Off", fame_star(False), "fame level star not reached")
    out.sprite(f"{FOLDER}/FameStarAdd", flying_star(True), "star flying up for fame won")
    out.sprite(f"{FOLDER}/FameStarRemove", flying_star(False), "star falling for fame lost")
    out.sprite(f"{FOLDER}/FameStepPlate", fame_step_plate(), "plate under a fame level's threshold number")
    for look_, what in (("Normal", "locked chest"), ("Unlocking", "chest unlocking"), ("Unlocked", "chest ready to open"),
                        ("Empty", "no chest")):
        out.sprite(f"{FOLDER}/ChestSlot_{look_}", chest_slot(look_), f"chest slot background: {what}")
    out.sprite(f"{FOLDER}/ChestSlot_EmptyPlace", empty_place(), "marker of an empty chest slot")
    out.sprite(f"{FOLDER}/ChestSlot_FameBadge", slot_badge(), "fame level badge on a chest slot")
    for name, mat, what in (("Unlock", GREEN, "start unlocking"), ("Unlocking", TEAL, "unlocking: countdown and price"),
                            ("Open", ORANGE, "open the chest")):
        out.sprite(f"{FOLDER}/ChestSlotButton_{name}", button(150, 56, mat, "Normal"), f"chest slot button: {what}")
    for rarity in RARITIES:
        for state in ("Normal", "Disabled", "Used"):
            out.sprite(f"{FOLDER}/Card_{rarity}_{state}", card(rarity, state),
                       f"deck card background, {rarity}, {state.lower()}: token window, title strip, bar slot at y 105")
    for kind, what in (("Shards", "shards collected (fill on top)"), ("DisabledShards", "shards while the fame level is too low"),
                       ("Upgrade", "ready to gather or upgrade"), ("Completed", "last level reached"),
                       ("OneShard", "one shard won"), ("Coins", "shard paid out as coins")):
        out.sprite(f"{FOLDER}/CardBar_{kind}", card_bar(kind), f"deck card bar: {what}")
    out.sprite(f"{FOLDER}/CardBar_ShardsFill", bar_fill(140, 16, MANA), "shards bar fill")
    out.sprite(f"{FOLDER}/CardBar_DisabledShardsFill", bar_fill(140, 16, ("#B0B0B8", "#7A7A82", "#25252A")),
               "disabled shards bar fill")
    out.sprite(f"{FOLDER}/CardSelection", card_selection(), "selection glow around a deck card")
    out.sprite(f"{FOLDER}/CardInfoButton", info_button(), "deck card information button")
    out.sprite(f"{FOLDER}/HandSlot", hand_slot(), "slot of the deck's hand")
    for n in (1, 2, 3):
        out.sprite(f"{FOLDER}/DeckSelector_{n}", deck_selector(n), f"deck selector button of deck {n}")
    out.sprite(f"{FOLDER}/CampHeader", camp_header(), "camp section header: camp icon socket left, title right")
    for n in range(1, 6):
        out.sprite(f"{FOLDER}/PRD_Coins{n}", product_coins(n), f"shop picture: coin pack {n}")
        out.sprite(f"{FOLDER}/PRD_Essence{n}", product_essence(n), f"shop picture: essence pack {n}")
    for kind in ("Wooden", "Bronze", "Silver", "Gold"):
        out.sprite(f"{FOLDER}/PRD_Chest{kind}", product_chest(kind), f"shop picture: {kind} chest")
    out.sprite(f"{FOLDER}/ProductFrame", product_frame(), "market product card: picture area, caption ribbon, price below")
    out.sprite(f"{FOLDER}/MarketGroupBack", group_back(), "market group background in greys, tinted per group")
    out.sprite(f"{FOLDER}/MarketGroupHeader", group_header(), "market group title ribbon in greys, tinted per group")
    for kind in ("SpecialOffer", "Chest", "Coins", "Essence"):
        out.sprite(f"{FOLDER}/MarketIcon_{kind}", market_icon(kind), f"market group icon: {kind}")
    for kind in ("Coins", "Essence", "Inap"):
        out.sprite(f"{FOLDER}/PriceButton_{kind}", price_button(kind), f"price button in {kind}: icon left, price right")
    out.sprite(f"{FOLDER}/StackBadge", stack_badge(), "badge with the offer's remaining count")
    out.sprite(f"{FOLDER}/ProjectileCoin", projectile("Coin"), "coin flying to the header counter")
    out.sprite(f"{FOLDER}/ProjectileEssence", projectile("Essence"), "essence flying to the header counter")
    out.sprite(f"{FOLDER}/QuestStrikePanel", quest_panel(680, gift), "win-strike quest panel; reward socket at the right")
    out.sprite(f"{FOLDER}/QuestAdPanel", quest_panel(340, lambda s, x: placed(g.video(s, 4, INK), 0.9, x, 0)),
               "advertisement quest panel; video socket at the right")
    out.sprite(f"{FOLDER}/StrikeBar", strike_bar(), "win-strike progress bar in greys, tinted by the reward rarity")
    out.sprite(f"{FOLDER}/StrikeOutline", strike_outline(), "outline around the win-strike bar, in greys, tinted")
    out.sprite(f"{FOLDER}/StrikeMarker_Off", strike_marker(False), "win-strike marker: a win still needed")
    out.sprite(f"{FOLDER}/StrikeMarker_On", strike_marker(True), "win-strike marker: a win made")
