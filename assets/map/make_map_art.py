#!/usr/bin/env python3
"""Draws the map's pictures as SVG files: the backdrop, the three areas' grounds, every object in
its neglected and its restored state, the markers and the map's button icons. Run it from any
folder; it writes next to itself. The files are plain SVG, so a designer can edit or replace any
of them (the manifest assets/pictures/map.json names them)."""
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
INK = "#5A4867"


def svg(w, h, body, vw=None, vh=None, defs=""):
    vw = vw or w
    vh = vh or h
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {vw} {vh}">\n<defs>{defs}</defs>\n{body}\n</svg>\n')


def write(name, text):
    with open(os.path.join(HERE, name + ".svg"), "w") as f:
        f.write(text)


def lin(id_, top, bottom):
    return (f'<linearGradient id="{id_}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def rad(id_, inner, outer):
    return (f'<radialGradient id="{id_}" cx="0.5" cy="0.45" r="0.6">'
            f'<stop offset="0" stop-color="{inner}"/><stop offset="1" stop-color="{outer}"/></radialGradient>')


def shadow(cx, cy, rx, ry, a=0.18):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#2E4A22" opacity="{a}"/>'


def tuft(x, y, s, colour="#5FA845"):
    return (f'<path d="M{x-8*s},{y} q{2*s},{-14*s} {4*s},{-20*s} q{1*s},{10*s} {3*s},{18*s} '
            f'q{2*s},{-12*s} {6*s},{-22*s} q{0},{12*s} {3*s},{24*s} z" fill="{colour}"/>')


def flower(x, y, s, petal, centre="#FFD75E"):
    parts = []
    for k in range(5):
        a = k * 72 * math.pi / 180
        parts.append(f'<circle cx="{x+math.cos(a)*6*s:.1f}" cy="{y+math.sin(a)*6*s:.1f}" r="{5*s:.1f}" fill="{petal}"/>')
    parts.append(f'<circle cx="{x}" cy="{y}" r="{3.6*s:.1f}" fill="{centre}"/>')
    return "".join(parts)


def weed(x, y, s, rng):
    parts = []
    for k in range(5):
        dx = rng.uniform(-14, 14) * s
        h = rng.uniform(30, 52) * s
        parts.append(f'<path d="M{x+dx:.1f},{y} c{-10*s:.1f},{-h/2:.1f} {8*s:.1f},{-h*0.7:.1f} {rng.uniform(-12,12)*s:.1f},{-h:.1f}" '
                     f'stroke="#6E7F2E" stroke-width="{4*s:.1f}" fill="none" stroke-linecap="round"/>')
    parts.append(f'<ellipse cx="{x}" cy="{y}" rx="{18*s}" ry="{6*s}" fill="#7A6A3A"/>')
    return "".join(parts)


# --- grounds -----------------------------------------------------------------------------------

AREA_COUNT = 10  # areas stacked from the home at the bottom to the festival meadow at the top
MAP_H = AREA_COUNT * 1300


def backdrop():
    rng = random.Random(3)
    body = [f'<rect width="1600" height="{MAP_H}" fill="url(#g)"/>']
    for _ in range(160 * AREA_COUNT // 3):
        x, y = rng.uniform(0, 1600), rng.uniform(0, MAP_H)
        body.append(tuft(x, y, rng.uniform(1.2, 2.2), rng.choice(["#7BC35A", "#86CC62", "#6DB64F"])))
    # The winding path that joins the areas, from the home up to the top of the map.
    path = [f"M800,{MAP_H}"]
    for k in range(AREA_COUNT):
        top = MAP_H - (k + 1) * 1300
        path.append(f"C700,{top + 1000} 1000,{top + 700} 820,{top + 650} C640,{top + 500} 900,{top + 200} 800,{top}")
    body.append(f'<path d="{" ".join(path)}" stroke="#E9D2A6" stroke-width="120" '
                'fill="none" stroke-linecap="round" opacity="0.9"/>')
    write("map_backdrop", svg(400, MAP_H // 4, "".join(body), 1600, MAP_H, lin("g", "#A6DC84", "#8FD06E")))


def ground(name, base_top, base_bottom, extra, seed):
    rng = random.Random(seed)
    body = [f'<rect x="0" y="0" width="1600" height="1300" rx="80" fill="url(#g)"/>']
    for _ in range(70):
        body.append(tuft(rng.uniform(40, 1560), rng.uniform(60, 1260), rng.uniform(1.4, 2.4),
                         rng.choice(["#6DB64F", "#7BC35A", "#5FA845"])))
    body.append(extra)
    write(name, svg(800, 650, "".join(body), 1600, 1300, lin("g", base_top, base_bottom)))


def grounds():
    house = ('<rect x="560" y="1150" width="480" height="170" rx="20" fill="#F6D7B0" stroke="#C98F5F" stroke-width="10"/>'
             '<path d="M520,1170 L800,1030 L1080,1170 z" fill="#E07A5F" stroke="#B55A45" stroke-width="10"/>'
             '<rect x="760" y="1210" width="80" height="110" rx="12" fill="#B5835A"/>'
             '<path d="M800,1140 C790,1000 760,900 800,820 C840,700 780,620 820,540" stroke="#E9D2A6" '
             'stroke-width="70" fill="none" stroke-linecap="round"/>')
    ground("map_area_0_ground", "#9ED67A", "#8BCB66", house, 10)
    park = ('<path d="M800,1300 C760,1100 880,950 800,760 C720,560 880,420 800,0" stroke="#E9D2A6" '
            'stroke-width="80" fill="none" stroke-linecap="round"/>'
            '<ellipse cx="850" cy="650" rx="330" ry="210" fill="#B7A27A" opacity="0.55"/>'
            '<circle cx="160" cy="160" r="90" fill="#4F9E3E"/><circle cx="230" cy="120" r="70" fill="#5DAE48"/>'
            '<circle cx="1480" cy="1150" r="95" fill="#4F9E3E"/><circle cx="1400" cy="1200" r="70" fill="#5DAE48"/>')
    ground("map_area_1_ground", "#A3D97E", "#93CF70", park, 11)
    lake = ('<path d="M0,0 L1600,0 L1600,420 C1300,560 1000,470 760,540 C520,610 260,520 0,600 z" fill="url(#lake)"/>'
            '<path d="M60,560 C300,490 520,590 760,520" stroke="#FFFFFF" stroke-width="10" opacity="0.5" fill="none"/>'
            '<path d="M200,1300 C260,1100 180,900 420,820" stroke="#E9D2A6" stroke-width="70" fill="none" stroke-linecap="round"/>')
    rng = random.Random(12)
    body = [f'<rect x="0" y="0" width="1600" height="1300" rx="80" fill="url(#g)"/>', lake]
    for _ in range(60):
        body.append(tuft(rng.uniform(40, 1560), rng.uniform(650, 1260), rng.uniform(1.4, 2.4),
                         rng.choice(["#6DB64F", "#7BC35A"])))
    write("map_area_2_ground", svg(800, 650, "".join(body), 1600, 1300,
                                   lin("g", "#A9DC86", "#94D070") + lin("lake", "#7CC8F2", "#5AB0E6")))


# --- objects: each a neglected and a restored picture ---------------------------------------------

def obj(name, w, h, body, defs=""):
    write(name, svg(w, h, body, w, h, defs))


def objects():
    rng = random.Random(5)
    # Area 0: weeds -> flower bed
    body = shadow(210, 250, 200, 40)
    for k in range(14):
        body += weed(rng.uniform(40, 380), rng.uniform(140, 260), rng.uniform(1.3, 2.0), rng)
    body += '<path d="M60,250 l30,-20 l20,18" stroke="#8C7B6B" stroke-width="8" fill="none"/>'
    obj("map_weeds", 420, 300, body)
    body = shadow(210, 255, 200, 40)
    body += '<rect x="20" y="150" width="380" height="120" rx="50" fill="#9B6B45" stroke="#7A4E2E" stroke-width="8"/>'
    body += '<rect x="36" y="160" width="348" height="70" rx="34" fill="#6E4A2E"/>'
    for k in range(9):
        x = 60 + k * 38
        body += f'<path d="M{x},200 l0,-50" stroke="#4F9E3E" stroke-width="7"/>'
        body += flower(x, 140 + (k % 2) * 14, 2.6, ["#FF8FB1", "#FFB36B", "#C89BFF", "#FF6F91"][k % 4])
    obj("map_flower_bed", 420, 300, body)

    # Area 0: broken fence -> picket fence
    body = ""
    for k in range(11):
        x = 40 + k * 128
        lean = rng.choice([-18, 12, 0, 25, -30, 8])
        top = rng.choice([40, 70, 30, 90])
        if k in (3, 7):
            continue
        body += f'<g transform="rotate({lean} {x} 200)"><path d="M{x-22},200 L{x-22},{top+20} L{x},{top} L{x+22},{top+20} L{x+22},200 z" fill="#B9A58C" stroke="#7D6A55" stroke-width="7"/></g>'
    body += '<path d="M20,120 L600,140 M760,110 L1380,150" stroke="#9C8670" stroke-width="16" stroke-linecap="round"/>'
    body += '<path d="M620,160 l40,40 l30,-20" stroke="#7D6A55" stroke-width="8" fill="none"/>'
    obj("map_fence_broken", 1400, 220, body)
    body = '<path d="M10,110 L1390,110 M10,170 L1390,170" stroke="#F2E7D8" stroke-width="20" stroke-linecap="round"/>'
    for k in range(11):
        x = 40 + k * 128
        body += f'<path d="M{x-24},205 L{x-24},46 L{x},20 L{x+24},46 L{x+24},205 z" fill="#FFFFFF" stroke="#C9B8A2" stroke-width="7"/>'
    obj("map_fence", 1400, 220, body)

    # Area 0: junk pile -> dog house
    body = shadow(190, 270, 170, 30)
    body += '<rect x="40" y="120" width="140" height="130" fill="#B58B5A" stroke="#7D5A35" stroke-width="8" transform="rotate(-8 110 185)"/>'
    body += '<circle cx="250" cy="215" r="60" fill="#4A4A4A"/><circle cx="250" cy="215" r="28" fill="#8A8F7A"/>'
    body += '<rect x="150" y="60" width="110" height="90" fill="#C9A26E" stroke="#7D5A35" stroke-width="8" transform="rotate(14 205 105)"/>'
    body += '<path d="M300,120 l50,90 l-40,10 z" fill="#9AA0A6" stroke="#6E747A" stroke-width="6"/>'
    body += weed(60, 265, 1.4, rng) + weed(330, 262, 1.2, rng)
    obj("map_junk", 380, 300, body)
    body = shadow(190, 275, 170, 28)
    body += '<rect x="60" y="120" width="260" height="150" rx="10" fill="#E6A15A" stroke="#B8733A" stroke-width="9"/>'
    body += '<path d="M30,140 L190,30 L350,140 z" fill="#E07A5F" stroke="#B55A45" stroke-width="9" stroke-linejoin="round"/>'
    body += '<path d="M150,270 L150,200 A40,40 0 0 1 230,200 L230,270 z" fill="#5A3E2B"/>'
    body += '<rect x="150" y="86" width="80" height="30" rx="12" fill="#FFF4E8" stroke="#B8733A" stroke-width="5"/>'
    body += '<ellipse cx="300" cy="262" rx="34" ry="14" fill="#FF8FB1" stroke="#D9607F" stroke-width="5"/>'
    obj("map_dog_house", 380, 300, body)

    # Area 0: dry pool -> pool
    body = shadow(180, 200, 170, 34)
    body += '<ellipse cx="180" cy="130" rx="165" ry="90" fill="#D6C6A8" stroke="#A48E6A" stroke-width="10"/>'
    body += '<ellipse cx="180" cy="140" rx="130" ry="62" fill="#BFAE8C"/>'
    body += '<path d="M90,140 l30,-10 l10,20 l30,-15 M200,120 l25,18 l30,-8 M150,170 l20,-12" stroke="#8E7A58" stroke-width="5" fill="none"/>'
    body += '<circle cx="250" cy="160" r="12" fill="#8C7B6B"/>'
    obj("map_pool_dry", 360, 240, body)
    body = shadow(180, 200, 170, 34)
    body += '<ellipse cx="180" cy="130" rx="165" ry="90" fill="#FFB3C7" stroke="#E3718F" stroke-width="10"/>'
    body += '<ellipse cx="180" cy="138" rx="132" ry="64" fill="url(#w)"/>'
    body += '<path d="M100,130 q20,-10 40,0 t40,0 M180,155 q20,-10 40,0" stroke="#FFFFFF" stroke-width="6" fill="none" opacity="0.7"/>'
    body += '<circle cx="250" cy="128" r="18" fill="#FFD75E"/><circle cx="262" cy="120" r="8" fill="#FFD75E"/><path d="M268,120 l10,3 l-10,3 z" fill="#FF9F43"/>'
    obj("map_pool", 360, 240, body, lin("w", "#9BE3FF", "#53B8F0"))

    # Area 0: muddy patch -> picnic table
    body = shadow(190, 190, 180, 30)
    body += '<ellipse cx="190" cy="150" rx="170" ry="60" fill="#7B5E3F"/><ellipse cx="160" cy="140" rx="60" ry="20" fill="#8E6E4C"/>'
    body += '<rect x="80" y="90" width="200" height="24" fill="#9C7A55" transform="rotate(20 180 100)"/>'
    body += '<rect x="230" y="110" width="16" height="70" fill="#7D5A35" transform="rotate(-35 238 145)"/>'
    obj("map_mud", 380, 220, body)
    body = shadow(190, 200, 180, 24)
    body += '<rect x="60" y="60" width="260" height="40" rx="10" fill="#D9A066" stroke="#A8743F" stroke-width="7"/>'
    body += '<rect x="90" y="100" width="20" height="90" fill="#A8743F"/><rect x="270" y="100" width="20" height="90" fill="#A8743F"/>'
    body += '<rect x="30" y="140" width="320" height="26" rx="8" fill="#D9A066" stroke="#A8743F" stroke-width="6"/>'
    body += '<rect x="120" y="40" width="60" height="22" rx="6" fill="#FF6F91"/><circle cx="240" cy="48" r="16" fill="#FFD75E"/>'
    body += '<path d="M60,60 L320,60 L320,74 L60,74 z" fill="#FFFFFF" opacity="0.6"/>'
    obj("map_picnic_table", 380, 220, body)

    # The tool shed's plot (its building is drawn by the buildings)
    body = shadow(150, 265, 140, 26)
    body += '<rect x="30" y="150" width="240" height="110" rx="18" fill="#C7A878" stroke="#9C7F52" stroke-width="7" stroke-dasharray="18 10"/>'
    body += '<rect x="140" y="60" width="14" height="130" fill="#8B6A45"/>'
    body += '<rect x="70" y="40" width="160" height="70" rx="12" fill="#F6E3C1" stroke="#8B6A45" stroke-width="7"/>'
    body += '<path d="M110,75 l25,-18 l25,18 v22 h-50 z" fill="#E07A5F"/>'
    obj("map_shed_plot", 300, 300, body)

    # Area 1: fallen benches -> benches
    body = shadow(200, 190, 180, 28)
    body += '<rect x="40" y="100" width="300" height="30" rx="8" fill="#9C8670" transform="rotate(15 190 115)"/>'
    body += '<rect x="60" y="60" width="120" height="26" rx="8" fill="#8A7560" transform="rotate(-25 120 73)"/>'
    body += '<rect x="250" y="140" width="16" height="60" fill="#555" transform="rotate(60 258 170)"/>'
    body += weed(80, 190, 1.3, rng) + weed(330, 185, 1.2, rng)
    obj("map_benches_broken", 400, 220, body)
    body = shadow(200, 195, 180, 26)
    body += '<rect x="40" y="60" width="320" height="26" rx="8" fill="#E6A15A" stroke="#B8733A" stroke-width="6"/>'
    body += '<rect x="40" y="96" width="320" height="26" rx="8" fill="#E6A15A" stroke="#B8733A" stroke-width="6"/>'
    body += '<rect x="30" y="130" width="340" height="28" rx="8" fill="#F0B56E" stroke="#B8733A" stroke-width="6"/>'
    body += '<rect x="60" y="150" width="18" height="45" fill="#5A4867"/><rect x="322" y="150" width="18" height="45" fill="#5A4867"/>'
    obj("map_benches", 400, 220, body)

    # Area 1: dry pond -> pond with ducks
    body = '<ellipse cx="300" cy="200" rx="290" ry="185" fill="#A89070" stroke="#8A7455" stroke-width="12"/>'
    body += '<ellipse cx="300" cy="215" rx="230" ry="135" fill="#9A8262"/>'
    body += '<path d="M150,200 l60,-20 l20,40 l70,-30 M330,260 l40,-30 l50,20 M260,140 l30,30" stroke="#75603F" stroke-width="7" fill="none"/>'
    body += '<rect x="380" y="180" width="60" height="40" fill="#C0C0C0" transform="rotate(20 410 200)"/>'
    obj("map_pond_dry", 600, 400, body)
    body = '<ellipse cx="300" cy="200" rx="290" ry="185" fill="#B7C9A0" stroke="#8FA878" stroke-width="12"/>'
    body += '<ellipse cx="300" cy="212" rx="240" ry="140" fill="url(#w)"/>'
    body += '<path d="M160,190 q30,-14 60,0 t60,0 M300,250 q30,-14 60,0" stroke="#FFFFFF" stroke-width="7" fill="none" opacity="0.7"/>'
    for (x, y) in ((230, 220), (370, 180)):
        body += f'<ellipse cx="{x}" cy="{y}" rx="34" ry="22" fill="#FFFFFF"/><circle cx="{x+26}" cy="{y-22}" r="16" fill="#FFFFFF"/><path d="M{x+40},{y-22} l16,4 l-16,5 z" fill="#FF9F43"/>'
    body += '<circle cx="120" cy="270" r="26" fill="#4FAE5E"/><circle cx="470" cy="130" r="22" fill="#4FAE5E"/>'
    body += flower(120, 262, 1.8, "#FF8FB1")
    obj("map_pond", 600, 400, body, lin("w", "#8FDCFF", "#4FAEE8"))

    # Area 1: dead flowers -> flowers
    body = shadow(180, 230, 160, 30)
    body += '<rect x="30" y="150" width="300" height="80" rx="30" fill="#8E7A5E" stroke="#6E5A40" stroke-width="7"/>'
    for k in range(7):
        x = 60 + k * 40
        body += f'<path d="M{x},170 q10,-40 -10,-70" stroke="#8A7B4A" stroke-width="6" fill="none"/><circle cx="{x-10}" cy="100" r="9" fill="#8E7A5E"/>'
    obj("map_flowers_dead", 360, 260, body)
    body = shadow(180, 235, 160, 30)
    body += '<rect x="30" y="150" width="300" height="80" rx="30" fill="#9B6B45" stroke="#7A4E2E" stroke-width="7"/>'
    for k in range(7):
        x = 60 + k * 40
        body += f'<path d="M{x},170 l0,-60" stroke="#4F9E3E" stroke-width="7"/>' + flower(x, 100 - (k % 3) * 12, 3.0, ["#FF6F91", "#FFB36B", "#C89BFF", "#FFE066"][k % 4])
    obj("map_flowers", 360, 260, body)

    # Area 1: broken gazebo -> gazebo
    body = shadow(200, 330, 190, 34)
    body += '<rect x="60" y="150" width="24" height="180" fill="#9C8670" transform="rotate(-6 72 240)"/>'
    body += '<rect x="310" y="200" width="24" height="130" fill="#9C8670" transform="rotate(18 322 265)"/>'
    body += '<path d="M40,170 L200,60 L300,130" stroke="#8A7560" stroke-width="22" fill="none" stroke-linecap="round"/>'
    body += '<rect x="120" y="290" width="160" height="30" fill="#7D6A55" transform="rotate(-12 200 305)"/>'
    body += weed(200, 330, 1.6, rng)
    obj("map_gazebo_broken", 400, 360, body)
    body = shadow(200, 335, 190, 30)
    body += '<path d="M20,150 L200,30 L380,150 z" fill="#8CC4FF" stroke="#5C97DB" stroke-width="10" stroke-linejoin="round"/>'
    body += '<rect x="40" y="150" width="320" height="24" rx="8" fill="#FFFFFF" stroke="#C9B8A2" stroke-width="5"/>'
    for x in (60, 150, 250, 340):
        body += f'<rect x="{x-10}" y="174" width="20" height="140" fill="#FFFFFF" stroke="#C9B8A2" stroke-width="5"/>'
    body += '<rect x="30" y="310" width="340" height="26" rx="8" fill="#F2E7D8" stroke="#C9B8A2" stroke-width="5"/>'
    body += '<circle cx="200" cy="24" r="14" fill="#FFD75E"/>'
    obj("map_gazebo", 400, 360, body)

    # Area 2: litter -> wildflowers
    body = shadow(210, 220, 190, 30)
    body += '<rect x="60" y="150" width="60" height="36" fill="#D9534F" transform="rotate(-20 90 168)"/>'
    body += '<path d="M200,180 l40,-30 l30,36 z" fill="#F2F2F2" stroke="#B0B0B0" stroke-width="5"/>'
    body += '<rect x="290" y="150" width="30" height="64" rx="8" fill="#6FB1D6" transform="rotate(70 305 182)"/>'
    body += '<circle cx="160" cy="200" r="16" fill="#A0A0A0"/>'
    body += weed(120, 215, 1.2, rng) + weed(260, 215, 1.3, rng)
    obj("map_litter", 420, 260, body)
    body = ""
    for k in range(16):
        x, y = rng.uniform(30, 390), rng.uniform(120, 230)
        body += f'<path d="M{x:.0f},{y+30:.0f} l0,-30" stroke="#4F9E3E" stroke-width="5"/>' + flower(x, y, 2.2, rng.choice(["#FF8FB1", "#FFFFFF", "#C89BFF", "#FFE066"]))
    obj("map_wildflowers", 420, 260, body)

    # Area 2: broken jetty -> jetty
    body = ""
    for k in range(6):
        if k in (2, 4):
            continue
        body += f'<rect x="{40+k*70}" y="100" width="60" height="120" rx="6" fill="#8A7560" stroke="#6E5A40" stroke-width="5" transform="rotate({rng.choice([-10,6,14])} {70+k*70} 160)"/>'
    body += '<rect x="60" y="200" width="14" height="70" fill="#5E4A36"/><rect x="330" y="210" width="14" height="60" fill="#5E4A36" transform="rotate(20 337 240)"/>'
    obj("map_jetty_broken", 460, 300, body)
    body = ""
    for k in range(6):
        body += f'<rect x="{40+k*66}" y="100" width="60" height="120" rx="6" fill="#E6A15A" stroke="#B8733A" stroke-width="5"/>'
    for x in (60, 200, 340):
        body += f'<rect x="{x}" y="210" width="16" height="70" fill="#8B5A33"/>'
    body += '<path d="M420,100 l0,-70 l30,12 l-30,12" fill="#FF6F91" stroke="#B8733A" stroke-width="4"/>'
    obj("map_jetty", 460, 300, body)

    # Area 2: fallen tree -> picnic blanket
    body = shadow(220, 230, 200, 30)
    body += '<rect x="40" y="150" width="340" height="70" rx="35" fill="#8B5A33" stroke="#6A4226" stroke-width="8" transform="rotate(-8 210 185)"/>'
    body += '<circle cx="70" cy="175" r="30" fill="#C89A6A" stroke="#6A4226" stroke-width="6"/>'
    body += '<path d="M330,140 l50,-60 M300,150 l20,-70" stroke="#6A4226" stroke-width="12" stroke-linecap="round"/>'
    body += '<circle cx="380" cy="80" r="30" fill="#8A8F4A"/>'
    obj("map_fallen_tree", 440, 260, body)
    body = shadow(220, 230, 200, 26)
    body += '<path d="M60,140 L380,120 L410,220 L30,235 z" fill="#FF8FB1" stroke="#E3718F" stroke-width="7"/>'
    body += '<path d="M140,135 L120,230 M220,130 L215,228 M300,125 L310,225 M45,185 L395,170" stroke="#FFFFFF" stroke-width="10" opacity="0.8"/>'
    body += '<path d="M250,90 l80,0 l-10,50 l-60,0 z" fill="#D9A066" stroke="#A8743F" stroke-width="6"/>'
    body += '<path d="M260,90 q30,-40 60,0" stroke="#A8743F" stroke-width="6" fill="none"/>'
    body += '<circle cx="140" cy="160" r="20" fill="#E74C3C"/><path d="M140,140 l4,-10" stroke="#4F9E3E" stroke-width="4"/>'
    obj("map_picnic_blanket", 440, 260, body)

    # Area 2: sunk boat -> boat
    body = '<path d="M40,160 Q200,230 360,140 L330,200 Q200,250 70,210 z" fill="#6E5A40" stroke="#4E3E2C" stroke-width="7"/>'
    body += '<path d="M60,170 q140,40 280,-20" stroke="#4E3E2C" stroke-width="6" fill="none"/>'
    body += '<path d="M20,190 q40,-10 80,0 t80,0 t80,0 t80,0 t80,0" stroke="#FFFFFF" stroke-width="6" fill="none" opacity="0.6"/>'
    obj("map_boat_sunk", 400, 260, body)
    body = '<path d="M40,150 L360,150 L320,220 L80,220 z" fill="#FF6F61" stroke="#C9483D" stroke-width="8" stroke-linejoin="round"/>'
    body += '<rect x="60" y="140" width="280" height="18" rx="6" fill="#FFFFFF"/>'
    body += '<rect x="194" y="30" width="12" height="120" fill="#8B5A33"/><path d="M206,36 L300,130 L206,130 z" fill="#FFFFFF" stroke="#C9B8A2" stroke-width="5"/>'
    body += '<path d="M20,235 q40,-10 80,0 t80,0 t80,0 t80,0 t80,0" stroke="#FFFFFF" stroke-width="6" fill="none" opacity="0.6"/>'
    obj("map_boat", 400, 260, body)


# --- markers and icons ------------------------------------------------------------------------------

def markers():
    body = shadow(75, 176, 38, 10, 0.3)
    body += '<path d="M75,178 C40,130 8,100 8,66 A67,67 0 1 1 142,66 C142,100 110,130 75,178 z" fill="url(#p)" stroke="#FFFFFF" stroke-width="8"/>'
    body += '<circle cx="75" cy="66" r="44" fill="#FFFFFF"/>'
    # a hammer and a broom crossed: something to fix here
    body += '<g transform="rotate(-35 75 66)"><rect x="70" y="34" width="10" height="64" rx="4" fill="#B8733A"/><rect x="56" y="26" width="38" height="18" rx="5" fill="#7D8A99"/></g>'
    body += '<g transform="rotate(35 75 66)"><rect x="71" y="30" width="8" height="52" rx="3" fill="#D9A066"/><path d="M60,80 L90,80 L96,104 L54,104 z" fill="#FFC56E" stroke="#E39C3A" stroke-width="3"/></g>'
    write("map_marker", svg(150, 186, body, 150, 186, rad("p", "#FFB3C7", "#E3718F")))
    body = '<circle cx="42" cy="42" r="38" fill="#7ED492" stroke="#FFFFFF" stroke-width="7"/>'
    body += '<path d="M24,43 L37,56 L61,30" stroke="#FFFFFF" stroke-width="10" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
    write("map_marker_ready", svg(84, 84, body))
    body = shadow(95, 180, 60, 12, 0.3)
    body += '<circle cx="95" cy="92" r="86" fill="url(#glow)"/>'
    body += '<rect x="40" y="90" width="110" height="80" rx="10" fill="#FF6F91" stroke="#D9507A" stroke-width="6"/>'
    body += '<rect x="30" y="66" width="130" height="34" rx="10" fill="#FF8FB1" stroke="#D9507A" stroke-width="6"/>'
    body += '<rect x="86" y="66" width="18" height="104" fill="#FFD75E"/>'
    body += '<path d="M95,66 C70,30 40,44 60,64 M95,66 C120,30 150,44 130,64" stroke="#FFD75E" stroke-width="12" fill="none" stroke-linecap="round"/>'
    write("map_reward_marker", svg(190, 190, body, 190, 190, rad("glow", "#FFF3B0", "#FFF3B000")))
    # board icon: a little 3x3 board with a star
    body = ''
    for r in range(3):
        for c in range(3):
            body += f'<rect x="{14+c*36}" y="{14+r*36}" width="32" height="32" rx="8" fill="{"#FFFAF3" if (r+c)%2==0 else "#F8E9DA"}" stroke="#E3B98F" stroke-width="3"/>'
    body += '<path d="M68,40 l7,15 l16,2 l-12,11 l3,16 l-14,-8 l-14,8 l3,-16 l-12,-11 l16,-2 z" fill="#FFCB47" stroke="#E39C3A" stroke-width="3"/>'
    write("map_board", svg(136, 136, body))
    # tasks icon: a clipboard with ticks
    body = '<rect x="22" y="18" width="92" height="110" rx="14" fill="#FFFFFF" stroke="#5C97DB" stroke-width="7"/>'
    body += '<rect x="46" y="8" width="44" height="22" rx="8" fill="#5C97DB"/>'
    for k in range(3):
        y = 52 + k * 26
        body += f'<path d="M36,{y} l7,7 l12,-13" stroke="#52AE68" stroke-width="6" fill="none" stroke-linecap="round"/><rect x="62" y="{y-4}" width="40" height="8" rx="4" fill="#C9D6E8"/>'
    write("map_tasks", svg(136, 136, body))
    # introduction picture: a paw-print signpost in a meadow
    body = '<ellipse cx="180" cy="250" rx="170" ry="40" fill="#9ED67A"/>'
    body += '<rect x="168" y="80" width="24" height="180" rx="6" fill="#B8733A"/>'
    body += '<path d="M60,70 L260,70 L300,110 L260,150 L60,150 z" fill="#FFE2B8" stroke="#B8733A" stroke-width="8" stroke-linejoin="round"/>'
    body += '<circle cx="150" cy="112" r="18" fill="#E07A5F"/>' + "".join(
        f'<circle cx="{150+dx}" cy="{112+dy}" r="8" fill="#E07A5F"/>' for dx, dy in ((-20, -20), (-6, -30), (10, -30), (24, -20)))
    body += flower(80, 240, 3, "#FF8FB1") + flower(290, 236, 3, "#C89BFF") + flower(240, 256, 2.4, "#FFE066")
    write("map_intro", svg(360, 300, body))


def fog():
    # Soft clouds over an area that has not opened yet, with a padlock in the middle.
    rng = random.Random(21)
    body = '<rect x="0" y="0" width="1600" height="1300" rx="80" fill="#F4F1FA" opacity="0.72"/>'
    for _ in range(26):
        x, y, r = rng.uniform(80, 1520), rng.uniform(80, 1220), rng.uniform(120, 230)
        body += f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.0f}" fill="#FFFFFF" opacity="0.55"/>'
    body += '<circle cx="800" cy="650" r="130" fill="#FFFFFF" stroke="#D8CDE6" stroke-width="10"/>'
    body += '<path d="M750,640 L750,590 A50,50 0 0 1 850,590 L850,640" stroke="#9C8BA8" stroke-width="22" fill="none"/>'
    body += '<rect x="725" y="630" width="150" height="110" rx="22" fill="#B48CFF" stroke="#8C64D8" stroke-width="8"/>'
    body += '<circle cx="800" cy="680" r="14" fill="#FFFFFF"/><rect x="793" y="684" width="14" height="30" rx="6" fill="#FFFFFF"/>'
    write("map_fog", svg(800, 650, body, 1600, 1300))


if __name__ == "__main__":
    import make_later_areas_art

    fog()
    backdrop()
    grounds()
    objects()
    markers()
    make_later_areas_art.draw()
