"""art/battle: the rotate control, the first-turn coin, the end-of-game screen and the tutorial's
bubbles, logo and pointing hand."""

import math

import chests
import glyphs as g
from kit import (GOLD, GREEN, INK, LOCAL, OPPONENT, PARCHMENT, SLATE, WHITE, WOOD, box, coin, coin_pile, crescent,
                 disc, glow, gloss, laurel, rays, ribbon, shadow, sparkle, star_shape, vgrad)
from svg import Svg, circle, circle_path, darker, lighter, num, path, pts_path, rect, rrect_path, star

FOLDER = "art/battle"


def rotate_button(direction):
    """A round button with a curved arrow; +1 turns clockwise, -1 counter-clockwise."""
    s = Svg(104, 104)
    s.add(*disc(s, 0, 0, 40, ("#FFC65A", "#EE7E1E", "#5A2A05"), 4, shadow_at=(4, 7)))
    k = direction
    # An arc of 250° with an arrow head at its end.
    r = 20
    a0, a1 = math.radians(-200), math.radians(40)
    pts = [(k * r * math.cos(a0 + (a1 - a0) * i / 24), r * math.sin(a0 + (a1 - a0) * i / 24)) for i in range(25)]
    d = "M" + " L".join(f"{num(x)},{num(y)}" for x, y in pts)
    s.add(path(d, stroke="#5A2A05", sw=15), path(d, stroke=WHITE, sw=8))
    ex, ey = pts[-1]
    tx, ty = -k * math.sin(a1), math.cos(a1)  # the arc's direction at its end
    nx, ny = -ty, tx
    head = [(ex + tx * 14, ey + ty * 14), (ex + nx * 12 - tx * 2, ey + ny * 12 - ty * 2),
            (ex - nx * 12 - tx * 2, ey - ny * 12 - ty * 2)]
    s.add(path(pts_path(head), fill=WHITE, stroke="#5A2A05", sw=3.5))
    return s


def confirm_button():
    s = Svg(124, 124)
    s.add(*disc(s, 0, 0, 48, GREEN, 4, shadow_at=(5, 8)))
    s.add(circle(0, 0, 40, fill="none", stroke=WHITE, sw=2.5, opacity=0.45))
    s.add(f'<g transform="translate(0 -2)">' + "".join(g.check(s, 4, GREEN[2], WHITE, 1.15)) + "</g>")
    return s


def coin_frames(owner):
    """A coin tossed up that spins three times and lands on the owner's face."""
    s = Svg(220, 330)
    s.add('<ellipse cx="0" cy="134" rx="{shadow}" ry="12" fill="#000000" opacity="0.25"/>')
    s.add('<g transform="translate(0 {y})">')
    s.add('<g transform="translate({edge} 0) scale({sx} 1)">' +
          f'<circle cx="0" cy="0" r="64" fill="{darker(GOLD[1], 0.2)}" stroke="{GOLD[2]}" stroke-width="4"/></g>')
    face = ['<g transform="scale({sx} 1)">']
    face.append(f'<circle cx="0" cy="0" r="64" fill="{vgrad(s, GOLD[0], GOLD[1])}" stroke="{GOLD[2]}" stroke-width="4"/>')
    face.append('<circle cx="0" cy="0" r="50" fill="{face}" stroke="{ink}" stroke-width="3"/>')
    face.append(f'<path d="{pts_path(star(0, 2, 5, 32, 14))}" fill="#ffffff" stroke="{{ink}}" stroke-width="3" '
                f'stroke-linejoin="round"/>')
    face.append(f'<path d="{crescent(-6, -6, 56, 16, 16)}" fill="#ffffff" opacity="0.3"/>')
    face.append("</g>")
    s.add("".join(face))
    s.add("</g>")
    colours = {"Local": (LOCAL, darker(LOCAL, 0.62)), "Opponent": (OPPONENT, darker(OPPONENT, 0.62))}
    mine = colours[owner]
    other = colours["Opponent" if owner == "Local" else "Local"]
    count = 24
    frames = []
    for i in range(count):
        t = i / (count - 1)
        turn = 6 * math.pi * (1 - (1 - t) ** 2)
        c = math.cos(turn)
        hop = 4 * min(t / 0.85, 1) * (1 - min(t / 0.85, 1))
        sx = max(abs(c), 0.04)
        shown = mine if c >= 0 else other
        frames.append({"sx": f"{sx:.3f}", "edge": f"{(1 - abs(c)) * 7 * (1 if math.sin(turn) >= 0 else -1):.2f}",
                       "y": f"{-112 * hop + 48:.1f}", "shadow": f"{60 - 30 * hop:.1f}", "face": shown[0],
                       "ink": shown[1]})
    return s, count, frames


def vanish_frames():
    """The coin bursting into sparkles and a ring of light."""
    s = Svg(280, 280)
    s.add(f'<circle cx="0" cy="0" r="{{glow}}" fill="{s.radial([(0, WHITE, 1), (0.4, "#FFE27A", 0.8), (1, "#FFE27A", 0)])}" '
          'opacity="{glowA}"/>')
    s.add('<circle cx="0" cy="0" r="{ring}" fill="none" stroke="#ffffff" stroke-width="{ringW}" opacity="{ringA}"/>')
    s.add('<g transform="scale({coin})" opacity="{coinA}">' + "".join(coin(s, 0, 0, 64, 4, shadow_at=None)) + "</g>")
    sparks = []
    for i in range(10):
        a = i * 36 + 18
        sparks.append(f'<g transform="rotate({a}) translate({{spark}} 0) rotate({-a})">' +
                      sparkle(0, 0, 16 if i % 2 else 11, WHITE if i % 3 else GOLD[0]) + "</g>")
    s.add('<g opacity="{sparkA}">' + "".join(sparks) + "</g>")
    count = 16
    frames = []
    for i in range(count):
        t = i / (count - 1)
        frames.append({"glow": f"{30 + 100 * t:.1f}", "glowA": f"{min(1.0, 4 * t) * (1 - t):.3f}", "ring": f"{20 + 110 * t:.1f}",
                       "ringW": f"{14 * (1 - t) + 1:.1f}", "ringA": f"{1 - t:.3f}",
                       "coin": f"{max(0.01, 1 - t * 2.5) * (1 + 0.3 * t):.3f}", "coinA": f"{max(0.0, 1 - t * 2.5):.3f}",
                       "spark": f"{30 + 95 * (1 - (1 - t) ** 2):.1f}", "sparkA": f"{min(1.0, 6 * t, 2.5 * (1 - t)):.3f}"})
    return s, count, frames


def socket(s, r):
    s.add(shadow(circle_path(0, 0, r + 10), 5, 8))
    s.add(path(circle_path(0, 0, r + 10), fill=vgrad(s, GOLD[0], GOLD[1]), stroke=GOLD[2], sw=4))
    s.add(path(circle_path(0, 0, r), fill=vgrad(s, "#1E2236", "#2C3250"), stroke=GOLD[2], sw=3))
    s.add(gloss(crescent(-4, -4, r + 6, 7, 7), 0.35))


def victory():
    """A golden wreath with a socket for the winner's avatar, over crossed swords and rays."""
    s = Svg(560, 440)
    s.add(glow(s, 0, -10, 220, "#FFE27A", 0.6))
    s.add(*rays(0, -10, 60, 220, 16, 9, "#FFF3C4", 0.45))
    s.add(f'<g transform="translate(0 0) scale(4.4) rotate(180)">' + "".join(g.swords(s, 1, INK)) + "</g>")
    s.add(*laurel(s, 0, 6, 118, -1, 4, GOLD, leaves=7, sweep=150))
    s.add(*laurel(s, 0, 6, 118, 1, 4, GOLD, leaves=7, sweep=150))
    s.add(f'<g transform="translate(0 -4)">')
    socket(s, 84)
    s.add("</g>")
    s.add(*ribbon(s, 0, 142, 300, 52, ("#FFC65A", "#EE7E1E", "#5A2A05"), 4))
    for x, y, r in ((-150, -140, 16), (150, -140, 16), (-200, -40, 10), (200, -40, 10), (0, -190, 22)):
        s.add(*star_shape(s, x, y, r, GOLD, 3, shadow_at=(3, 5)))
    return s


def draw_picture():
    """Two crossed swords over a shield split in the players' colours: nobody won."""
    s = Svg(560, 440)
    s.add(glow(s, 0, 0, 200, "#DDE4EA", 0.5))
    s.add(f'<g transform="translate(0 0) scale(4.6) rotate(180)">' + "".join(g.swords(s, 0.9, INK)) + "</g>")
    d = "M0,-110 Q50,-92 96,-96 Q100,40 0,120 Q-100,40 -96,-96 Q-50,-92 0,-110 Z"
    s.add(shadow(d, 6, 10))
    s.add(path(d, fill=vgrad(s, "#E4E9EF", "#8A96A3"), stroke=INK, sw=4))
    left = "M0,-96 Q-44,-80 -82,-84 Q-84,34 0,104 Z"
    right = "M0,-96 Q44,-80 82,-84 Q84,34 0,104 Z"
    s.add(path(left, fill=vgrad(s, lighter(LOCAL, 0.3), LOCAL), stroke=INK, sw=3))
    s.add(path(right, fill=vgrad(s, lighter(OPPONENT, 0.3), OPPONENT), stroke=INK, sw=3))
    s.add(path("M-14,-10 H14 M-14,10 H14", stroke=INK, sw=14), path("M-14,-10 H14 M-14,10 H14", stroke=WHITE, sw=7))
    s.add(gloss("M-76,-78 Q-40,-74 0,-88 V-40 Q-40,-30 -70,-20 Z", 0.3))
    s.add(*laurel(s, 0, 10, 134, -1, 4, ("#E4E9EF", "#A9B4C0", "#3C4650"), leaves=6, sweep=120))
    s.add(*laurel(s, 0, 10, 134, 1, 4, ("#E4E9EF", "#A9B4C0", "#3C4650"), leaves=6, sweep=120))
    return s


def defeat():
    """A cracked grey shield with a broken sword and a torn, drooping banner."""
    s = Svg(560, 440)
    ink = "#2A2830"
    s.add(glow(s, 0, 10, 200, "#6E7884", 0.45))
    banner = "M-150,-150 H-40 V40 L-70,20 L-86,60 L-110,24 L-150,50 Z"
    s.add(shadow(banner, 6, 10))
    s.add(path(banner, fill=vgrad(s, "#8A8F9C", "#555A66"), stroke=ink, sw=4))
    s.add(rect(-164, -162, 140, 16, 8, fill=vgrad(s, "#8A7A6A", "#5A4A3A"), stroke=ink, sw=3))
    d = "M30,-110 Q80,-92 126,-96 Q130,40 30,120 Q-70,40 -66,-96 Q-20,-92 30,-110 Z"
    s.add(shadow(d, 6, 10))
    s.add(path(d, fill=vgrad(s, "#A9B0BA", "#5E6570"), stroke=ink, sw=4))
    s.add(path("M40,-108 L22,-40 L50,-10 L18,50 L36,110", stroke=ink, sw=5))
    s.add(path("M22,-40 L-10,-30 M50,-10 L86,0", stroke=ink, sw=3))
    s.add(gloss("M-56,-78 Q-20,-74 20,-90 L16,-50 Q-20,-40 -50,-30 Z", 0.2))
    blade = "M120,80 L164,-40 L178,-34 L140,88 Z"
    s.add(shadow(blade, 4, 6))
    s.add(path(blade, fill=vgrad(s, "#C9D3DD", "#7E8A96"), stroke=ink, sw=4))
    s.add(path("M164,-40 L170,-52 L178,-34 Z", fill="#9AA6B2", stroke=ink, sw=3))
    s.add(path(rrect_path(104, 84, 56, 12, 5), fill=vgrad(s, "#B99A6A", "#7A5A3A"), stroke=ink, sw=3))
    s.add(path(rrect_path(124, 94, 14, 28, 4), fill=vgrad(s, "#8A6A4A", "#5A4030"), stroke=ink, sw=3))
    s.add(path("M-200,150 Q-100,120 0,140 Q100,120 220,150 Q120,170 0,162 Q-100,172 -200,150 Z",
               fill=vgrad(s, "#7A7268", "#4A443E"), stroke=ink, sw=3))
    for x, y, r in ((-170, 120, 10), (190, 126, 12), (-60, 150, 8)):
        s.add(path(circle_path(x, y, r), fill=vgrad(s, "#A69E93", "#7A7268"), stroke=ink, sw=2.5))
    return s


def reward_icon(kind):
    s = Svg(112, 112)
    if kind == "Coins":
        s.add(*coin_pile(s, 0, 18, 26, 4, 3))
        s.add(*coin(s, 14, -18, 24, 3))
    else:
        s.add(*laurel(s, 0, 8, 40, -1, 3, GOLD, leaves=5, sweep=150))
        s.add(*laurel(s, 0, 8, 40, 1, 3, GOLD, leaves=5, sweep=150))
        s.add(*star_shape(s, 0, 0, 32, GOLD, 4))
    return s


def endgame_chest(kind):
    s = Svg(240, 220)
    s.add(glow(s, 0, 0, 110, "#FFF3C4", 0.6))
    chests.closed(s, kind, 0.72, 14)
    return s


def reward_plate():
    s = Svg(480, 100)
    s.add(*box(s, -230, -38, 460, 76, 16, SLATE, sw=4, shadow_at=(5, 8)))
    s.add(path(rrect_path(-120, -26, 336, 52, 10), fill=vgrad(s, "#1E2236", "#2C3250"), stroke=INK, sw=2))
    return s


def endgame_panel():
    s = Svg(660, 900)
    s.add(*box(s, -310, -420, 620, 840, 24, WOOD, sw=5, shadow_at=(8, 12)))
    s.add(*box(s, -284, -394, 568, 788, 16, PARCHMENT, sw=3, shadow_at=None, glossy=False, shaded=False))
    for x, y in ((-290, -400), (290, -400), (-290, 400), (290, 400)):
        s.add(*disc(s, x, y, 16, GOLD, 3, shadow_at=(3, 5)))
    return s


def bubble(large):
    """The tutorial's speech bubble: a large panel, or a small hint with a tail pointing down."""
    if large:
        s = Svg(640, 340)
        d = rrect_path(-300, -150, 600, 300, 28)
    else:
        s = Svg(400, 190)
        w, h, r = 360, 120, 24
        x, y = -w / 2, -h / 2 - 15
        d = (f"M{num(x + r)},{num(y)} H{num(x + w - r)} A{r},{r} 0 0 1 {num(x + w)},{num(y + r)} V{num(y + h - r)} "
             f"A{r},{r} 0 0 1 {num(x + w - r)},{num(y + h)} H18 L0,{num(y + h + 34)} L-18,{num(y + h)} "
             f"H{num(x + r)} A{r},{r} 0 0 1 {num(x)},{num(y + h - r)} V{num(y + r)} A{r},{r} 0 0 1 {num(x + r)},{num(y)} Z")
    ink = "#3B3024"
    s.add(shadow(d, 6, 10))
    s.add(path(d, fill=vgrad(s, "#FFFDF6", "#F1E4C6"), stroke=ink, sw=4))
    if large:
        s.add(path(rrect_path(-286, -136, 572, 272, 18), fill="none", stroke="#E9C46A", sw=3,
                   extra='stroke-dasharray="12 8"'))
        s.add(gloss(rrect_path(-288, -138, 576, 60, 20), 0.45))
    else:
        s.add(path(rrect_path(-170, -65, 340, 100, 16), fill="none", stroke="#E9C46A", sw=2.5,
                   extra='stroke-dasharray="10 7"'))
        s.add(gloss(rrect_path(-172, -68, 344, 32, 14), 0.45))
    return s


def logo():
    """The game's emblem: a shield of four board tiles, one of each camp, under a crown."""
    s = Svg(168, 168)
    d = "M0,-56 Q36,-44 62,-48 Q64,26 0,72 Q-64,26 -62,-48 Q-36,-44 0,-56 Z"
    s.add(shadow(d, 5, 8))
    s.add(path(d, fill=vgrad(s, GOLD[0], GOLD[1]), stroke=GOLD[2], sw=4))
    quarters = [("M0,-46 Q-30,-36 -52,-39 Q-52,-10 -48,8 H0 Z", "#EEF6FB", "#9EBAD0"),
                ("M0,-46 Q30,-36 52,-39 Q52,-10 48,8 H0 Z", "#A5D46B", "#5E9A36"),
                ("M-48,8 Q-40,40 0,62 V8 Z", "#C7BDD3", "#8A7E9E"),
                ("M48,8 Q40,40 0,62 V8 Z", "#F2D49A", "#C9A060")]
    for q, a, b in quarters:
        s.add(path(q, fill=vgrad(s, a, b), stroke=INK, sw=3))
    s.add(gloss("M-50,-34 Q-26,-32 0,-42 V-14 Q-26,-8 -48,-4 Z", 0.3))
    s.add(*g.crown(s, 0, -64, 58, 3.5))
    return s


def hand():
    """A pointing hand; the fingertip is the picture's anchor, the hand lies below and right of it."""
    s = Svg(220, 220)
    ink = "#3B3024"
    skin = ("#FFE3C8", "#F0B48C")
    d = ("M0,0 Q-6,-2 -8,6 L-6,58 Q-18,48 -28,54 Q-38,62 -26,76 L6,116 Q22,134 48,134 H70 Q98,134 100,104 "
         "V70 Q100,58 88,58 Q82,46 70,50 Q64,38 52,42 Q46,32 34,36 L30,38 L14,8 Q8,0 0,0 Z")
    s.add('<g transform="rotate(-20) scale(0.7)">')
    s.add(shadow(d, 6, 10))
    s.add(path(d, fill=vgrad(s, *skin), stroke=ink, sw=4))
    s.add(path("M34,36 L38,62 M52,42 L54,64 M70,50 L70,66", stroke=ink, sw=2.5, opacity=0.6))
    s.add(path("M-4,8 Q0,4 6,10 L10,30", stroke=WHITE, sw=4, opacity=0.55))
    s.add(path(rrect_path(40, 118, 64, 34, 10), fill=vgrad(s, "#8FD3FF", "#3D8ED6"), stroke=ink, sw=4))
    s.add("</g>")
    return s


def build(out):
    for direction, name in ((1, "RotateCw"), (-1, "RotateCcw")):
        out.sprite(f"{FOLDER}/{name}", rotate_button(direction),
                   f"rotate-control button: turn the token {'clockwise' if direction > 0 else 'counter-clockwise'}")
    out.sprite(f"{FOLDER}/RotateConfirm", confirm_button(), "rotate-control confirm button (a tick)")
    for owner, who in (("Local", "the local player"), ("Opponent", "the opponent")):
        s, count, frames = coin_frames(owner)
        out.frames(f"{FOLDER}/FirstTurnCoin_{owner}", s,
                   f"first-turn coin toss, {count} frames: spins three times and lands on the face of {who}", count, frames)
    s, count, frames = vanish_frames()
    out.frames(f"{FOLDER}/FirstTurnCoinVanish", s, f"the first-turn coin vanishing in a burst, {count} frames", count, frames)
    out.sprite(f"{FOLDER}/EndGame_Victory", victory(), "end-of-game victory picture: avatar socket r 84 at (0, −4)")
    out.sprite(f"{FOLDER}/EndGame_Draw", draw_picture(), "end-of-game draw picture")
    out.sprite(f"{FOLDER}/EndGame_Defeat", defeat(), "end-of-game defeat picture")
    for kind in chests.TYPES:
        out.sprite(f"{FOLDER}/EndGame_Chest_{kind}", endgame_chest(kind), f"end-of-game reward: {kind} chest")
    out.sprite(f"{FOLDER}/EndGame_Coins", reward_icon("Coins"), "end-of-game reward: coins")
    out.sprite(f"{FOLDER}/EndGame_Fame", reward_icon("Fame"), "end-of-game reward: fame")
    out.sprite(f"{FOLDER}/EndGame_RewardPlate", reward_plate(), "end-of-game reward line: icon left, value in the well")
    out.sprite(f"{FOLDER}/EndGame_Panel", endgame_panel(), "end-of-game screen panel (wood frame, parchment)")
    out.sprite(f"{FOLDER}/TutorialBubbleLarge", bubble(True), "tutorial bubble, large panel (logo, caption, text, close button)")
    out.sprite(f"{FOLDER}/TutorialBubbleSmall", bubble(False), "tutorial bubble, small hint with a tail pointing down")
    out.sprite(f"{FOLDER}/TutorialLogo", logo(), "the game's emblem shown in the tutorial bubble")
    out.sprite(f"{FOLDER}/TutorialHand", hand(), "tutorial pointing hand; the fingertip is at the anchor")
