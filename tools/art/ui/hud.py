"""art/hud: the battle HUD: player panels, avatars, mana orb and halo, crowns indicator, banners,
the turn sun with its gauges and markers, the countdown backdrop and the ability tooltip."""

import math

import glyphs as g
import portraits
from kit import (GOLD, INK, LOCAL, MANA, OPPONENT, SLATE, WARN, WHITE, box, crescent, crown, disc, glow, gloss, laurel,
                 mana_orb, rays, ribbon, shadow, shaped, sparkle, star_shape, vgrad)
from svg import Svg, circle, circle_path, darker, lighter, mix, num, path, pts_path, rect, rrect_path, star

PLAYER = {"Local": (lighter(LOCAL, 0.35), LOCAL, darker(LOCAL, 0.62)),
          "Opponent": (lighter(OPPONENT, 0.35), OPPONENT, darker(OPPONENT, 0.62))}
FOLDER = "art/hud"


def well(s, x, y, w, h, r):
    """A sunken slot in a panel: dark, with its inner shadow along the top."""
    return [path(rrect_path(x, y, w, h, r), fill=vgrad(s, "#1E2236", "#2C3250"), stroke=INK, sw=2),
            path(f"M{num(x + r)},{num(y + 3)} H{num(x + w - r)}", stroke="#000000", sw=3, opacity=0.35),
            path(f"M{num(x + r)},{num(y + h + 1.5)} H{num(x + w - r)}", stroke=WHITE, sw=1.5, opacity=0.25)]


def player_panel(side):
    """Avatar socket on the outer side, the name strip and two wells for score and mana."""
    s = Svg(360, 140)
    flip = -1 if side == "Opponent" else 1
    top, mid, ink = PLAYER[side]
    s.add(*box(s, -168, -52, 330, 104, 14, SLATE, sw=4, shadow_at=(6, 10)))
    # The player's colour runs along the inner edge and under the avatar.
    s.add(path("M-150,38 H146", stroke=mid, sw=8), path("M-150,38 H146", stroke=lighter(mid, 0.4), sw=2.5, opacity=0.8))
    ax = -112 * flip
    s.add(shadow(circle_path(ax, 0, 62), 5, 8))
    s.add(path(circle_path(ax, 0, 62), fill=vgrad(s, top, darker(mid, 0.2)), stroke=INK, sw=4))
    s.add(path(circle_path(ax, 0, 52), fill=vgrad(s, "#1E2236", "#2C3250"), stroke=ink, sw=3))
    s.add(gloss(crescent(ax - 4, -4, 58, 6, 6), 0.35))
    nx = -40 if flip > 0 else -150
    s.add(*well(s, nx, -40, 190, 34, 10))
    s.add(*well(s, nx, -1, 88, 32, 10))
    s.add(*well(s, nx + 102, -1, 88, 32, 10))
    return s


def mana_plate():
    s = Svg(128, 64)
    s.add(*box(s, -58, -24, 116, 48, 14, SLATE, sw=3, shadow_at=(4, 6)))
    s.add(path(rrect_path(-14, -16, 64, 32, 9), fill=vgrad(s, "#1E2236", "#2C3250"), stroke=INK, sw=2))
    s.add(shadow(circle_path(-36, 0, 20), 3, 4))
    s.add(f'<g transform="translate(-36 0)">' + "".join(mana_orb(s, 20, 3)) + "</g>")
    return s


def score_plate():
    s = Svg(128, 64)
    s.add(*box(s, -58, -24, 116, 48, 14, SLATE, sw=3, shadow_at=(4, 6)))
    s.add(path(rrect_path(-14, -16, 64, 32, 9), fill=vgrad(s, "#1E2236", "#2C3250"), stroke=INK, sw=2))
    s.add(f'<g transform="translate(-36 0) scale(0.72)">' + "".join(star_shape(s, 0, 0, 26, GOLD, 4)) + "</g>")
    return s


def mana_orb_sprite():
    s = Svg(80, 80)
    s.add(glow(s, 0, 0, 38, MANA[0], 0.55))
    s.add(*mana_orb(s, 24, 3))
    s.add(sparkle(12, -14, 6, WHITE, 0.9))
    return s


def mana_halo():
    s = Svg(220, 220)
    s.add(glow(s, 0, 0, 108, MANA[0], 0.6))
    s.add(*rays(0, 0, 30, 104, 16, 9, WHITE, 0.35))
    s.add(*rays(0, 0, 30, 80, 16, 6, MANA[0], 0.5, rot=11.25))
    s.add(glow(s, 0, 0, 50, WHITE, 0.7))
    return s


def crowns_indicator():
    s = Svg(128, 128)
    s.add(*laurel(s, 0, 8, 50, -1, 3, GOLD, leaves=6, sweep=140))
    s.add(*laurel(s, 0, 8, 50, 1, 3, GOLD, leaves=6, sweep=140))
    s.add(*disc(s, 0, 0, 40, (mix("#56617F", WHITE, 0.2), "#343B57", INK), 4, shadow_at=(4, 7)))
    s.add(circle(0, 0, 32, fill=s.radial([(0, "#FFF3C4", 0.9), (1, GOLD[1], 0.2)]), stroke=GOLD[2], sw=2))
    s.add(*crown(s, 0, 2, 44, 3))
    return s


def turn_banner_flag(side):
    """The player's pennant that slides out of the panel while that player is on turn."""
    s = Svg(140, 200)
    top, mid, ink = PLAYER[side]
    d = "M-48,-84 H48 V70 L0,44 L-48,70 Z"
    s.add(*shaped(s, d, (top, darker(mid, 0.1), ink), 4, hl="M-40,-76 H-16 V46 L-40,58 Z",
                  sh="M20,-76 H40 V56 L20,46 Z", shadow_at=(6, 10)))
    s.add(path("M-48,-70 H48", stroke=ink, sw=2, opacity=0.4))
    s.add(rect(-58, -94, 116, 16, 8, fill=vgrad(s, "#C08A55", "#7E5230"), stroke=INK, sw=3))
    s.add(circle(-58, -86, 7, fill=GOLD[0], stroke=INK, sw=2.5), circle(58, -86, 7, fill=GOLD[0], stroke=INK, sw=2.5))
    s.add(f'<g transform="translate(0 -14) scale(0.95)">' + "".join(g.swords(s, 4, ink)) + "</g>")
    return s


def turn_ribbon():
    """The turn banner's backdrop, drawn in greys: the engine tints it with the player's colour."""
    s = Svg(720, 168)
    s.add(*ribbon(s, 0, 0, 500, 104, ("#FFFFFF", "#C8C8C8", "#3A3A3A"), 4))
    s.add(path("M-232,-36 Q0,-58 232,-36", stroke=WHITE, sw=3, opacity=0.6))
    s.add(path("M-232,38 Q0,16 232,38", stroke="#3A3A3A", sw=2, opacity=0.3))
    for x in (-220, 220):
        s.add(circle(x, 0, 7, fill="#E8E8E8", stroke="#3A3A3A", sw=2.5))
    return s


def timer_sun():
    """The sun's frame: the rays turn through {transform}, the face stays still."""
    s = Svg(176, 176)
    s.add(glow(s, 0, 0, 86, "#FFE27A", 0.55))
    ray = []
    for i in range(12):
        a = i * 30
        pts = [(0, -82), (11, -50), (-11, -50)]
        ray.append(f'<path d="{pts_path(pts)}" fill="{vgrad(s, "#FFF3A8", "#FFB347")}" stroke="{GOLD[2]}" '
                   f'stroke-width="3" stroke-linejoin="round" transform="rotate({a})"/>')
        pts2 = [(0, -66), (7, -46), (-7, -46)]
        ray.append(f'<path d="{pts_path(pts2)}" fill="#FFE27A" stroke="{GOLD[2]}" stroke-width="2" '
                   f'stroke-linejoin="round" transform="rotate({a + 15})"/>')
    s.add('<g transform="{transform}">' + "".join(ray) + "</g>")
    s.add(*disc(s, 0, 0, 48, ("#FFF0A0", "#FFB020", GOLD[2]), 4, shadow_at=(4, 7)))
    s.add(circle(0, 0, 38, fill="none", stroke=GOLD[2], sw=2, opacity=0.35))
    for x in (-15, 15):
        s.add(path(f"M{x - 7},-4 Q{x},-11 {x + 7},-4", stroke=GOLD[2], sw=3.5))
    s.add(path("M-12,12 Q0,22 12,12", stroke=GOLD[2], sw=3.5))
    s.add(circle(-26, 8, 6, fill="#FF9A6A", opacity=0.5), circle(26, 8, 6, fill="#FF9A6A", opacity=0.5))
    return s


def gauge(side):
    s = Svg(244, 32)
    top, mid, ink = PLAYER[side]
    s.add(path(rrect_path(-118, -12, 236, 24, 12), fill=vgrad(s, top, darker(mid, 0.15)), stroke=ink, sw=2))
    s.add(gloss(rrect_path(-112, -9, 224, 8, 4), 0.45))
    s.add(path("M-108,8 H108", stroke=ink, sw=2, opacity=0.25))
    return s


def gauge_back():
    s = Svg(264, 52)
    s.add(*box(s, -126, -18, 252, 36, 18, SLATE, sw=3, shadow_at=(4, 6), glossy=False))
    s.add(path(rrect_path(-120, -13, 240, 26, 13), fill=vgrad(s, "#1E2236", "#2C3250"), stroke=INK, sw=2))
    s.add(path("M-110,-9 H110", stroke="#000000", sw=3, opacity=0.3))
    return s


def turn_marker(side):
    """A medallion beside the sun that steps out towards the side of the player on turn."""
    s = Svg(84, 84)
    top, mid, ink = PLAYER[side]
    s.add(*disc(s, 0, 0, 30, (top, darker(mid, 0.1), ink), 3, shadow_at=(4, 6)))
    s.add(circle(0, 0, 23, fill="none", stroke=WHITE, sw=2, opacity=0.5))
    # A chevron pointing outwards: left for the local player, right for the opponent.
    k = -1 if side == "Local" else 1
    s.add(path(f"M{-8 * k},-14 L{8 * k},0 L{-8 * k},14", stroke=ink, sw=9), path(f"M{-8 * k},-14 L{8 * k},0 L{-8 * k},14",
                                                                                stroke=WHITE, sw=5))
    return s


def countdown_backdrop():
    s = Svg(280, 280)
    s.add(glow(s, 0, 0, 136, WARN[0], 0.5))
    burst = star(0, 0, 16, 112, 92, rot=-90)
    s.add(shadow(pts_path(burst), 6, 10))
    s.add(path(pts_path(burst), fill=vgrad(s, WARN[0], WARN[1]), stroke=WARN[2], sw=4))
    s.add(*disc(s, 0, 0, 80, ("#3E4766", "#23283D", INK), 4, shadow_at=None))
    s.add(circle(0, 0, 70, fill="none", stroke=WARN[0], sw=3, opacity=0.7))
    for i in range(12):
        a = math.radians(i * 30 - 90)
        s.add(circle(74 * math.cos(a), 74 * math.sin(a), 3, fill=WARN[0]))
    return s


def tooltip_frame():
    """The ability tooltip: an icon socket on the left, the name strip and the description area."""
    s = Svg(600, 232)
    s.add(*box(s, -284, -96, 568, 192, 16, SLATE, sw=4, shadow_at=(6, 10)))
    s.add(path(rrect_path(-272, -84, 544, 168, 10), fill="none", stroke=GOLD[0], sw=2, opacity=0.45))
    s.add(shadow(circle_path(-196, 0, 66), 4, 7))
    s.add(path(circle_path(-196, 0, 66), fill=vgrad(s, GOLD[0], GOLD[1]), stroke=GOLD[2], sw=4))
    s.add(path(circle_path(-196, 0, 56), fill=vgrad(s, "#1E2236", "#2C3250"), stroke=INK, sw=3))
    s.add(gloss(crescent(-200, -4, 62, 6, 6), 0.35))
    s.add(*ribbon(s, 44, -74, 300, 44, ("#FFC65A", "#EE7E1E", "#5A2A05"), 3, tails=False))
    s.add(path(rrect_path(-112, -38, 380, 112, 10), fill="#000000", opacity=0.22))
    return s


def options_button():
    s = Svg(96, 96)
    s.add(*disc(s, 0, 0, 38, SLATE, 4, shadow_at=(4, 7)))
    s.add(f'<g transform="scale(0.78)">' + "".join(g.gear(s, 4.5, INK)) + "</g>")
    return s


def build(out):
    portraits.build(out, FOLDER)
    for side, who in (("Local", "the local player (bottom, avatar on the left)"),
                      ("Opponent", "the opponent (top, avatar on the right)")):
        out.sprite(f"{FOLDER}/PlayerPanel_{side}", player_panel(side),
                   f"player panel of {who}: avatar socket r 52 at x ∓112, name well above two wells for score and mana")
        out.sprite(f"{FOLDER}/Banner_{side}", turn_banner_flag(side),
                   f"pennant of {who} that slides out of the panel while they are on turn")
        out.sprite(f"{FOLDER}/TimerGauge_{side}", gauge(side),
                   f"turn-time gauge fill of {who}; filled from the left by the engine")
        out.sprite(f"{FOLDER}/TurnMarker_{side}", turn_marker(side),
                   f"turn marker of {who} beside the sun, chevron pointing to its side")
    out.sprite(f"{FOLDER}/ScorePlate", score_plate(), "score counter plate: star emblem left, number well right")
    out.sprite(f"{FOLDER}/ManaPlate", mana_plate(), "mana counter plate: mana orb left, number well right")
    out.sprite(f"{FOLDER}/ManaOrb", mana_orb_sprite(), "mana orb flying between tiles and the mana counter")
    out.sprite(f"{FOLDER}/ManaHalo", mana_halo(), "halo behind the mana orb in the tutorial")
    out.sprite(f"{FOLDER}/CrownsIndicator", crowns_indicator(), "crowns indicator: shown while a player holds every crown tile")
    out.sprite(f"{FOLDER}/TurnBanner", turn_ribbon(),
               "turn banner backdrop in greys, tinted with the player colour or the skip grey; text on the ribbon")
    out.frames(f"{FOLDER}/TimerSun", timer_sun(), "turn sun, 24 frames: rays turn 30° (one ray step) for a seamless loop",
               24, angle_step=1.25)
    out.sprite(f"{FOLDER}/TimerGaugeBack", gauge_back(), "trough behind a turn-time gauge")
    out.sprite(f"{FOLDER}/CountdownBackdrop", countdown_backdrop(), "backdrop of the 5-4-3-2-1 countdown; number in the dark disc")
    out.sprite(f"{FOLDER}/TooltipFrame", tooltip_frame(),
               "ability tooltip: icon socket r 56 at (−196, 0), name ribbon at (44, −74), description box below it")
    out.sprite(f"{FOLDER}/OptionsButton", options_button(), "battle options button (gear)")
