#!/usr/bin/env python3
"""Draws the five puppies of the built-in content as SVG parts (calm head, excited head, body,
tail, eyes) into this folder and writes the picture manifest assets/pictures/puppies.json.

Every part is drawn in its own box; the layout numbers that place the boxes (the
"puppyAssetSetup" entries of content/JsonFiles/list_puppies.json) are printed by
`make_puppies.py --layout`. Positions are the centres of the parts, y down, relative to the
centre of the puppy view; the tail turns about its base and the head about its neck.

Run: python3 assets/puppies/make_puppies.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(HERE)

INK = "#4A3042"


def shade(hex_colour, factor):
    """factor < 1 darkens, > 1 lightens toward white."""
    h = hex_colour.lstrip("#")
    r, g, b = (int(h[i:i + 2], 16) for i in (0, 2, 4))
    if factor < 1:
        r, g, b = (int(c * factor) for c in (r, g, b))
    else:
        t = factor - 1
        r, g, b = (int(c + (255 - c) * t) for c in (r, g, b))
    return "#%02X%02X%02X" % (r, g, b)


# Each breed: colours and the shapes of its ears, face and tail.
BREEDS = [
    dict(name="beagle", eye="#3B2314", coat="#C98A4B", light="#FFF6EA", ear="#7A4A2A", ears="floppy",
         muzzle="light", blaze=True, spots=False, saddle="#5A3A26", tail="plume_tip",
         collar="#FF5C74", body_w=300, body_h=280, head_w=340, head_h=300),
    dict(name="corgi", eye="#2A1C22", coat="#F2A04A", light="#FFF8EE", ear="#F2A04A", ears="pointy",
         muzzle="light", blaze=True, spots=False, saddle=None, tail="fluff",
         collar="#5C97DB", body_w=320, body_h=250, head_w=340, head_h=320),
    dict(name="dalmatian", eye="#1E2740", coat="#FBFAF6", light="#FFFFFF", ear="#2F2A2E", ears="floppy",
         muzzle="coat", blaze=False, spots=True, saddle=None, tail="thin_spots",
         collar="#FF7E7E", body_w=300, body_h=290, head_w=330, head_h=300),
    dict(name="golden", eye="#4A2A16", coat="#EDB562", light="#FFF1D6", ear="#D9943F", ears="feathery",
         muzzle="light", blaze=False, spots=False, saddle=None, tail="feather",
         collar="#7ED492", body_w=310, body_h=290, head_w=350, head_h=310),
    dict(name="pug", eye="#241818", coat="#E8CDA5", light="#F7E6CC", ear="#3E3030", ears="folded",
         muzzle="mask", blaze=False, spots=False, saddle=None, tail="curl",
         collar="#B48CFF", body_w=310, body_h=270, head_w=330, head_h=290),
]

EYES_W, EYES_H = 180, 70
TAIL_W, TAIL_H = 150, 180
# The tail's base inside its box (fractions), its turning point.
TAIL_PIVOT = (0.16, 0.86)
# The head turns about this point of its box (the neck).
HEAD_PIVOT = (0.5, 0.86)


def svg(w, h, body, defs=""):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '<defs>%s</defs>\n%s\n</svg>\n' % (w, h, w, h, defs, body))


def radial(gid, inner, outer, fx="0.4", fy="0.3"):
    return ('<radialGradient id="%s" cx="0.45" cy="0.4" r="0.7" fx="%s" fy="%s">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
            '</radialGradient>' % (gid, fx, fy, inner, outer))


def outline_of(b):
    return shade(b["coat"], 0.55) if b["name"] != "dalmatian" else "#3A3438"


def head(b, excited):
    w, h = b["head_w"], b["head_h"]
    cx = w / 2
    fy = h * 0.56          # face centre
    rx, ry = w * 0.35, h * 0.37
    line = outline_of(b)
    defs = radial("face", shade(b["coat"], 1.25), b["coat"])
    defs += radial("ear", shade(b["ear"], 1.15), b["ear"])
    parts = []
    # Ears behind the face.
    ears = b["ears"]
    for side in (-1, 1):
        x = cx + side * rx * 0.92
        if ears == "floppy":
            lift = -14 if excited else 0
            parts.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" transform="rotate(%d %.1f %.1f)" '
                         'fill="url(#ear)" stroke="%s" stroke-width="6"/>' %
                         (x, fy + lift, rx * 0.36, ry * 0.78, side * -18, x, fy + lift, line))
        elif ears == "feathery":
            lift = -12 if excited else 0
            top = fy - ry * 0.75 + lift
            x0 = cx + side * rx * 0.62
            x1 = cx + side * rx * 1.22
            bottom = fy + ry * 0.7 + lift
            parts.append('<path d="M %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f '
                         'Q %.1f %.1f %.1f %.1f Q %.1f %.1f %.1f %.1f Q %.1f %.1f %.1f %.1f Z" '
                         'fill="url(#ear)" stroke="%s" stroke-width="6" stroke-linejoin="round"/>' %
                         (x0, top, x1 + side * 20, top - 10, x1 + side * 10, bottom - 40, x1, bottom,
                          x1 - side * 14, bottom + 22, x1 - side * 30, bottom,
                          x1 - side * 44, bottom + 20, x1 - side * 58, bottom - 4,
                          x1 - side * 70, fy, x0 + side * 4, fy - ry * 0.3, line))
        elif ears == "pointy":
            tip_y = fy - ry * 1.5 - (10 if excited else 0)
            base_out = cx + side * rx * 0.98
            base_in = cx + side * rx * 0.22
            tip_x = cx + side * rx * 0.78
            parts.append('<path d="M %.1f %.1f Q %.1f %.1f %.1f %.1f Q %.1f %.1f %.1f %.1f Z" '
                         'fill="url(#ear)" stroke="%s" stroke-width="6" stroke-linejoin="round"/>' %
                         (base_out, fy - ry * 0.15, tip_x + side * 14, tip_y + 30, tip_x, tip_y,
                          tip_x - side * 30, tip_y + 40, base_in, fy - ry * 0.7, line))
            parts.append('<path d="M %.1f %.1f Q %.1f %.1f %.1f %.1f Q %.1f %.1f %.1f %.1f Z" fill="#FFB3C4"/>' %
                         (base_out - side * 26, fy - ry * 0.35, tip_x + side * 4, tip_y + 44,
                          tip_x - side * 2, tip_y + 28, tip_x - side * 24, tip_y + 56,
                          base_in + side * 24, fy - ry * 0.72))
        elif ears == "folded":
            ex = cx + side * rx * 0.78
            ey = fy - ry * 0.78 - (6 if excited else 0)
            parts.append('<path d="M %.1f %.1f Q %.1f %.1f %.1f %.1f Q %.1f %.1f %.1f %.1f Z" '
                         'fill="url(#ear)" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' %
                         (ex - side * 40, ey + 10, ex + side * 20, ey - 40, ex + side * 52, ey + 4,
                          ex + side * 36, ey + 40, ex - side * 2, ey + 34, "#2A2020"))
    # The face.
    parts.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="url(#face)" stroke="%s" stroke-width="6"/>'
                 % (cx, fy, rx, ry, line))
    if b["saddle"]:
        # A darker cap over the top of the head.
        parts.append('<path d="M %.1f %.1f Q %.1f %.1f %.1f %.1f Q %.1f %.1f %.1f %.1f Z" fill="%s" opacity="0.35"/>'
                     % (cx - rx * 0.8, fy - ry * 0.55, cx, fy - ry * 1.25, cx + rx * 0.8, fy - ry * 0.55,
                        cx, fy - ry * 0.75, cx - rx * 0.8, fy - ry * 0.55, b["saddle"]))
    if b["blaze"]:
        parts.append('<path d="M %.1f %.1f Q %.1f %.1f %.1f %.1f L %.1f %.1f Q %.1f %.1f %.1f %.1f Z" fill="%s"/>'
                     % (cx - 14, fy - ry * 0.98, cx, fy - ry * 1.04, cx + 14, fy - ry * 0.98,
                        cx + 34, fy + ry * 0.3, cx, fy + ry * 0.45, cx - 34, fy + ry * 0.3, b["light"]))
    if b["spots"]:
        for (sx, sy, r) in ((-0.55, -0.5, 14), (0.5, -0.62, 10), (0.72, 0.05, 12), (-0.78, 0.2, 9),
                            (0.1, -0.82, 9), (-0.3, -0.85, 7), (0.35, 0.55, 8)):
            parts.append('<circle cx="%.1f" cy="%.1f" r="%d" fill="#2F2A2E"/>' % (cx + sx * rx, fy + sy * ry, r))
    if b["name"] == "pug":
        for k in (0, 1):
            y = fy - ry * (0.62 - k * 0.14)
            parts.append('<path d="M %.1f %.1f Q %.1f %.1f %.1f %.1f" stroke="%s" stroke-width="5" fill="none" stroke-linecap="round" opacity="0.55"/>'
                         % (cx - 34 + k * 8, y, cx, y - 12, cx + 34 - k * 8, y, shade(b["coat"], 0.6)))
    # Muzzle.
    my = fy + ry * 0.5
    muzzle = {"light": b["light"], "coat": shade(b["coat"], 1.1), "mask": "#4E3D3A"}[b["muzzle"]]
    parts.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s"/>' % (cx, my, rx * 0.52, ry * 0.42, muzzle))
    # Cheeks.
    for side in (-1, 1):
        parts.append('<ellipse cx="%.1f" cy="%.1f" rx="22" ry="13" fill="#FF8FAB" opacity="%.2f"/>'
                     % (cx + side * rx * 0.66, my - 2, 0.75 if excited else 0.5))
    # Mouth.
    mouth = "#F4E6E0" if b["muzzle"] == "mask" else INK
    ny = my - ry * 0.2
    if excited:
        parts.append('<path d="M %.1f %.1f Q %.1f %.1f %.1f %.1f Q %.1f %.1f %.1f %.1f Z" fill="#7A2E3A" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
                     % (cx - 34, ny + 22, cx, ny + 34, cx + 34, ny + 22, cx, ny + 92, cx - 34, ny + 22, INK))
        parts.append('<ellipse cx="%.1f" cy="%.1f" rx="19" ry="17" fill="#FF7FA0"/>' % (cx, ny + 64))
        parts.append('<path d="M %.1f %.1f L %.1f %.1f" stroke="#E05A7E" stroke-width="3" stroke-linecap="round"/>'
                     % (cx, ny + 52, cx, ny + 72))
    else:
        parts.append('<path d="M %.1f %.1f Q %.1f %.1f %.1f %.1f Q %.1f %.1f %.1f %.1f" stroke="%s" stroke-width="5" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
                     % (cx - 26, ny + 20, cx - 13, ny + 36, cx, ny + 18, cx + 13, ny + 36, cx + 26, ny + 20, mouth))
    # Nose.
    parts.append('<path d="M %.1f %.1f Q %.1f %.1f %.1f %.1f Q %.1f %.1f %.1f %.1f Q %.1f %.1f %.1f %.1f Z" fill="#2A1E24"/>'
                 % (cx - 24, ny - 4, cx, ny - 16, cx + 24, ny - 4, cx + 20, ny + 12, cx, ny + 18,
                    cx - 20, ny + 12, cx - 24, ny - 4))
    parts.append('<ellipse cx="%.1f" cy="%.1f" rx="8" ry="4.5" fill="#FFFFFF" opacity="0.75"/>' % (cx - 7, ny - 5))
    if excited:
        # Raised brows.
        for side in (-1, 1):
            ex = cx + side * 52
            parts.append('<path d="M %.1f %.1f Q %.1f %.1f %.1f %.1f" stroke="%s" stroke-width="5" fill="none" stroke-linecap="round" opacity="0.7"/>'
                         % (ex - 16, fy - ry * 0.42, ex, fy - ry * 0.56, ex + 16, fy - ry * 0.42, shade(b["coat"], 0.5) if b["name"] != "dalmatian" else "#3A3438"))
    return svg(w, h, "\n".join(parts), defs)


def eye_centre_in_head(b):
    """Centre of the eyes part, from the head's centre."""
    return (0.0, b["head_h"] * 0.56 - b["head_h"] * 0.5 - b["head_h"] * 0.37 * 0.02)


def eyes(b):
    w, h = EYES_W, EYES_H
    big = b["name"] == "pug"
    rx, ry = (24, 28) if big else (19, 24)
    parts = []
    for x in (w / 2 - 52, w / 2 + 52):
        parts.append('<ellipse cx="%.1f" cy="%.1f" rx="%d" ry="%d" fill="%s"/>' % (x, h / 2, rx, ry, b["eye"]))
        parts.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#FFFFFF"/>' % (x + rx * 0.32, h / 2 - ry * 0.38, rx * 0.36))
        parts.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#FFFFFF" opacity="0.8"/>' % (x - rx * 0.35, h / 2 + ry * 0.4, rx * 0.16))
    return svg(w, h, "\n".join(parts))


def body(b):
    w, h = b["body_w"], b["body_h"]
    cx = w / 2
    line = outline_of(b)
    defs = radial("coat", shade(b["coat"], 1.2), b["coat"])
    parts = []
    # Haunches behind the chest.
    for side in (-1, 1):
        parts.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="url(#coat)" stroke="%s" stroke-width="6"/>'
                     % (cx + side * w * 0.3, h * 0.78, w * 0.17, h * 0.15, line))
    # Chest.
    parts.append('<path d="M %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f L %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f Z" '
                 'fill="url(#coat)" stroke="%s" stroke-width="6" stroke-linejoin="round"/>'
                 % (cx - w * 0.22, h * 0.12, cx - w * 0.42, h * 0.3, cx - w * 0.4, h * 0.8, cx - w * 0.3, h * 0.9,
                    cx + w * 0.3, h * 0.9, cx + w * 0.4, h * 0.8, cx + w * 0.42, h * 0.3, cx + w * 0.22, h * 0.12, line))
    if b["saddle"]:
        parts.append('<path d="M %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f Z" fill="%s" opacity="0.55"/>'
                     % (cx + w * 0.2, h * 0.16, cx + w * 0.44, h * 0.3, cx + w * 0.42, h * 0.7, cx + w * 0.34, h * 0.78, b["saddle"]))
        parts.append('<path d="M %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f Z" fill="%s" opacity="0.55"/>'
                     % (cx - w * 0.2, h * 0.16, cx - w * 0.44, h * 0.3, cx - w * 0.42, h * 0.7, cx - w * 0.34, h * 0.78, b["saddle"]))
    # Chest patch.
    if b["muzzle"] != "coat":
        parts.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s"/>' % (cx, h * 0.46, w * 0.17, h * 0.3, b["light"]))
    if b["spots"]:
        for (sx, sy, r) in ((-0.25, 0.35, 13), (0.22, 0.5, 11), (-0.1, 0.65, 9), (0.3, 0.28, 8),
                            (-0.32, 0.62, 10), (0.05, 0.3, 7), (0.32, 0.72, 9)):
            parts.append('<circle cx="%.1f" cy="%.1f" r="%d" fill="#2F2A2E"/>' % (cx + sx * w, sy * h, r))
    # Front legs and paws.
    paw = b["light"] if b["muzzle"] == "light" else shade(b["coat"], 1.15)
    for side in (-1, 1):
        lx = cx + side * w * 0.12
        parts.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="url(#coat)" stroke="%s" stroke-width="6"/>'
                     % (lx - w * 0.075, h * 0.5, w * 0.15, h * 0.4, w * 0.07, line))
        parts.append('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s" stroke="%s" stroke-width="6"/>'
                     % (lx, h * 0.9, w * 0.1, h * 0.065, paw, line))
        for t in (-1, 1):
            parts.append('<path d="M %.1f %.1f L %.1f %.1f" stroke="%s" stroke-width="4" stroke-linecap="round"/>'
                         % (lx + t * w * 0.03, h * 0.88, lx + t * w * 0.03, h * 0.93, line))
    # Collar with a tag, just under the chin.
    parts.append('<path d="M %.1f %.1f Q %.1f %.1f %.1f %.1f" stroke="%s" stroke-width="18" fill="none" stroke-linecap="round"/>'
                 % (cx - w * 0.26, h * 0.2, cx, h * 0.3, cx + w * 0.26, h * 0.2, b["collar"]))
    parts.append('<circle cx="%.1f" cy="%.1f" r="15" fill="#FFCB47" stroke="#E39C3A" stroke-width="4"/>' % (cx, h * 0.32))
    parts.append('<circle cx="%.1f" cy="%.1f" r="4" fill="#FFF3C4"/>' % (cx - 4, h * 0.31))
    return svg(w, h, "\n".join(parts), defs)


def tail(b):
    w, h = TAIL_W, TAIL_H
    bx, by = w * TAIL_PIVOT[0], h * TAIL_PIVOT[1]
    line = outline_of(b)
    kind = b["tail"]
    parts = []

    def stroke(d, width, colour):
        parts.append('<path d="%s" stroke="%s" stroke-width="%d" fill="none" stroke-linecap="round" stroke-linejoin="round"/>' % (d, colour, width))

    if kind == "plume_tip":
        d = "M %.1f %.1f Q %.1f %.1f %.1f %.1f" % (bx, by, bx + 20, h * 0.3, w * 0.78, h * 0.14)
        stroke(d, 40, line); stroke(d, 28, b["coat"])
        tip = "M %.1f %.1f Q %.1f %.1f %.1f %.1f" % (w * 0.62, h * 0.19, w * 0.7, h * 0.15, w * 0.78, h * 0.14)
        stroke(tip, 28, b["light"])
    elif kind == "fluff":
        parts.append('<ellipse cx="%.1f" cy="%.1f" rx="34" ry="46" transform="rotate(35 %.1f %.1f)" fill="%s" stroke="%s" stroke-width="6"/>'
                     % (bx + 40, by - 50, bx + 40, by - 50, b["coat"], line))
        parts.append('<ellipse cx="%.1f" cy="%.1f" rx="16" ry="22" transform="rotate(35 %.1f %.1f)" fill="%s"/>'
                     % (bx + 52, by - 66, bx + 52, by - 66, b["light"]))
    elif kind == "thin_spots":
        d = "M %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f" % (bx, by, bx + 10, h * 0.4, w * 0.5, h * 0.1, w * 0.86, h * 0.12)
        stroke(d, 30, line); stroke(d, 18, b["coat"])
        for (x, y) in ((0.3, 0.45), (0.55, 0.17)):
            parts.append('<circle cx="%.1f" cy="%.1f" r="6" fill="#2F2A2E"/>' % (w * x, h * y))
    elif kind == "feather":
        d = "M %.1f %.1f Q %.1f %.1f %.1f %.1f" % (bx, by, bx + 14, h * 0.32, w * 0.82, h * 0.12)
        stroke(d, 46, line); stroke(d, 34, b["coat"])
        for k in range(4):
            t = 0.25 + k * 0.2
            x = bx + (w * 0.82 - bx) * t + 8
            y = by + (h * 0.12 - by) * t + 22
            parts.append('<ellipse cx="%.1f" cy="%.1f" rx="14" ry="9" transform="rotate(-40 %.1f %.1f)" fill="%s"/>' % (x, y, x, y, shade(b["coat"], 1.2)))
    elif kind == "curl":
        d = ("M %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f"
             % (bx, by, bx + 10, h * 0.45, w * 0.9, h * 0.35, w * 0.75, h * 0.2,
                w * 0.62, h * 0.08, w * 0.42, h * 0.2, w * 0.55, h * 0.32))
        stroke(d, 34, "#3E3030"); stroke(d, 24, b["coat"])
    return svg(w, h, "\n".join(parts))


def layout(n, b):
    """The puppyAssetSetup entry of puppy n: sizes and centre positions (y down)."""
    body_centre = (0.0, 150.0 - (b["body_h"] - 280) / 2.0)
    body_top = body_centre[1] - b["body_h"] / 2
    head_centre = (0.0, body_top + b["body_h"] * 0.22 - b["head_h"] * 0.4)
    ex, ey = eye_centre_in_head(b)
    eyes_centre = (head_centre[0] + ex, head_centre[1] + ey)
    tail_base = (b["body_w"] * 0.3, body_top + b["body_h"] * 0.62)
    tail_centre = (tail_base[0] + TAIL_W * (0.5 - TAIL_PIVOT[0]), tail_base[1] + TAIL_H * (0.5 - TAIL_PIVOT[1]))
    r = lambda v: [round(v[0], 1), round(v[1], 1)]
    return {
        "puppy_id": n,
        "puppy_body_size": [b["body_w"], b["body_h"]], "puppy_body_position": r(body_centre),
        "puppy_head_size": [b["head_w"], b["head_h"]], "puppy_head_position": r(head_centre),
        "puppy_eyes_size": [EYES_W, EYES_H], "puppy_eyes_position": r(eyes_centre),
        "puppy_tail_size": [TAIL_W, TAIL_H], "puppy_tail_position": r(tail_centre),
    }


PARTS = ("calm_head", "excited_head", "body", "tail", "eyes")


def thought_cloud():
    """A white thought cloud with two small puffs trailing to its lower left."""
    w, h = 420, 330
    bumps = [(150, 120, 78), (240, 96, 86), (318, 140, 72), (292, 206, 70), (190, 214, 76),
             (112, 180, 64)]
    outline = "\n".join('<circle cx="%d" cy="%d" r="%d" fill="#E9D9EE"/>' % (x, y, r + 8)
                        for x, y, r in bumps)
    fill = "\n".join('<circle cx="%d" cy="%d" r="%d" fill="#FFFFFF"/>' % (x, y, r)
                     for x, y, r in bumps)
    puffs = ('<circle cx="62" cy="266" r="30" fill="#E9D9EE"/><circle cx="62" cy="266" r="23" fill="#FFFFFF"/>'
             '<circle cx="24" cy="306" r="18" fill="#E9D9EE"/><circle cx="24" cy="306" r="12" fill="#FFFFFF"/>')
    shine = '<ellipse cx="200" cy="70" rx="46" ry="16" fill="#FFFFFF" opacity="0.9"/>'
    return svg(w, h, puffs + outline + fill + shine)


def main():
    if "--layout" in sys.argv:
        print(json.dumps([layout(n, b) for n, b in enumerate(BREEDS)], indent=1))
        return
    pictures = {}
    for n, b in enumerate(BREEDS):
        drawings = {"calm_head": head(b, False), "excited_head": head(b, True), "body": body(b),
                    "tail": tail(b), "eyes": eyes(b)}
        for part in PARTS:
            file = "puppy_%d_%s.svg" % (n, part)
            with open(os.path.join(HERE, file), "w") as f:
                f.write(drawings[part])
            pictures["puppy_%d_%s" % (n, part)] = {"svg": "puppies/" + file}
    with open(os.path.join(HERE, "thought_cloud.svg"), "w") as f:
        f.write(thought_cloud())
    pictures["puppy_thought_cloud"] = {"svg": "puppies/thought_cloud.svg"}
    with open(os.path.join(ASSETS, "pictures", "puppies.json"), "w") as f:
        json.dump({"pictures": pictures}, f, indent=2, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
