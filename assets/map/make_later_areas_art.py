#!/usr/bin/env python3
"""Draws the pictures of the map's later areas (3 to 9): each area's ground and every object in its
restored and its neglected state. A restored object is a list of parts; its neglected picture is
drawn from the same parts, weathered (faded, muddy colours), knocked askew, with pieces missing,
cracks, weeds and dust, so the two states read as the same place before and after. Run by
make_map_art.py; it writes next to itself (the manifest assets/pictures/map.json names the files)."""
import json
import math
import os
import random
import re
from xml.sax.saxutils import escape

from make_map_art import flower, lin, shadow, svg, tuft, weed, write

AREA_W, AREA_H = 1600, 1300


# --- weathering ---------------------------------------------------------------------------------

def _muddy(match):
    h = match.group(1)
    r, g, b = int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16)
    grey = (r + g + b) / 3
    # Mostly grey, pulled towards a muddy brown and darkened: the colour of a thing left out for years.
    mix = lambda c, mud: int(0.35 * c + 0.35 * grey + 0.30 * mud)
    r, g, b = mix(r, 122), mix(g, 106), mix(b, 84)
    return f"#{int(r * 0.88):02X}{int(g * 0.88):02X}{int(b * 0.88):02X}"


def weathered(text):
    return re.sub(r"#([0-9A-Fa-f]{6})\b", _muddy, text)


def neglected(parts, w, h, seed, keep=0.65):
    """The neglected picture of a restored object made of parts: the first part (its base) stays,
    the others are kept with the chance `keep` and knocked askew; then cracks, weeds and dust."""
    rng = random.Random(seed)
    body = [shadow(w / 2, h - 18, w * 0.42, 20, 0.22)]
    for k, part in enumerate(parts):
        if k > 0 and rng.random() > keep:
            continue
        angle = rng.uniform(-14, 14) if k > 0 else rng.uniform(-4, 4)
        dx, dy = (rng.uniform(-12, 12), rng.uniform(0, 16)) if k > 0 else (0, 6)
        body.append(f'<g transform="translate({dx:.0f} {dy:.0f}) rotate({angle:.0f} {w / 2:.0f} {h * 0.7:.0f})">'
                    f'{weathered(part)}</g>')
    for _ in range(3):
        x, y = rng.uniform(w * 0.2, w * 0.8), rng.uniform(h * 0.3, h * 0.75)
        body.append(f'<path d="M{x:.0f},{y:.0f} l{rng.uniform(-20, 20):.0f},{rng.uniform(10, 24):.0f} '
                    f'l{rng.uniform(-16, 16):.0f},{rng.uniform(8, 20):.0f}" stroke="#4A3C2E" stroke-width="4" '
                    f'fill="none" opacity="0.7"/>')
    for _ in range(max(2, int(w / 110))):
        body.append(weed(rng.uniform(24, w - 24), h - rng.uniform(10, 30), rng.uniform(1.0, 1.5), rng))
    for _ in range(4):
        body.append(f'<circle cx="{rng.uniform(0, w):.0f}" cy="{rng.uniform(h * 0.6, h - 10):.0f}" '
                    f'r="{rng.uniform(10, 26):.0f}" fill="#8C7B6B" opacity="0.35"/>')
    return "".join(body)


def pair(name, w, h, parts, seed, defs=""):
    """Writes `name` (restored) and `name_neglected` from the same parts."""
    restored = shadow(w / 2, h - 16, w * 0.42, 18) + "".join(parts)
    write(name, svg(w, h, restored, w, h, defs))
    write(name + "_neglected", svg(w, h, neglected(parts, w, h, seed), w, h, weathered(defs)))


# --- small shapes -------------------------------------------------------------------------------

def rect(x, y, w, h, fill, stroke, sw=6, rx=8):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>'


def circle(x, y, r, fill, stroke="none", sw=0):
    return f'<circle cx="{x}" cy="{y}" r="{r}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>'


def poly(points, fill, stroke, sw=6):
    pts = " ".join(f"{x},{y}" for x, y in points)
    return f'<polygon points="{pts}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"/>'


def tree(x, y, s, crown="#5DAE48", fruit=None, rng=None):
    body = rect(x - 14 * s, y - 80 * s, 28 * s, 90 * s, "#9B6B45", "#7A4E2E", 5, 6)
    body += circle(x, y - 120 * s, 70 * s, crown) + circle(x - 50 * s, y - 95 * s, 45 * s, crown)
    body += circle(x + 50 * s, y - 95 * s, 45 * s, crown)
    if fruit:
        rng = rng or random.Random(1)
        for _ in range(7):
            body += circle(x + rng.uniform(-70, 70) * s, y - rng.uniform(80, 170) * s, 9 * s, fruit)
    return body


# --- the areas' grounds ---------------------------------------------------------------------------

def orchard_ground(rng):
    return "".join(tree(x, y, 0.9, "#4F9E3E", "#E74C3C", rng) for x, y in ((140, 300), (1460, 260), (160, 1180), (1470, 1200)))


def mill_ground(rng):
    river = ('<path d="M0,540 C300,470 500,640 800,560 C1100,480 1300,640 1600,560 L1600,720 C1300,800 1100,640 '
             '800,720 C500,800 300,630 0,700 z" fill="url(#river)"/>')
    return river + '<path d="M80,610 q60,-20 120,0 M900,620 q60,-20 120,0" stroke="#FFFFFF" stroke-width="8" opacity="0.6" fill="none"/>'


def seaside_ground(rng):
    sand = '<path d="M0,0 L1600,0 L1600,1300 L1100,1300 C1000,900 1200,500 1000,0 z" fill="#F3DFA8"/>'
    sea = '<path d="M1250,0 L1600,0 L1600,1300 L1380,1300 C1300,900 1450,500 1250,0 z" fill="url(#sea)"/>'
    shells = "".join(circle(rng.uniform(1040, 1260), rng.uniform(60, 1240), 8, "#FFB3C7") for _ in range(18))
    return sand + sea + shells


def hilltop_ground(rng):
    hills = ('<ellipse cx="400" cy="300" rx="520" ry="260" fill="#8CCB66" opacity="0.7"/>'
             '<ellipse cx="1250" cy="900" rx="480" ry="300" fill="#7FC05C" opacity="0.7"/>')
    rocks = "".join(f'<ellipse cx="{rng.uniform(100, 1500):.0f}" cy="{rng.uniform(100, 1200):.0f}" rx="30" ry="18" '
                    f'fill="#B8B2A7" stroke="#8F897E" stroke-width="4"/>' for _ in range(12))
    return hills + rocks


def forest_ground(rng):
    return "".join(tree(x, y, rng.uniform(0.8, 1.2), rng.choice(["#3E8A3A", "#2F7A35", "#4F9E3E"]))
                   for x, y in ((100, 250), (260, 180), (1380, 200), (1520, 320), (120, 900), (1480, 980),
                                (300, 1250), (1300, 1260)))


def square_ground(rng):
    cobbles = ['<ellipse cx="800" cy="650" rx="620" ry="420" fill="#D8CBB8" stroke="#B9AA93" stroke-width="10"/>']
    for _ in range(90):
        a, r = rng.uniform(0, 2 * math.pi), rng.uniform(0, 1)
        x, y = 800 + math.cos(a) * 580 * math.sqrt(r), 650 + math.sin(a) * 380 * math.sqrt(r)
        cobbles.append(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="26" ry="16" fill="#CDBFA9"/>')
    houses = "".join(rect(x, 40, 200, 150, c, "#9C7F52", 8, 10) + poly([(x - 10, 50), (x + 100, -20), (x + 210, 50)], "#E07A5F", "#B55A45")
                     for x, c in ((80, "#F6D7B0"), (1320, "#FFE2B8")))
    return "".join(cobbles) + houses


def festival_ground(rng):
    bunting = ""
    for row, y in enumerate((90, 1210)):
        bunting += f'<path d="M60,{y} Q800,{y + 90} 1540,{y}" stroke="#8B6A45" stroke-width="5" fill="none"/>'
        for k in range(16):
            t = (k + 0.5) / 16
            x = 60 + t * 1480
            yy = y + 90 * 4 * t * (1 - t) * 0.5 * 2 / 2
            bunting += poly([(x - 22, yy), (x + 22, yy), (x, yy + 40)],
                            ["#FF6F91", "#FFD75E", "#8CC4FF", "#7ED492"][(k + row) % 4], "#FFFFFF", 3)
    confetti = "".join(circle(rng.uniform(40, 1560), rng.uniform(140, 1160), 6,
                              rng.choice(["#FF6F91", "#FFD75E", "#8CC4FF", "#C89BFF"])) for _ in range(60))
    return bunting + confetti


GROUNDS = [
    (3, "#A8D97C", "#95CE6C", orchard_ground, 31, ""),
    (4, "#9FD57F", "#8CCB70", mill_ground, 41, lin("river", "#8FDCFF", "#4FAEE8")),
    (5, "#B9DE8C", "#A7D47A", seaside_ground, 51, lin("sea", "#7CC8F2", "#3C9BD8")),
    (6, "#9BD27A", "#86C464", hilltop_ground, 61, ""),
    (7, "#86C068", "#72B257", forest_ground, 71, ""),
    (8, "#A6D882", "#94CD72", square_ground, 81, ""),
    (9, "#B3E08E", "#A0D67D", festival_ground, 91, ""),
]


def ground(area, top, bottom, features, seed, defs):
    rng = random.Random(seed)
    body = [f'<rect x="0" y="0" width="{AREA_W}" height="{AREA_H}" rx="80" fill="url(#g)"/>']
    body.append(features(rng))
    body.append('<path d="M800,1300 C700,1100 960,900 800,700 C640,500 900,250 800,0" stroke="#E9D2A6" '
                'stroke-width="80" fill="none" stroke-linecap="round" opacity="0.9"/>')
    for _ in range(50):
        body.append(tuft(rng.uniform(40, 1560), rng.uniform(60, 1260), rng.uniform(1.4, 2.4),
                         rng.choice(["#6DB64F", "#7BC35A", "#5FA845"])))
    write(f"map_area_{area}_ground", svg(800, 650, "".join(body), AREA_W, AREA_H, lin("g", top, bottom) + defs))


def grounds():
    for area in GROUNDS:
        ground(*area)


# --- the objects: (name, width, height, parts) ------------------------------------------------------

def orchard_objects(rng):
    yield "map_apple_tree", 360, 360, [rect(166, 200, 28, 140, "#9B6B45", "#7A4E2E", 5, 6),
                                       circle(180, 150, 110, "#5DAE48") + circle(100, 190, 70, "#5DAE48") + circle(260, 190, 70, "#5DAE48"),
                                       "".join(circle(180 + rng.uniform(-130, 130), 170 + rng.uniform(-90, 50), 13, "#E74C3C", "#B33A2E", 3) for _ in range(10)),
                                       rect(230, 300, 80, 44, "#D9A066", "#A8743F", 5, 8) + circle(250, 296, 12, "#E74C3C") + circle(280, 294, 12, "#E74C3C")]
    yield "map_beehive", 300, 300, [rect(90, 230, 120, 40, "#B8733A", "#8B5A33"),
                                    '<ellipse cx="150" cy="170" rx="90" ry="80" fill="#FFC94D" stroke="#D99A2B" stroke-width="7"/>',
                                    '<path d="M70,140 h160 M64,180 h172 M80,215 h140" stroke="#D99A2B" stroke-width="6"/>',
                                    '<path d="M135,215 a15,15 0 0 1 30,0 z" fill="#5A3E2B"/>',
                                    "".join(f'<ellipse cx="{x}" cy="{y}" rx="12" ry="8" fill="#FFD75E" stroke="#5A4867" stroke-width="3"/>'
                                            for x, y in ((60, 80), (240, 70), (220, 120)))]
    yield "map_apple_cart", 400, 280, [rect(40, 110, 300, 90, "#E6A15A", "#B8733A", 7),
                                       circle(100, 220, 38, "#8B5A33", "#5A3E2B", 7), circle(280, 220, 38, "#8B5A33", "#5A3E2B", 7),
                                       "".join(circle(70 + k * 30, 100 - (k % 2) * 12, 18, "#E74C3C", "#B33A2E", 3) for k in range(9)),
                                       '<path d="M340,150 L390,120" stroke="#8B5A33" stroke-width="12" stroke-linecap="round"/>']
    yield "map_berry_bushes", 420, 260, ["".join(circle(70 + k * 70, 170 - (k % 2) * 20, 62, "#4F9E3E") for k in range(5)),
                                         "".join(circle(rng.uniform(40, 380), rng.uniform(110, 200), 9, "#7A4FD0") for _ in range(16)),
                                         "".join(circle(rng.uniform(40, 380), rng.uniform(110, 200), 8, "#E74C3C") for _ in range(10))]
    yield "map_tree_swing", 300, 360, [rect(40, 20, 220, 26, "#9B6B45", "#7A4E2E"),
                                       '<path d="M90,46 L90,260 M210,46 L210,260" stroke="#C9A26E" stroke-width="8"/>',
                                       rect(70, 250, 160, 30, "#FF8FB1", "#D9607F", 6),
                                       flower(150, 230, 2.2, "#FFFFFF")]


def mill_objects(rng):
    spokes = "".join(f'<path d="M200,200 L{200 + 150 * math.cos(a):.0f},{200 + 150 * math.sin(a):.0f}" stroke="#8B5A33" stroke-width="12"/>'
                     for a in [k * math.pi / 4 for k in range(8)])
    yield "map_water_wheel", 400, 400, [circle(200, 200, 160, "none", "#8B5A33", 20), spokes, circle(200, 200, 30, "#B8733A", "#8B5A33", 6),
                                        "".join(rect(int(200 + 165 * math.cos(k * math.pi / 4) - 22), int(200 + 165 * math.sin(k * math.pi / 4) - 14),
                                                     44, 28, "#E6A15A", "#8B5A33", 5, 4) for k in range(8)),
                                        '<path d="M40,380 q40,-20 80,0 t80,0 t80,0 t80,0" stroke="#8FDCFF" stroke-width="10" fill="none"/>']
    yield "map_stone_bridge", 520, 260, ['<path d="M20,200 L20,120 Q260,0 500,120 L500,200 L420,200 Q260,90 100,200 z" fill="#C9C2B5" stroke="#8F897E" stroke-width="8"/>',
                                         "".join(f'<path d="M{60 + k * 55},{150 - 40 * math.sin(k / 7 * math.pi):.0f} l0,30" stroke="#8F897E" stroke-width="5"/>' for k in range(8)),
                                         '<path d="M20,112 Q260,-8 500,112" stroke="#FFFFFF" stroke-width="12" fill="none" opacity="0.6"/>',
                                         flower(40, 110, 2.4, "#FF8FB1") + flower(480, 108, 2.4, "#FFE066")]
    yield "map_flour_sacks", 360, 260, [rect(40, 120, 130, 120, "#F2E7D8", "#C9B8A2", 7, 30), rect(180, 110, 140, 130, "#FFF4E8", "#C9B8A2", 7, 30),
                                        rect(110, 40, 130, 100, "#F6E3C1", "#C9B8A2", 7, 30),
                                        '<path d="M150,80 l20,-10 l20,10 M90,170 h40 M230,170 h50" stroke="#E39C3A" stroke-width="6" fill="none"/>']
    yield "map_flower_boxes", 420, 220, [rect(20, 120, 180, 70, "#5C97DB", "#3F74B5", 7), rect(220, 120, 180, 70, "#FF8FB1", "#D9607F", 7),
                                         "".join(f'<path d="M{40 + k * 42},130 l0,-40" stroke="#4F9E3E" stroke-width="6"/>' + flower(40 + k * 42, 86, 2.6, ["#FFE066", "#FFFFFF", "#FF6F91"][k % 3]) for k in range(9))]
    yield "map_garden_gate", 360, 300, [rect(30, 60, 30, 220, "#8B5A33", "#5A3E2B"), rect(300, 60, 30, 220, "#8B5A33", "#5A3E2B"),
                                        "".join(rect(70 + k * 44, 90, 30, 180, "#7ED492", "#4FA66A", 5, 10) for k in range(5)),
                                        rect(60, 140, 240, 20, "#7ED492", "#4FA66A", 5, 6), circle(180, 60, 28, "#FFD75E", "#E39C3A", 5)]


def seaside_objects(rng):
    yield "map_sandcastle", 360, 300, [rect(60, 170, 240, 100, "#F3D28A", "#D4A84F", 7, 6),
                                       rect(40, 100, 80, 90, "#F3D28A", "#D4A84F", 6, 4) + rect(240, 100, 80, 90, "#F3D28A", "#D4A84F", 6, 4),
                                       rect(130, 60, 100, 120, "#F6DC9A", "#D4A84F", 6, 4),
                                       '<path d="M180,60 l0,-44 l40,14 l-40,14" fill="#FF6F91" stroke="#8B5A33" stroke-width="4"/>',
                                       '<path d="M160,270 a20,20 0 0 1 40,0 z" fill="#8B6A45"/>']
    yield "map_beach_hut", 320, 360, [rect(50, 130, 220, 210, "#FFFFFF", "#C9B8A2", 7, 6),
                                      "".join(f'<rect x="{50 + k * 44}" y="130" width="22" height="210" fill="#8CC4FF"/>' for k in range(5)),
                                      poly([(30, 140), (160, 40), (290, 140)], "#FF6F61", "#C9483D"),
                                      rect(125, 220, 70, 120, "#FFD75E", "#E39C3A", 5, 10)]
    yield "map_lighthouse", 240, 460, [poly([(60, 440), (90, 120), (150, 120), (180, 440)], "#FFFFFF", "#C9B8A2"),
                                       '<path d="M78,220 L162,220 L170,300 L70,300 z M66,360 L174,360 L180,420 L60,420 z" fill="#FF6F61"/>',
                                       rect(80, 70, 80, 60, "#FFE066", "#E39C3A", 6, 6), poly([(70, 72), (120, 20), (170, 72)], "#FF6F61", "#C9483D"),
                                       '<path d="M160,100 L240,70 L240,130 z M80,100 L0,70 L0,130 z" fill="#FFF3B0" opacity="0.8"/>']
    yield "map_beach_umbrella", 380, 320, ['<path d="M190,110 L190,290" stroke="#8B5A33" stroke-width="10"/>',
                                           '<path d="M30,120 Q190,-20 350,120 z" fill="#FF8FB1" stroke="#D9607F" stroke-width="7"/>',
                                           '<path d="M110,120 Q150,30 190,10 Q230,30 270,120" stroke="#FFFFFF" stroke-width="10" fill="none"/>',
                                           rect(60, 250, 260, 50, "#8CC4FF", "#5C97DB", 6, 12),
                                           '<path d="M100,250 v50 M150,250 v50 M200,250 v50 M250,250 v50" stroke="#FFFFFF" stroke-width="8"/>']
    yield "map_ice_cream_stand", 380, 340, [rect(60, 170, 260, 150, "#FFF4E8", "#C9B8A2", 7, 10),
                                            '<path d="M40,170 L340,170 L320,110 L60,110 z" fill="#FF8FB1" stroke="#D9607F" stroke-width="7"/>',
                                            '<path d="M70,110 q25,25 50,0 t50,0 t50,0 t50,0 t50,0" stroke="#FFFFFF" stroke-width="8" fill="none"/>',
                                            poly([(180, 60), (210, 60), (195, 100)], "#E6A15A", "#B8733A", 4) + circle(195, 52, 18, "#C89BFF"),
                                            circle(120, 240, 22, "#FFE066") + circle(190, 240, 22, "#7ED492") + circle(260, 240, 22, "#FF6F91")]


def hilltop_objects(rng):
    yield "map_telescope", 300, 320, ['<path d="M150,180 L90,300 M150,180 L210,300 M150,180 L150,300" stroke="#8B5A33" stroke-width="12" stroke-linecap="round"/>',
                                      '<g transform="rotate(-28 150 160)">' + rect(40, 130, 220, 56, "#5C97DB", "#3F74B5", 7, 20) + '</g>',
                                      '<g transform="rotate(-28 150 160)">' + rect(230, 120, 40, 76, "#FFD75E", "#E39C3A", 6, 10) + '</g>',
                                      circle(60, 50, 14, "#FFE066") + circle(250, 30, 10, "#FFE066")]
    yield "map_windmill", 360, 460, [poly([(130, 440), (150, 180), (210, 180), (230, 440)], "#F6D7B0", "#C98F5F"),
                                     poly([(130, 190), (180, 120), (230, 190)], "#E07A5F", "#B55A45"),
                                     "".join(f'<g transform="rotate({a} 180 150)">' + rect(170, 10, 20, 140, "#FFFFFF", "#C9B8A2", 5, 4) + "</g>" for a in (20, 110, 200, 290)),
                                     circle(180, 150, 18, "#8B5A33"), rect(160, 360, 40, 80, "#8B5A33", "#5A3E2B", 5, 14)]
    yield "map_kites", 360, 360, [poly([(90, 40), (150, 100), (90, 190), (30, 100)], "#FF6F91", "#D9607F"),
                                  poly([(260, 70), (320, 130), (260, 210), (200, 130)], "#8CC4FF", "#5C97DB"),
                                  '<path d="M90,190 q40,60 0,120 q-30,40 60,40 M260,210 q-40,60 0,100 q30,40 -80,40" stroke="#5A4867" stroke-width="4" fill="none"/>',
                                  "".join(f'<path d="M{x},{y} l14,-8 l0,16 z" fill="#FFD75E"/>' for x, y in ((90, 230), (96, 270), (260, 250), (256, 290)))]
    yield "map_stone_steps", 420, 280, ["".join(rect(40 + k * 30, 220 - k * 50, 340 - k * 60, 50, "#D8D2C6", "#A39C8F", 6, 10) for k in range(4)),
                                        flower(50, 200, 2.2, "#FF8FB1") + flower(380, 200, 2.2, "#C89BFF"),
                                        '<path d="M200,40 l0,-30" stroke="#4F9E3E" stroke-width="6"/>' + flower(200, 20, 2.6, "#FFE066")]
    yield "map_lookout_bench", 400, 240, [rect(40, 80, 320, 30, "#E6A15A", "#B8733A"), rect(40, 120, 320, 30, "#E6A15A", "#B8733A"),
                                          rect(30, 150, 340, 30, "#F0B56E", "#B8733A"),
                                          rect(60, 175, 20, 50, "#5A4867", "#5A4867", 2, 4) + rect(320, 175, 20, 50, "#5A4867", "#5A4867", 2, 4),
                                          '<ellipse cx="200" cy="70" rx="40" ry="14" fill="#FF8FB1"/>']


def forest_objects(rng):
    yield "map_campfire", 300, 260, ["".join(f'<ellipse cx="{150 + 100 * math.cos(k * math.pi / 5):.0f}" cy="{200 + 36 * math.sin(k * math.pi / 5):.0f}" rx="26" ry="16" fill="#A39C8F" stroke="#7D776C" stroke-width="4"/>' for k in range(10)),
                                     '<path d="M90,210 L210,170 M90,170 L210,210" stroke="#8B5A33" stroke-width="20" stroke-linecap="round"/>',
                                     '<path d="M150,190 C100,150 130,100 150,60 C170,100 200,150 150,190 z" fill="#FF9F43"/>',
                                     '<path d="M150,190 C125,165 140,130 150,110 C160,130 175,165 150,190 z" fill="#FFE066"/>']
    yield "map_tent", 380, 300, [poly([(30, 280), (190, 40), (350, 280)], "#7ED492", "#4FA66A", 8),
                                 poly([(150, 280), (190, 150), (230, 280)], "#2F6B46", "#2F6B46", 2),
                                 '<path d="M190,40 L190,10" stroke="#8B5A33" stroke-width="8"/><path d="M190,12 l40,12 l-40,12" fill="#FF6F91"/>',
                                 '<path d="M30,280 L0,290 M350,280 L380,290" stroke="#8B5A33" stroke-width="6"/>']
    yield "map_signpost", 280, 340, [rect(125, 60, 30, 270, "#9B6B45", "#7A4E2E", 5, 6),
                                     poly([(40, 70), (200, 70), (240, 100), (200, 130), (40, 130)], "#FFE2B8", "#B8733A"),
                                     poly([(240, 160), (80, 160), (40, 190), (80, 220), (240, 220)], "#FFE2B8", "#B8733A"),
                                     circle(110, 100, 10, "#E07A5F") + circle(170, 190, 10, "#E07A5F")]
    yield "map_log_bridge", 520, 240, ["".join(rect(30 + k * 58, 80, 52, 110, "#B8733A", "#8B5A33", 5, 20) for k in range(8)),
                                       '<path d="M20,70 L500,70" stroke="#8B5A33" stroke-width="14" stroke-linecap="round"/>',
                                       '<path d="M20,70 L20,200 M500,70 L500,200" stroke="#8B5A33" stroke-width="14"/>',
                                       '<path d="M40,220 q40,-16 80,0 t80,0 t80,0 t80,0 t80,0" stroke="#8FDCFF" stroke-width="10" fill="none"/>']
    yield "map_mushroom_ring", 380, 240, ["".join(f'<rect x="{x - 8}" y="{y - 30}" width="16" height="34" rx="6" fill="#FFF4E8"/>'
                                                  f'<path d="M{x - 30},{y - 26} A30,26 0 0 1 {x + 30},{y - 26} z" fill="#E74C3C"/>'
                                                  f'<circle cx="{x - 10}" cy="{y - 38}" r="5" fill="#FFFFFF"/><circle cx="{x + 10}" cy="{y - 34}" r="4" fill="#FFFFFF"/>'
                                                  for x, y in ((70, 160), (150, 120), (240, 120), (320, 160), (120, 220), (270, 220))),
                                          circle(195, 180, 20, "#FFE066", "#E39C3A", 4)]


def square_objects(rng):
    yield "map_fountain", 400, 340, ['<ellipse cx="200" cy="260" rx="180" ry="60" fill="#D8D2C6" stroke="#A39C8F" stroke-width="8"/>',
                                     '<ellipse cx="200" cy="255" rx="150" ry="42" fill="url(#w)"/>',
                                     rect(180, 120, 40, 130, "#D8D2C6", "#A39C8F", 6, 10),
                                     '<ellipse cx="200" cy="120" rx="70" ry="24" fill="#D8D2C6" stroke="#A39C8F" stroke-width="6"/>',
                                     '<path d="M200,100 C180,40 120,60 110,120 M200,100 C220,40 280,60 290,120" stroke="#8FDCFF" stroke-width="10" fill="none"/>'], lin("w", "#9BE3FF", "#53B8F0")
    yield "map_market_stall", 420, 340, [rect(40, 180, 340, 140, "#E6A15A", "#B8733A", 7, 8),
                                         '<path d="M30,180 L390,180 L360,90 L60,90 z" fill="#FFFFFF" stroke="#C9B8A2" stroke-width="6"/>',
                                         "".join(f'<path d="M{60 + k * 60},90 L{50 + k * 64},180 L{80 + k * 64},180 L{90 + k * 60},90 z" fill="#FF6F61"/>' for k in range(5)),
                                         "".join(circle(80 + k * 36, 200, 16, ["#E74C3C", "#FFD75E", "#7ED492", "#FF9F43"][k % 4]) for k in range(8))]
    yield "map_lamp_post", 200, 420, [rect(88, 100, 24, 300, "#5A4867", "#3E3148", 4, 6),
                                      poly([(60, 100), (140, 100), (120, 40), (80, 40)], "#FFF3B0", "#5A4867"),
                                      '<path d="M70,40 L100,10 L130,40 z" fill="#5A4867"/>',
                                      circle(100, 70, 40, "#FFF3B0", "none", 0).replace('fill="#FFF3B0"', 'fill="#FFF3B0" opacity="0.5"'),
                                      rect(40, 390, 120, 20, "#5A4867", "#3E3148", 4, 6)]
    yield "map_bakery_cart", 400, 300, [rect(40, 120, 300, 110, "#FFE2B8", "#B8733A", 7, 12),
                                        circle(100, 245, 36, "#8B5A33", "#5A3E2B", 6) + circle(280, 245, 36, "#8B5A33", "#5A3E2B", 6),
                                        "".join(f'<ellipse cx="{90 + k * 50}" cy="110" rx="24" ry="16" fill="#E6A15A" stroke="#B8733A" stroke-width="4"/>' for k in range(5)),
                                        '<path d="M60,60 L320,60 L340,100 L40,100 z" fill="#FF8FB1" stroke="#D9607F" stroke-width="6"/>',
                                        '<path d="M340,170 L390,140" stroke="#8B5A33" stroke-width="12" stroke-linecap="round"/>']
    yield "map_planters", 420, 240, ["".join(rect(20 + k * 135, 140, 110, 80, "#C98F5F", "#9C6A3F", 6, 14) for k in range(3)),
                                     "".join(f'<path d="M{75 + k * 135},150 l0,-50" stroke="#4F9E3E" stroke-width="7"/>' + flower(75 + k * 135, 90, 3.4, ["#FF6F91", "#FFE066", "#C89BFF"][k]) for k in range(3)),
                                     "".join(tuft(45 + k * 135, 150, 1.6) + tuft(105 + k * 135, 150, 1.6) for k in range(3))]


def festival_objects(rng):
    yield "map_stage", 520, 340, [rect(20, 200, 480, 120, "#B8733A", "#8B5A33", 8, 8),
                                  rect(40, 40, 30, 170, "#8B5A33", "#5A3E2B", 5, 4) + rect(450, 40, 30, 170, "#8B5A33", "#5A3E2B", 5, 4),
                                  '<path d="M40,40 Q260,140 480,40 L480,20 L40,20 z" fill="#E74C3C" stroke="#B33A2E" stroke-width="6"/>',
                                  "".join(poly([(70 + k * 48, 60 + 30 * math.sin(k / 8 * math.pi)), (110 + k * 48, 60 + 30 * math.sin(k / 8 * math.pi)),
                                                (90 + k * 48, 95 + 30 * math.sin(k / 8 * math.pi))], ["#FFD75E", "#8CC4FF", "#7ED492"][k % 3], "#FFFFFF", 3) for k in range(8)),
                                  circle(260, 170, 22, "#FFD75E", "#E39C3A", 5)]
    yield "map_carousel", 420, 420, [poly([(40, 140), (210, 30), (380, 140)], "#FF8FB1", "#D9607F", 8),
                                     rect(40, 140, 340, 30, "#FFD75E", "#E39C3A", 6, 6),
                                     "".join(f'<path d="M{80 + k * 87},170 L{80 + k * 87},330" stroke="#E39C3A" stroke-width="8"/>' for k in range(4)),
                                     "".join(f'<ellipse cx="{80 + k * 87}" cy="{250 + (k % 2) * 30}" rx="34" ry="20" fill="#FFFFFF" stroke="#C9B8A2" stroke-width="5"/>' for k in range(4)),
                                     '<ellipse cx="210" cy="350" rx="190" ry="40" fill="#8CC4FF" stroke="#5C97DB" stroke-width="7"/>']
    yield "map_lanterns", 520, 220, ['<path d="M10,40 Q260,140 510,40" stroke="#5A4867" stroke-width="5" fill="none"/>',
                                     "".join(rect(int(30 + k * 66), int(40 + 100 * (k / 7) * (1 - k / 7) * 1.6) + 6, 40, 56, ["#FF6F61", "#FFD75E", "#C89BFF", "#7ED492"][k % 4], "#5A4867", 4, 18) for k in range(8)),
                                     "".join(circle(int(50 + k * 66), int(40 + 100 * (k / 7) * (1 - k / 7) * 1.6) + 34, 10, "#FFF3B0") for k in range(8))]
    yield "map_cake_table", 400, 320, [rect(30, 200, 340, 30, "#FFFFFF", "#C9B8A2", 6, 6),
                                       '<path d="M30,230 L30,300 M370,230 L370,300" stroke="#C9B8A2" stroke-width="10"/>',
                                       rect(110, 120, 180, 80, "#FFB3C7", "#E3718F", 6, 12) + rect(140, 70, 120, 55, "#FFF4E8", "#E3718F", 6, 12),
                                       "".join(f'<rect x="{160 + k * 30}" y="40" width="8" height="30" fill="#8CC4FF"/><circle cx="{164 + k * 30}" cy="34" r="6" fill="#FFD75E"/>' for k in range(3)),
                                       circle(70, 185, 18, "#E74C3C") + circle(330, 185, 18, "#7ED492")]
    yield "map_balloon_arch", 460, 400, ["".join(circle(int(230 - 190 * math.cos(k / 10 * math.pi)), int(370 - 320 * math.sin(k / 10 * math.pi)), 30,
                                                        ["#FF6F91", "#FFD75E", "#8CC4FF", "#7ED492", "#C89BFF"][k % 5], "#FFFFFF", 3) for k in range(11)),
                                         '<path d="M40,370 L40,400 M420,370 L420,400" stroke="#8B5A33" stroke-width="10"/>',
                                         rect(170, 300, 120, 50, "#FFFFFF", "#C9B8A2", 5, 10)
                                         + '<path d="M230,342 C196,322 204,304 218,306 C226,307 230,314 230,318 '
                                           'C230,314 234,307 242,306 C256,304 264,322 230,342 z" fill="#FF6F91"/>',
                                         "".join(circle(int(230 - 190 * math.cos(k / 10 * math.pi)) - 9,
                                                        int(370 - 320 * math.sin(k / 10 * math.pi)) - 10, 8, "#FFFFFF")
                                                 .replace('fill="#FFFFFF"', 'fill="#FFFFFF" opacity="0.6"') for k in range(11))]


AREA_OBJECTS = [orchard_objects, mill_objects, seaside_objects, hilltop_objects, forest_objects, square_objects, festival_objects]


def objects():
    for k, make in enumerate(AREA_OBJECTS):
        rng = random.Random(300 + k)
        for n, item in enumerate(make(rng)):
            name, w, h, parts = item[:4]
            defs = item[4] if len(item) > 4 else ""
            pair(name, w, h, parts, 1000 + k * 10 + n, defs)


# --- areas added with `wagtide-content new-area` ---------------------------------------------------
# Each new_areas/map_area_<N>.json names the area's ground colours and its objects (picture name,
# label, size, colour). Until a drawing of its own replaces it here, an object is drawn as a small
# pavilion in its colour with its label on a sign, restored and neglected like the others.

def starting_parts(label, w, h, colour):
    roof = "#E07A5F" if colour != "#E07A5F" else "#5C97DB"
    base = rect(int(w * 0.1), int(h * 0.78), int(w * 0.8), int(h * 0.12), "#C9C2B5", "#8F897E", 6, 10)
    walls = rect(int(w * 0.2), int(h * 0.42), int(w * 0.6), int(h * 0.38), colour, "#5A4867", 6, 8)
    top = poly([(int(w * 0.12), int(h * 0.44)), (int(w * 0.5), int(h * 0.12)), (int(w * 0.88), int(h * 0.44))], roof, "#5A4867")
    door = rect(int(w * 0.43), int(h * 0.58), int(w * 0.14), int(h * 0.22), "#8B5A33", "#5A3E2B", 5, 8)
    sign = (rect(int(w * 0.22), int(h * 0.30), int(w * 0.56), int(h * 0.1), "#FFF4E8", "#B8733A", 4, 6) +
            f'<text x="{w // 2}" y="{int(h * 0.375)}" font-family="sans-serif" font-size="{int(h * 0.06)}" '
            f'text-anchor="middle" fill="#5A3E2B">{escape(label)}</text>')
    flowers = "".join(flower(int(w * x), int(h * 0.8), 2.4, c) for x, c in ((0.15, "#FF6F91"), (0.85, "#FFE066")))
    return [base, walls, top, door, sign, flowers]


def new_areas():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "new_areas")
    if not os.path.isdir(folder):
        return
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".json"):
            continue
        with open(os.path.join(folder, name)) as f:
            area = json.load(f)
        top, bottom = area["ground"]
        ground(area["area"], top, bottom, lambda rng: "", 1000 + area["area"], "")
        for n, obj in enumerate(area["objects"]):
            pair(obj["name"], obj["width"], obj["height"],
                 starting_parts(obj["label"], obj["width"], obj["height"], obj["colour"]),
                 5000 + area["area"] * 10 + n)


def draw():
    grounds()
    objects()
    new_areas()


if __name__ == "__main__":
    draw()
