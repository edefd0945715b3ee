#!/usr/bin/env python3
"""Draws the scenery beside the portrait game in a wide window: side_scenery_left.svg and
side_scenery_right.svg, each 1400 x 1920 units (the game's height), in the soft flat style of the
map and the puppies. The left one is the puppy's garden (a blossom tree, the doghouse, a picket
fence, a ball), the right one the park (a pond with lilies, a bench, a kite, a lamp). Both melt
into the game's cream at the edge that meets the game, and at the window's far edge. Run it again
after changing the drawing; the SVG files are committed (the manifest assets/pictures/backdrop.json
names them)."""
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 1400, 1920
CREAM = "#FFF4E8"
INK = "#5A4867"


def lin(id_, stops, y1, y2):
    """A top-to-bottom gradient in the picture's own units, of opaque stops (the game's SVG
    renderer reads neither bounding-box gradient units nor stop opacity)."""
    body = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return (f'<linearGradient id="{id_}" gradientUnits="userSpaceOnUse" x1="0" y1="{y1}" x2="0" '
            f'y2="{y2}">{body}</linearGradient>')


def cloud(x, y, s, a=0.9):
    parts = [(0, 0, 70), (60, -30, 80), (130, -5, 65), (190, 10, 50), (-50, 15, 50)]
    body = "".join(f'<circle cx="{x + dx * s:.1f}" cy="{y + dy * s:.1f}" r="{r * s:.1f}"/>'
                   for dx, dy, r in parts)
    base = f'<rect x="{x - 90 * s:.1f}" y="{y:.1f}" width="{320 * s:.1f}" height="{60 * s:.1f}" rx="{30 * s:.1f}"/>'
    return f'<g fill="#FFFFFF" opacity="{a}">{body}{base}</g>'


def hill(y, amplitude, colour, phase, waves=1.3):
    points = []
    for i in range(0, 29):
        x = i * W / 28
        points.append(f"{x:.1f},{y + amplitude * math.sin(phase + i / 28 * math.pi * 2 * waves):.1f}")
    return f'<path d="M0,{H} L{" L".join(points)} L{W},{H} Z" fill="{colour}"/>'


def tuft(x, y, s, colour="#6DB64F"):
    return (f'<path d="M{x:.1f},{y:.1f} q{3 * s:.1f},{-22 * s:.1f} {6 * s:.1f},{-32 * s:.1f} '
            f'q{2 * s:.1f},{16 * s:.1f} {5 * s:.1f},{28 * s:.1f} q{3 * s:.1f},{-19 * s:.1f} {9 * s:.1f},{-35 * s:.1f} '
            f'q0,{19 * s:.1f} {5 * s:.1f},{39 * s:.1f} z" fill="{colour}"/>')


def flower(x, y, s, petal, centre="#FFE27A"):
    body = "".join(
        f'<circle cx="{x + math.cos(a) * 13 * s:.1f}" cy="{y + math.sin(a) * 13 * s:.1f}" r="{10 * s:.1f}" fill="{petal}"/>'
        for a in (k * math.pi * 2 / 5 for k in range(5)))
    stem = (f'<path d="M{x:.1f},{y + 8 * s:.1f} q{-4 * s:.1f},{30 * s:.1f} 0,{54 * s:.1f}" '
            f'stroke="#5FA845" stroke-width="{5 * s:.1f}" fill="none" stroke-linecap="round"/>')
    return stem + body + f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{8 * s:.1f}" fill="{centre}"/>'


def paws(x, y, angle, count, colour="#C9B6D8"):
    out = []
    for k in range(count):
        side = 18 if k % 2 else -18
        px = x + math.cos(angle) * 70 * k - math.sin(angle) * side
        py = y + math.sin(angle) * 70 * k + math.cos(angle) * side
        out.append(f'<g fill="{colour}" opacity="0.8" transform="translate({px:.1f},{py:.1f}) rotate({math.degrees(angle) + 90:.1f})">'
                   '<ellipse cx="0" cy="6" rx="13" ry="11"/><circle cx="-12" cy="-10" r="5"/>'
                   '<circle cx="-4" cy="-16" r="5"/><circle cx="5" cy="-16" r="5"/>'
                   '<circle cx="13" cy="-10" r="5"/></g>')
    return "".join(out)


def butterfly(x, y, s, colour):
    return (f'<g transform="translate({x},{y}) scale({s})">'
            f'<ellipse cx="-14" cy="-8" rx="16" ry="12" fill="{colour}"/>'
            f'<ellipse cx="14" cy="-8" rx="16" ry="12" fill="{colour}"/>'
            f'<ellipse cx="-10" cy="10" rx="10" ry="8" fill="{colour}" opacity="0.8"/>'
            f'<ellipse cx="10" cy="10" rx="10" ry="8" fill="{colour}" opacity="0.8"/>'
            f'<rect x="-3" y="-16" width="6" height="32" rx="3" fill="{INK}"/></g>')


def sky_and_land(rng, mirror):
    """What both sides share: the sky, clouds, hills and the meadow, with grass and flowers."""
    defs = [lin("sky", [(0, "#C4E4FF"), (0.55, "#E4F3FF"), (1, CREAM)], 0, 1180),
            lin("meadow", [(0, "#A6DC84"), (1, "#7FC763")], 1200, H)]
    body = [f'<rect width="{W}" height="{H}" fill="{CREAM}"/>',
            f'<rect width="{W}" height="1180" fill="url(#sky)"/>']
    if not mirror:  # one sun, over the garden
        for r, a in ((230, 0.12), (180, 0.18), (135, 0.3)):  # its glow, ring by ring
            body.append(f'<circle cx="360" cy="300" r="{r}" fill="#FFF3B0" opacity="{a}"/>')
        body.append('<circle cx="360" cy="300" r="96" fill="#FFE9A0"/>')
    for x, y, s in ((180, 520, 1.1), (820, 360, 0.9), (1080, 700, 0.7), (420, 860, 0.6)):
        body.append(cloud(x if not mirror else W - x - 140, y, s))
    body.append(hill(1020, 40, "#D7EFC8", 0.4 + mirror))
    body.append(hill(1120, 50, "#BFE6AB", 1.7 + mirror, 1.1))
    body.append(hill(1240, 36, "url(#meadow)", 2.6 + mirror, 0.8))
    for _ in range(70):
        x = rng.uniform(0, W)
        y = rng.uniform(1290, H - 10)
        s = 0.7 + (y - 1290) / 700
        body.append(tuft(x, y, s, rng.choice(["#6DB64F", "#86CC62", "#5FA845"])))
    for _ in range(26):
        x = rng.uniform(60, W - 60)
        y = rng.uniform(1330, H - 80)
        s = 0.8 + (y - 1330) / 600
        body.append(flower(x, y, s, rng.choice(["#FF8FB1", "#FFC56E", "#B48CFF", "#FFFFFF", "#8CC4FF"])))
    return defs, body


def fades(mirror):
    """Cream over the edge that meets the game and the window's far edge, in strips of rising
    opacity (the game's SVG renderer reads no stop opacity)."""
    def band(x0, width, towards_right):
        strips = 14
        out = []
        for k in range(strips):
            a = (k + 1) / strips if towards_right else (strips - k) / strips
            out.append(f'<rect x="{x0 + k * width / strips:.1f}" y="0" width="{width / strips + 0.6:.1f}" '
                       f'height="{H}" fill="{CREAM}" opacity="{a * a:.3f}"/>')
        return "".join(out)
    if not mirror:  # the game stands at the right edge
        return [], [band(W - 160, 160, True), band(0, 220, False)]
    return [], [band(0, 160, False), band(W - 220, 220, True)]


def tree(x, y, s):
    out = [f'<ellipse cx="{x}" cy="{y + 10}" rx="{170 * s}" ry="{34 * s}" fill="#2E4A22" opacity="0.16"/>',
           f'<path d="M{x - 34 * s},{y} q{14 * s},{-170 * s} {-6 * s},{-330 * s} l{80 * s},0 '
           f'q{-22 * s},{160 * s} {-6 * s},{330 * s} z" fill="#A8784F"/>',
           f'<path d="M{x - 4 * s},{y - 230 * s} q{-60 * s},{-40 * s} {-90 * s},{-100 * s}" stroke="#A8784F" '
           f'stroke-width="{22 * s}" fill="none" stroke-linecap="round"/>']
    for dx, dy, r, c in ((-120, -420, 150, "#7FC763"), (110, -440, 160, "#86CC62"), (0, -560, 170, "#97D778"),
                         (-40, -380, 140, "#8FD06E"), (150, -330, 110, "#7FC763"), (-170, -300, 100, "#86CC62")):
        out.append(f'<circle cx="{x + dx * s:.1f}" cy="{y + dy * s:.1f}" r="{r * s:.1f}" fill="{c}"/>')
    rng = random.Random(11)
    for _ in range(34):
        a = rng.uniform(0, math.pi * 2)
        d = rng.uniform(0, 230)
        bx = x + math.cos(a) * d * s
        by = y - 440 * s + math.sin(a) * d * 0.8 * s
        out.append(f'<circle cx="{bx:.1f}" cy="{by:.1f}" r="{rng.uniform(9, 15) * s:.1f}" fill="#FFC2D6"/>'
                   f'<circle cx="{bx:.1f}" cy="{by:.1f}" r="{4 * s:.1f}" fill="#FF8FB1"/>')
    return "".join(out)


def doghouse(x, y, s):
    return (f'<g transform="translate({x},{y}) scale({s})">'
            '<ellipse cx="0" cy="8" rx="200" ry="30" fill="#2E4A22" opacity="0.16"/>'
            '<rect x="-150" y="-200" width="300" height="206" rx="16" fill="#FFD9A8"/>'
            '<rect x="-150" y="-200" width="300" height="206" rx="16" fill="none" stroke="#E8B98A" stroke-width="6"/>'
            + "".join(f'<line x1="-150" y1="{-200 + k * 40}" x2="150" y2="{-200 + k * 40}" stroke="#F0C593" stroke-width="4"/>'
                      for k in range(1, 5)) +
            '<path d="M-190,-190 L0,-350 L190,-190 Z" fill="#E85A74"/>'
            '<path d="M-190,-190 L0,-350 L190,-190" stroke="#B8415A" stroke-width="14" fill="none" stroke-linejoin="round"/>'
            '<path d="M-70,6 L-70,-90 A70,70 0 0 1 70,-90 L70,6 Z" fill="#6B4A5A"/>'
            '<rect x="-70" y="-250" width="140" height="46" rx="23" fill="#FFFFFF"/>'
            '<g transform="translate(0,-227)"><rect x="-34" y="-8" width="68" height="16" rx="8" fill="#E8B98A"/>'
            '<circle cx="-36" cy="-9" r="11" fill="#E8B98A"/><circle cx="-36" cy="9" r="11" fill="#E8B98A"/>'
            '<circle cx="36" cy="-9" r="11" fill="#E8B98A"/><circle cx="36" cy="9" r="11" fill="#E8B98A"/></g>'
            '<ellipse cx="0" cy="2" rx="60" ry="14" fill="#B48CFF" opacity="0.8"/>'
            '</g>')


def fence(y, x0, x1):
    out = [f'<rect x="{x0}" y="{y - 70}" width="{x1 - x0}" height="14" rx="7" fill="#FFFFFF"/>',
           f'<rect x="{x0}" y="{y - 28}" width="{x1 - x0}" height="14" rx="7" fill="#FFFFFF"/>']
    x = x0 + 10
    while x < x1 - 20:
        out.append(f'<path d="M{x},{y} L{x},{y - 100} L{x + 15},{y - 120} L{x + 30},{y - 100} L{x + 30},{y} Z" '
                   'fill="#FFFFFF" stroke="#E6DDEE" stroke-width="3"/>')
        x += 56
    return "".join(out)


def ball(x, y, r):
    return (f'<ellipse cx="{x}" cy="{y + r * 0.95}" rx="{r * 1.1}" ry="{r * 0.25}" fill="#2E4A22" opacity="0.16"/>'
            f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFC56E"/>'
            f'<path d="M{x - r},{y} q{r},{-r * 0.7} {2 * r},0" stroke="#FFFFFF" stroke-width="{r * 0.16}" fill="none"/>'
            f'<path d="M{x - r},{y} q{r},{r * 0.7} {2 * r},0" stroke="#FFFFFF" stroke-width="{r * 0.16}" fill="none"/>'
            f'<circle cx="{x - r * 0.35}" cy="{y - r * 0.4}" r="{r * 0.22}" fill="#FFFFFF" opacity="0.6"/>')


def pond(x, y):
    out = [f'<ellipse cx="{x}" cy="{y}" rx="360" ry="110" fill="#8CC4FF"/>',
           f'<ellipse cx="{x}" cy="{y - 8}" rx="330" ry="92" fill="#A9D6FF"/>',
           f'<path d="M{x - 200},{y - 20} q60,-14 120,0" stroke="#FFFFFF" stroke-width="8" fill="none" opacity="0.7" stroke-linecap="round"/>',
           f'<path d="M{x + 60},{y + 30} q50,-10 100,0" stroke="#FFFFFF" stroke-width="8" fill="none" opacity="0.6" stroke-linecap="round"/>']
    for dx, dy, r in ((-120, 20, 44), (150, -20, 38), (30, 50, 30)):
        out.append(f'<path d="M{x + dx},{y + dy} m{-r},0 a{r},{r * 0.55} 0 1 0 {2 * r},0 l{-r},0 z" fill="#7FC763"/>')
    out.append(flower(x - 120, y + 6, 0.8, "#FFC2D6"))
    for k in range(6):
        rx = x - 380 + k * 16
        out.append(f'<path d="M{rx},{y + 30} q{8},-90 {-4},-170" stroke="#5FA845" stroke-width="8" fill="none" stroke-linecap="round"/>'
                   f'<ellipse cx="{rx - 4}" cy="{y - 130}" rx="9" ry="26" fill="#A8784F"/>' if k % 2 == 0 else
                   f'<path d="M{rx},{y + 30} q{-6},-70 {6},-130" stroke="#6DB64F" stroke-width="7" fill="none" stroke-linecap="round"/>')
    return "".join(out)


def bench(x, y, s):
    return (f'<g transform="translate({x},{y}) scale({s})">'
            '<ellipse cx="0" cy="10" rx="190" ry="24" fill="#2E4A22" opacity="0.16"/>'
            '<rect x="-150" y="-70" width="18" height="80" rx="6" fill="#8A8F9C"/>'
            '<rect x="132" y="-70" width="18" height="80" rx="6" fill="#8A8F9C"/>'
            '<rect x="-180" y="-90" width="360" height="30" rx="12" fill="#C8844F"/>'
            '<rect x="-180" y="-170" width="360" height="26" rx="12" fill="#D9955F"/>'
            '<rect x="-180" y="-130" width="360" height="26" rx="12" fill="#D9955F"/>'
            '<rect x="-160" y="-170" width="14" height="90" rx="6" fill="#8A8F9C"/>'
            '<rect x="146" y="-170" width="14" height="90" rx="6" fill="#8A8F9C"/>'
            '</g>')


def lamp(x, y, s):
    return (f'<g transform="translate({x},{y}) scale({s})">'
            '<circle cx="0" cy="-460" r="90" fill="#FFE9A0" opacity="0.35"/>'
            '<rect x="-10" y="-430" width="20" height="430" rx="8" fill="#6B6F80"/>'
            '<rect x="-36" y="-16" width="72" height="22" rx="8" fill="#6B6F80"/>'
            '<path d="M-44,-430 L44,-430 L30,-500 L-30,-500 Z" fill="#FFF3B0" stroke="#6B6F80" stroke-width="8"/>'
            '<path d="M-52,-500 L52,-500 L0,-540 Z" fill="#6B6F80"/>'
            '</g>')


def kite(x, y):
    tail = " ".join(f"{x + 10 + k * 26:.1f},{y + 150 + 60 * k + 26 * math.sin(k * 1.3):.1f}" for k in range(8))
    bows = "".join(f'<path d="M{x + 10 + k * 26 - 14:.1f},{y + 150 + 60 * k + 26 * math.sin(k * 1.3):.1f} l14,-10 l14,10 l-14,10 z" '
                   f'fill="{c}"/>' for k, c in zip(range(1, 8, 2), ["#FF8FB1", "#FFC56E", "#8CC4FF", "#B48CFF"]))
    return (f'<polyline points="{x},{y + 150} {tail}" fill="none" stroke="{INK}" stroke-width="3" opacity="0.6"/>'
            + bows +
            f'<path d="M{x},{y - 110} L{x + 80},{y} L{x},{y + 150} L{x - 80},{y} Z" fill="#FF8FB1"/>'
            f'<path d="M{x},{y - 110} L{x + 80},{y} L{x},{y} Z" fill="#FFC2D6"/>'
            f'<path d="M{x},{y} L{x - 80},{y} L{x},{y + 150} Z" fill="#E85A74"/>'
            f'<line x1="{x}" y1="{y - 110}" x2="{x}" y2="{y + 150}" stroke="#FFFFFF" stroke-width="4"/>'
            f'<line x1="{x - 80}" y1="{y}" x2="{x + 80}" y2="{y}" stroke="#FFFFFF" stroke-width="4"/>')


def birds(x, y):
    return "".join(f'<path d="M{x + dx},{y + dy} q14,-14 28,0 q14,-14 28,0" stroke="{INK}" stroke-width="5" '
                   'fill="none" opacity="0.45" stroke-linecap="round"/>' for dx, dy in ((0, 0), (70, 40), (-40, 60)))


def scene(mirror):
    rng = random.Random(5 + mirror)
    defs, body = sky_and_land(rng, mirror)
    if not mirror:
        body.append(birds(820, 540))
        body.append(tree(360, 1420, 1.25))
        body.append(fence(1560, 0, W))
        body.append(doghouse(900, 1560, 1.0))
        body.append(paws(560, 1800, -0.35, 6))
        body.append(ball(1180, 1700, 48))
        body.append(butterfly(700, 1180, 1.2, "#B48CFF"))
        body.append(butterfly(1120, 1320, 0.9, "#FFC56E"))
    else:
        body.append(kite(980, 620))
        body.append(birds(380, 440))
        body.append(lamp(300, 1560, 1.0))
        body.append(pond(860, 1560))
        body.append(bench(420, 1760, 1.0))
        body.append(paws(200, 1860, -0.1, 5))
        body.append(butterfly(640, 1250, 1.1, "#FF8FB1"))
        body.append(butterfly(1160, 1380, 0.9, "#8CC4FF"))
    fade_defs, fade_body = fades(mirror)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W // 4}" height="{H // 4}" viewBox="0 0 {W} {H}">\n'
            f'<defs>{"".join(defs + fade_defs)}</defs>\n' + "\n".join(body + fade_body) + "\n</svg>\n")


def main():
    for name, mirror in (("side_scenery_left", 0), ("side_scenery_right", 1)):
        with open(os.path.join(HERE, name + ".svg"), "w") as f:
            f.write(scene(mirror))


if __name__ == "__main__":
    main()
