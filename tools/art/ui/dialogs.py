"""art/dialogs: dialog frames, title ribbon, close button, buttons in their three looks and the
widgets of the shared dialog contents (options rows, language list, unit information)."""

import glyphs as g
from kit import (GOLD, GREEN, INK, ORANGE, PARCHMENT, SLATE, STEEL, TEAL, WHITE, WOOD, band_bottom, band_top, box,
                 disc, gloss, ribbon, shade, shadow, vgrad)
from svg import Svg, circle, darker, mix, num, path, rrect_path

FOLDER = "art/dialogs"
COLOURS = {"Green": GREEN, "Orange": ORANGE, "Teal": TEAL, "Steel": STEEL}


def desaturate(c, keep=0.15):
    r, gg, b = (int(c[i:i + 2], 16) for i in (1, 3, 5))
    y = round(0.3 * r + 0.59 * gg + 0.11 * b)
    grey = f"#{y:02x}{y:02x}{y:02x}"
    return mix(grey, c, keep)


def look(mat, state):
    """The colours of a button in a state: pressed is darker, disabled greyed and flat."""
    top, bottom, ink = mat
    if state == "Pressed":
        return darker(top, 0.18), darker(bottom, 0.18), ink
    if state == "Disabled":
        return desaturate(top), desaturate(bottom), mix(desaturate(ink), "#808080", 0.3)
    return mat


def button_items(s, w, h, mat, state, r=None):
    """A chunky button: a darker lip below the face; pressed, the face sinks onto the lip."""
    top, bottom, ink = look(mat, state)
    r = r if r is not None else min(h / 2 - 2, 22)
    lip = 8
    x, y = -w / 2 + 4, -h / 2 + 2
    fw, fh = w - 8, h - lip - 8
    sink = lip - 2 if state == "Pressed" else 0
    out = []
    if state != "Pressed":
        out.append(shadow(rrect_path(x, y + lip, fw, fh, r), 3, 6))
    out.append(path(rrect_path(x, y + lip, fw, fh, r), fill=darker(bottom, 0.3), stroke=ink, sw=4))
    face_y = y + sink
    out.append(path(rrect_path(x, face_y, fw, fh, r), fill=vgrad(s, top, bottom), stroke=ink, sw=4))
    out.append(shade(band_bottom(x, face_y, fw, fh, r, fh * 0.25), ink, 0.15))
    if state != "Disabled":
        out.append(gloss(band_top(x, face_y, fw, fh, r, fh * 0.4, 6), 0.35))
        out.append(path(f"M{num(x + r)},{num(face_y + fh - 5)} H{num(x + fw - r)}", stroke=WHITE, sw=2, opacity=0.2))
    return out


def button(w, h, mat, state, r=None):
    s = Svg(w + 8, h + 8)
    s.add(*button_items(s, w, h, mat, state, r))
    return s


def frame(w, h):
    """A dialog: a wooden frame with gold corners around a parchment page."""
    s = Svg(w, h)
    x, y, fw, fh = -w / 2 + 8, -h / 2 + 8, w - 24, h - 24
    s.add(*box(s, x, y, fw, fh, 26, WOOD, sw=5, shadow_at=(8, 12)))
    s.add(path(rrect_path(x + 8, y + 8, fw - 16, fh - 16, 20), fill="none", stroke=WHITE, sw=2, opacity=0.25))
    s.add(*box(s, x + 22, y + 22, fw - 44, fh - 44, 14, PARCHMENT, sw=3, shadow_at=None, glossy=False, shaded=False))
    s.add(path(f"M{num(x + 36)},{num(y + 25)} H{num(x + fw - 36)}", stroke="#000000", sw=4, opacity=0.12))
    for cx in (x + 10, x + fw - 10):
        for cy in (y + 10, y + fh - 10):
            s.add(*disc(s, cx, cy, 17, GOLD, 3, shadow_at=(3, 4)))
    return s


def title_ribbon():
    s = Svg(560, 120)
    s.add(*ribbon(s, 0, 0, 400, 70, ("#FFC65A", "#EE7E1E", "#5A2A05"), 4))
    return s


def close_button(state):
    s = Svg(84, 84)
    top, bottom, ink = look(ORANGE, state)
    y = 3 if state == "Pressed" else 0
    s.add(*disc(s, 0, y, 32, (top, bottom, ink), 4, shadow_at=None if state == "Pressed" else (3, 6),
                glossy=state != "Disabled"))
    s.add(f'<g transform="translate(0 {y}) scale(0.62)">' +
          "".join(g.cross(s, 6, ink, WHITE if state != "Disabled" else "#E0E0E0")) + "</g>")
    return s


def inset(w, h):
    """A sunken area in the parchment for lists and details."""
    s = Svg(w, h)
    s.add(path(rrect_path(-w / 2 + 2, -h / 2 + 2, w - 4, h - 4, 14), fill=vgrad(s, "#E3CFA6", "#EFE2C6"),
               stroke=PARCHMENT[2], sw=2.5))
    s.add(path(f"M{num(-w / 2 + 16)},{num(-h / 2 + 6)} H{num(w / 2 - 16)}", stroke="#000000", sw=4, opacity=0.12))
    return s


def button_bar():
    s = Svg(600, 120)
    s.add(path(rrect_path(-296, -56, 592, 112, 18), fill=vgrad(s, "#E3CFA6", "#D6BE8E"), stroke=PARCHMENT[2], sw=2.5))
    s.add(path("M-280,-50 H280", stroke="#000000", sw=4, opacity=0.12))
    return s


def owner_marks(s, sw, ink):
    """The two owner marks side by side: a ring and a diamond."""
    return [circle(-16, 0, 13, fill="none", stroke=ink, sw=sw + 4),
            circle(-16, 0, 13, fill="none", stroke=WHITE, sw=sw),
            path("M16,-17 L31,0 L16,17 L1,0 Z", fill=WHITE, stroke=ink, sw=sw)]


def options_row(icon):
    s = Svg(560, 100)
    s.add(*box(s, -272, -42, 544, 84, 16, ("#FFFDF6", "#EAD9B8", PARCHMENT[2]), sw=3, shadow_at=(3, 5)))
    s.add(*disc(s, -226, 0, 30, SLATE, 3, shadow_at=None))
    s.add(f'<g transform="translate(-226 0) scale(0.62)">' + "".join(icon(s, 5, INK)) + "</g>")
    return s


def language_item(selected):
    s = Svg(500, 88)
    mat = GREEN if selected else ("#FFFDF6", "#EAD9B8", PARCHMENT[2])
    s.add(*box(s, -244, -36, 488, 72, 16, mat, sw=3, shadow_at=(3, 5)))
    if selected:
        s.add(f'<g transform="translate(206 0) scale(0.5)">' + "".join(g.check(s, 6, GREEN[2])) + "</g>")
    return s


def token_stage():
    """The spot the token view stands on in the unit information dialog."""
    s = Svg(300, 300)
    s.add(circle(0, 0, 146, fill=s.radial([(0, "#FFFFFF", 0.9), (0.6, "#FFF3C4", 0.5), (1, "#FFF3C4", 0)])))
    s.add(path(rrect_path(-110, 86, 220, 34, 17), fill="#000000", opacity=0.18))
    return s


def ability_plate():
    s = Svg(580, 170)
    s.add(*box(s, -280, -74, 560, 148, 16, SLATE, sw=4, shadow_at=(5, 8)))
    s.add(*disc(s, -212, 0, 52, GOLD, 4, shadow_at=None))
    s.add(circle(-212, 0, 44, fill=vgrad(s, "#1E2236", "#2C3250"), stroke=GOLD[2], sw=3))
    s.add(path(rrect_path(-140, -58, 404, 116, 10), fill="#000000", opacity=0.2))
    return s


def info_row():
    """One fact of the unit information (rarity, camp, status, fame): icon left, label right."""
    s = Svg(280, 76)
    s.add(*box(s, -134, -30, 268, 60, 14, ("#FFFDF6", "#EAD9B8", PARCHMENT[2]), sw=3, shadow_at=(3, 5)))
    s.add(circle(-100, 0, 24, fill=vgrad(s, "#E3CFA6", "#D6BE8E"), stroke=PARCHMENT[2], sw=2))
    return s


def build(out):
    for name, mat in COLOURS.items():
        for state in ("Normal", "Pressed", "Disabled"):
            out.sprite(f"{FOLDER}/Button_{name}_{state}", button(280, 96, mat, state),
                       f"{name.lower()} button, {state.lower()} look; caption on the face")
            out.sprite(f"{FOLDER}/ButtonSmall_{name}_{state}", button(180, 72, mat, state),
                       f"small {name.lower()} button, {state.lower()} look")
    for state in ("Normal", "Pressed", "Disabled"):
        out.sprite(f"{FOLDER}/Close_{state}", close_button(state), f"dialog close button, {state.lower()} look")
    for size, (w, h) in (("Large", (680, 1040)), ("Medium", (660, 760)), ("Small", (620, 480))):
        out.sprite(f"{FOLDER}/Frame_{size}", frame(w, h), f"dialog frame, {size.lower()}: wooden frame, parchment page")
    out.sprite(f"{FOLDER}/TitleRibbon", title_ribbon(), "dialog title ribbon; the title text sits on it")
    out.sprite(f"{FOLDER}/Inset", inset(560, 260), "sunken area of a dialog page for lists and details")
    out.sprite(f"{FOLDER}/ButtonBar", button_bar(), "strip at the bottom of a dialog holding its buttons")
    for key, icon in (("Music", g.music), ("Sound", g.speaker), ("Language", g.globe), ("Privacy", g.shield_doc),
                      ("OwnerMarks", owner_marks)):
        out.sprite(f"{FOLDER}/OptionsRow_{key}", options_row(icon), f"options row for {key.lower()}: icon left, button right")
    out.sprite(f"{FOLDER}/LanguageItem_Normal", language_item(False), "entry of the language list")
    out.sprite(f"{FOLDER}/LanguageItem_Selected", language_item(True), "entry of the language list, the current language")
    out.sprite(f"{FOLDER}/TokenStage", token_stage(), "light spot behind the token in the unit information")
    out.sprite(f"{FOLDER}/AbilityPlate", ability_plate(),
               "ability section of the unit information: icon socket r 44 at (−212, 0), name and description right")
    out.sprite(f"{FOLDER}/InfoRow", info_row(), "a fact of the unit information: icon socket left, label right")
